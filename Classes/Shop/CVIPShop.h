#pragma once
// The VIP shop: the screen layer of CVIPShopScene. It has no content in this build and enters empty.

#include "stage/Layer.h"

class CVIPShop : public stage::Layer {
public:
    // Autoreleased.
    static CVIPShop* create();
};
