#pragma once
// The challenge league: the screen layer of CChallengeLeagueScene. It has no content in this build and enters empty.

#include "stage/Layer.h"

class CChallengeLeague : public stage::Layer {
public:
    // Autoreleased.
    static CChallengeLeague* create();
};
