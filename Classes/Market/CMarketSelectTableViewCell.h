#pragma once
// A row of the market's pickers: a plain table view cell holding one layer (tag 0) with the row sprite and its
// label.

#include "stage/ListView.h"

class CMarketSelectTableViewCell : public stage::ListCell {
public:
    static constexpr int kLayerTag = 0;
    // Autoreleased.
    static CMarketSelectTableViewCell* create();
};
