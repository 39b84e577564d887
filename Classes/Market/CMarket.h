#pragma once
// The transfer market: the screen layer of CMarketScene. It has no content in this build and enters empty.

#include "stage/Layer.h"

class CMarket : public stage::Layer {
public:
    // Autoreleased.
    static CMarket* create();
};
