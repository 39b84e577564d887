#include "CLoading.h"

CLoading* CLoading::create() {
    auto* layer = new CLoading();
    layer->autorelease();
    return layer;
}
