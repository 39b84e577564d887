-- Shop rows of the match entrance's pre-match items: the sixteen position items (card 0 to 3 of each line slot:
-- 90, 80 and 60 diamonds, then 1,500 GP) and the GP boost 304000 (500 GP). Each row serves both lookups, by the
-- item code with the product id, and by the product id alone. This script runs after every other area's (the
-- shop's adds the columns used here; the items page's sample rows use some of these item codes for packs of its
-- own, and stay the first rows found by item code alone).
INSERT INTO ShopItem (ProductID, Market, "App ID", ItemID, RestrictionCnt, NameStringID, TextStringID, Count,
  Price, Money, MainImage, CardImage, Class, Title, Category, ShowCount, SubImage1, SubImage2, LevelLimit, Tag) VALUES
  (400170, -1, '', 405000, 0, -1, -1, 1, 90, 0, 20, 5, -1, -1, 0, 1, 0, 0, 0, -1),
  (400090, -1, '', 403000, 0, -1, -1, 1, 80, 0, 21, 6, -1, -1, 0, 1, 0, 1, 0, -1),
  (400050, -1, '', 402000, 0, -1, -1, 1, 60, 0, 22, 7, -1, -1, 0, 1, 0, 2, 0, -1),
  (400010, -1, '', 401000, 0, -1, -1, 1, 1500, 1, 23, 8, -1, -1, 0, 1, 0, 3, 0, -1),
  (400200, -1, '', 405030, 0, -1, -1, 1, 90, 0, 24, 5, -1, -1, 0, 1, 1, 0, 0, -1),
  (400120, -1, '', 403030, 0, -1, -1, 1, 80, 0, 25, 6, -1, -1, 0, 1, 1, 1, 0, -1),
  (400080, -1, '', 402030, 0, -1, -1, 1, 60, 0, 26, 7, -1, -1, 0, 1, 1, 2, 0, -1),
  (400040, -1, '', 401030, 0, -1, -1, 1, 1500, 1, 27, 8, -1, -1, 0, 1, 1, 3, 0, -1),
  (400190, -1, '', 405020, 0, -1, -1, 1, 90, 0, 28, 5, -1, -1, 0, 1, 2, 0, 0, -1),
  (400110, -1, '', 403020, 0, -1, -1, 1, 80, 0, 29, 6, -1, -1, 0, 1, 2, 1, 0, -1),
  (400070, -1, '', 402020, 0, -1, -1, 1, 60, 0, 30, 7, -1, -1, 0, 1, 2, 2, 0, -1),
  (400030, -1, '', 401020, 0, -1, -1, 1, 1500, 1, 31, 8, -1, -1, 0, 1, 2, 3, 0, -1),
  (400180, -1, '', 405010, 0, -1, -1, 1, 90, 0, 32, 5, -1, -1, 0, 1, 3, 0, 0, -1),
  (400100, -1, '', 403010, 0, -1, -1, 1, 80, 0, 33, 6, -1, -1, 0, 1, 3, 1, 0, -1),
  (400060, -1, '', 402010, 0, -1, -1, 1, 60, 0, 34, 7, -1, -1, 0, 1, 3, 2, 0, -1),
  (400020, -1, '', 401010, 0, -1, -1, 1, 1500, 1, 35, 8, -1, -1, 0, 1, 3, 3, 0, -1),
  (304000, -1, '', 304000, 0, -1, -1, 1, 500, 1, 44, 9, -1, -1, 0, 1, 0, 0, 0, -1);
