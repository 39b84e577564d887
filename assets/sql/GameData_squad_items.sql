-- The items page: the card level a card pack, position item or other item needs (0 none), and one row per
-- inventory code the page's cards look up: packs across the grade and pack badges of their class, the two
-- special pack pictures 42 and 43, a locked pack; position items of the four lines (a second forward item, one
-- naming no line); the usable items of the other-items tab and a contract. Texts of the page's notices.
ALTER TABLE ShopItem ADD COLUMN Level INTEGER;

INSERT INTO ShopItem (ProductID, Market, "App ID", ItemID, RestrictionCnt, MainImage, CardImage, Class, Title,
                      SubImage1, SubImage2, Level) VALUES
  (390001, -1, '', 402001, 0, 40, 2, 2, -1, -1, -1, 0),
  (390002, -1, '', 402002, 0, 41, 3, 5, -1, -1, -1, 0),
  (390003, -1, '', 402003, 0, 40, 2, 17, -1, -1, -1, 0),
  (390004, -1, '', 402004, 0, 40, 2, 20, -1, -1, -1, 0),
  (390005, -1, '', 402005, 0, 40, 2, 25, -1, -1, -1, 0),
  (390006, -1, '', 402006, 0, 40, 2, 39, -1, -1, -1, 0),
  (390007, -1, '', 402007, 0, 40, 2, 42, -1, -1, -1, 0),
  (390008, -1, '', 402008, 0, 40, 2, 45, -1, -1, -1, 0),
  (390009, -1, '', 402009, 0, 40, 7, -1, 4, -1, -1, 0),
  (390010, -1, '', 402042, 0, 42, 4, 3, -1, -1, -1, 0),
  (390011, -1, '', 402043, 0, 43, 4, 6, -1, -1, -1, 0),
  (390012, -1, '', 409020, 0, 40, 2, 1, -1, -1, -1, 20),
  (390101, -1, '', 303100, 0, 30, 5, -1, -1, 0, 1, 0),
  (390102, -1, '', 303101, 0, 31, 5, -1, -1, 1, 2, 0),
  (390103, -1, '', 303102, 0, 32, 5, -1, -1, 2, 3, 0),
  (390104, -1, '', 303103, 0, 33, 5, -1, -1, 3, 4, 0),
  (390105, -1, '', 303113, 0, 34, 5, -1, -1, 3, 5, 0),
  (390106, -1, '', 303199, 0, 35, 5, -1, -1, 5, 0, 0),
  (390201, -1, '', 305060, 0, 20, 6, -1, -1, -1, -1, 0),
  (390202, -1, '', 305090, 0, 21, 6, -1, 1, -1, -1, 0),
  (390203, -1, '', 306060, 0, 22, 6, -1, -1, -1, -1, 0),
  (390204, -1, '', 306090, 0, 23, 6, -1, 2, -1, -1, 0),
  (390205, -1, '', 307000, 0, 26, 6, -1, 3, -1, -1, 0),
  (390206, -1, '', 308010, 0, 27, 6, -1, -1, -1, -1, 0);

INSERT INTO StringData VALUES
  (2120000, 'Only items you hold five or more of can be used in the elite cup.', 0),
  (1170073, 'Block team work for a day?', 0),
  (1170074, 'Team work is already blocked.', 0);
