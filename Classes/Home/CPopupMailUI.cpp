#include "CPopupMailUI.h"

#include "CGameData.h"
#include "JqStaticInstance.h"

CPopupMailUI* CPopupMailUI::m_Inst = nullptr;
bool CPopupMailUI::m_bReloadMail = false;

CPopupMailUI* CPopupMailUI::GetInstance() {
    return JqStaticInstance(m_Inst, [] { m_bReloadMail = false; });
}

CPopupMailUI::CPopupMailUI() = default;
CPopupMailUI::~CPopupMailUI() = default;

void CPopupMailUI::ShowPopup(stage::Node* host, const CPopupHandler&, bool lock, int z) {
    CGameData::sharedGameData()->SetTouchLock(lock);
    if (parent()) removeFromParent(true);
    if (host) host->addChild(this, z);
}

void CPopupMailUI::ShowPopupNoAni(stage::Node* host, const CPopupHandler& handler, bool lock, int z) {
    ShowPopup(host, handler, lock, z);
}

void CPopupMailUI::DisablePopUp(bool lock) {
    if (!parent()) return;
    removeFromParent(true);
    CGameData::sharedGameData()->SetTouchLock(lock);
}

bool CPopupMailUI::IsShow() const {
    return parent() != nullptr;
}

int CPopupMailUI::GetNewMailCount() const {
    return 0;
}

void CPopupMailUI::ReloadMailList() {
    m_bReloadMail = false;
}

void CPopupMailUI::DeleteMail() {
    m_bBusy = false;
}

stage::LevelSprite* CPopupMailUI::GetLHSprite(const std::string&) const {
    return nullptr;
}
