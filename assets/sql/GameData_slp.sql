-- Rows of the legend-point shop ("GameData.sqlite", after the item shop's script, whose ShopItem columns these
-- rows fill). Products 811xxx are player cards (their ItemID is a card id), 812xxx items, 830001 a package. The
-- items are those of the ticket shop's rows, one per "InvenCategory" (1, 2, 3 and 5, which is only announced);
-- the column that tells an item's inventory is added here, before the scripts that fill it.

ALTER TABLE ItemData ADD COLUMN InvenCategory INTEGER;

INSERT INTO ShopItem (ProductID, Market, "App ID", ItemID, RestrictionCnt, NameStringID, TextStringID, Count,
  Price, Money, MainImage, CardImage, Class, Title, Category, ShowCount, SubImage1, SubImage2, LevelLimit) VALUES
  -- Player cards: no limit, one purchase, three purchases; titled and not.
  (811001, -1, '', 100101, 0, 1810001, 1810002, 1, 500, 0, 0, 2, -1, -1, 0, 1, -1, 0, 0),
  (811002, -1, '', 100102, 1, 1810001, 1810002, 1, 1500, 0, 0, 3, -1, 4, 0, 1, -1, 0, 0),
  (811003, -1, '', 100103, 3, 1810001, 1810002, 1, 1000000, 0, 0, 4, -1, 5, 0, 1, -1, 0, 0),
  (811004, -1, '', 100104, 0, 1810001, 1810002, 1, 999999, 0, 0, 5, -1, -1, 0, 1, -1, 0, 0),
  -- Items of every inventory category, a ball product, the grade marks and the sub-pictures.
  (812001, -1, '', 290001, 0, 1810003, 1810004, 2, 100, 0, 20, 1, -1, -1, 0, 1, -1, 0, 0),
  (812002, -1, '', 290002, 0, 1810003, 1810004, 5, 200, 0, 21, 1, -1, 2, 0, 1, -1, 0, 0),
  (812003, -1, '', 290003, 3, 1810003, 1810004, 1, 300, 0, 22, 1, -1, -1, 0, 1, 3, 4, 0),
  (812004, -1, '', 290004, 0, 1810003, 1810004, 1, 400, 0, 23, 1, -1, -1, 0, 1, -1, 0, 0),
  (812005, -1, '', 290002, 0, 1810003, 1810004, 10, 500, 0, 7, 1, 42, -1, 0, 0, -1, 0, 0),
  (812006, -1, '', 290002, 0, 1810003, 1810004, 10, 500, 0, 8, 1, 20, -1, 0, 0, -1, 0, 0),
  (812007, -1, '', 290002, 0, 1810003, 1810004, 10, 500, 0, 8, 1, 45, -1, 0, 0, -1, 0, 0),
  (812199, -1, '', 199000, 0, 1810005, 1810004, 10, 50, 0, 12, 3, -1, -1, 0, 1, -1, 0, 0),
  (830001, -1, '', 830001, 0, 1810006, 1810004, 1, 900, 0, 27, 3, -1, -1, 0, 1, -1, 0, 0);

-- A package whose third content has no count.
INSERT INTO PackageData VALUES
  (830001, 1810006, 290001, 2, 3, 290002, 4, 3, 290003, 0, 3, 290004, 1, 3, 0, 0, 0);

INSERT INTO StringData VALUES
  (1810001, 'Legend card', 0),
  (1810002, 'A legend of the game joins your squad.', 0),
  (1810003, 'Legend item', 0),
  (1810004, 'Bought with legend points.', 0),
  (1810005, 'Balls', 0),
  (1810006, 'Legend package', 0),
  (2050032, 'You have only #[] legend points.', 1);

-- Names of registered elite-cup players: one that fits and one longer than the 64-byte name field (two-byte
-- characters, so that a cut at byte 63 would split one).
INSERT INTO PlayerList VALUES
  (8901, 'Registered Keeper'),
  (8902, 'Ééééééééééééééééééééééééééééééééééééé');

-- Texts of the elite world cup: round names, the round mark, the notices and the own club's progress. The names of
-- the first round and of the final (2120010, 2120015) stand with the chat's notice texts, which show them too.
INSERT INTO StringData VALUES
  (2120011, 'the group stage', 0),
  (2120012, 'the round of 16', 0),
  (2120013, 'the quarter-finals', 0),
  (2120014, 'the semi-finals', 0),
  (2120016, 'the third-place match', 0),
  (2120018, 'Register your team for the elite world cup? Each equipped position item costs 5.', 0),
  (2120020, 'The first elite world cup starts soon.', 0),
  (2120021, 'Results of the day', 0),
  (2120029, 'Your club reached #[]!', 0),
  (2120030, 'Your club went out in #[].', 0),
  (2120033, 'Your club won the elite world cup!', 0),
  (2120034, 'Your club finished third.', 0),
  (2120035, 'Your club finished second.', 0),
  (2120036, 'Your club finished fourth.', 0);
