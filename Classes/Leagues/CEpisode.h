#pragma once
// The challenge-league episode screen: the screen layer of CEpisodeScene. It has no content in this build and enters
// empty.

#include "stage/Layer.h"

class CEpisode : public stage::Layer {
public:
    // Autoreleased.
    static CEpisode* create();
};
