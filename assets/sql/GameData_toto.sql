-- Sample rows of the TOTO screens: the bet popup's messages and captions (three of them name a number in place of
-- their "#[]") and the error message; the purchase-arrived notice is a text of the base script.

INSERT INTO StringData VALUES
  (2090000, 'You can bet at most #[] tickets at a time.', 1),
  (2090001, 'You only have #[] tickets.', 1),
  (2090002, 'Enter the number of tickets to bet.', 1),
  (2090003, 'You need #[] tickets.', 1),
  (2090004, 'Expected payout', 0),
  (2090005, 'Draw', 0),
  (2090006, 'Betting on this match has closed.', 1),
  (4050006, 'The request failed. Please try again.', 1);
