#include "CContractShop.h"

CContractShop* CContractShop::create() {
    auto* layer = new CContractShop();
    layer->autorelease();
    return layer;
}
