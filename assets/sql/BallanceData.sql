-- Sample balance tables ("BallanceData.sqlite"). Invented values only; the rules read them by row order.

-- Local push reminders. Type 1: after Time seconds; 3: about match balls; others are only cancelled.
-- StringID1 to StringID3 are alternative texts; an empty value means no alternative.
CREATE TABLE PushData (PUSHID INTEGER, Time INTEGER, Type INTEGER, StringID1 TEXT, StringID2 TEXT, StringID3 TEXT);
INSERT INTO PushData VALUES
  (1001, 86400, 1, '2130005', '2130007', ''),
  (1002, 3600, 1, '2130003', '', ''),
  (1003, -1, 1, '2130007', '', ''),
  (1004, 0, 3, '2130004', '', ''),
  (1005, 7200, 2, '2130005', '', '');

-- Team boosts: rows 0 to 7 are group-size thresholds (Plus1 <= size < Plus2 tier 0, and so on), rows 8 to 12
-- the bonus of each tier. Row order matters.
CREATE TABLE Boost (BoostRow INTEGER, Plus1 INTEGER, Plus2 INTEGER, Plus3 INTEGER);
INSERT INTO Boost VALUES
  (0, 2, 3, 4),
  (1, 2, 3, 4),
  (2, 3, 4, 5),
  (3, 3, 4, 5),
  (4, 6, 8, 11),
  (5, 6, 8, 11),
  (6, 2, 3, 4),
  (7, 4, 5, 6),
  (8, 1, 2, 3),
  (9, 2, 3, 4),
  (10, 1, 2, 4),
  (11, 1, 2, 3),
  (12, 2, 3, 4);

-- Strengthen success rates in per cent by the card's level (row) and the grade gap to the material (column).
CREATE TABLE PlayerStrengthen (Level INTEGER, "CmpH-Class" INTEGER, "CmpE-Class" INTEGER, "CmpL1-Class" INTEGER,
  "CmpL2-Class" INTEGER, "CmpL3-Class" INTEGER);
INSERT INTO PlayerStrengthen VALUES
  (0, 100, 80, 60, 40, 20),
  (1, 96, 76, 57, 38, 19),
  (2, 92, 72, 54, 36, 18),
  (3, 88, 68, 51, 34, 17),
  (4, 84, 64, 48, 32, 16),
  (5, 80, 60, 45, 30, 15),
  (6, 76, 56, 42, 28, 14),
  (7, 72, 52, 39, 26, 13),
  (8, 68, 48, 36, 24, 12),
  (9, 64, 44, 33, 22, 11),
  (10, 60, 40, 30, 20, 10),
  (11, 56, 36, 27, 18, 9),
  (12, 52, 32, 24, 16, 8),
  (13, 48, 28, 21, 14, 7),
  (14, 44, 24, 18, 12, 6),
  (15, 40, 20, 15, 10, 5);

-- Per strengthen level (row): the stat bonus AddStat, the GP and diamond costs by grade, and in the five
-- Cmp columns the potential-training rates (only the first row is read).
CREATE TABLE Strengthen (Level INTEGER, AddStat INTEGER, GPClassC INTEGER, GPClassB INTEGER, GPClassA INTEGER,
  DiaClassC INTEGER, DiaClassB INTEGER, DiaClassA INTEGER,
  "CmpH-Class" INTEGER, "CmpE-Class" INTEGER, "CmpL1-Class" INTEGER, "CmpL2-Class" INTEGER, "CmpL3-Class" INTEGER);
INSERT INTO Strengthen VALUES
  (0, 0, 1000, 2000, 4000, 2, 4, 8, 90, 70, 50, 30, 10),
  (1, 1, 2000, 4000, 8000, 4, 8, 16, 0, 0, 0, 0, 0),
  (2, 2, 3000, 6000, 12000, 6, 12, 24, 0, 0, 0, 0, 0),
  (3, 3, 4000, 8000, 16000, 8, 16, 32, 0, 0, 0, 0, 0),
  (4, 5, 5000, 10000, 20000, 10, 20, 40, 0, 0, 0, 0, 0),
  (5, 7, 6000, 12000, 24000, 12, 24, 48, 0, 0, 0, 0, 0),
  (6, 9, 7000, 14000, 28000, 14, 28, 56, 0, 0, 0, 0, 0),
  (7, 11, 8000, 16000, 32000, 16, 32, 64, 0, 0, 0, 0, 0),
  (8, 14, 9000, 18000, 36000, 18, 36, 72, 0, 0, 0, 0, 0),
  (9, 17, 10000, 20000, 40000, 20, 40, 80, 0, 0, 0, 0, 0),
  (10, 20, 11000, 22000, 44000, 22, 44, 88, 0, 0, 0, 0, 0),
  (11, 24, 12000, 24000, 48000, 24, 48, 96, 0, 0, 0, 0, 0),
  (12, 28, 13000, 26000, 52000, 26, 52, 104, 0, 0, 0, 0, 0),
  (13, 33, 14000, 28000, 56000, 28, 56, 112, 0, 0, 0, 0, 0),
  (14, 38, 15000, 30000, 60000, 30, 60, 120, 0, 0, 0, 0, 0),
  (15, 44, 16000, 32000, 64000, 32, 64, 128, 0, 0, 0, 0, 0);

-- Skill effects by level ("LV1" upward): the captain's stat bonus and the skill rate.
CREATE TABLE SkillLvEffectData (Level TEXT, CaptainSkill_LvEff_Stat INTEGER, Skill_LvEff_Rate INTEGER);
INSERT INTO SkillLvEffectData VALUES
  ('LV1', 1, 100),
  ('LV2', 2, 110),
  ('LV3', 3, 120),
  ('LV4', 5, 135),
  ('LV5', 7, 150);

-- Stat percentage by card condition 0 (worst) to 4 (best); 2 is normal.
CREATE TABLE Condition (Condition INTEGER, StatEff INTEGER);
INSERT INTO Condition VALUES (0, 80), (1, 90), (2, 100), (3, 110), (4, 120);

-- Costs of reaching skill level Count, by grade colour.
CREATE TABLE SkillData (Count INTEGER, Black_GP INTEGER, Silver_GP INTEGER, Gold_Dia INTEGER, Gold_Item INTEGER,
  Red_Dia INTEGER, Red_Item INTEGER, Orange_Dia INTEGER, Orange_Item INTEGER);
INSERT INTO SkillData VALUES
  (2, 5000, 8000, 20, 1, 40, 2, 80, 3),
  (3, 10000, 16000, 40, 2, 80, 3, 160, 5),
  (4, 20000, 32000, 80, 3, 160, 5, 320, 8),
  (5, 40000, 64000, 160, 5, 320, 8, 640, 12);

-- Kit colour 0 to 8 of a club emblem, and the contrasting colour of each kit colour.
CREATE TABLE PlayerColor (EmblemID INTEGER, ColorID INTEGER);
INSERT INTO PlayerColor VALUES
  (0, 0),
  (1, 1),
  (2, 2),
  (3, 3),
  (4, 4),
  (5, 5),
  (6, 6),
  (7, 7),
  (8, 8),
  (9, 0),
  (10, 1),
  (11, 2),
  (12, 3),
  (13, 4),
  (14, 5),
  (15, 6),
  (16, 7),
  (17, 8),
  (18, 0),
  (19, 1),
  (20, 2),
  (21, 3),
  (22, 4),
  (23, 5),
  (24, 6),
  (25, 7),
  (26, 8),
  (27, 0),
  (28, 1),
  (29, 2),
  (30, 3),
  (31, 4),
  (32, 5),
  (33, 6),
  (34, 7),
  (35, 8),
  (36, 0),
  (37, 1),
  (38, 2),
  (39, 3),
  (40, 4),
  (41, 5),
  (42, 6),
  (43, 7),
  (44, 8),
  (45, 0),
  (46, 1),
  (47, 2),
  (48, 3),
  (49, 4),
  (50, 5),
  (51, 6),
  (52, 7),
  (53, 8),
  (54, 0),
  (55, 1),
  (56, 2),
  (57, 3),
  (58, 4),
  (59, 5),
  (60, 6),
  (61, 7),
  (62, 8),
  (63, 0);
CREATE TABLE PlayerColorContrast (ColorID INTEGER, Contrast INTEGER);
INSERT INTO PlayerColorContrast VALUES
  (0, 4),
  (1, 5),
  (2, 6),
  (3, 7),
  (4, 8),
  (5, 0),
  (6, 1),
  (7, 2),
  (8, 3);
