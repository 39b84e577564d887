#include "CEnterance.h"

CEnterance* CEnterance::create() {
    auto* layer = new CEnterance();
    layer->autorelease();
    return layer;
}
