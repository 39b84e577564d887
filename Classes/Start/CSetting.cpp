#include "CSetting.h"

CSetting* CSetting::create() {
    auto* layer = new CSetting();
    layer->autorelease();
    return layer;
}
