-- Lookup indexes of the catalogue: every card of a squad reads its player row, its footballer's name and four
-- texts by id, which without them scans each table once per statement. Not unique (the scripts' INSERT OR IGNORE
-- rows stay as they are) and no answer changes: every lookup orders by rowid.
CREATE INDEX StringDataByID ON StringData (StringID);
CREATE INDEX PlayerByCardID ON Player (CardID);
CREATE INDEX PlayerListByPlayerID ON PlayerList (PlayerID);
