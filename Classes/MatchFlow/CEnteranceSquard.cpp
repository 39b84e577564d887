#include "CEnteranceSquard.h"

CEnteranceSquard* CEnteranceSquard::create() {
    auto* layer = new CEnteranceSquard();
    layer->autorelease();
    return layer;
}
