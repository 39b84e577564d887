#include "CCardOpen.h"

CCardOpen* CCardOpen::create() {
    auto* layer = new CCardOpen();
    layer->autorelease();
    return layer;
}
