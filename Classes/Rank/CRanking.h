#pragma once
// The rank-league screen: the screen layer of CRankingScene. It has no content in this build and enters empty.

#include "stage/Layer.h"

class CRanking : public stage::Layer {
public:
    // Autoreleased.
    static CRanking* create();
};
