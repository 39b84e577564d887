-- The real players' Korean names, by which the skill item list orders its cards (the card picker orders by
-- Tran_CN). This script runs after every other area's, once all their PlayerList rows are in. Every player takes
-- his display name, except three of the sample squad's (6006, 6007, 6009) whose Korean names order them against
-- their ids either way and their display names either way: 6007, then 6009, then 6006.
ALTER TABLE PlayerList ADD COLUMN PlayerName_KOR TEXT;
UPDATE PlayerList SET PlayerName_KOR = Tran_CN;
UPDATE PlayerList SET PlayerName_KOR = '최경수' WHERE PlayerID = 6006;
UPDATE PlayerList SET PlayerName_KOR = '가람' WHERE PlayerID = 6007;
UPDATE PlayerList SET PlayerName_KOR = '다니엘' WHERE PlayerID = 6009;
