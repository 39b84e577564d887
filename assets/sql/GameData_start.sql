-- Texts of the title screen and its login chain ("GameData.sqlite", after the base script).
INSERT INTO StringData VALUES
  (993001, 'The platform login failed. OK quits, Close tries again.', 1),
  (993005, 'A new version is out. Please update the game.', 1),
  (993006, 'A notice picture could not be downloaded.', 1),
  (993016, 'This zone is closed right now. Please choose another zone.', 1),
  (991014, 'The login was refused. Back to the title.', 1);
