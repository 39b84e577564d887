#pragma once
// The team-work training screen: the screen layer of CTrainingScene. It has no content in this build and enters
// empty.

#include "stage/Layer.h"

class CTraining : public stage::Layer {
public:
    // Autoreleased.
    static CTraining* create();
};
