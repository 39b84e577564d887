#include "CPlayerManagement.h"

#include "stage/LevelSprite.h"
#include "stage/Touch.h"

CPlayerManagement* CPlayerManagement::create() {
    auto* layer = new CPlayerManagement(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    layer->autorelease();
    return layer;
}

CPlayerManagement::CPlayerManagement(stage::LevelSprite* release, stage::LevelSprite* releaseText,
                                     stage::LevelSprite* cancel, stage::LevelSprite* cancelText,
                                     stage::LevelSprite* pop, stage::LevelSprite* popText)
    : m_pSprites{release, releaseText, cancel, cancelText, pop, popText} {}

void CPlayerManagement::SetShowLayer(bool show) {
    m_bShown = show;
    setVisible(show);
    m_Calls.push_back(show ? "show" : "hide");
}

void CPlayerManagement::ReloadDate() {
    m_Calls.push_back("reload");
}

void CPlayerManagement::EventBottomButtonUp(stage::TouchRecord* record) {
    const stage::LevelSprite* sprite = record ? record->levelSprite() : nullptr;
    m_Calls.push_back("button:" + (sprite ? sprite->uniqueName() : std::string()));
}

void CPlayerManagement::EventReleaseNoticePopupUp(stage::TouchRecord* record) {
    const stage::LevelSprite* sprite = record ? record->levelSprite() : nullptr;
    m_Calls.push_back("popup:" + (sprite ? sprite->uniqueName() : std::string()));
}

void CPlayerManagement::TutorialFunc0() {
    m_Calls.push_back("tutorial0");
}

void CPlayerManagement::TutorialFunc1() {
    m_Calls.push_back("tutorial1");
}

void CPlayerManagement::SetListTouchEnabled(bool on) {
    m_bListTouch = on;
    m_Calls.push_back(on ? "list:on" : "list:off");
}
