/*
 * Shared building blocks for the legend-match panels: light streaks, a table shown from its top
 * row, and a layer that swallows touches. A popup builds its table and swallow once; on each
 * opening SwallowBelow has to run before TableInFront, because the registration order decides
 * which of them gets a touch. StopSwallowing undoes this on closing.
 */
#include "SLMPopupPanel.h"

#include "CTouchSwallowLayer.h"
#include "UIKitHelpers.h"
#include "stage/LevelLoader.h"
#include "stage/LevelSprite.h"

namespace slm {

void TakeLines(stage::LevelLoader* loader, stage::LevelSprite* (&lines)[2]) {
    lines[0] = loader->sprite("ELine0");
    lines[1] = loader->sprite("ELine1");
}

void StartLines(stage::LevelSprite* (&lines)[2], float topY, float bottomY) {
    // The second streak starts where the first one ends: 700 - 850 = -150.
    uikit::RunStreak(lines[0], {700, topY}, {-850, 0});
    uikit::RunStreak(lines[1], {-150, bottomY}, {850, 0});
}

void StopLines(stage::LevelSprite* (&lines)[2]) {
    for (stage::LevelSprite* line : lines)
        if (line) line->stopAllActions();
}

stage::ListView* MakeTable(stage::ListViewDataSource* source, stage::ListViewDelegate* delegate, stage::Node* parent,
                           stage::Size size, float x) {
    stage::ListView* table = stage::ListView::create(source, size);
    table->setDelegate(delegate);
    table->setPosition(x, 80);
    // The rows are loaded here already, so the data source must be ready to answer before
    // MakeTable is called.
    table->reloadData();
    parent->addChild(table);
    return table;
}

stage::Layer* AddRowPanel(stage::ListCell* cell, stage::LevelLoader* loader, int rowTag, int panelTag) {
    stage::Layer* row = stage::Layer::create();
    row->setTag(rowTag);
    cell->addChild(row);
    stage::LevelSprite* panel = loader->newSprite("sl_pop_panel_01", "Etc", "SLM.pshs", row);
    panel->setAnchorPoint({0, 0});
    panel->setPosition(0, 0);
    panel->setTag(panelTag);
    return row;
}

void ShowTableFromTop(stage::ListView* table, float x, int rows, float rowHeight) {
    table->setPositionX(x);
    // Offsets count from the bottom of the content, so the top row needs view height minus content
    // height: a view of 400 with 10 rows of 100 gives -600. Content shorter than the view gives a
    // positive offset, which pushes the rows up to the top edge.
    table->setContentOffset({0, table->viewSize().height - static_cast<float>(rows) * rowHeight}, false);
    table->reloadData();
}

CTouchSwallowLayer* AddSwallow(stage::Node* popup) {
    CTouchSwallowLayer* swallow = CTouchSwallowLayer::create(kSwallowPriority);
    popup->addChild(swallow);
    StopSwallowing(swallow);
    return swallow;
}

void SwallowBelow(CTouchSwallowLayer* swallow) {
    if (!swallow) return;
    // Switching off first is what turns the next line into a new registration, even when the layer
    // was already on.
    swallow->setTouchEnabled(false);
    swallow->setTouchEnabled(true);
}

void TableInFront(stage::ListView* table, bool scrolls) {
    if (!table) return;
    table->setTouchEnabled(false);
    table->setTouchEnabled(scrolls);
}

void StopSwallowing(CTouchSwallowLayer* swallow) {
    if (swallow) swallow->setTouchEnabled(false);
}

}  // namespace slm
