#pragma once
// The match result screen: the screen layer of CGameResultScene. It has no content in this build and enters empty.

#include "stage/Layer.h"

class CGameResult : public stage::Layer {
public:
    // Autoreleased.
    static CGameResult* create();
};
