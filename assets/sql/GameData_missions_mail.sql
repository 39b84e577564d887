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
