#pragma once
// The card change screen: the screen layer of CChangeCardScene. It has no content in this build and enters empty.

#include "stage/Layer.h"

class CChangeCard : public stage::Layer {
public:
    // Autoreleased.
    static CChangeCard* create();
};
