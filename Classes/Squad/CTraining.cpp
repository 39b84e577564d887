#include "CTraining.h"

CTraining* CTraining::create() {
    auto* layer = new CTraining();
    layer->autorelease();
    return layer;
}
