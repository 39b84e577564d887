#pragma once
// The contract shop: the screen layer of CContractShopScene. It has no content in this build and enters empty.

#include "stage/Layer.h"

class CContractShop : public stage::Layer {
public:
    // Autoreleased.
    static CContractShop* create();
};
