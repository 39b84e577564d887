-- Sample rows of the TOTO ticket shop: one product per band of the card's "Class" marks (pack look), two of the
-- count look (without and with sub-pictures), the balls (the ball item's code and the ball picture, with texts of
-- this shop), a product sold once only, the items it delivers with their inventory lists (InvenCategory 1 to 3 and
-- one outside them) and two packages (one of mixed contents, one all zero).

-- "InvenCategory" is added by the legend-point shop's script, which runs before this one.
INSERT INTO ItemData (ItemID, MainImage, Class, InvenCategory) VALUES
  (290001, 20, 0, 1),
  (290002, 21, 0, 2),
  (290003, 22, 0, 3),
  (290004, 23, 0, 5);

INSERT INTO ShopItem (ProductID, Market, "App ID", ItemID, RestrictionCnt, NameStringID, TextStringID, Count, Price,
                      Money, MainImage, CardImage, Class, Title, Category, ShowCount, SubImage1, SubImage2, LevelLimit)
VALUES
  (281000, -1, '', 281000, 0, 2091000, 2091001, 1, 0, 0, 40, 1, 0, -1, 0, 0, -1, -1, 0),
  (281003, -1, '', 281003, 0, 2091000, 2091001, 1, 0, 0, 41, 1, 3, 2, 0, 0, -1, -1, 0),
  (281017, -1, '', 281017, 0, 2091000, 2091001, 1, 0, 0, 42, 1, 17, -1, 0, 0, -1, -1, 0),
  (281020, -1, '', 281020, 0, 2091000, 2091001, 1, 0, 0, 43, 1, 20, -1, 0, 0, -1, -1, 0),
  (281030, -1, '', 281030, 0, 2091000, 2091001, 1, 0, 0, 44, 1, 30, -1, 0, 0, -1, -1, 0),
  (281040, -1, '', 281040, 0, 2091000, 2091001, 1, 0, 0, 45, 1, 40, -1, 0, 0, -1, -1, 0),
  (281042, -1, '', 281042, 0, 2091000, 2091001, 1, 0, 0, 46, 1, 42, -1, 0, 0, -1, -1, 0),
  (281010, -1, '', 281010, 0, 2091000, 2091001, 1, 0, 0, 47, 1, 10, -1, 0, 0, -1, -1, 0),
  (281050, -1, '', 281050, 0, 2091002, 2091003, 1, 0, 0, 5, 2, -1, -1, 0, 0, -1, -1, 0),
  (281051, -1, '', 281051, 0, 2091002, 2091003, 1, 0, 0, 9, 2, 2, 1, 0, 1, 3, 4, 0),
  (281199, -1, '', 199000, 0, 2091005, 2091006, 10, 0, 0, 12, 2, -1, -1, 0, 1, -1, -1, 0),
  (281060, -1, '', 281060, 1, 2091002, 2091003, 1, 0, 0, 6, 2, -1, -1, 0, 1, -1, -1, 0);

INSERT INTO PackageData (PackageID, StringID, ItemID1, ItemID2, ItemID3, ItemID4, ItemID5, Count1, Count2, Count3,
                         Count4, Count5, Type1, Type2, Type3, Type4, Type5)
VALUES
  (291001, 2091004, 290001, 0, 290002, 290004, 290003, 2, 5, 3, 1, 0, 0, 0, 0, 0, 0),
  (291002, 2091004, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);

INSERT INTO StringData VALUES
  (2091000, 'Scout Pack', 0),
  (2091001, 'A pack of one player card.', 0),
  (2091002, 'Training Item', 0),
  (2091003, 'Items for your club, paid in tickets.', 0),
  (2091004, 'Ticket Package', 0),
  (2091005, 'Balls', 0),
  (2091006, 'Balls for your matches, paid in tickets.', 0);
