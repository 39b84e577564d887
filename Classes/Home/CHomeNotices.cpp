// The home screen's message boxes: the first-squad message, the exit question, and the main notice popup's
// buttons.

#include <algorithm>

#include "UiConventions.h"
#include "CConnectLoadingUI.h"
#include "CHome.h"
#include "CHomeLayout.h"
#include "CPopupMainNoticeUI.h"
#include "CPopupNoticeUI.h"
#include "CPopupTeamInfo.h"
#include "JqHelpers.h"
#include "JqSound.h"
#include "PlatformBridge.h"
#include "stage/LevelLoader.h"
#include "stage/LevelSprite.h"

using namespace home;

namespace {

// Frame 0 on the sprite (and the box's "OKText" for its "OK"); true when the touch ended inside it.
bool ReleaseMessageBoxButton(stage::TouchRecord* record) {
    stage::LevelSprite* sprite = record->levelSprite();
    if (sprite) sprite->setFrame(0);
    if (sprite && sprite->name() == "OK" && CPopupNoticeUI::m_Inst && CPopupNoticeUI::m_Inst->m_pLoader)
        SetFrameIfValid(CPopupNoticeUI::m_Inst->m_pLoader->findSprite("OKText"), 0);
    return IsTouchInside(record);
}

bool OverlayShown() {
    return CConnectLoadingUI::m_Inst && CConnectLoadingUI::m_Inst->m_bShown;
}

}  // namespace

bool CHome::TeamInfoShown() const {
    return m_pTeamInfoPopup && m_pTeamInfoPopup->m_pMainLayer && m_pTeamInfoPopup->m_pMainLayer->isVisible();
}

int CHome::MessageBoxZ(int z) const {
    return TeamInfoShown() ? std::max(z, kOverTeamInfoZ) : z;
}

void CHome::EventHomeNoticePopup(stage::TouchRecord* record) {
    if (OverlayShown()) return;
    if (!ReleaseMessageBoxButton(record)) return;
    CPopupNoticeUI::GetInstance()->DisablePopUp(false);
    m_bMessageBox = 0;
    JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT);
}

void CHome::EventEndNoticePopup(stage::TouchRecord* record) {
    if (OverlayShown()) return;
    if (!ReleaseMessageBoxButton(record)) return;
    const bool ok = record->sprite->name() == "OK";
    // The back key asks this over the other-club popup too, which stays open after a Close and needs its lock.
    CPopupNoticeUI::GetInstance()->DisablePopUp(TeamInfoShown());
    m_bMessageBox = 0;
    if (ok) PlatformBridge::appDestroy();
    JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT);
}

void CHome::EventMainNoticePopup(stage::TouchRecord* record) {
    stage::LevelSprite* sprite = record->levelSprite();
    if (sprite) sprite->setFrame(0);
    if (!IsTouchInside(record)) return;
    CPopupMainNoticeUI* popup = CPopupMainNoticeUI::GetInstance();
    const std::string name = record->sprite->name();
    if (name == "Close")
        popup->DisablePopUp(m_pPopupParentLayer && m_pPopupParentLayer->isVisible());
    else if (name == "DayShow")
        popup->SetDayShow();
    JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT);
}
