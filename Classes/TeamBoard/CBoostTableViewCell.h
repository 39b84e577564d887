#pragma once
// One cell of the formation board's boost strip: a plain table cell holding the boost's icon, a copy of the
// board level's "BoostIcon" sprite whose tag is the boost's index in the club's list. No behaviour of its own.

#include "stage/ListView.h"

namespace stage {
class LevelSprite;
}

class CBoostTableViewCell : public stage::ListCell {
public:
    // Autoreleased, empty.
    static CBoostTableViewCell* create();

    stage::LevelSprite* m_pIcon = nullptr;  // child of the cell; null until the board fills the cell
};
