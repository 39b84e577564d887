-- Sample rows of club creation and the settings screen: the step captions, the naming hints and refusals, the
-- completion line (its three "#[]" take the year, the month and the day), the coupon tab's placeholder and answers
-- (1250028 names the code's length in its "#[]") and the notice button's text.

INSERT INTO StringData VALUES
  (1030018, 'Emblem', 0),
  (1030019, 'Name', 0),
  (1030020, 'Done', 0),
  (1030030, 'Up to 10 Chinese characters or 20 letters', 1),
  (1030031, 'Touch to enter a club name', 0),
  (1030034, 'That club name is already taken.', 1),
  (1030035, 'That name belongs to a computer club.', 1),
  (1030037, 'Founded on #[]-#[]-#[]', 0),
  (1030039, 'Recommender club (optional)', 0),
  (1030040, 'That club name cannot be used.', 1),
  (1250026, 'Enter your coupon code', 0),
  (1250027, 'Please enter a coupon code.', 1),
  (1250028, 'A coupon code has #[] characters.', 1),
  (1250029, 'A coupon code holds letters and digits only.', 1),
  (1250030, 'This coupon has already been used.', 1),
  (1250032, 'This coupon has expired.', 1),
  (1250033, 'This coupon cannot be used any more.', 1),
  (1250034, 'Coupon accepted: the reward is in your mailbox.', 0),
  (1250037, 'News and notices are shown on the home screen.', 0);

-- A computer club whose name passes the club name rule, so the creation screen's lookup is what refuses it.
INSERT INTO ClubData VALUES
  (9003, 'Eastfield', 5, 70,
   300101, 300102, 300103, 300104, 300105, 300106, 300107, 300108, 300109, 300110, 300111,
   1, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3,
   1602, 1507, 1513, 1618, 1104, 1010, 1016, 1119, 106, 114);
