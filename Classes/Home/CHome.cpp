#include "CHome.h"

CHome* CHome::create() {
    auto* layer = new CHome();
    layer->autorelease();
    return layer;
}
