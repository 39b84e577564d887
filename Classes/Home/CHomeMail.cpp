// The home screen's side of the mailbox popup: its button handler, which sends the read request of a tapped row
// through the reply states, and its closing step.

#include "UiConventions.h"
#include "CClubInfoManager.h"
#include "CConnectLoadingUI.h"
#include "CHome.h"
#include "CHomeLayout.h"
#include "CPopupMailUI.h"
#include "CYvNet.h"
#include "JqHelpers.h"
#include "JqSound.h"
#include "PacketsIds.h"
#include "stage/LevelSprite.h"
#include "stage/TextLabel.h"
#include "stage/TouchObservers.h"

using namespace home;

namespace {

constexpr int kTextSquadFull = 1090005;
constexpr int kCardItem = 4;         // a post that gives a player card
constexpr double kCloseDelay = 0.1;  // the popup closes this long after "Close"

}  // namespace

// Ignores releases while the connect overlay shows or a read request is still marked busy, then
// takes the close button first and treats anything else as a possible row button.
void CHome::EventMailPopupButtonUp(stage::TouchRecord* record) {
    if (CConnectLoadingUI::m_Inst && CConnectLoadingUI::m_Inst->m_bShown) return;
    CPopupMailUI* mail = CPopupMailUI::GetInstance();
    if (mail->m_bBusy) return;
    stage::LevelSprite* sprite = record ? record->levelSprite() : nullptr;
    if (!sprite) return;

    if (mail->IsCloseButton(sprite)) {
        sprite->setFrame(0);
        if (!IsTouchInside(record)) return;
        JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT);
        const int count = mail->GetNewMailCount();
        // The label is given its text even when the count is 0; the two SetShown calls then hide
        // both the label and the mark.
        if (m_pNewMailCountLabel) m_pNewMailCountLabel->setString(std::to_string(count));
        SetShown(m_pMailNew, count > 0);
        SetShown(m_pNewMailCountLabel, count > 0);
        scheduleOnce(&CHome::EventCloseMailPopup, kCloseDelay);
        return;
    }

    int index = -1;
    // RowButtonReleased gives the row through `index`, which is range-checked before it is used on
    // mail_list.
    if (!mail->RowButtonReleased(record, index)) return;
    JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT);
    CYvNet& net = *CYvNet::getInstance();
    if (index < 0 || index >= static_cast<int>(net.mail_list.size())) return;
    const CClubInfoManager* club = CClubInfoManager::sharedClubInfoManager();
    // Only a player-card post needs room in the squad: with 30 players and a capacity of 30 it
    // stops here with a toast, and no request goes out.
    if (net.mail_list[static_cast<std::size_t>(index)].item_seq == kCardItem &&
        static_cast<int>(club->my_team.squad.size()) >= club->player_capacity) {
        Toast(kTextSquadFull, kErrorToastZ);
        return;
    }
    // Busy goes up before the request, so a second tap is dropped at the top of this handler. The
    // row index is stored in the popup and in the net object before the send.
    mail->m_bBusy = true;
    mail->SetSelectIndex(index);
    net.select_mail_index = index;
    SendWaiting(HOME_STATE_WAIT_MAIL, API_JQ_CS_READ_POST, true, true);
}

void CHome::EventCloseMailPopup(float) {
    m_strOpenPopup.clear();
    m_bPopupOpen = 0;
    SetShown(m_pFadeScreen, false);
    CPopupMailUI::GetInstance()->DisablePopUp(false);
}
