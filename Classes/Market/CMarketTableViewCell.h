#pragma once
// One row of the market's lists: a table view cell holding the row node (tag 0), whose children are the row's
// elements found again by tag (the panel 0, the card's node 1, the button 2, ... the sale count 23).

#include "stage/ListView.h"

class CPlayerCard;

class CMarketTableViewCell : public stage::ListCell {
public:
    // Tags of the row node's children.
    enum eRowTag {
        ROW_PANEL = 0,
        ROW_CARD = 1,
        ROW_BUTTON = 2,
        ROW_SHADOW = 3,
        ROW_STAT0 = 4,  // 4..7
        ROW_GP_ICON = 8,
        ROW_PRICE = 9,
        ROW_SKILL0 = 10,  // 10, 11
        ROW_FLAG = 12,
        ROW_UNIFORM = 13,
        ROW_LEAGUE_CLUB = 14,
        ROW_TITLE0 = 15,  // 15..18
        ROW_SALE_STATUS = 19,
        ROW_CAPTION = 20,
        ROW_LOCK = 21,
        ROW_SALE_TITLE = 22,
        ROW_SALE_COUNT = 23,
    };
    static constexpr int kRowNodeTag = 0;

    // Autoreleased.
    static CMarketTableViewCell* create();
    // Drawn as a plain node.
    void draw() override;

    stage::Node* RowNode() const;
    // The row node's element of a tag, or null.
    stage::Node* Element(int tag) const;

    // The screen's card of this row (the screen owns it).
    CPlayerCard* card = nullptr;
};
