#pragma once
// The title screen: the screen layer of CTitleScene. It has no content in this build and enters empty.

#include "stage/Layer.h"

class CTitle : public stage::Layer {
public:
    // Autoreleased.
    static CTitle* create();
};
