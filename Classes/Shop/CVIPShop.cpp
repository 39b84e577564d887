#include "CVIPShop.h"

CVIPShop* CVIPShop::create() {
    auto* layer = new CVIPShop();
    layer->autorelease();
    return layer;
}
