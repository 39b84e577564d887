#pragma once
// A cell of the pre-match squad view's formation list: the cell button (tag 0) with the formation picture (tag 1)
// and its caption inside. Draws as a plain node.

#include "stage/ListView.h"

class CEnteranceFormationTableViewCell : public stage::ListCell {
public:
    static constexpr int kButtonTag = 0;
    static constexpr int kPictureTag = 1;
    // Autoreleased.
    static CEnteranceFormationTableViewCell* create();
};
