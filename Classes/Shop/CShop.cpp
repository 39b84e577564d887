#include "CShop.h"

CShop* CShop::create() {
    auto* layer = new CShop();
    layer->autorelease();
    return layer;
}
