#pragma once
// Where each match mode leads in and out of a match: the screen the entrance came from and the result's OK goes
// back to, the request that starts the match from the entrance and the one that reports its end from the result
// screen. A mode not listed leads home and sends neither.

namespace matchmode {

// The mode's screen (JQSCENE_HOME for a mode not listed).
int ScreenOf(int matchMode);
// The start request; 0 for the rank league, which has none, and for a mode not listed.
int StartRequestOf(int matchMode);
// The end request; 0 for a mode not listed.
int EndRequestOf(int matchMode);

}  // namespace matchmode
