-- Rows of the home screen's free draws, month-item tab and event popup ("GameData.sqlite", after the shop's
-- scripts, whose product columns they fill).

INSERT INTO StringData VALUES
  (1990010, 'Free draws left:#[]', 0),
  (1990013, 'Ready', 0),
  (1310000, 'Monthly diamond pass', 0),
  (1310001, '#[] diamonds now and #[] every day', 0),
  (1310003, '#[] days left', 0),
  (1310005, 'Your payment is being confirmed', 0),
  (1310007, 'Cancel the started purchase?', 0);

-- The two free draws' items: the 55-level draw opens the blue pack, the 70-level draw a pack of its class.
INSERT INTO ShopItem (ProductID, Market, "App ID", ItemID, RestrictionCnt, NameStringID, TextStringID, Count,
  Price, Money, MainImage, CardImage, Class, Title, Category, ShowCount, SubImage1, SubImage2, LevelLimit, Tag) VALUES
  (221000, -1, '', 221000, 0, 0, 0, 1, 0, 0, 42, 1, 5, -1, 0, 1, -1, 0, 0, -1),
  (252000, -1, '', 252000, 0, 0, 0, 1, 0, 0, 7, 1, 6, -1, 0, 1, -1, 0, 0, -1);
