#include "CGameMainLayer.h"

CGameMainLayer* CGameMainLayer::create() {
    auto* layer = new CGameMainLayer();
    layer->autorelease();
    return layer;
}
