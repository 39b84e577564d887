#include "CTitle.h"

CTitle* CTitle::create() {
    auto* layer = new CTitle();
    layer->autorelease();
    return layer;
}
