#include "CTOTO.h"

CTOTO* CTOTO::create() {
    auto* layer = new CTOTO();
    layer->autorelease();
    return layer;
}
