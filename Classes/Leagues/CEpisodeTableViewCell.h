#pragma once
// A row of the episode list: a plain table cell whose children the episode screen builds and refreshes.

#include "stage/ListView.h"

class CEpisodeTableViewCell : public stage::ListCell {
public:
    // Children of a row, found again by tag: the panel on the cell, the rest on the panel (the emblem shares tag 0
    // with the panel, one level down).
    enum eTag {
        TAG_PANEL = 0,
        TAG_EMBLEM = 0,
        TAG_TITLE = 1,
        TAG_NUMBER = 2,
        TAG_PROGRESS = 3,
        TAG_NAME = 4,
        TAG_CONTRACT = 5,
    };

    // Autoreleased.
    static CEpisodeTableViewCell* create();
};
