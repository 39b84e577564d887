#pragma once
// The friends screen: the screen layer of CFriendScene. It has no content in this build and enters empty.

#include "stage/Layer.h"

class CFriend : public stage::Layer {
public:
    // Autoreleased.
    static CFriend* create();
};
