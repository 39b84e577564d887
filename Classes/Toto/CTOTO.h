#pragma once
// The TOTO betting screen: the screen layer of CTOTOScene. It has no content in this build and enters empty.

#include "stage/Layer.h"

class CTOTO : public stage::Layer {
public:
    // Autoreleased.
    static CTOTO* create();
};
