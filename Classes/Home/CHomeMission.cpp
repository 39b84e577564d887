// The home screen's side of the mission popup (its button handler with GET, GO and OK, its closing step, the
// reward's item popup) and the hooks the tutorial calls on the home screen.

#include <string>

#include "UiConventions.h"
#include "CClubInfoManager.h"
#include "CConnectLoadingUI.h"
#include "CGameData.h"
#include "CHome.h"
#include "CHomeLayout.h"
#include "CHomeNavigationTable.h"
#include "CPopupBuyItem.h"
#include "CPopupMailUI.h"
#include "CPopupMissionUI.h"
#include "CYvNet.h"
#include "JQScene.h"
#include "JqHelpers.h"
#include "JqSound.h"
#include "PacketsIds.h"
#include "stage/Actions.h"
#include "stage/LevelSprite.h"
#include "stage/Touch.h"
#include "stage/TouchObservers.h"

using namespace home;

namespace {

constexpr int kTextSquadFull = 1090005;
constexpr double kCloseDelay = 0.1;  // the popup closes this long after "Close"
constexpr int kRankLeagueMode = 1;   // the match mode a mission towards the ranking screen sets
constexpr int kTeamEntryTag = 100;   // the side menu's "Team" entry in the home layer

// A missing overlay instance counts as not shown, so the pointer is never read when null.
bool OverlayUp() {
    return CConnectLoadingUI::m_Inst && CConnectLoadingUI::m_Inst->m_bShown;
}

void Click() {
    JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT);
}

// Runs a panel layer's rise as the tutorial shows it: from (0, 0) down 50 at once, then up by `rise` and back 10.
void RisePanel(stage::Node* layer, float rise) {
    if (!layer) return;
    using namespace stage::act;
    // The moves below are relative, so a rise still running would add its own offset; actions are
    // stopped and the position reset first.
    layer->stopAllActions();
    layer->setPosition(0, 0);
    // The end height is rise - 60: with 70 the layer goes 0, -50, 20 and rests at 10, while with
    // 60 it rests at 0. show() runs beside the upward move, so a hidden layer appears as it rises.
    layer->runAction(sequence({moveBy(0, stage::Point(0, -50)), spawn({show(), moveBy(0.1, stage::Point(0, rise))}),
                               moveBy(0.1, stage::Point(0, -10))}));
}

}  // namespace

// Sorts a release by the sprite's name: reward items, "Close", "OKButton" and "GetButton" each
// return on their own, and what is left is tested as a tap on a mission row. While the reward's
// item popup is open, nothing here reacts.
void CHome::EventMissionPopupButtonUp(stage::TouchRecord* record) {
    CPopupMissionUI* mission = CPopupMissionUI::GetInstance();
    if (OverlayUp() || mission->m_bShowItemPopup) return;
    stage::LevelSprite* sprite = record ? record->levelSprite() : nullptr;
    if (!sprite) return;
    const std::string name = sprite->uniqueName();
    m_bButtonDown = 1;

    if (name == "Item0" || name == "Item1") {
        // The digit after "Item" is the slot, so "Item1" gives 1; the test above lets only 0 and 1
        // through.
        const int slot = name[4] - '0';
        Click();
        // Blocks this handler from here until EventCloseMissionShowItemPopup clears the flag.
        mission->m_bShowItemPopup = true;
        const CPopupMissionUI::tagRewardSlot& reward = mission->RewardSlot(slot);
        CPopupBuyItem::GetInstance()->ShowItemPopup(this, reward.id, reward.type, reward.count, this,
                                                    &CHome::EventMissionShowItemPopupUp, true, UI_Z_POPUP);
        return;
    }
    // Done before any inside test, so a button also looks unpressed again when the finger was
    // dragged off it.
    sprite->setFrame(0);

    if (name == "Close") {
        if (!IsTouchInside(record)) return;
        Click();
        // With the sub popup open, "Close" takes away only that one; a further "Close" is needed
        // to leave the mission popup.
        if (mission->m_bShowSubPopup)
            mission->DisableSubPopup();
        else
            scheduleOnce(&CHome::EventCloseMissionPopup, kCloseDelay);
        return;
    }
    if (name == "OKButton") {
        // A scene ID of -1 means the mission leads nowhere, so the button acts as OK and just
        // closes the sub popup. With any other ID it acts as GO, and the matching caption sprite
        // is the one reset.
        const bool ok = mission->GetSceneID() == -1;
        if (stage::LevelSprite* text = mission->GetSubLHSprite(ok ? "OKText" : "GOText")) text->setFrame(0);
        if (!IsTouchInside(record)) return;
        Click();
        if (ok) {
            mission->DisableSubPopup();
            return;
        }
        const int scene = mission->GetSceneID();
        // A mission without a sub tab (-1) opens the target's tab 0. Only the ranking screen is
        // given a match mode; other targets get -1 there.
        const int subTab = mission->GetSubTabID() == -1 ? 0 : mission->GetSubTabID();
        GoTo(tagHomeTarget{"GO", scene, subTab, scene == JQSCENE_RANKING ? kRankLeagueMode : -1, -1});
        return;
    }
    if (name == "GetButton") {
        if (stage::LevelSprite* text = mission->GetSubLHSprite("GetText")) text->setFrame(0);
        if (!IsTouchInside(record)) return;
        Click();
        const CClubInfoManager* club = CClubInfoManager::sharedClubInfoManager();
        const int cards = mission->GetCardRewardCount();
        // Counts the squad as it would be after the reward: with 28 players and a capacity of 30,
        // two cards pass (30 > 30 is false) and three are refused. A reward without cards skips
        // the test, so a full squad can still collect it.
        if (cards > 0 && cards + static_cast<int>(club->my_team.squad.size()) > club->player_capacity) {
            Toast(kTextSquadFull, kErrorToastZ);
            return;
        }
        // The reply state and the request go in pairs: tab 1 waits for the daily reward, any other
        // tab for the ordinary mission reward.
        if (mission->GetCurrentTab() == 1)
            SendWaiting(HOME_STATE_WAIT_DAILY_REWARD, API_JQ_CS_END_DAILY_MISSION_INDEMN_ITEM, true, true);
        else
            SendWaiting(HOME_STATE_WAIT_MISSION_REWARD, API_JQ_CS_END_MISSION_INDEMN_ITEM, true, true);
        return;
    }
    // A row's panel.
    if (!mission->IsRowTap(record)) return;
    // The touched sprite is a child of the row, and the row's tag is the index ShowSubPopup takes.
    if (stage::Node* row = sprite->parent()) {
        mission->ShowSubPopup(row->tag());
        Click();
    }
}

// Runs kCloseDelay after "Close" is released and undoes the home screen's popup state: the popup
// name, the open flag and the fade screen.
void CHome::EventCloseMissionPopup(float) {
    m_strOpenPopup.clear();
    m_bPopupOpen = 0;
    SetShown(m_pFadeScreen, false);
    CPopupMissionUI::GetInstance()->DisablePopUp(false);
    // The mark is first put to visible with frame 1; RefreshMissionMark runs after it, so whatever
    // that call sets is what stays.
    if (m_pMissionNew) {
        m_pMissionNew->setVisible(true);
        m_pMissionNew->setFrame(1);
    }
    RefreshMissionMark();
}

// Hides the item popup at once but leaves m_bShowItemPopup set for another kCloseDelay, so the
// mission popup underneath does not react to releases in that time.
void CHome::EventMissionShowItemPopupUp(stage::TouchRecord* record) {
    if (OverlayUp() || !record) return;
    stage::LevelSprite* sprite = record->levelSprite();
    if (sprite) sprite->setFrame(0);
    if (!IsTouchInside(record)) return;
    CPopupBuyItem::GetInstance()->DisablePopUp(false);
    Click();
    scheduleOnce(&CHome::EventCloseMissionShowItemPopup, kCloseDelay);
}

void CHome::EventCloseMissionShowItemPopup(float) {
    CPopupMissionUI::GetInstance()->m_bShowItemPopup = false;
}

// ---- the tutorial's hooks ---------------------------------------------------------------------------------------

void CHome::TutorialFunc0() {
    // Lifts the mode button to the z order of the panels, above the fade screen (100 against 90),
    // so it stays bright when the fade is shown below.
    if (m_pModeButton) {
        reorderChild(m_pModeButton, kRaisedZ);
        m_pModeButton->setScale(1.1f);
    }
    SetShown(m_pFadeScreen, true);
    if (m_pPanelArrow) m_pPanelArrow->setPositionX(466);
    RisePanel(m_pPanelLayer, 70);
    RisePanel(m_pModeMenuLayer, 70);
}

void CHome::TutorialFunc1() {
    CPopupMissionUI* mission = CPopupMissionUI::GetInstance();
    mission->ShowPopup(this, CPopupHandler::Of(this, &CHome::EventMissionPopupButtonUp), true, UI_Z_POPUP);
    // Both the main window's body and the sub popup's body get this screen's touch handlers; a
    // body that is not found is skipped.
    for (stage::LevelSprite* body : {mission->GetLHSprite("Body"), mission->GetSubLHSprite("Body")}) {
        if (!body) continue;
        body->onTouchBegan(this, &CHome::EventAttendaceDown);
        body->onTouchEnded(this, &CHome::EventAttendaceUp);
    }
}

// Sends the same state and request as "GetButton" does outside tab 1, but without a touch.
void CHome::TutorialFunc2() {
    SendWaiting(HOME_STATE_WAIT_MISSION_REWARD, API_JQ_CS_END_MISSION_INDEMN_ITEM, true, true);
}

void CHome::TutorialFunc3() {
    // Puts the arrow at the entry's anchor: the world x of its origin plus the anchor's offset.
    // Without the entry the arrow stays where it was, and the panels rise all the same.
    if (stage::Node* team = childByTag(kTeamEntryTag); team && m_pPanelArrow)
        m_pPanelArrow->setPositionX(team->convertToWorldSpace(stage::Point(0, 0)).x + team->anchorPointInPoints().x);
    RisePanel(m_pPanelLayer, 60);
    RisePanel(m_pManageMenuLayer, 60);
}

void CHome::TutorialFunc4() {
    SetShown(m_pFadeScreen, true);
    // The name and flag are set by hand here because no menu tap opened the popup;
    // EventCloseMailPopup clears both along with the fade.
    m_strOpenPopup = "Mail";
    m_bPopupOpen = 1;
    CPopupMailUI* mail = CPopupMailUI::GetInstance();
    mail->ShowPopup(this, CPopupHandler::Of(this, &CHome::EventMailPopupButtonUp), true, UI_Z_POPUP);
    if (stage::LevelSprite* body = mail->GetLHSprite("Body")) {
        body->onTouchBegan(this, &CHome::EventAttendaceDown);
        body->onTouchEnded(this, &CHome::EventAttendaceUp);
    }
}

void CHome::TutorialFunc5() {
    if (!m_pModeButton) return;
    m_pModeButton->prepareAnimation("H_ModeFX", kHomeSheet);
    m_pModeButton->setAnimationLoop(true);
    m_pModeButton->scheduleUpdate();
    m_pModeButton->playAnimation();
}

// Reads m_Inst rather than calling GetInstance, so the call does nothing when there is no mission
// popup.
void CHome::TutorialMissionShowSubPopup(int index) {
    if (CPopupMissionUI::m_Inst) CPopupMissionUI::m_Inst->ShowSubPopup(index);
}

void CHome::TutorialMissionDisablePopUp(bool busy) {
    if (CPopupMissionUI::m_Inst) CPopupMissionUI::m_Inst->DisablePopUp(busy);
}
