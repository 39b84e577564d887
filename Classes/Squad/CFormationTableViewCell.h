#pragma once
// A cell of the management hub's formation list: the cell button (tag 0) with the formation picture (tag 1) and
// its caption inside. Draws as a plain node.

#include "stage/ListView.h"

class CFormationTableViewCell : public stage::ListCell {
public:
    static constexpr int kButtonTag = 0;
    static constexpr int kPictureTag = 1;
    // Autoreleased.
    static CFormationTableViewCell* create();
};
