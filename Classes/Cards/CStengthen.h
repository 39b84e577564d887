#pragma once
// The card strengthening screen: the screen layer of CStengthenScene. It has no content in this build and enters
// empty.

#include "stage/Layer.h"

class CStengthen : public stage::Layer {
public:
    // Autoreleased.
    static CStengthen* create();
};
