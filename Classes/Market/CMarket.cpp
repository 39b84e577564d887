#include "CMarket.h"

CMarket* CMarket::create() {
    auto* layer = new CMarket();
    layer->autorelease();
    return layer;
}
