#include "CFriend.h"

CFriend* CFriend::create() {
    auto* layer = new CFriend();
    layer->autorelease();
    return layer;
}
