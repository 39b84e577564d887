#pragma once
// A list row with no behaviour of its own: the rows of the top clubs list and of the legend match's lists.

#include "stage/ListView.h"

class CSLMInfoTableViewCell : public stage::ListCell {
public:
    // Autoreleased.
    static CSLMInfoTableViewCell* create();
};
