#include "CStrategy.h"

CStrategy* CStrategy::create() {
    auto* layer = new CStrategy();
    layer->autorelease();
    return layer;
}
