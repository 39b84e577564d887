-- Rows of the missions and the mailbox ("GameData.sqlite", after the base script): a few normal and daily missions
-- with their conditions for the mission banner, and the gift mail templates. Texts keep their "#[]" marks and
-- their "\n" escapes as stored.
CREATE TABLE MissionData (MissionID INTEGER, ConditionID INTEGER, TitleStringID INTEGER, MissionStringID INTEGER,
  TargetValue INTEGER, RewardType1 INTEGER, RewardID1 INTEGER, Count1 INTEGER, RewardType2 INTEGER,
  RewardID2 INTEGER, Count2 INTEGER, SceneID INTEGER, SubTabID INTEGER);
INSERT INTO MissionData VALUES
  -- a normal mission whose condition takes the target (10: matches won)
  (3001, 10, 2400001, 2400101, 5, 1, 101000, 500, 0, 0, 0, 10, -1),
  -- a normal mission whose condition keeps its mark (240)
  (3002, 240, 2400002, 2400102, 7, 0, 0, 30, 0, 0, 0, -1, -1),
  -- a daily mission (250 takes the target)
  (3101, 250, 2400003, 2400103, 3, 2, 0, 1, 0, 0, 0, 4, -1);

CREATE TABLE MissionCondition (ConditionID INTEGER, IconID INTEGER, StringID INTEGER);
INSERT INTO MissionCondition VALUES
  (10, 1, 2400201),
  (240, 4, 2400202),
  (250, 5, 2400203);

INSERT INTO StringData VALUES
  (2400001, 'First wins', 0),
  (2400002, 'Big squad', 0),
  (2400003, 'Daily training', 0),
  (2400101, 'Win matches to earn GP.', 0),
  (2400102, 'Grow your squad.', 0),
  (2400103, 'Train every day.', 0),
  (2400201, 'Win #[] matches', 0),
  (2400202, 'Hold #[] cards\nin the squad', 0),
  (2400203, 'Train #[] times', 0);

-- Gift mail templates: mail id -> title and text ("#[]" filled by mail id, "\n" escapes as stored).
CREATE TABLE DataSet_Mail (MailID INTEGER, StringID_Title INTEGER, StringID_Text INTEGER);
INSERT INTO DataSet_Mail VALUES
  (10, 2400301, 2400311),
  (20, 2400302, 2400312),
  (50, 2400303, 2400313),
  (70, 2400304, 2400314);
INSERT INTO StringData VALUES
  (2400301, 'A reward', 0),
  (2400302, 'A gift from a friend', 0),
  (2400303, 'Welcome back', 0),
  (2400304, 'Thanks', 0),
  (2400311, 'You received #[].', 0),
  (2400312, '#[] sent you #[] GP.\nEnjoy!', 0),
  (2400313, '#[] invited you.', 0),
  (2400314, 'No marks #[] here.', 0),
  (1110000, ' days', 0);

-- Missions of the mission popup's detail: two card rewards (no screen), a package and the GP pile (towards the
-- ranking screen; the package has no shop row nor contents), an item and a package and an item (towards a screen with a sub-tab), and a daily
-- mission with a card.
INSERT INTO MissionData VALUES
  (3003, 20, 2400004, 2400104, 10, 1, 100101, 1, 1, 100102, 1, -1, -1),
  (3004, 260, 2400005, 2400105, 0, 4, 190099, 1, 2, 101000, 300, 10, -1),
  (3005, 30, 2400006, 2400106, 4, 2, 302000, 2, 4, 190004, 1, 4, 2),
  (3102, 260, 2400007, 2400107, 2, 1, 100103, 1, 0, 0, 0, -1, -1);
INSERT INTO MissionCondition VALUES
  (20, 2, 2400204),
  (30, 3, 2400205),
  (260, 6, 2400206);
INSERT INTO StringData VALUES
  (2400004, 'Two new faces', 0),
  (2400005, 'Climb the ranking', 0),
  (2400006, 'Use items', 0),
  (2400007, 'Daily scouting', 0),
  (2400104, 'Sign #[] players.\nThey join at once.', 0),
  (2400105, 'Play a ranking match.', 0),
  (2400106, 'Use #[] items\nof any kind.', 0),
  (2400107, 'Scout a player today.', 0),
  (2400204, 'Sign #[] players', 0),
  (2400205, 'Use #[] items', 0),
  (2400206, 'Keep #[] as it is', 0);
