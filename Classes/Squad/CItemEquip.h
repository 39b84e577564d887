#pragma once
// The item equipment screen: the screen layer of CItemEquipScene. It has no content in this build and enters empty.

#include "stage/Layer.h"

class CItemEquip : public stage::Layer {
public:
    // Autoreleased.
    static CItemEquip* create();
};
