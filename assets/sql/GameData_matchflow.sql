-- Texts of the match entrance: the unit behind the countdowns (the rank-point unit comes with the rank
-- league's texts) and the notices of a failed start; the purchase notice is a text of the base script.
INSERT INTO StringData VALUES
  (2030054, 's', 0),
  (4030002, 'You have no match balls left. Get more in the shop?', 1),
  (7010035, 'Not enough diamonds.', 1),
  (2050050, 'This legend match cannot be started now.', 1);

-- The entrance's titles by match mode.
INSERT INTO StringData VALUES
  (7000013, 'Friend Match', 0),
  (7000012, 'Rank League', 0),
  (7000000, 'Challenge League', 0),
  (7000014, 'Legend Match League', 0);
