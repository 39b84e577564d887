-- Rows of the challenge league ("GameData.sqlite", after the base script): the stage ladder with its clear
-- targets and reward tiers, the clubs of each stage, the clubs' shown ability and the stage names.
-- A stage N is the N-th row; its StageSeq is N - 1. Reward kinds: 0 empty slot, 1 player card, 2 item.

DROP TABLE StageData;
CREATE TABLE StageData (StageSeq INTEGER, StageID TEXT, ClubCount INTEGER, NextTrophy1 INTEGER,
  TrophyA INTEGER, TrophyB INTEGER, TrophyC INTEGER,
  RewardTypeA1 INTEGER, RewardTypeA2 INTEGER, RewardTypeB1 INTEGER, RewardTypeB2 INTEGER,
  RewardTypeC1 INTEGER, RewardTypeC2 INTEGER,
  RewardIDA1 INTEGER, RewardIDA2 INTEGER, RewardIDB1 INTEGER, RewardIDB2 INTEGER,
  RewardIDC1 INTEGER, RewardIDC2 INTEGER,
  CountA1 INTEGER, CountA2 INTEGER, CountB1 INTEGER, CountB2 INTEGER, CountC1 INTEGER, CountC2 INTEGER);
INSERT INTO StageData VALUES
  -- stage 1: four clubs, three tiers (A: GP and a card, B: an item, C: GP)
  (0, 'ST01', 4, 6, 3, 6, 9, 2, 1, 2, 0, 2, 0, 101000, 200101, 302000, 0, 101000, 0, 300, 1, 2, 0, 1000, 0),
  -- stage 2: five clubs, two tiers
  (1, 'ST02', 5, 8, 4, 8, 12, 2, 0, 1, 0, 0, 0, 101000, 0, 200102, 0, 0, 0, 99, 0, 1, 0, 0, 0),
  -- stage 3: one club, one tier
  (2, 'ST03', 1, 2, 2, 3, 3, 2, 0, 0, 0, 0, 0, 302000, 0, 0, 0, 0, 0, 5, 0, 0, 0, 0, 0),
  -- stage 4: no tier
  (3, 'ST04', 4, 6, 3, 6, 9, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0),
  -- stage 5: tier B empty with tier C set: one tier only
  (4, 'ST05', 4, 6, 3, 6, 9, 2, 0, 0, 0, 2, 0, 101000, 0, 0, 0, 101000, 0, 500, 0, 0, 0, 700, 0),
  (5, 'ST06', 4, 6, 3, 6, 9, 2, 0, 2, 0, 2, 0, 101000, 0, 101000, 0, 101000, 0, 100, 0, 300, 0, 500, 0),
  (6, 'ST07', 4, 6, 3, 6, 9, 2, 0, 2, 0, 2, 0, 101000, 0, 101000, 0, 101000, 0, 100, 0, 300, 0, 500, 0),
  (7, 'ST08', 4, 6, 3, 6, 9, 2, 0, 2, 0, 2, 0, 101000, 0, 101000, 0, 101000, 0, 100, 0, 300, 0, 500, 0),
  (8, 'ST09', 4, 6, 3, 6, 9, 2, 0, 2, 0, 2, 0, 101000, 0, 101000, 0, 101000, 0, 100, 0, 300, 0, 500, 0),
  (9, 'ST10', 4, 6, 3, 6, 9, 2, 0, 2, 0, 2, 0, 101000, 0, 101000, 0, 101000, 0, 100, 0, 300, 0, 500, 0),
  (10, 'ST11', 4, 6, 3, 6, 9, 2, 0, 0, 0, 0, 0, 101000, 0, 0, 0, 0, 0, 100, 0, 0, 0, 0, 0),
  (11, 'ST12', 4, 6, 3, 6, 9, 2, 0, 0, 0, 0, 0, 101000, 0, 0, 0, 0, 0, 100, 0, 0, 0, 0, 0),
  (12, 'ST13', 4, 6, 3, 6, 9, 2, 0, 0, 0, 0, 0, 101000, 0, 0, 0, 0, 0, 100, 0, 0, 0, 0, 0),
  (13, 'ST14', 4, 6, 3, 6, 9, 2, 0, 0, 0, 0, 0, 101000, 0, 0, 0, 0, 0, 100, 0, 0, 0, 0, 0);

-- The clubs of each stage in play order; ClubSeq names the match to the server. Club 9999 has no ClubData row.
CREATE TABLE StageClub (StageID TEXT, ClubID TEXT, ClubSeq INTEGER);
INSERT INTO StageClub VALUES
  ('ST01', '9001', 101), ('ST01', '9002', 102), ('ST01', '9003', 103), ('ST01', '9004', 104),
  ('ST02', '9001', 201), ('ST02', '9002', 202), ('ST02', '9003', 203), ('ST02', '9004', 204), ('ST02', '9999', 205),
  ('ST03', '9002', 301);
WITH RECURSIVE n(i) AS (SELECT 4 UNION ALL SELECT i + 1 FROM n WHERE i < 14)
INSERT INTO StageClub SELECT printf('ST%02d', i), c.id, i * 100 + c.k FROM n,
  (SELECT '9001' AS id, 1 AS k UNION ALL SELECT '9002', 2 UNION ALL SELECT '9003', 3 UNION ALL SELECT '9004', 4) AS c;

-- The shown ability of the computer clubs, and two more clubs on the squads of the first two.
ALTER TABLE ClubData ADD COLUMN PlayAbility INTEGER;
UPDATE ClubData SET PlayAbility = 120 WHERE ClubID = 9001;
UPDATE ClubData SET PlayAbility = 245 WHERE ClubID = 9002;
INSERT INTO ClubData SELECT 9003, 'Harbour Town', 33, 70, CardID1, CardID2, CardID3, CardID4, CardID5, CardID6,
  CardID7, CardID8, CardID9, CardID10, CardID11, Lev1, Lev2, Lev3, Lev4, Lev5, Lev6, Lev7, Lev8, Lev9, Lev10, Lev11,
  Loc2, Loc3, Loc4, Loc5, Loc6, Loc7, Loc8, Loc9, Loc10, Loc11, 310 FROM ClubData WHERE ClubID = 9001;
INSERT INTO ClubData SELECT 9004, 'Northgate United', 44, 75, CardID1, CardID2, CardID3, CardID4, CardID5,
  CardID6, CardID7, CardID8, CardID9, CardID10, CardID11, Lev1, Lev2, Lev3, Lev4, Lev5, Lev6, Lev7, Lev8, Lev9,
  Lev10, Lev11, Loc2, Loc3, Loc4, Loc5, Loc6, Loc7, Loc8, Loc9, Loc10, Loc11, 405 FROM ClubData WHERE ClubID = 9002;

-- Stage names, and the league's messages.
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 48)
INSERT INTO StringData SELECT 2010000 + i, printf('Stage %d league', i), 0 FROM n;
INSERT INTO StringData VALUES
  (2010049, 'This stage is not open yet.', 0),
  (2010052, 'Stage ##[] is now open!', 0);

-- GP (a currency: no unit word) and the reward cards' count texts.
INSERT INTO ItemData VALUES (101000, 39, 0), (200101, 0, 0), (200102, 0, 0);
