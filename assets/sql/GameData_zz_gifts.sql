-- What a gift mail may carry besides the shop's products and the catalogue's cards, named and drawn: the match
-- balls (item 104000), the legend-match points (105000), the TOTO tickets (103000) and the four contracts (308010
-- to 308040, the items the inventory mirrors the contract counts under); the diamonds (100000) get their picture. The mailbox's rows and the received-items
-- popup name an item by the first product row of its item id and draw it by its item row; the popup names the GP
-- (101000) by the item row's own name instead. This script runs after every other area's (the shop's adds the
-- product columns, the items page's holds the low contract's row without a name).
ALTER TABLE ItemData ADD COLUMN ItemName TEXT;
UPDATE ItemData SET ItemName = 'GP' WHERE ItemID = 101000;

-- MainImage 39: a currency, counted without the unit word.
INSERT INTO ItemData (ItemID, MainImage, Class) VALUES
  (100000, 39, 0),
  (103000, 39, 0),
  (104000, 39, 0),
  (105000, 39, 0);

INSERT INTO ShopItem (ProductID, Market, "App ID", ItemID, RestrictionCnt, NameStringID, TextStringID, Count,
  Price, Money, MainImage, CardImage, Class, Title, Category, ShowCount, SubImage1, SubImage2, LevelLimit, Tag) VALUES
  (490103, -1, '', 103000, 0, 2400323, 0, 1, 0, 0, 39, 1, -1, -1, 0, 1, -1, 0, 0, -1),
  (490104, -1, '', 104000, 0, 2400321, 0, 1, 0, 0, 39, 1, -1, -1, 0, 1, -1, 0, 0, -1),
  (490105, -1, '', 105000, 0, 2400322, 0, 1, 0, 0, 39, 1, -1, -1, 0, 1, -1, 0, 0, -1);

-- The contracts look as the items page draws the low one.
UPDATE ShopItem SET NameStringID = 2400324 WHERE ProductID = 390206;
INSERT INTO ShopItem (ProductID, Market, "App ID", ItemID, RestrictionCnt, NameStringID, MainImage, CardImage,
  Class, Title, SubImage1, SubImage2, Level) VALUES
  (390207, -1, '', 308020, 0, 2400325, 27, 6, -1, -1, -1, -1, 0),
  (390208, -1, '', 308030, 0, 2400326, 27, 6, -1, -1, -1, -1, 0),
  (390209, -1, '', 308040, 0, 2400327, 27, 6, -1, -1, -1, -1, 0);

INSERT INTO StringData VALUES
  (2400321, 'Match balls', 0),
  (2400322, 'Legend points', 0),
  (2400323, 'TOTO tickets', 0),
  (2400324, 'Low contract', 0),
  (2400325, 'Middle contract', 0),
  (2400326, 'High contract', 0),
  (2400327, 'Special contract', 0);
