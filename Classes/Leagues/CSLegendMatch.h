#pragma once
// The legend-match league: the screen layer of CSLegendMatchScene. It has no content in this build and enters empty.

#include "stage/Layer.h"

class CSLegendMatch : public stage::Layer {
public:
    // Autoreleased.
    static CSLegendMatch* create();
};
