#include "CStengthen.h"

CStengthen* CStengthen::create() {
    auto* layer = new CStengthen();
    layer->autorelease();
    return layer;
}
