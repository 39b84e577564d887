-- Sample rows of the friends screen: its texts (the record line with three "#[]", the refusals, the invitation
-- errors and the teamwork toast).

INSERT INTO StringData VALUES
  (1210001, 'Pals', 0),
  (1210003, 'W #[]  D #[]  L #[]', 0),
  (1210012, 'Recommended clubs', 0),
  (1210015, 'No club has that name.', 1),
  (1210016, 'Your friend list is full.', 1),
  (1210017, 'A computer club cannot be invited.', 1),
  (1210018, 'That club''s friend list is full.', 1),
  (1210019, 'You have no gift balls left to send today.', 1),
  (1210020, 'The gift ball was sent.', 2),
  (1210021, 'Gift balls taken.', 2),
  (1210022, 'Friend match GP taken.', 2),
  (1210023, 'You cannot invite your own club.', 1),
  (1210024, 'The invitation was sent.', 2),
  (1210025, 'That club is no longer your friend.', 1),
  (1210026, 'That club is already your friend.', 1),
  (1210027, 'Friend matches open at level 6.', 1),
  (1210028, 'You cannot take more gift balls today.', 1),
  (1030009, 'Enter a club name.', 1),
  (1030032, 'A club name cannot begin or end with a space.', 1),
  (1030033, 'That club name is not allowed.', 1),
  (4050000, 'You cannot hold more than 1000 balls.', 1),
  (6110004, '#[] invites you to play! Join #[] on the pitch.', 0),
  (6110005, 'KakaoTalk is not available.', 1),
  (7010047, 'Your teamwork is #[]. Train your squad to raise it.', 0);
