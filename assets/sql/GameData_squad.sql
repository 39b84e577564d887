-- Squad management: the GP a released card pays by strengthen level and grade.
CREATE TABLE PlayerReleaseGP (Level INTEGER, Normal INTEGER, Silver INTEGER, Gold INTEGER, Legend INTEGER);
INSERT INTO PlayerReleaseGP VALUES
  (0, 100, 300, 1000, 3000),
  (1, 110, 330, 1100, 3300),
  (2, 120, 360, 1200, 3600),
  (3, 130, 390, 1300, 3900),
  (4, 140, 420, 1400, 4200),
  (5, 150, 450, 1500, 4500),
  (6, 160, 480, 1600, 4800),
  (7, 170, 510, 1700, 5100),
  (8, 180, 540, 1800, 5400),
  (9, 190, 570, 1900, 5700),
  (10, 200, 600, 2000, 6000),
  (11, 210, 630, 2100, 6300),
  (12, 220, 660, 2200, 6600),
  (13, 230, 690, 2300, 6900),
  (14, 240, 720, 2400, 7200),
  (15, 250, 750, 2500, 7500);
