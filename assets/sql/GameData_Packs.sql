-- Rows of the pack screen, the latent card change and the skill items: the three latent cards of the change event
-- (one per grade band), and the texts of those screens.

-- The latent cards: 20103143 for a Black card given up, 20103142 for Silver, 20103141 for Gold and above
-- (Level 1: outside market searches).
INSERT INTO Player VALUES
  (20103141, 5901, 14, 2, 88, 84, 86, 90, 1, 1, 1, 7, 3, 7201, 0, 1, 1, 87),
  (20103142, 5902, 14, 1, 78, 74, 76, 80, 2, 1, 2, 8, 2, 7202, 0, 1, 1, 77),
  (20103143, 5903, 14, 0, 68, 64, 66, 70, 1, 1, 1, 9, 1, 7203, 0, 1, 1, 67);

INSERT INTO PlayerList VALUES
  (5901, 'Lars Goldmann'),
  (5902, 'Silvio Argent'),
  (5903, 'Bruno Schwarz');

INSERT INTO StringData VALUES
  (1230007, 'Your squad is full.', 1),
  (1230013, 'The pack could not be opened.', 1),
  (5040009, 'Cards opened: #[]', 0),
  (4030003, 'Not enough items. Visit the shop?', 1),
  (4050001, 'This card is already in top condition.', 1),
  (1290008, 'Choose your card first.', 1),
  (1290009, 'No card can be changed now.', 1),
  (1290014, 'This card cannot be changed.', 1),
  (1290015, 'The change event has ended.', 1),
  (1170066, 'No card can take a first-skill restore.', 1),
  (1170067, 'No card can take a second-skill restore.', 1),
  (1170068, 'Restore the skill slot?', 0),
  (1170069, 'No card can take a first-skill change.', 1),
  (1170070, 'No card can take a second-skill change.', 1),
  (1170071, 'Change the skill?', 0),
  (1170075, 'Choose a card to restore its first skill.', 0),
  (1170076, 'Choose a card to restore its second skill.', 0),
  (1170077, 'Choose a card to change its first skill.', 0),
  (1170078, 'Choose a card to change its second skill.', 0),
  (1170084, 'Not enough GP.', 1),
  (1170087, 'You have no such item.', 1),
  (1170088, 'Not enough diamonds.', 1),
  (1170090, 'The skill stayed the same.', 1),
  (5010108, 'First skill restored', 0),
  (5010109, 'Second skill restored', 0),
  (5010110, 'First skill item', 0),
  (5010111, 'Second skill item', 0);
