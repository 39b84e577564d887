-- Rows of the attendance board and its gift popup ("GameData.sqlite", after the shop's script, whose product
-- columns they fill). The product table gains the badge column "Tag" (-1 none, 4 to 8 a bonus percentage);
-- older rows read it as 0.

ALTER TABLE ShopItem ADD COLUMN Tag INTEGER;

INSERT INTO StringData VALUES
  (1090004, ' day gift', 0),
  (1090007, 'Day #[]', 0),
  (1090008, 'Day 7 grand gift', 0),
  (1090009, 'Check in on seven days for the grand gift', 0),
  (5030052, 'The grand gift of the seventh day', 0),
  (1480001, 'Training ticket', 0),
  (1480002, 'Bronze chest', 0),
  (1480003, 'Silver chest', 0),
  (1480004, 'Gold chest', 0),
  (1480005, 'Legend chest', 0),
  (1480010, 'Diamond bag', 0),
  (1480011, 'Scout pack', 0),
  (1480012, 'Coin chest', 0);

-- Item pictures: 480013 to 480016 carry the grade marks 0 to 3, 480001 none.
INSERT INTO ItemData VALUES
  (480001, 21, 0),
  (480013, 13, 0),
  (480014, 14, 0),
  (480015, 15, 0),
  (480016, 16, 0),
  (480105, 7, 0);

-- Products looked up by ItemID: the day items above and the seventh-day cards, one per badge and pack kind.
INSERT INTO ShopItem (ProductID, Market, "App ID", ItemID, RestrictionCnt, NameStringID, TextStringID, Count,
  Price, Money, MainImage, CardImage, Class, Title, Category, ShowCount, SubImage1, SubImage2, LevelLimit, Tag) VALUES
  (480001, -1, '', 480001, 0, 1480001, 0, 1, 0, 0, 21, 1, -1, -1, 0, 1, -1, 0, 0, -1),
  (480013, -1, '', 480013, 0, 1480002, 0, 1, 0, 0, 13, 1, -1, -1, 0, 1, -1, 0, 0, -1),
  (480014, -1, '', 480014, 0, 1480003, 0, 1, 0, 0, 14, 1, -1, -1, 0, 1, -1, 0, 0, -1),
  (480015, -1, '', 480015, 0, 1480004, 0, 1, 0, 0, 15, 1, -1, -1, 0, 1, -1, 0, 0, -1),
  (480016, -1, '', 480016, 0, 1480005, 0, 1, 0, 0, 16, 1, -1, -1, 0, 1, -1, 0, 0, -1),
  -- Seventh-day cards: a 15 % badge on a bonus picture, the same badge on picture 8, a pack of Class 17 and 42,
  -- the badges 4, 6, 7 and 8, and a card with sub-pictures.
  (480105, -1, '', 480105, 0, 1480010, 0, 115, 0, 0, 7, 2, -1, 3, 0, 1, -1, 0, 0, 5),
  (480108, -1, '', 480108, 0, 1480010, 0, 115, 0, 0, 8, 2, -1, -1, 0, 1, -1, 0, 0, 5),
  (480117, -1, '', 480117, 0, 1480011, 0, 1, 0, 0, 42, 3, 17, -1, 0, 0, -1, 0, 0, -1),
  (480142, -1, '', 480142, 0, 1480011, 0, 1, 0, 0, 43, 3, 42, -1, 0, 0, -1, 0, 0, -1),
  (480104, -1, '', 480104, 0, 1480010, 0, 110, 0, 0, 7, 2, -1, -1, 0, 1, -1, 0, 0, 4),
  (480106, -1, '', 480106, 0, 1480010, 0, 120, 0, 0, 7, 2, -1, -1, 0, 1, -1, 0, 0, 6),
  (480107, -1, '', 480107, 0, 1480010, 0, 125, 0, 0, 7, 2, -1, -1, 0, 1, -1, 0, 0, 7),
  (480109, -1, '', 480109, 0, 1480010, 0, 130, 0, 0, 7, 2, -1, -1, 0, 1, 2, 3, 0, 8),
  (480200, -1, '', 101000, 0, 1480012, 0, 100, 0, 0, 39, 2, -1, -1, 0, 1, -1, 0, 0, -1);
