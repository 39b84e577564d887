#include "CEventUI.h"

CEventUI* CEventUI::create() {
    auto* layer = new CEventUI();
    layer->autorelease();
    return layer;
}

CEventUI::CEventUI() = default;
CEventUI::~CEventUI() = default;

void CEventUI::CheckEventPopup(CHome*) {}
