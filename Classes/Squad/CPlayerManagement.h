#pragma once
// The player management screen: the screen layer of CPlayerManagementScene. It has no content in this build and
// enters empty.

#include "stage/Layer.h"

class CPlayerManagement : public stage::Layer {
public:
    // Autoreleased.
    static CPlayerManagement* create();
};
