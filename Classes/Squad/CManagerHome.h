#pragma once
// The manager room: the screen layer of CManagerHomeScene. It has no content in this build and enters empty.

#include "stage/Layer.h"

class CManagerHome : public stage::Layer {
public:
    // Autoreleased.
    static CManagerHome* create();
};
