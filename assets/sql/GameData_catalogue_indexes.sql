-- Lookup indexes of the catalogue: every card of a squad reads its player row and its footballer's name by id
-- (and four texts, whose key serves as their index), which without them scans each table once per statement. Not
-- unique, and no answer changes: every lookup orders by rowid.
CREATE INDEX PlayerByCardID ON Player (CardID);
CREATE INDEX PlayerListByPlayerID ON PlayerList (PlayerID);
