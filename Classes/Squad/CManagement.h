#pragma once
// The club management screen: the screen layer of CManagementScene. It has no content in this build and enters empty.

#include "stage/Layer.h"

class CManagement : public stage::Layer {
public:
    // Autoreleased.
    static CManagement* create();
};
