CREATE TABLE StringData (StringID INTEGER, String TEXT, Color INTEGER);
INSERT INTO StringData VALUES (2000001, 'title', 0), (2000002, '', 0), (2000004, 'tab one', 0), (2000006, ' ', 0),
  (6050001, 'tip one', 0), (6050003, 'tip three', 0), (2000008, 'eight', 0);
-- The texts of the other forms (Forms.cpp), all held.
INSERT INTO StringData VALUES (2000009, 'kind three', 0), (2000010, 'other kind', 0), (2000011, 'open', 0),
  (2000012, 'closed', 0), (2000013, 'plain', 0), (2000014, 'error one', 0), (2000015, 'error two', 0),
  (2000016, 'step', 0), (2000017, 'full', 0), (2000018, 'toast', 0), (2000019, 'rule', 0), (2000020, 'lost', 0),
  (2000021, 'won', 0), (2000022, 'shown', 0);
-- A second row of a named id, and an id no code names held three times.
INSERT INTO StringData VALUES (2000001, 'another title', 0), (7000001, 'one', 0), (7000001, 'two', 0),
  (7000001, 'three', 0);
-- A row after an empty first one does not make the id shown: the first row is what a lookup finds.
INSERT INTO StringData VALUES (2000006, 'six', 0);
-- The texts reached through a parameter, an assigned field or member, and ranges bounded by comparisons, a table
-- and enumerators (Reach.cpp), all held.
INSERT INTO StringData VALUES (2000023, 'joined', 0), (2000024, 'fill', 0), (2000025, 'over limit', 0),
  (2000026, 'no room', 0), (2000027, 'not now', 0), (2000030, 'family 0', 0), (2000031, 'family 1', 0),
  (2000032, 'family 2', 0), (2000040, 'badge 0', 0), (2000041, 'badge 1', 0), (2000045, 'plain', 0),
  (2000046, 'loud', 0), (2000051, 'detail', 0);
