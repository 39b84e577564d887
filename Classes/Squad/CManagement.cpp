#include "CManagement.h"

CManagement* CManagement::create() {
    auto* layer = new CManagement();
    layer->autorelease();
    return layer;
}
