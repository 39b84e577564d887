#pragma once
// The card-pack opening screen: the screen layer of CCardOpenScene. It has no content in this build and enters empty.

#include "stage/Layer.h"

class CCardOpen : public stage::Layer {
public:
    // Autoreleased.
    static CCardOpen* create();
};
