-- Texts of the formation board: the refusals of a dropped card and the boost descriptions by family
-- (3050000 + code / 10; "#[]" marks the slots the board fills, backslash-n a line break).
INSERT INTO StringData VALUES
  (1170002, 'The card covers two cards.', 1),
  (1170003, 'A line cannot be left empty.', 1),
  (1170004, 'The goalkeeper stays in goal.', 1),
  (1170005, 'The card cannot go that far back.', 1),
  (7010004, 'This player already has a substitution.', 1),
  (7010005, 'Three substitutions are used up.', 1),
  (7010006, 'Drop the substitute on a player.', 1),
  (7010041, 'A sent-off player cannot be replaced.', 1),
  (3050000, 'Forwards wearing #[]\nAttack +#[]', 0),
  (3050001, 'Midfielders wearing #[]\nStats +#[]', 0),
  (3050002, 'Defenders wearing #[]\nStats +#[]', 0),
  (3050003, 'Forwards of #[]\nAttack +#[]', 0),
  (3050004, 'Midfielders of #[]\nStats +#[]', 0),
  (3050005, 'Defenders of #[]\nStats +#[]', 0),
  (3050006, 'Players of #[]\nStats +#[]', 0),
  (3050007, 'Countrymen of #[]\nStats +#[]', 0),
  (3050008, 'Two cards of #[]\nStats +#[]', 0),
  (3050009, 'A defence line of four\nDefence +#[]', 0),
  (3050012, 'Team spirit #[] stays as it is', 0);
