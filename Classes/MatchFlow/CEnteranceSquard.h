#pragma once
// The squad check before a match: the screen layer of CEnteranceSquardScene. It has no content in this build and
// enters empty.

#include "stage/Layer.h"

class CEnteranceSquard : public stage::Layer {
public:
    // Autoreleased.
    static CEnteranceSquard* create();
};
