#include "CEpisode.h"

CEpisode* CEpisode::create() {
    auto* layer = new CEpisode();
    layer->autorelease();
    return layer;
}
