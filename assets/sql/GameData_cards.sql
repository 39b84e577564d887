-- Rows of the card growth screens: the strengthen gauge points per level and grade, the skills a strengthening
-- opens, the texts of the strengthen screen, the card picker and the build result popup, and the two special
-- real players (31370 fills the gauge three times, 31380 lets every card train potential).

-- Points a card of a grade needs to reach a level; a material of that level and grade gives the same points.
CREATE TABLE IF NOT EXISTS LevelUp_Card (Level TEXT, Black INTEGER, Silver INTEGER, Gold INTEGER, Red INTEGER);
INSERT INTO LevelUp_Card VALUES
  ('0', 100, 200, 400, 800),
  ('1', 120, 240, 480, 960),
  ('2', 150, 300, 600, 1200),
  ('3', 190, 380, 760, 1520),
  ('4', 240, 480, 960, 1920),
  ('5', 300, 600, 1200, 2400),
  ('6', 370, 740, 1480, 2960),
  ('7', 450, 900, 1800, 3600),
  ('8', 540, 1080, 2160, 4320),
  ('9', 640, 1280, 2560, 5120),
  ('10', 750, 1500, 3000, 6000),
  ('11', 870, 1740, 3480, 6960),
  ('12', 1000, 2000, 4000, 8000),
  ('13', 1140, 2280, 4560, 9120),
  ('14', 1290, 2580, 5160, 10320),
  ('15', 1450, 2900, 5800, 11600);

CREATE TABLE IF NOT EXISTS DataSet_Skill (SkillID INTEGER, ImageID INTEGER, TitleID INTEGER);
INSERT INTO DataSet_Skill (SkillID, ImageID, TitleID) VALUES
  (1101, 11, 1191101),
  (1102, 12, 1191102),
  (1103, 13, 1191103);

INSERT INTO StringData VALUES
  (1190005, 'Next: +#[]', 0),
  (1190017, 'Strengthened to #[]', 0),
  (1190018, 'New skill: #[]', 0),
  (1190020, 'Raise the potential first.', 1),
  (1190021, 'This card is at its highest level.', 1),
  (1190022, 'Choose the card to strengthen first.', 1),
  (1190026, 'The potential is at its highest.', 1),
  (1190030, 'No card can be used for strengthening.', 1),
  (1190031, 'No card can be used for potential training.', 1),
  (1190032, 'Not enough GP.', 1),
  (1191101, 'Iron Header', 0),
  (1191102, 'Rocket Shot', 0),
  (1191103, 'Wall Pass', 0),
  (1290007, '#[] became #[].', 0);

INSERT INTO PlayerList VALUES
  (31370, 'Gauge Master'),
  (31380, 'Potential Keeper');
