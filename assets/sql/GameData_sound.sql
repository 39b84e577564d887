-- The sound groups' delays: one row per group (SinkID is the group's number plus 1), the seconds before its sound
-- plays.

CREATE TABLE IF NOT EXISTS SoundSink (SinkID INTEGER, Term REAL);
INSERT INTO SoundSink (SinkID, Term) VALUES
  (1, 0.0), (2, 0.1), (3, 0.2), (4, 0.3),
  (5, 0.2), (6, 0.3),
  (7, 0.1), (8, 0.1), (9, 0.2), (10, 0.2), (11, 0.3), (12, 0.3), (13, 0.4),
  (14, 0.1), (15, 0.2), (16, 0.3), (17, 0.4),
  (18, 0.3), (19, 0.4), (20, 0.5), (21, 0.6),
  (22, 0.5),
  (23, 0.0),
  (24, 0.2),
  (25, 0.3),
  (26, 0.0),
  (27, 0.0);
