#pragma once
// The match HUD of the match scene: the screen layer of CSimulScene. It has no content in this build and enters
// empty.

#include "stage/Layer.h"

class CGameMainLayer : public stage::Layer {
public:
    // Autoreleased.
    static CGameMainLayer* create();
};
