-- Rows of the item shop's banner and deliveries ("GameData.sqlite", after the shop's own script): the banner's
-- text for a club that never bought diamonds, products whose purchase opens a card pack (the two special pack
-- pictures and a pack opened by its class), products of the other inventory categories, and a package that hands
-- out two player cards from one slot.
--
-- The items these products deliver are named by the server's lists: 320001 (a card pack), 320002 and 320003
-- (inventory items) and 320004 (announced only) have their "InvenCategory" in the VIP shop's script, which runs
-- after this one (the column comes with the legend-point shop's script). The rows' own ItemID stays unique, so
-- that lookups by ItemID elsewhere keep finding their rows.

INSERT INTO ShopItem (ProductID, Market, "App ID", ItemID, RestrictionCnt, NameStringID, TextStringID, Count,
  Price, Money, MainImage, CardImage, Class, Title, Category, ShowCount, SubImage1, SubImage2, LevelLimit) VALUES
  (195042, -1, '', 195042, 0, 1300050, 1300051, 1, 400, 1, 42, 6, 40, -1, 0, 0, -1, 0, 0),
  (195043, -1, '', 195043, 0, 1300050, 1300051, 1, 400, 1, 43, 6, 41, -1, 0, 0, -1, 0, 0),
  (195017, -1, '', 195017, 0, 1300050, 1300051, 1, 400, 1, 10, 6, 17, -1, 0, 0, -1, 0, 0),
  (195002, -1, '', 195002, 0, 1300052, 1300053, 4, 300, 1, 13, 2, -1, -1, 0, 1, -1, 0, 0),
  (195003, -1, '', 195003, 0, 1300052, 1300053, 2, 300, 1, 14, 2, -1, -1, 0, 1, -1, 0, 0),
  (195005, -1, '', 195005, 0, 1300052, 1300053, 1, 300, 1, 15, 2, -1, -1, 0, 1, -1, 0, 0),
  (196001, -1, '', 196001, 0, 1300054, 1300055, 1, 900, 1, 27, 3, -1, -1, 0, 1, -1, 0, 0);

INSERT INTO PackageData VALUES
  (196001, 1300054, 500101, 2, 1, 305001, 3, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0);

INSERT INTO StringData VALUES
  (1230012, 'Your first diamonds come with this gift!', 0),
  (1300050, 'Scout Pack', 0),
  (1300051, 'Opens at once.', 0),
  (1300052, 'Club Supplies', 0),
  (1300053, 'Into the inventory.', 0),
  (1300054, 'Twin Legends', 0),
  (1300055, 'Two cards of the same legend.', 0);
