#pragma once
// The login and club-creation screen: the screen layer of CLoginScene. It has no content in this build and enters
// empty.

#include "stage/Layer.h"

class CLogin : public stage::Layer {
public:
    // Autoreleased.
    static CLogin* create();
};
