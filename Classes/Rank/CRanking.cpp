#include "CRanking.h"

CRanking* CRanking::create() {
    auto* layer = new CRanking();
    layer->autorelease();
    return layer;
}
