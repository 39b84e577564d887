#include "CStrategy.h"

#include "stage/LevelSprite.h"
#include "stage/Touch.h"

CStrategy* CStrategy::create() {
    auto* layer = new CStrategy();
    layer->autorelease();
    return layer;
}

void CStrategy::SetShowLayer(bool show) {
    m_bShown = show;
    setVisible(show);
    m_Calls.push_back(show ? "show" : "hide");
}

void CStrategy::RefreshKicker() {
    m_Calls.push_back("kicker");
}

void CStrategy::EventBottomButtonUp(stage::TouchRecord* record) {
    stage::LevelSprite* sprite = record ? record->levelSprite() : nullptr;
    if (!sprite) return;
    m_Calls.push_back("button:" + sprite->uniqueName());
    m_bShowOwnPlayer = sprite->uniqueName() == "Strategy";
    sprite->setVisible(false);
}
