/*
 * Holds the row handling shared by the market's pickers. Rows turns a query result into a plain
 * list, ShowCell finds a cell's row sprite by tag and passes it to ShowRow, and UnselectRow uses
 * the same path to clear the old choice. No state is kept between calls.
 */
#include "MarketPickerRows.h"

#include <cstdlib>

#include "CMarketSelectTableViewCell.h"
#include "stage/Array.h"
#include "stage/Dict.h"
#include "stage/LevelSprite.h"
#include "stage/ListView.h"
#include "stage/TextLabel.h"
#include "stage/Touch.h"

namespace marketpicker {

std::vector<stage::Dict*> Rows(stage::Array* rows) {
    std::vector<stage::Dict*> out;
    if (!rows) return out;
    for (std::size_t i = 0; i < rows->count(); ++i) {
        stage::Dict* d = rows->at<stage::Dict>(i);
        // Null entries and rows marked "OK" are left out. The pointers are borrowed from the
        // array.
        if (d && d->getString("query_result") != "OK") out.push_back(d);
    }
    return out;
}

void ShowRow(stage::LevelSprite* sprite, const tagPickerLook& look, bool selected) {
    sprite->setFrame(selected ? 1 : 0);
    static_cast<stage::TextLabel*>(sprite->parent()->childByTag(look.labelTag))
        ->setColor(selected ? look.selected : look.normal);
}

void ShowCell(stage::ListCell* cell, const tagPickerLook& look, bool selected) {
    stage::Node* layer = cell->childByTag(CMarketSelectTableViewCell::kLayerTag);
    ShowRow(static_cast<stage::LevelSprite*>(layer->childByTag(look.spriteTag)), look, selected);
}

void UnselectRow(stage::ListView* table, int rowCount, int selectedValue, const tagPickerLook& look) {
    // Values run opposite to rows: with 10 rows, value 3 sits in row 6.
    const int old = rowCount - 1 - selectedValue;
    if (old < 0) return;
    if (stage::ListCell* cell = table->cellAtIndex(static_cast<unsigned>(old))) ShowCell(cell, look, false);
}

bool IsTap(stage::TouchRecord* record, const stage::Point& startView) {
    stage::LevelSprite* sprite = record->levelSprite();
    // boundingBox is in the parent's space, so the touch is converted there too.
    const stage::Point local = sprite->parent()->convertToNodeSpace(record->touch->location());
    // Only vertical movement counts, and the cast drops the fraction, so 9.8 points still pass.
    const int moved = static_cast<int>(record->touch->locationInView().y - startView.y);
    return sprite->boundingBox().containsPoint(local) && std::abs(moved) <= 9;
}

}  // namespace marketpicker
