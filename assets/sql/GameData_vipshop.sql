-- Rows of the VIP shop ("GameData.sqlite", after the base script): the package, qualification and price of
-- each grade, the allowance of each limited benefit per grade, the benefit that limits a VIP product, the VIP
-- products' looks, the inventory category of items (what the announcement of a delivery follows) and the texts.

-- ItemData's InvenCategory column comes with the legend-point shop's script, which runs before this one.
INSERT INTO ItemData (ItemID, MainImage, Class, InvenCategory) VALUES
  (320001, 12, 0, 1), (320002, 13, 0, 2), (320003, 14, 0, 3), (320004, 15, 0, 5);

CREATE TABLE CN_VIPShop_Package (VIPGrade INTEGER, Qualification INTEGER, Dia INTEGER, PackageID INTEGER);
INSERT INTO CN_VIPShop_Package VALUES
  (1, 5000, 1000, 186001),
  (2, 20000, 2000, 186002),
  (3, 45000, 3000, 186003),
  (4, 80000, 4000, 186004),
  (5, 125000, 5000, 186005),
  (6, 180000, 6000, 186006),
  (7, 245000, 7000, 186007),
  (8, 320000, 8000, 186008),
  (9, 405000, 9000, 186009),
  (10, 500000, 10000, 186010),
  (11, 605000, 11000, 186011),
  (12, 720000, 12500, 186012),
  (13, 845000, 13000, 186013),
  (14, 980000, 14000, 186014),
  (15, 1125000, 15000, 186015);

CREATE TABLE CN_VIPShop_Limit (BenefitID INTEGER, VIP1Cnt INTEGER, VIP2Cnt INTEGER, VIP3Cnt INTEGER, VIP4Cnt INTEGER, VIP5Cnt INTEGER, VIP6Cnt INTEGER, VIP7Cnt INTEGER, VIP8Cnt INTEGER, VIP9Cnt INTEGER, VIP10Cnt INTEGER, VIP11Cnt INTEGER, VIP12Cnt INTEGER, VIP13Cnt INTEGER, VIP14Cnt INTEGER, VIP15Cnt INTEGER);
INSERT INTO CN_VIPShop_Limit VALUES
  (100, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16),
  (200, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17),
  (300, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15),
  (400, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20);

-- 185005 has no row; 185006's benefit 900 is not in the server's limit list.
CREATE TABLE CN_VIPShop_BenefitID (ID INTEGER, BenefitID INTEGER);
INSERT INTO CN_VIPShop_BenefitID VALUES (185001, 100), (185002, 100), (185003, 200), (185004, 300), (185006, 900);

INSERT INTO ShopItem (ProductID, Market, "App ID", ItemID, RestrictionCnt, NameStringID, TextStringID, Count,
  Price, Money, MainImage, CardImage, Class, Title, Category, ShowCount, SubImage1, SubImage2, LevelLimit) VALUES
  (185001, -1, '', 320001, 0, 1330020, 1330021, 3, 300, 0, 12, 2, -1, 1, 0, 1, -1, 0, 1),
  (185002, -1, '', 320002, 0, 1330020, 1330021, 5, 450, 0, 13, 2, -1, -1, 0, 1, 2, 3, 1),
  (185003, -1, '', 199000, 0, 1330020, 1330021, 10, 100, 0, 20, 3, -1, -1, 0, 1, -1, 0, 1),
  (185004, -1, '', 101000, 0, 1330020, 1330021, 1200, 200, 0, 5, 3, -1, -1, 0, 1, -1, 0, 1),
  (185005, -1, '', 320003, 0, 1330020, 1330021, 570, 800, 0, 3, 4, 17, 2, 0, 0, -1, 0, 1),
  (185006, -1, '', 320004, 0, 1330020, 1330021, 1, 999, 0, 14, 4, 42, -1, 0, 0, -1, 0, 1);

-- One package per grade: player cards (Type 1, card ids of "Player"), balls (199000) and items.
INSERT INTO PackageData VALUES
  (186001, 1330022, 320001, 2, 3, 199000, 5, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0),
  (186002, 1330022, 500101, 1, 1, 500102, 1, 1, 320002, 1, 3, 0, 0, 0, 0, 0, 0),
  (186003, 1330022, 199000, 400, 3, 0, 0, 0, 199000, 300, 3, 0, 0, 0, 0, 0, 0),
  (186004, 1330022, 320001, 4, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0),
  (186005, 1330022, 320001, 5, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0),
  (186006, 1330022, 320001, 6, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0),
  (186007, 1330022, 320001, 7, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0),
  (186008, 1330022, 320001, 8, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0),
  (186009, 1330022, 320001, 9, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0),
  (186010, 1330022, 320001, 10, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0),
  (186011, 1330022, 320001, 11, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0),
  (186012, 1330022, 500101, 1, 1, 320001, 10, 3, 320002, 10, 3, 199000, 20, 3, 500103, 1, 1),
  (186013, 1330022, 320001, 13, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0),
  (186014, 1330022, 320001, 14, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0),
  (186015, 1330022, 320001, 15, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);

INSERT INTO StringData VALUES
  (1330001, 'Total paid #[]', 0),
  (1330002, 'Gold packs #[]/#[]', 0),
  (1330003, 'Ball packs #[]/#[]', 0),
  (1330004, 'GP packs #[]/#[]', 0),
  (1330005, 'Scout packs #[]/#[]', 0),
  (1330006, 'VIP', 0),
  (1330007, 'VIP #[]: paid #[] of #[]', 0),
  (1330008, 'Gold packs: #[] a day', 0),
  (1330009, 'Ball packs: #[] a day', 0),
  (1330010, 'GP packs: #[] a day', 0),
  (1330011, 'Scout packs: #[] a day', 0),
  (1330012, 'VIP package', 0),
  (1330013, 'One package per grade', 0),
  (1330020, 'VIP product', 0),
  (1330021, 'A product for VIP members.', 0),
  (1330022, 'VIP package', 0);

-- The contract shop's texts.
INSERT INTO StringData VALUES
  (2110001, 'Exchange your contracts for this product?', 0),
  (2110002, 'You do not have enough contracts.', 1),
  (2110003, 'This product can no longer be exchanged.', 1),
  (2110004, 'This product is no longer on sale.', 1),
  (2110005, 'Until #[]/#[]', 0),
  (2110006, 'Until #[] #[]:#[]', 0);
