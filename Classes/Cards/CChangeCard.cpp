#include "CChangeCard.h"

CChangeCard* CChangeCard::create() {
    auto* layer = new CChangeCard();
    layer->autorelease();
    return layer;
}
