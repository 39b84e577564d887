#pragma once
// The settings screen: the screen layer of CSettingScene. It has no content in this build and enters empty.

#include "stage/Layer.h"

class CSetting : public stage::Layer {
public:
    // Autoreleased.
    static CSetting* create();
};
