#include "CEliteWorldcup.h"

CEliteWorldcup* CEliteWorldcup::create() {
    auto* layer = new CEliteWorldcup();
    layer->autorelease();
    return layer;
}
