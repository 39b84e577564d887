#pragma once
// The elite world cup: the screen layer of CEliteWorldcupScene. It has no content in this build and enters empty.

#include "stage/Layer.h"

class CEliteWorldcup : public stage::Layer {
public:
    // Autoreleased.
    static CEliteWorldcup* create();
};
