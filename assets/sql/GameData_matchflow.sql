-- Texts of the match entrance: the unit behind the countdowns (the rank-point unit comes with the rank
-- league's texts), the notices of a failed start and the purchase notice.
INSERT INTO StringData VALUES
  (2030054, 's', 0),
  (4030002, 'You have no match balls left. Get more in the shop?', 1),
  (7010035, 'Not enough diamonds.', 1),
  (1210027, 'You have already played this friend today.', 1),
  (2050050, 'This legend match cannot be started now.', 1),
  (991003, 'Your purchase has arrived. Open the shop to see it.', 0);

-- The entrance's titles by match mode.
INSERT INTO StringData VALUES
  (7000013, 'Friend Match', 0),
  (7000012, 'Rank League', 0),
  (7000000, 'Challenge League', 0),
  (7000014, 'Legend Match League', 0);
