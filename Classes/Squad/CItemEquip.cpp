#include "CItemEquip.h"

CItemEquip* CItemEquip::create() {
    auto* layer = new CItemEquip();
    layer->autorelease();
    return layer;
}

void CItemEquip::RefreshItem() {
    m_Calls.push_back("refresh");
}

void CItemEquip::TutorialFunc0() {
    m_Calls.push_back("tutorial0");
}
