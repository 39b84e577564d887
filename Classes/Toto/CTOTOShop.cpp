#include "CTOTOShop.h"

CTOTOShop* CTOTOShop::create() {
    auto* layer = new CTOTOShop();
    layer->autorelease();
    return layer;
}
