#pragma once
// The match entrance: the screen layer of CEnteranceScene. It has no content in this build and enters empty.

#include "stage/Layer.h"

class CEnterance : public stage::Layer {
public:
    // Autoreleased.
    static CEnterance* create();
};
