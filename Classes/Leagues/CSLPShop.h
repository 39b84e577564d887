#pragma once
// The legend-point shop: the screen layer of CSLPShopScene. It has no content in this build and enters empty.

#include "stage/Layer.h"

class CSLPShop : public stage::Layer {
public:
    // Autoreleased.
    static CSLPShop* create();
};
