#include "CPopupMissionUI.h"

#include "CGameData.h"
#include "JqStaticInstance.h"

CPopupMissionUI* CPopupMissionUI::m_Inst = nullptr;

CPopupMissionUI* CPopupMissionUI::GetInstance() {
    return JqStaticInstance(m_Inst);
}

CPopupMissionUI::CPopupMissionUI() = default;
CPopupMissionUI::~CPopupMissionUI() = default;

void CPopupMissionUI::ShowPopup(stage::Node* host, const CPopupHandler&, bool busy, int z) {
    m_bShowItemPopup = false;
    m_bShowSubPopup = false;
    CGameData::sharedGameData()->SetTouchLock(busy);
    if (parent()) removeFromParent(true);
    if (host) host->addChild(this, z);
}

void CPopupMissionUI::DisablePopUp(bool busy) {
    if (!parent()) return;
    removeFromParent(true);
    m_bShowSubPopup = false;
    CGameData::sharedGameData()->SetTouchLock(busy);
}

void CPopupMissionUI::ShowSubPopup(int) {
    m_bShowSubPopup = true;
}

void CPopupMissionUI::DisableSubPopup() {
    m_bShowSubPopup = false;
}

void CPopupMissionUI::DeleteMission() {}

void CPopupMissionUI::RefreshMissionList() {
    m_bShowItemPopup = false;
}

void CPopupMissionUI::RefreshDailyMissionList() {
    m_bShowItemPopup = false;
}

void CPopupMissionUI::ResetRewardInfo() {}

stage::LevelSprite* CPopupMissionUI::GetLHSprite(const std::string&) const {
    return nullptr;
}

stage::LevelSprite* CPopupMissionUI::GetSubLHSprite(const std::string&) const {
    return nullptr;
}
