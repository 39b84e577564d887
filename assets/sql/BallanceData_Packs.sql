-- The skill change price of a slot never changed before (change count 0 reads the row of Count 1).
INSERT INTO SkillData VALUES
  (1, 2000, 4000, 10, 1, 20, 1, 40, 2);
