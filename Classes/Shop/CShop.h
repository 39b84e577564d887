#pragma once
// The item shop: the screen layer of CShopScene. It has no content in this build and enters empty.

#include "stage/Layer.h"

class CShop : public stage::Layer {
public:
    // Autoreleased.
    static CShop* create();
};
