#pragma once
// The home hub: the screen layer of CHomeScene. It has no content in this build and enters empty.

#include "stage/Layer.h"

class CHome : public stage::Layer {
public:
    // Autoreleased.
    static CHome* create();
};
