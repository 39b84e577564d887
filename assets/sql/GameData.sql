-- Sample game tables and texts ("GameData.sqlite"). Invented names and values only.
-- Column names are the ones the game reads; keep their spelling (spaces and dashes included).

-- Texts by string id. "\n" (backslash, n) is a line break, "#[]" a slot the caller fills in. One row per id (the
-- key): a lookup shows the first row of its id, so a second one would never be seen, and an area script that
-- repeats an id stops the database's build.
CREATE TABLE StringData (StringID INTEGER UNIQUE, String TEXT, Color INTEGER);
INSERT INTO StringData VALUES
  (100001, 'Welcome, #[]!', 0),
  (100002, 'You won #[] balls and #[] GP.\nWell played.', 0),
  (100003, 'Line one\nLine two\nLine three', 0),
  (100004, 'A lone \ backslash stays', 0),
  (100005, '*255000000Red*tail', 0),
  (300001, 'Regular', 0),
  (300002, 'Star', 0),
  (300101, 'Harbour City', 0),
  (300102, 'Northgate United', 0),
  (300103, 'Riverside Rovers', 0),
  (300104, 'Valley Athletic', 0),
  (300201, 'Coastal League', 0),
  (300202, 'Highland League', 0),
  (300301, 'Avaland', 0),
  (300302, 'Borelia', 0),
  (300303, 'Cantoria', 0),
  (300304, 'Dunmar', 0),
  (991006, 'This version is no longer supported. The game will close.', 1),
  (991008, 'Your squad was set back to a default line-up.', 0),
  (991009, 'Your account is suspended. The game will close.', 1),
  (991010, 'The server is under maintenance. The game will close.', 1),
  (991003, 'Your purchase has arrived. Open the shop to see it.', 0),
  (993002, 'Your session has expired. Please log in again.', 1),
  (993003, 'The connection to the server was lost.', 1),
  (993004, 'The request failed. Check your connection.', 1),
  (1170016, 'pcs', 0),
  (1170061, 'Team-work training finished!', 2),
  (1230009, 'Not enough GP for the market fee.', 1),
  (1270002, 'That price is outside the allowed range.', 1),
  (1310008, 'Your monthly diamonds have arrived.', 2),
  (2030058, 'The rank league opens in #[] minutes.', 1),
  (2030060, 'No rank-league matches left today.', 1),
  (2120001, 'Registration closes in', 0),
  (2120002, 'Entries closed. The draw is in', 0),
  (2120003, 'Next up: #[], in', 0),
  (2120004, 'No cup matches were played on this day.', 0),
  (2120025, 'Evening league matches start now.', 0),
  (2120026, 'Your daily club reward is ready.', 0),
  (2130003, 'Your training is done.', 0),
  (2130004, 'Your match balls are full again.', 0),
  (2130005, 'Your club misses you. Come back for a match!', 0),
  (2130007, 'New players are waiting in the market.', 0);

-- Items: MainImage 39 marks a currency (its count is shown without the unit word); 42 and 43 are card packs.
CREATE TABLE ItemData (ItemID INTEGER, MainImage INTEGER, Class INTEGER);
INSERT INTO ItemData VALUES
  (301000, 39, 0),
  (302000, 10, 0),
  (305060, 11, 0),
  (305090, 11, 0),
  (306060, 12, 0),
  (306090, 12, 0),
  (307000, 13, 0),
  (308010, 20, 0),
  (308020, 20, 1),
  (308030, 20, 2),
  (308040, 20, 3),
  (401000, 42, 0),
  (401001, 43, 0),
  (401002, 40, 2);

-- Shop products. Market 0 is told apart by ProductID, 1 to 3 by the store's "App ID".
CREATE TABLE ShopItem (ProductID INTEGER, Market INTEGER, "App ID" TEXT, ItemID INTEGER, RestrictionCnt INTEGER);
INSERT INTO ShopItem VALUES
  (110001, -1, '', 302000, 0),
  (110002, -1, '', 401002, 5),
  (120110, 0, 'gp_pack_1', 301000, 0),
  (120120, 0, 'gp_pack_2', 301000, 0),
  (120130, 0, 'gp_pack_3', 301000, 0),
  (120140, 0, 'gp_pack_4', 301000, 0),
  (120150, 0, 'gp_pack_5', 301000, 0),
  (120160, 0, 'gp_pack_6', 301000, 0),
  (120210, 1, 'xb_a_1', 301000, 0),
  (120220, 1, 'xb_a_2', 301000, 0),
  (120230, 1, 'xb_a_3', 301000, 0),
  (120240, 1, 'xb_a_4', 301000, 0),
  (120250, 1, 'xb_a_5', 301000, 0),
  (120310, 2, '4100000001', 301000, 0),
  (120320, 2, '4100000002', 301000, 0),
  (120330, 2, '4100000003', 301000, 0),
  (120340, 2, '4100000004', 301000, 0),
  (120350, 2, '4100000005', 301000, 0),
  (120410, 3, '4200000001', 301000, 0),
  (120420, 3, '4200000002', 301000, 0),
  (120430, 3, '4200000003', 301000, 0),
  (120440, 3, '4200000004', 301000, 0),
  (120450, 3, '4200000005', 301000, 0);

-- The card catalogue. Class is the grade 0 to 3, Position 0 goalkeeper to 3 forward; ImageCode -1 means the
-- card shows its club's kit; Level above 0 keeps a card out of market searches.
CREATE TABLE Player (CardID INTEGER, PlayerID INTEGER, CardCategory INTEGER, Class INTEGER,
  Ab1_Main INTEGER, Ab2_Speed INTEGER, Ab3_Physical INTEGER, Ab4_Pass INTEGER,
  Country INTEGER, League INTEGER, Club INTEGER, UniformNum INTEGER, Position INTEGER,
  ImageCode INTEGER, Image2 INTEGER, Level INTEGER, Potential INTEGER, Ability INTEGER);
INSERT INTO Player VALUES
  (100101, 5001, 1, 0, 59, 46, 60, 64, 1, 1, 2, 1, 0, 7000, 0, 0, 1, 57),
  (100102, 5002, 1, 1, 57, 58, 65, 58, 2, 1, 1, 2, 1, 7001, 0, 0, 2, 59),
  (100103, 5003, 1, 2, 65, 69, 60, 68, 1, 1, 1, 3, 1, 7002, 0, 0, 3, 65),
  (100104, 5004, 1, 3, 66, 63, 64, 69, 2, 1, 2, 4, 1, -1, 0, 0, 1, 65),
  (100105, 5005, 1, 0, 72, 67, 69, 67, 1, 1, 1, 5, 1, 7004, 0, 0, 2, 68),
  (100106, 5006, 1, 1, 77, 75, 69, 78, 2, 1, 1, 1, 2, 7005, 0, 0, 3, 74),
  (100107, 5007, 1, 2, 73, 75, 82, 82, 1, 1, 2, 2, 2, 7006, 0, 0, 1, 78),
  (100108, 5008, 1, 3, 63, 54, 63, 63, 2, 1, 1, 3, 2, 7007, 0, 0, 2, 60),
  (100109, 5009, 1, 0, 63, 57, 60, 57, 1, 1, 1, 4, 2, 7008, 0, 0, 3, 59),
  (100110, 5010, 1, 1, 73, 62, 64, 66, 2, 1, 2, 5, 3, 7009, 0, 0, 1, 66),
  (100111, 5011, 1, 2, 70, 71, 64, 72, 1, 1, 1, 1, 3, 7010, 0, 0, 2, 69),
  (100112, 5012, 1, 3, 70, 64, 76, 68, 2, 1, 1, 2, 0, 7011, 0, 0, 3, 69),
  (100113, 5013, 1, 0, 70, 78, 78, 79, 1, 1, 2, 3, 1, -1, 0, 0, 1, 76),
  (100114, 5014, 1, 1, 75, 77, 73, 80, 2, 1, 1, 4, 1, 7013, 0, 0, 2, 76),
  (100115, 5015, 1, 2, 65, 55, 63, 54, 1, 1, 1, 5, 2, 7014, 0, 0, 3, 59),
  (100116, 5016, 1, 3, 66, 60, 64, 67, 2, 1, 2, 1, 2, 7015, 0, 0, 1, 64),
  (100117, 5017, 1, 0, 73, 66, 72, 65, 1, 1, 1, 2, 3, 7016, 0, 0, 2, 69),
  (100118, 5018, 1, 1, 75, 72, 70, 68, 2, 1, 1, 3, 3, 7017, 0, 0, 3, 71),
  (100201, 5010, 2, 3, 85, 79, 88, 78, 1, 1, 2, 9, 3, 7100, 0, 0, 3, 82),
  (200101, 5021, 1, 0, 63, 54, 55, 53, 3, 2, 3, 2, 0, 12000, 0, 0, 1, 56),
  (200102, 5022, 1, 1, 63, 58, 62, 61, 3, 2, 3, 3, 1, 12001, 0, 0, 1, 61),
  (200103, 5023, 1, 2, 61, 67, 63, 60, 3, 2, 3, 4, 1, 12002, 0, 0, 1, 62),
  (200104, 5024, 1, 0, 67, 59, 59, 66, 3, 2, 3, 5, 1, 12003, 0, 0, 1, 62),
  (200105, 5025, 1, 1, 66, 62, 72, 65, 3, 2, 3, 2, 1, 12004, 0, 0, 1, 66),
  (200106, 5026, 1, 2, 54, 59, 58, 52, 3, 2, 3, 3, 2, 12005, 0, 0, 1, 55),
  (200107, 5027, 1, 0, 64, 55, 66, 62, 3, 2, 3, 4, 2, 12006, 0, 0, 1, 61),
  (200108, 5028, 1, 1, 65, 68, 61, 61, 3, 2, 3, 5, 2, 12007, 0, 0, 1, 63),
  (200109, 5029, 1, 2, 69, 63, 67, 65, 3, 2, 3, 2, 2, 12008, 0, 0, 1, 66),
  (200110, 5030, 1, 0, 74, 72, 67, 61, 3, 2, 3, 3, 3, 12009, 0, 0, 1, 68),
  (200111, 5031, 1, 1, 58, 56, 59, 63, 3, 2, 3, 4, 3, 12010, 0, 0, 1, 59),
  (300101, 5041, 1, 0, 70, 51, 60, 71, 4, 2, 4, 2, 0, 14000, 0, 0, 1, 63),
  (300102, 5042, 1, 1, 73, 66, 72, 71, 4, 2, 4, 3, 1, 14001, 0, 0, 1, 70),
  (300103, 5043, 1, 2, 74, 71, 68, 75, 4, 2, 4, 4, 1, 14002, 0, 0, 1, 72),
  (300104, 5044, 1, 0, 72, 76, 71, 66, 4, 2, 4, 5, 1, 14003, 0, 0, 1, 71),
  (300105, 5045, 1, 1, 75, 73, 70, 77, 4, 2, 4, 2, 1, 14004, 0, 0, 1, 73),
  (300106, 5046, 1, 2, 61, 67, 60, 63, 4, 2, 4, 3, 2, 14005, 0, 0, 1, 62),
  (300107, 5047, 1, 0, 74, 66, 64, 73, 4, 2, 4, 4, 2, 14006, 0, 0, 1, 69),
  (300108, 5048, 1, 1, 67, 70, 70, 71, 4, 2, 4, 5, 2, 14007, 0, 0, 1, 69),
  (300109, 5049, 1, 2, 67, 68, 73, 72, 4, 2, 4, 2, 2, 14008, 0, 0, 1, 70),
  (300110, 5050, 1, 0, 81, 72, 70, 74, 4, 2, 4, 3, 3, 14009, 0, 0, 1, 74),
  (300111, 5051, 1, 1, 73, 64, 71, 66, 4, 2, 4, 4, 3, 14010, 0, 0, 1, 68),
  (400101, 5043, 1, 2, 74, 79, 75, 72, 2, 1, 2, 7, 2, -1, 0, 3, 2, 75);

-- Display names of the real players; two cards of one footballer share a PlayerID.
CREATE TABLE PlayerList (PlayerID INTEGER, Tran_CN TEXT);
INSERT INTO PlayerList VALUES
  (5001, 'Aldo Brenner'),
  (5002, 'Bram Kessel'),
  (5003, 'Ciro Dallan'),
  (5004, 'Dario Fenk'),
  (5005, 'Emil Garrow'),
  (5006, 'Fabio Hollis'),
  (5007, 'Gus Ivers'),
  (5008, 'Hugo Janek'),
  (5009, 'Ivo Kerrin'),
  (5010, 'Jonas Lark'),
  (5011, 'Kai Morrow'),
  (5012, 'Luca Nerin'),
  (5013, 'Milo O''Hara'),
  (5014, 'Nico Pell'),
  (5015, 'Otto Quill'),
  (5016, 'Pavel Rusk'),
  (5017, 'Quinn Sallow'),
  (5018, 'Rafe Tanner'),
  (5021, 'Sami Umber'),
  (5022, 'Teo Varga'),
  (5023, 'Ugo Wendt'),
  (5024, 'Vito Xander'),
  (5025, 'Wim Yorke'),
  (5026, 'Xavi Zell'),
  (5027, 'Yann Abro'),
  (5028, 'Zeno Bast'),
  (5029, 'Arno Cobb'),
  (5030, 'Bert Dace'),
  (5031, 'Cas Ebbe'),
  (5041, '林远山'),
  (5042, '周海涛'),
  (5043, 'Dean Fyfe'),
  (5044, 'Eli Gorse'),
  (5045, 'Finn Hale'),
  (5046, 'Gil Ickes'),
  (5047, 'Hal Jurgen'),
  (5048, 'Ian Kolb'),
  (5049, 'Jed Lomax'),
  (5050, 'Kit Mabry'),
  (5051, 'Lev Nash');

-- Catalogue texts by id: each row names the string id of its text.
CREATE TABLE CardInfo_Category (ID INTEGER, StringID INTEGER);
INSERT INTO CardInfo_Category VALUES (1, 300001), (2, 300002);
CREATE TABLE CardInfo_Club (ID INTEGER, StringID INTEGER);
INSERT INTO CardInfo_Club VALUES (1, 300101), (2, 300102), (3, 300103), (4, 300104);
CREATE TABLE CardInfo_League (ID INTEGER, StringID INTEGER);
INSERT INTO CardInfo_League VALUES (1, 300201), (2, 300202);
CREATE TABLE CardInfo_Country (ID INTEGER, StringID INTEGER);
INSERT INTO CardInfo_Country VALUES (1, 300301), (2, 300302), (3, 300303), (4, 300304);

-- Computer clubs: CardID1 is the goalkeeper; CardIDn (n 2 to 11) stands on spot code Locn, whose two low
-- digits are x - 3 and the next two y - 3. Levn is the strengthen level of CardIDn.
CREATE TABLE ClubData (ClubID INTEGER, ClubName TEXT, EmblemID INTEGER, TeamWork INTEGER,
  CardID1 INTEGER, CardID2 INTEGER, CardID3 INTEGER, CardID4 INTEGER, CardID5 INTEGER, CardID6 INTEGER,
  CardID7 INTEGER, CardID8 INTEGER, CardID9 INTEGER, CardID10 INTEGER, CardID11 INTEGER,
  Lev1 INTEGER, Lev2 INTEGER, Lev3 INTEGER, Lev4 INTEGER, Lev5 INTEGER, Lev6 INTEGER,
  Lev7 INTEGER, Lev8 INTEGER, Lev9 INTEGER, Lev10 INTEGER, Lev11 INTEGER,
  Loc2 INTEGER, Loc3 INTEGER, Loc4 INTEGER, Loc5 INTEGER, Loc6 INTEGER,
  Loc7 INTEGER, Loc8 INTEGER, Loc9 INTEGER, Loc10 INTEGER, Loc11 INTEGER);
INSERT INTO ClubData VALUES
  (9001, 'Riverside Rovers', 70, 60,
   200101, 200102, 200103, 200104, 200105, 200106, 200107, 200108, 200109, 200110, 200111,
   0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2,
   1602, 1507, 1513, 1618, 701, 807, 813, 719, 106, 114),
  (9002, 'Valley Athletic', 12, 85,
   300101, 300102, 300103, 300104, 300105, 300106, 300107, 300108, 300109, 300110, 300111,
   3, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5,
   1602, 1507, 1513, 1618, 1104, 1010, 1016, 1119, 106, 114);

-- Challenge-league stages in play order; each stage plays ClubCount matches.
CREATE TABLE StageData (StageSeq INTEGER, ClubCount INTEGER);
INSERT INTO StageData VALUES (1, 3), (2, 3), (3, 4);

-- Diamond price of a team-work training, by training kind (row order).
CREATE TABLE TrainingCost (TrainingKind INTEGER, TRDia INTEGER);
INSERT INTO TrainingCost VALUES (0, 10), (1, 20), (2, 40);
