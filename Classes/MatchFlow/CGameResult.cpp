#include "CGameResult.h"

CGameResult* CGameResult::create() {
    auto* layer = new CGameResult();
    layer->autorelease();
    return layer;
}
