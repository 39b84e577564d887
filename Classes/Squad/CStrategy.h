#pragma once
// The team strategy screen: the screen layer of CStrategyScene. It has no content in this build and enters empty.

#include "stage/Layer.h"

class CStrategy : public stage::Layer {
public:
    // Autoreleased.
    static CStrategy* create();
};
