-- Rows of the item shop, its product popup and its gift popup ("GameData.sqlite", after the base script).
-- The product table gains the columns the product cards draw from; the base script's rows leave them empty
-- (read as 0). Money: 0 diamonds, 1 GP, 2 and above real money (3 and 5 priced in hundredths).

ALTER TABLE ShopItem ADD COLUMN NameStringID INTEGER;
ALTER TABLE ShopItem ADD COLUMN TextStringID INTEGER;
ALTER TABLE ShopItem ADD COLUMN Count INTEGER;
ALTER TABLE ShopItem ADD COLUMN Price INTEGER;
ALTER TABLE ShopItem ADD COLUMN Money INTEGER;
ALTER TABLE ShopItem ADD COLUMN MainImage INTEGER;
ALTER TABLE ShopItem ADD COLUMN CardImage INTEGER;
ALTER TABLE ShopItem ADD COLUMN Class INTEGER;
ALTER TABLE ShopItem ADD COLUMN Title INTEGER;
ALTER TABLE ShopItem ADD COLUMN Category INTEGER;
ALTER TABLE ShopItem ADD COLUMN ShowCount INTEGER;
ALTER TABLE ShopItem ADD COLUMN SubImage1 INTEGER;
ALTER TABLE ShopItem ADD COLUMN SubImage2 INTEGER;
ALTER TABLE ShopItem ADD COLUMN LevelLimit INTEGER;

-- The real-money diamond packs of store 0 carry pictures and prices (their bonus comes by ProductID).
UPDATE ShopItem SET NameStringID = 1300010, TextStringID = 1300011, Count = 100, Price = 600, Money = 3,
  MainImage = 3, CardImage = 1, Class = -1, Title = -1, Category = 0, ShowCount = 1, SubImage1 = -1,
  SubImage2 = 0, LevelLimit = 0 WHERE Market = 0;

INSERT INTO ShopItem (ProductID, Market, "App ID", ItemID, RestrictionCnt, NameStringID, TextStringID, Count,
  Price, Money, MainImage, CardImage, Class, Title, Category, ShowCount, SubImage1, SubImage2, LevelLimit) VALUES
  -- Named products of the shop's rules.
  (101000, -1, '', 301000, 0, 1300001, 1300002, 5000, 20, 0, 39, 2, -1, -1, 0, 1, -1, 0, 0),
  (100000, -1, 'dia_pack_small', 100000, 0, 1300003, 1300004, 60, 199, 3, 2, 1, -1, 4, 0, 1, -1, 0, 0),
  (199000, -1, '', 199000, 0, 1300005, 1300006, 1, 300, 0, 12, 3, -1, 2, 0, 1, -1, 0, 0),
  (100001, -1, 'month_item', 100001, 0, 1300007, 1300008, 30, 3000, 5, 9, 5, -1, 6, 0, 1, -1, 0, 0),
  (252030, -1, '', 252030, 1, 1300009, 1300012, 1, 250, 0, 14, 3, 2, 1, 0, 0, -1, 0, 0),
  (1252030, -1, '', 1252030, 1, 1300009, 1300012, 1, 500, 1, 14, 3, 2, 1, 0, 0, -1, 0, 0),
  (110120, -1, '', 10120, 0, 1300013, 1300014, 1, 0, 0, 15, 6, -1, 3, 0, 1, -1, 0, 0),
  -- One product per band of Class (the card pack kind); ShowCount 0 draws the grade marks.
  (140000, -1, '', 140000, 0, 1300020, 1300021, 10, 100, 0, 10, 2, -1, -1, 0, 0, -1, 0, 0),
  (140002, -1, '', 140002, 0, 1300020, 1300021, 10, 100, 0, 10, 2, 2, -1, 0, 0, -1, 0, 0),
  (140102, -1, '', 140102, 0, 1300020, 1300021, 10, 100, 0, 10, 2, 2, -1, 0, 1, 3, 4, 0),
  (140010, -1, '', 140010, 0, 1300020, 1300021, 1, 100, 0, 11, 2, 10, 5, 0, 0, -1, 0, 0),
  (140017, -1, '', 140017, 0, 1300020, 1300021, 1, 100, 0, 11, 2, 17, 5, 0, 0, -1, 0, 0),
  (140020, -1, '', 140020, 0, 1300020, 1300021, 1, 100, 0, 11, 2, 20, 5, 0, 0, -1, 0, 0),
  (140025, -1, '', 140025, 0, 1300020, 1300021, 1, 100, 0, 11, 2, 25, 5, 0, 0, -1, 0, 0),
  (140040, -1, '', 140040, 0, 1300020, 1300021, 1, 100, 0, 11, 2, 40, 5, 0, 0, -1, 0, 0),
  (140042, -1, '', 140042, 0, 1300020, 1300021, 1, 100, 0, 11, 2, 42, 5, 0, 0, -1, 0, 0),
  (140045, -1, '', 140045, 0, 1300020, 1300021, 1, 100, 0, 11, 2, 45, 5, 0, 0, -1, 0, 0),
  -- One product per cost kind.
  (150000, -1, '', 150000, 0, 1300022, 1300023, 10, 1234567, 0, 4, 0, -1, -1, 0, 1, -1, 0, 0),
  (150001, -1, '', 150001, 0, 1300022, 1300023, 10, 999999, 1, 4, 0, -1, -1, 0, 1, -1, 0, 0),
  (150002, -1, 'cash_2', 150002, 0, 1300022, 1300023, 10, 1200, 2, 4, 0, -1, -1, 0, 1, -1, 0, 0),
  (150003, -1, 'cash_3', 150003, 0, 1300022, 1300023, 10, 1999, 3, 4, 0, -1, -1, 0, 1, -1, 0, 0),
  (150004, -1, 'cash_4', 150004, 0, 1300022, 1300023, 10, 12500, 4, 4, 0, -1, -1, 0, 1, -1, 0, 0),
  (150005, -1, 'cash_5', 150005, 0, 1300022, 1300023, 10, 99, 5, 4, 0, -1, -1, 0, 1, -1, 0, 0),
  -- Pictures at the double-chance edge, sub-pictures and level locks.
  (160007, -1, '', 160007, 0, 1300024, 1300025, 110, 500, 0, 7, 1, -1, -1, 0, 1, -1, 0, 0),
  (160008, -1, '', 160008, 0, 1300024, 1300025, 110, 500, 0, 8, 1, -1, -1, 0, 1, -1, 0, 0),
  (160010, -1, '', 160010, 0, 1300024, 1300025, 5, 500, 1, 20, 1, -1, 7, 2, 1, 3, 4, 0),
  (170020, -1, '', 170020, 0, 1300026, 1300027, 1, 800, 0, 21, 4, -1, -1, 0, 1, -1, 0, 20),
  (170099, -1, '', 170099, 0, 1300026, 1300027, 1, 800, 0, 21, 4, -1, -1, 0, 1, -1, 0, -1),
  -- Purchase limits.
  (180001, -1, '', 180001, 1, 1300028, 1300029, 1, 50, 0, 22, 1, -1, -1, 0, 1, -1, 0, 0),
  (180003, -1, '', 180003, 3, 1300028, 1300029, 1, 50, 0, 22, 1, -1, -1, 0, 1, -1, 0, 0),
  -- Items that package contents are drawn from (looked up by ItemID).
  (305001, -1, '', 305001, 0, 1300030, 0, 1, 0, 0, 24, 2, -1, 8, 2, 1, 5, 6, 0),
  (306001, -1, '', 306001, 0, 1300031, 0, 1, 0, 0, 25, 7, -1, -1, 0, 1, -1, 0, 0),
  (307001, -1, '', 307001, 0, 1300032, 0, 1, 0, 0, 26, 3, 17, 9, 0, 0, -1, 0, 0),
  -- A package product whose PackageID is also an item of this table.
  (190003, -1, '', 190003, 0, 1300033, 0, 1, 9000, 0, 27, 3, -1, -1, 0, 1, -1, 0, 0);

-- Packages: a name and up to five contents at numbers 1 to 5 (Type 1 or 4: a player card by its card id).
CREATE TABLE PackageData (PackageID INTEGER, StringID INTEGER,
  ItemID1 INTEGER, Count1 INTEGER, Type1 INTEGER, ItemID2 INTEGER, Count2 INTEGER, Type2 INTEGER,
  ItemID3 INTEGER, Count3 INTEGER, Type3 INTEGER, ItemID4 INTEGER, Count4 INTEGER, Type4 INTEGER,
  ItemID5 INTEGER, Count5 INTEGER, Type5 INTEGER);
INSERT INTO PackageData VALUES
  (190001, 1300040, 305001, 3, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0),
  (190002, 1300041, 305001, 3, 3, 306001, 1200, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0),
  (190003, 1300042, 305001, 3, 3, 306001, 1200, 3, 307001, 1, 3, 0, 0, 0, 0, 0, 0),
  (190004, 1300043, 305001, 3, 3, 306001, 1200, 3, 307001, 1, 3, 500104, 1, 1, 0, 0, 0),
  (190005, 1300044, 500101, 1, 1, 500102, 1, 4, 500103, 1, 1, 305001, 10, 3, 306001, 25000, 3),
  (190007, 1300045, 305001, 2, 3, 0, 0, 0, 306001, 5, 3, 307001, 1, 3, 0, 0, 0),
  (10120, 1300046, 305001, 5, 3, 306001, 100, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0);

-- Cards of the packages' real players (Level 1 keeps them out of market searches).
INSERT INTO Player VALUES
  (500101, 31370, 1, 3, 80, 78, 75, 82, 1, 1, 1, 10, 3, 7101, 0, 1, 5, 79),
  (500102, 31380, 1, 2, 74, 70, 72, 76, 2, 1, 2, 11, 2, 7102, 0, 1, 4, 73),
  (500103, 31400, 14, 3, 82, 80, 79, 85, 1, 2, 3, 12, 3, 7103, 0, 1, 5, 81),
  (500104, 31500, 1, 1, 60, 62, 58, 61, 4, 2, 4, 13, 1, -1, 0, 1, 2, 60);
INSERT INTO PlayerList VALUES
  (31370, 'Ruben Alcantara'),
  (31380, 'Tomas Varga'),
  (31400, 'Enzo Marchetti'),
  (31500, 'Kwame Osei');

INSERT INTO StringData VALUES
  (5030072, 'Only one per club.', 0),
  (1230010, 'Double chance!\nBuy now and the next purchase counts twice.', 0),
  (1300001, 'GP Bag', 0),
  (1300002, 'A bag of game points.', 0),
  (1300003, 'Diamond Pouch', 0),
  (1300004, 'Diamonds for the shop.\nDelivered at once.', 0),
  (1300005, 'Balls', 0),
  (1300006, 'One ball plays one match.', 0),
  (1300007, 'Monthly Diamonds', 0),
  (1300008, 'Diamonds every day for thirty days.', 0),
  (1300009, 'Captain Contract', 0),
  (1300010, 'Diamond Chest', 0),
  (1300011, 'A chest of diamonds.', 0),
  (1300012, 'A contract for your captain.', 0),
  (1300013, 'First Purchase Gift', 0),
  (1300014, 'Thank you for your first purchase.', 0),
  (1300020, 'Scout Pack', 0),
  (1300021, 'Player cards of the chosen grade.', 0),
  (1300022, 'Stamina Drink', 0),
  (1300023, 'Restores a player''s condition.', 0),
  (1300024, 'Training Kit', 0),
  (1300025, 'Kit for the training ground.', 0),
  (1300026, 'Veteran Pack', 0),
  (1300027, 'For experienced managers.', 0),
  (1300028, 'Lucky Box', 0),
  (1300029, 'Limited per club.', 0),
  (1300030, 'Position Card', 0),
  (1300031, 'GP Coupon', 0),
  (1300032, 'Gold Scout Ticket', 0),
  (1300033, 'Starter Bundle', 0),
  (1300040, 'Single Pack', 0),
  (1300041, 'Double Pack', 0),
  (1300042, 'Starter Bundle', 0),
  (1300043, 'Club Bundle', 0),
  (1300044, 'Legends Bundle', 0),
  (1300045, 'Patchy Bundle', 0),
  (1300046, 'First Purchase Gift', 0);

-- Texts of the shop's purchase road: the checks, the payment notices, the failures and the gift delivery.
INSERT INTO StringData VALUES
  (1230008, 'You need club level #[]\nfor this product.', 1),
  (4050005, 'This product is for clubs that bought diamonds.', 1),
  (4030000, 'Not enough diamonds. Buy more?', 0),
  (1230014, 'Your monthly diamonds are already running.', 1),
  (1230015, 'Payment complete. Your purchase arrives shortly.', 0),
  (1230016, 'Payment complete. Collect your monthly diamonds at home.', 0),
  (4050007, 'The gift could not be sent. Please try again.', 1),
  (6000003, '#[] received your gift (#[] pcs).', 0);
