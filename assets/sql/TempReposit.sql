-- The writable repository ("TempReposit.sqlite") as packaged: empty tables, all values stored as text.
-- "AlarmSet": markers of new things (type "Item", "Player", "Training" or "RankEmblem"; seq in decimal).
CREATE TABLE AlarmSet (type TEXT, seq TEXT);
-- "Data": the pending real-money purchase.
CREATE TABLE Data (ProductID TEXT, DBseq TEXT, Ts TEXT, ppmsg TEXT);
