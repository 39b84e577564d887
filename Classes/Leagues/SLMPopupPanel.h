#pragma once
// What the legend-match panel popups share: the two light streaks ("ELine0", "ELine1") that sweep across the
// panel while it shows, the fixed-size table of the info and reward popups, made once and opened at its top row,
// with its rows on one panel picture, and the touch-swallowing layer that makes an open panel modal. Engine thread
// only.

#include "stage/ListView.h"

class CTouchSwallowLayer;

namespace stage {
class LevelLoader;
class LevelSprite;
}  // namespace stage

namespace slm {

// The panel's two streaks, looked up in its level file.
void TakeLines(stage::LevelLoader* loader, stage::LevelSprite* (&lines)[2]);

// Starts the streaks: the first from x 700 leftward along y `topY`, the second from x -150 rightward along y
// `bottomY`, each across 850 points.
void StartLines(stage::LevelSprite* (&lines)[2], float topY, float bottomY);

// Stops them (a streak not taken is passed over).
void StopLines(stage::LevelSprite* (&lines)[2]);

// The popup's table of `size` at (x, 80) on `parent`, with the popup as data source and delegate.
stage::ListView* MakeTable(stage::ListViewDataSource* source, stage::ListViewDelegate* delegate, stage::Node* parent,
                           stage::Size size, float x);

// A new table row: the row layer on the cell with the row's panel picture at its corner.
stage::Layer* AddRowPanel(stage::ListCell* cell, stage::LevelLoader* loader, int rowTag, int panelTag);

// Moves the table back to x and shows it from its top row (`rows` rows of `rowHeight`).
void ShowTableFromTop(stage::ListView* table, float x, int rows, float rowHeight);

// The panels' swallow stands at the screens' own priority, not at the message boxes': a notice, the network-wait
// overlay or a toast opened over the panel stays in front of it.
constexpr int kSwallowPriority = 0;

// A new touch-swallowing layer on `popup`, off: the popups wait hidden off the screen, and a swallow claims a touch
// wherever it lands.
CTouchSwallowLayer* AddSwallow(stage::Node* popup);

// On every opening, before the panel's own buttons register again: the swallow registers anew, so that the panel's
// pieces (registered after it at the same priority) stay in front of it and the screen under it (registered before)
// gets no touch, not even beside the window, where the touch lock alone left the screen's tables free to scroll.
void SwallowBelow(CTouchSwallowLayer* swallow);

// The table registered again in front of the swallow; it takes drags when `scrolls`.
void TableInFront(stage::ListView* table, bool scrolls);

// On closing: the swallow lets touches through again.
void StopSwallowing(CTouchSwallowLayer* swallow);

}  // namespace slm
