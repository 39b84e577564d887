-- Sample rows of the transfer market: its texts, season cards (categories 14 and 15) for the catalogue search,
-- names that hold the LIKE characters, tradeable and untradeable clubs and countries (so listed ids jump), a club
-- whose league does not exist, and 20 skills for the skill filter (two with swapped image ids).

INSERT INTO StringData VALUES
  (1090005, 'Your squad is full.', 1),
  (1270000, 'All', 0),
  (1270001, 'Sales left ', 0),
  (1270003, 'No.', 0),
  (1270005, 'No card matches your search.', 1),
  (1270006, 'That offer is no longer available.', 1),
  (1270007, 'This player cannot be sold now.', 1),
  (1270008, 'You already have 10 players on sale.', 1),
  (1270009, 'Take this player off the market?', 0),
  (1270010, 'The sale has ended. Take the player back?', 0),
  (1270011, 'That sale has already ended.', 1),
  (1270012, 'That player has already been sold.', 1),
  (1270013, 'Your player is now on sale.', 2),
  (300105, 'Old Town', 0),
  (300106, 'Lost Wanderers', 0),
  (300305, 'Eastmark', 0),
  (300306, 'Farlund', 0);

-- Clubs and countries: TradeFlag 0 keeps a row out of the market's pickers; LeagueID is the position of the
-- club's league in rowid order.
ALTER TABLE CardInfo_Club ADD COLUMN TradeFlag INTEGER DEFAULT 1;
ALTER TABLE CardInfo_Club ADD COLUMN LeagueID INTEGER DEFAULT 0;
UPDATE CardInfo_Club SET LeagueID = 1 WHERE ID IN (3, 4);
INSERT INTO CardInfo_Club (ID, StringID, TradeFlag, LeagueID) VALUES (5, 300105, 0, 0), (6, 300106, 1, 9);
ALTER TABLE CardInfo_Country ADD COLUMN TradeFlag INTEGER DEFAULT 1;
INSERT INTO CardInfo_Country (ID, StringID, TradeFlag) VALUES (5, 300305, 0), (6, 300306, 1);

-- Season cards. 510105 has no face picture and 510106 is strengthened: neither is ever found; 510108 is of an
-- older category.
INSERT INTO Player VALUES
  (510101, 6001, 14, 0, 72, 70, 68, 69, 1, 1, 2, 7, 3, 9001, 0, 0, 2, 70),
  (510102, 6002, 14, 3, 82, 78, 80, 81, 2, 1, 2, 1, 0, 9002, 0, 0, 4, 80),
  (510103, 6003, 15, 1, 76, 74, 75, 77, 1, 2, 5, 8, 2, 9003, 0, 0, 3, 75),
  (510104, 6004, 15, 2, 64, 66, 65, 63, 3, 1, 3, 4, 1, 9004, 0, 0, 2, 65),
  (510105, 6005, 15, 0, 61, 60, 59, 60, 6, 1, 2, 9, 3, -1, 0, 0, 1, 60),
  (510106, 6006, 14, 0, 63, 62, 61, 62, 1, 1, 2, 10, 3, 9006, 0, 3, 1, 62),
  (510107, 6007, 14, 3, 92, 88, 90, 91, 4, 1, 0, 11, 3, 9007, 0, 0, 5, 90),
  (510108, 6008, 1, 0, 70, 70, 70, 70, 1, 1, 2, 12, 3, 9008, 0, 0, 2, 70),
  (510109, 6009, 15, 1, 67, 65, 66, 66, 2, 1, 2, 13, 2, 9009, 0, 0, 2, 66),
  (510110, 6010, 14, 1, 69, 67, 68, 68, 3, 2, 3, 14, 1, 9010, 0, 0, 2, 68);

INSERT INTO PlayerList VALUES
  (6001, 'Rory O''Brien'),
  (6002, 'Sam 100%'),
  (6003, 'Tom_Lee'),
  (6004, 'Una Vale'),
  (6005, 'Vic Hart'),
  (6006, 'Wes Knox'),
  (6007, 'Xander Young'),
  (6008, 'Yuri Zane'),
  (6009, 'TomXLee'),
  (6010, 'Sam 1000');

-- Skills: ImageID is the icon frame. 1004 and 1005 carry each other's image id.
CREATE TABLE IF NOT EXISTS DataSet_Skill (SkillID INTEGER, ImageID INTEGER, TitleID INTEGER);
INSERT INTO DataSet_Skill (SkillID, TitleID, ImageID) VALUES
  (1001, 1280001, 0), (1002, 1280002, 1), (1003, 1280003, 2), (1004, 1280004, 4), (1005, 1280005, 3),
  (1006, 1280006, 5), (1007, 1280007, 6), (1008, 1280008, 7), (1009, 1280009, 8), (1010, 1280010, 9),
  (1011, 1280011, 10), (1012, 1280012, 11), (1013, 1280013, 12), (1014, 1280014, 13), (1015, 1280015, 14),
  (1016, 1280016, 15), (1017, 1280017, 16), (1018, 1280018, 17), (1019, 1280019, 18), (1020, 1280020, 19);
INSERT INTO StringData VALUES
  (1280001, 'Power Shot', 0), (1280002, 'Sprint', 0), (1280003, 'Long Pass', 0), (1280004, 'Header', 0),
  (1280005, 'Tackle', 0), (1280006, 'Dribble', 0), (1280007, 'Free Kick', 0), (1280008, 'Curl', 0),
  (1280009, 'Volley', 0), (1280010, 'Stamina', 0), (1280011, 'Reflex', 0), (1280012, 'Vision', 0),
  (1280013, 'Marking', 0), (1280014, 'Balance', 0), (1280015, 'Jump', 0), (1280016, 'Cross', 0),
  (1280017, 'Chip', 0), (1280018, 'Leader', 0), (1280019, 'Calm', 0), (1280020, 'Spirit', 0);
