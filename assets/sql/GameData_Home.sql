-- Sample rows of the home screen: the stage caption, the exit question, the review toasts and message, the
-- refusals of the market and the legend league (2050053 takes the days, hours and minutes left in its three
-- "#[]"), the empty notice list and the expired daily reward.

INSERT INTO StringData VALUES
  (1070010, 'Stage', 0),
  (4030004, 'Quit the game?', 0),
  (1990015, 'The review could not be reported.', 1),
  (1990016, 'Thank you for your review!', 0),
  (1270004, 'The market opens at level 10.', 1),
  (2050051, 'The legend league is closed.', 1),
  (2050053, 'The legend league opens in #[] d #[] h #[] min.', 1),
  (1290021, 'There is no notice.', 1),
  (1130000, 'This daily reward has expired.', 1),
  (993000, 'Request failed (#[]).', 1);
