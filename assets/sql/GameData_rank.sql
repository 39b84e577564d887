-- Texts of the rank league screen, its rows, its popups and its match start ("GameData.sqlite", after the base
-- script). Invented wording; the "#[]" slots are filled in order by the screen.
INSERT INTO StringData VALUES
  (2030000, 'Hall of fame #[] season #[]', 0),
  (2030001, '#[]/#[] - #[]/#[]  #[] d #[] h left', 0),
  (2030019, ' place', 0),
  (2030023, '#[] season #[]', 0),
  (2030053, 'Rewards are paid on #[]/#[]', 0),
  (2030057, 'No grade yet', 0),
  (2030059, 'Matches today #[]/#[]', 0),
  (1070008, ' pts', 0);
