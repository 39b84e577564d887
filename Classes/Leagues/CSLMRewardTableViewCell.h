#pragma once
// A row of the legend-match reward table: no behaviour of its own; its content is one child layer (tag 0) with
// the row's panel, rank, caption, amount and icon.

#include "stage/ListView.h"

class CSLMRewardTableViewCell : public stage::ListCell {
public:
    // Autoreleased.
    static CSLMRewardTableViewCell* create();
};
