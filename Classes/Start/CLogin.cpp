#include "CLogin.h"

CLogin* CLogin::create() {
    auto* layer = new CLogin();
    layer->autorelease();
    return layer;
}
