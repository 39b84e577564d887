#pragma once
// The loading screen between two screens: the screen layer of CLoadingScene. It has no content in this build and
// enters empty.

#include "stage/Layer.h"

class CLoading : public stage::Layer {
public:
    // Autoreleased.
    static CLoading* create();
};
