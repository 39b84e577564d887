CREATE TABLE StringData (StringID INTEGER, String TEXT, Color INTEGER);
INSERT INTO StringData VALUES (2000001, 'title', 0), (2000002, '', 0), (2000004, 'tab one', 0), (2000006, ' ', 0),
  (6050001, 'tip one', 0), (6050003, 'tip three', 0), (2000008, 'eight', 0);
-- A second row of a named id, and an id no code names held three times.
INSERT INTO StringData VALUES (2000001, 'another title', 0), (7000001, 'one', 0), (7000001, 'two', 0),
  (7000001, 'three', 0);
-- A row after an empty first one does not make the id shown: the first row is what a lookup finds.
INSERT INTO StringData VALUES (2000006, 'six', 0);
