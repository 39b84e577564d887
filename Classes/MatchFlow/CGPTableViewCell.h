#pragma once
// One cell of the result screen's GP digit reels: a plain table cell holding one digit label (tag 1). No
// behaviour of its own; the result screen fills and refills the label.

#include "stage/ListView.h"

namespace stage {
class TextLabel;
}

class CGPTableViewCell : public stage::ListCell {
public:
    // Autoreleased, empty.
    static CGPTableViewCell* create();

    stage::TextLabel* m_pLabel = nullptr;  // child of the cell; null until the screen fills the cell
};
