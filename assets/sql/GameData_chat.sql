-- Sample rows of the chat: the window's texts, the refusal, and the notice texts of the ticker and the chat
-- window with the "*" marks and "#[]" places their readers cut at. The type-4 notice's two fixed pieces are the
-- elite cup's names of its first round (64 clubs) and of its final (2), which the cup's own pages show too.

INSERT INTO StringData VALUES
  (1990000, 'Say something', 0),
  (1990001, '[Notice] ', 0),
  (1990002, '[World] ', 0),
  (1990003, '[Whisper] ', 0),
  (1990005, 'To #[]', 0),
  (1990006, 'From #[]', 0),
  (1990007, 'Link a card again in #[] s', 0),
  (1990008, 'Touch a club name to whisper', 0),
  (993009, 'The chat is not available.\nTry again later.', 0),
  (1010016, 'Great news! *255255255#[]* raised *255255255#[]*#[] to a new potential!', 0),
  (1010015, 'Lucky draw! *255255255#[]* opened *255000000a rare card: *#[]!', 0),
  (2120006, '#[] tops the league this week!', 0),
  (2120008, '#[] won the elite cup!', 0),
  (2120010, 'the qualifiers', 0),
  (2120015, 'the final', 0),
  (2120022, 'Elite world cup: double rewards from #[] to #[]!', 0),
  (2120023, ' clubs left', 0),
  (1990004, 'Server maintenance tonight', 0);
