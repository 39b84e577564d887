#include "CSLPShop.h"

CSLPShop* CSLPShop::create() {
    auto* layer = new CSLPShop();
    layer->autorelease();
    return layer;
}
