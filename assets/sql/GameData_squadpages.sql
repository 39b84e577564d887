-- The hub's pages: the own-players list, the strategy page and the team-work training page.

-- Finish-now prices: one row per started minute of the last half hour (rows 0 to 29), then one for anything
-- longer (row 30). The first three rows come with the base script.
INSERT INTO TrainingCost (TrainingKind, TRDia) VALUES
  (3, 25),
  (4, 30),
  (5, 35),
  (6, 40),
  (7, 45),
  (8, 50),
  (9, 55),
  (10, 60),
  (11, 65),
  (12, 70),
  (13, 75),
  (14, 80),
  (15, 85),
  (16, 90),
  (17, 95),
  (18, 100),
  (19, 105),
  (20, 110),
  (21, 115),
  (22, 120),
  (23, 125),
  (24, 130),
  (25, 135),
  (26, 140),
  (27, 145),
  (28, 150),
  (29, 155),
  (30, 200);

-- The set-piece skills the takers list marks (penalty 10, free kicks 20, corner 30, else 100), after every other
-- skill in rowid order (this script runs after the other areas' skills).
CREATE TABLE IF NOT EXISTS DataSet_Skill (SkillID INTEGER, ImageID INTEGER, TitleID INTEGER);
INSERT INTO DataSet_Skill (SkillID, ImageID, TitleID) VALUES
  (10, 21, 1190010), (20, 22, 1190020), (30, 23, 1190030), (100, 24, 1190100);

INSERT INTO StringData VALUES
  (1170062, 'That player is already in the match squad.', 0),
  (1170063, 'You need 18 different players for this.', 0);
-- The finish-now question (4050002) is the payment question that the result screen's script holds.
