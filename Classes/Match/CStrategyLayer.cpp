#include "CStrategyLayer.h"

CStrategyLayer* CStrategyLayer::create() {
    auto* layer = new CStrategyLayer();
    layer->autorelease();
    return layer;
}
