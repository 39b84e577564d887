#include "CChallengeLeague.h"

CChallengeLeague* CChallengeLeague::create() {
    auto* layer = new CChallengeLeague();
    layer->autorelease();
    return layer;
}
