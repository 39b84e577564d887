#pragma once
// The TOTO ticket shop: the screen layer of CTOTOShopScene. It has no content in this build and enters empty.

#include "stage/Layer.h"

class CTOTOShop : public stage::Layer {
public:
    // Autoreleased.
    static CTOTOShop* create();
};
