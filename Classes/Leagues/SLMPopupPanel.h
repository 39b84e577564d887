#pragma once
// What the legend-match panel popups share: the two light streaks ("ELine0", "ELine1") that sweep across the
// panel while it shows, and the fixed-size table of the info and reward popups, made once and opened at its top
// row, with its rows on one panel picture. Engine thread only.

#include "stage/ListView.h"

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

}  // namespace slm
