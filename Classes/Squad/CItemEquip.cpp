#include "CItemEquip.h"

CItemEquip* CItemEquip::create() {
    auto* layer = new CItemEquip();
    layer->autorelease();
    return layer;
}
