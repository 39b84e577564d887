#include "CPlayerManagement.h"

CPlayerManagement* CPlayerManagement::create() {
    auto* layer = new CPlayerManagement();
    layer->autorelease();
    return layer;
}
