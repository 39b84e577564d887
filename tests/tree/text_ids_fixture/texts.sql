CREATE TABLE StringData (StringID INTEGER, String TEXT, Color INTEGER);
INSERT INTO StringData VALUES (2000001, 'title', 0), (2000002, '', 0), (2000004, 'tab one', 0), (2000006, ' ', 0),
  (6050001, 'tip one', 0), (6050003, 'tip three', 0), (2000008, 'eight', 0);
