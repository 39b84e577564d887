-- Texts of the elite world cup's brackets and results: the group name, the date of a cup day and the podium places.
INSERT INTO StringData VALUES
  (2120009, 'Group #[]', 0),
  (2120017, '#[]-#[]-#[]', 0),
  (2050023, 'No. #[]', 0);
