#include "CManagerHome.h"

CManagerHome* CManagerHome::create() {
    auto* layer = new CManagerHome();
    layer->autorelease();
    return layer;
}
