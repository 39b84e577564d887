CREATE TABLE StringData (StringID INTEGER, String TEXT, Color INTEGER);
INSERT INTO StringData VALUES (2100000, 'stage 0', 0), (2100001, 'stage 1', 0), (2100010, 'badge', 0),
  (2100020, 'shown', 0), (100001, 'welcome', 0);
