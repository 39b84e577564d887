// The management hub's save chain: the first request picked by the tab or the leave, each further request from
// the previous reply, the mission-list detour after a flagged reply, the finish, the leave requests and the
// purchase notice.
#include <cstdio>

#include "UiConventions.h"
#include "CClubInfoManager.h"
#include "CConnectLoadingUI.h"
#include "CGameData.h"
#include "CItemEquip.h"
#include "CManagement.h"
#include "CPlayerManagement.h"
#include "CPopupNoticeUI.h"
#include "CPurchaseArrivedNotice.h"
#include "CPopupPlayerInfo.h"
#include "CPopupRelease.h"
#include "CTeamManager.h"
#include "CYvNet.h"
#include "JQScene.h"
#include "JQSceneState.h"
#include "JqHelpers.h"
#include "JqSound.h"
#include "SquadTables.h"
#include "UIKitHelpers.h"
#include "findParent.h"
#include "stage/LevelLoader.h"
#include "stage/LevelSprite.h"
#include "stage/Scheduler.h"
#include "stage/Touch.h"

namespace {

// Gives the place of a request in the shared save order, or -1 when the request is not in it.
// SendNextChangedAfter adds one to the result, so an unlisted request would make it scan the order
// from the start.
int ChainIndex(int request) {
    for (int i = 0; i < squad::kChainParts; ++i)
        if (squad::kChainOrder[i] == request) return i;
    return -1;
}

}  // namespace

// Maps an update request to the change test of its part. The club info answers for each part
// except the position items, whose flag sits on m_pItemEquip and reads as unchanged while that
// object is null. An unlisted request counts as unchanged, so callers that test first do not send
// it.
bool CManagement::IsPartChanged(int request) const {
    CClubInfoManager* club = CClubInfoManager::sharedClubInfoManager();
    switch (request) {
        case API_JQ_CS_UPDATE_POSITION_PLAYER:
            return club->IsChangePlayerList();
        case API_JQ_CS_UPDATE_BOOST_TEAM_PM:
            return club->IsChangeNetBoost();
        case API_JQ_CS_UPDATE_PORMATION:
            return club->IsChangeFormation();
        case API_JQ_CS_UPDATE_KICK_PLAYER:
            return club->IsChangeKicker();
        case API_JQ_CS_UPDATE_TEAM_STRATEGY:
            return club->IsChangeStrategy();
        case API_JQ_CS_UPDATE_POSIT_ITEM:
            return m_pItemEquip && m_pItemEquip->m_bChangePositionItem;
        default:
            return false;
    }
}

void CManagement::ShowOverlay(bool withBackground) {
    CConnectLoadingUI::GetInstance()->EnableConnectLayer(this, withBackground, UI_Z_OVERLAY);
}

void CManagement::HideOverlay() {
    // Goes through m_Inst and does nothing while it is null, so this can be called whether or not
    // an overlay was shown.
    if (CConnectLoadingUI::m_Inst) CConnectLoadingUI::m_Inst->DisableConnectLayer();
}

// The first request of a save: the hub becomes the receive target, every request but the position items sets
// the input-busy flag, and the connecting overlay shows.
void CManagement::SendStart(int request, bool withBackground) {
    CYvNet* net = CYvNet::getInstance();
    if (request == API_JQ_CS_UPDATE_POSIT_ITEM) {
        if (m_pItemEquip) m_pItemEquip->m_bChangePositionItem = false;
    } else {
        CGameData::sharedGameData()->SetTouchLock(true);
    }
    // Wherever this request is sent, the player list is made first, and the target is set before
    // Send for the same reason the overlay is.
    if (request == API_JQ_CS_UPDATE_POSITION_PLAYER) net->MakeListUPDATE_POSITION_PLAYER();
    net->recv_target = this;
    // The overlay first: a reply (or a failure) the send hands over at once then finds it up and takes it down.
    ShowOverlay(withBackground);
    net->Send(static_cast<uint16_t>(request), true);
}

// A further request of the chain, sent from the previous reply.
void CManagement::SendChain(int request) {
    CYvNet* net = CYvNet::getInstance();
    if (request == API_JQ_CS_UPDATE_POSIT_ITEM) {
        if (m_pItemEquip) m_pItemEquip->m_bChangePositionItem = false;
    } else {
        // OnNetReceive drops the lock at the start of each reply, so it has to be taken again here
        // to hold through the next request. The overlay shown by SendStart is left as it is.
        CGameData::sharedGameData()->SetTouchLock(true);
    }
    if (request == API_JQ_CS_UPDATE_POSITION_PLAYER) net->MakeListUPDATE_POSITION_PLAYER();
    net->recv_target = this;
    net->Send(static_cast<uint16_t>(request), false);
}

// A chain ends only when no part after the one just saved is left changed.
void CManagement::SendNextChangedAfter(int request) {
    // The scan begins just behind the saved part, so a chain moves forward only and must end.
    // After the part at index 2, for example, it looks at 3 and up, sends the first changed one
    // and waits for that reply to call this again.
    for (int i = ChainIndex(request) + 1; i < squad::kChainParts; ++i) {
        if (IsPartChanged(squad::kChainOrder[i])) {
            SendChain(squad::kChainOrder[i]);
            return;
        }
    }
    FinishChain();
}

// Starts the save that belongs to a tab and returns true if a request went out. Only the first
// changed part is sent here; the others follow from the replies. False means nothing was changed
// and no reply is to be expected.
bool CManagement::StartTabSave(int tab) {
    for (const squad::tagTabSave& row : squad::kTabSaves) {
        // The loop does not stop after a matching row without changes, so a tab may have more than
        // one row, tried in table order.
        if (row.tab != tab) continue;
        for (int request : row.requests) {
            // A zero ends a row that holds fewer requests than the array has room for.
            if (request == 0) break;
            if (IsPartChanged(request)) {
                SendStart(request, false);
                return true;
            }
        }
    }
    return false;
}

// Works like StartTabSave with one fixed list. On false no reply will come, so BeginLeave has to
// change the scene itself.
bool CManagement::StartLeaveSave() {
    for (int request : squad::kLeaveSave) {
        if (IsPartChanged(request)) {
            SendStart(request, false);
            return true;
        }
    }
    return false;
}

// Ends a chain in one of three ways, tested in this order: run the waiting action, leave the
// scene, or update the tab. A waiting action wins over a leave, and the later steps are delayed by
// kChainDelay instead of running inside the network reply.
void CManagement::FinishChain() {
    CGameData::sharedGameData()->SetTouchLock(false);
    if (m_PendingAction) {
        // Every changed part is saved: the saved state is the new reference.
        if (!IsEliteMode()) TakeSnapshots();
        std::function<void()> action = std::move(m_PendingAction);
        // A moved-from std::function has no specified content, so it is emptied explicitly.
        // Otherwise the test above could pass again at the end of the next chain. Emptying it
        // before the delayed run also lets the action store a new one.
        m_PendingAction = nullptr;
        HideOverlay();
        uikit::RunAfter(this, kChainDelay, std::move(action));
        return;
    }
    if (m_bLeaving) {
        // The overlay is left up here, since ChangeScene takes it down when it runs.
        uikit::RunAfter(this, kChainDelay, [this] { ChangeScene(); });
        return;
    }
    if (m_bPresetMode) {
        // The page shown before the preset change is shown again.
        if (m_nCurrentTab == 1) {
            m_nCurrentTab = 0;
            m_nRequestTab = 1;
        } else {
            m_nCurrentTab = 1;
            m_nRequestTab = 0;
        }
        m_bRequestInside = true;
    }
    uikit::RunAfter(this, kChainDelay, [this] { UpdateChangeTab(); });
}

// Drives the chain: each update reply leads to the next changed part, to the mission detour or to
// FinishChain. A reply without a case of its own only releases the touch lock.
void CManagement::OnNetReceive(int replyId) {
    CGameData* data = CGameData::sharedGameData();
    data->SetTouchLock(false);
    CYvNet* net = CYvNet::getInstance();
    // Notes where the chain should resume, then asks for the mission info. The INFO_MISSION reply
    // reads the note and carries on, so the note must be set before the send.
    const auto detour = [this, net](int remembered) {
        m_nRememberedRequest = remembered;
        net->recv_target = this;
        net->Send(API_JQ_CS_INFO_MISSION, false);
    };
    switch (replyId) {
        case API_JQ_SC_INFO_MISSION:
            // The note holds one of two kinds of value. A reply id means the scan goes on behind
            // that part; a request id means that very request is sent next. Zero means the mission
            // info was not asked for by a chain, so nothing follows.
            if (m_nRememberedRequest == API_JQ_SC_UPDATE_POSIT_ITEM)
                SendNextChangedAfter(API_JQ_CS_UPDATE_POSIT_ITEM);
            else if (m_nRememberedRequest == API_JQ_SC_UPDATE_TEAM_STRATEGY)
                SendNextChangedAfter(API_JQ_CS_UPDATE_TEAM_STRATEGY);
            else if (m_nRememberedRequest != 0)
                SendChain(m_nRememberedRequest);  // the part after a flagged reply goes without its test
            m_nRememberedRequest = 0;
            break;
        case API_JQ_SC_UPDATE_POSITION_PLAYER:
            // In preset mode the chain does not go on to other parts. The slot is stored if it is
            // in range, then the position and player data are asked for again, and the INFO_PLAYER
            // reply at last runs RunMakeFormationPreset.
            if (m_bPresetMode) {
                if (m_nPresetSlotToApply >= 0 && m_nPresetSlotToApply < kPresetSlots)
                    CClubInfoManager::sharedClubInfoManager()->my_team.preset_index =
                        static_cast<int8_t>(m_nPresetSlotToApply);
                // Back to no slot, so a later reply does not store the same slot a second time.
                m_nPresetSlotToApply = -1;
                net->recv_target = this;
                net->Send(API_JQ_CS_INFO_POSITION_PLAYER, false);
                break;
            }
            // The lock was dropped at the top and detour does not take it, so it is taken here to
            // keep input blocked during the mission request. Without a detour, SendChain or
            // FinishChain sets the final state.
            data->SetTouchLock(true);
            if (net->mission_flg)
                detour(API_JQ_CS_UPDATE_BOOST_TEAM_PM);
            else
                SendNextChangedAfter(API_JQ_CS_UPDATE_POSITION_PLAYER);
            break;
        case API_JQ_SC_UPDATE_BOOST_TEAM_PM:
            if (net->mission_flg)
                detour(API_JQ_CS_UPDATE_PORMATION);
            else
                SendNextChangedAfter(API_JQ_CS_UPDATE_BOOST_TEAM_PM);
            break;
        case API_JQ_SC_UPDATE_PORMATION:
            SendNextChangedAfter(API_JQ_CS_UPDATE_PORMATION);
            break;
        case API_JQ_SC_UPDATE_POSIT_ITEM:
            if (net->mission_flg)
                detour(API_JQ_SC_UPDATE_POSIT_ITEM);
            else
                SendNextChangedAfter(API_JQ_CS_UPDATE_POSIT_ITEM);
            break;
        case API_JQ_SC_UPDATE_KICK_PLAYER:
            SendNextChangedAfter(API_JQ_CS_UPDATE_KICK_PLAYER);
            break;
        case API_JQ_SC_UPDATE_TEAM_STRATEGY:
            SendNextChangedAfter(API_JQ_CS_UPDATE_TEAM_STRATEGY);
            break;
        case API_JQ_SC_INFO_POSITION_PLAYER:
            net->recv_target = this;
            net->Send(API_JQ_CS_INFO_PLAYER_CHECK, false);
            break;
        case API_JQ_SC_INFO_PLAYER:
            uikit::RunAfter(this, kChainDelay, [this] { RunMakeFormationPreset(); });
            break;
        case API_JQ_SC_BUY_ITEM_RESULT:
            // An empty list shows no notice. The zero delay schedules the popup instead of opening
            // it from within this handler.
            if (!net->pay_info_list.empty()) uikit::RunAfter(this, 0, [this] { EventOpenOKPopup(0); });
            break;
        default:
            break;
    }
}

void CManagement::OnNetError(int cmd, int code) {
    (void)cmd;
    (void)code;
    // The chain stops where it is; no snapshot is taken, so the parts not saved go with the next chain.
    CGameData::sharedGameData()->SetTouchLock(false);
    HideOverlay();
    // With the note cleared, a mission reply that still arrives cannot restart the stopped chain.
    m_nRememberedRequest = 0;
    m_PendingAction = nullptr;
    // A failed preset change ends the preset mode, so no later save writes a slot.
    EndPresetMode();
}

// Saving before an action ----------------------------------------------------------------------------------------

void CManagement::RunUpdatePlayer(std::function<void()> action) {
    // Calling an empty std::function throws, so an empty action is turned away before anything is
    // stored or sent.
    if (!action) return;
    // With no change in the player list the action runs at once, within this call. An older
    // waiting action is dropped so that a later FinishChain cannot run it.
    if (!CClubInfoManager::sharedClubInfoManager()->IsChangePlayerList()) {
        m_PendingAction = nullptr;
        action();
        return;
    }
    // Kept until FinishChain, which is reached once the player list and the changed parts after it
    // are saved. A second call before that replaces the first action.
    m_PendingAction = std::move(action);
    CGameData::sharedGameData()->SetTouchLock(true);
    CYvNet* net = CYvNet::getInstance();
    net->recv_target = this;
    net->MakeListUPDATE_POSITION_PLAYER();
    ShowOverlay(true);
    net->Send(API_JQ_CS_UPDATE_POSITION_PLAYER, true);
}

// Leaving --------------------------------------------------------------------------------------------------------

void CManagement::BeginLeave(int target) {
    // Both members are set before the save starts, because FinishChain reads the flag and
    // ChangeScene the target, possibly from a reply handed over during the send.
    m_bLeaving = true;
    m_nLeaveTarget = target;
    if (!StartLeaveSave()) ChangeScene();
}

// One press closes one popup, searched from the end of the child list; only a press that finds
// none begins the leave, with target 0. Nothing happens while the tutorial is unfinished or when
// the hub's scene is not the current one.
void CManagement::keyBackClicked() {
    CGameData* data = CGameData::sharedGameData();
    JQScene* scene = findParent<JQScene>(parent());
    if (!scene || scene != g_pJqScene || !data->tutorial_finished) return;
    const std::vector<stage::Node*> children = this->children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        if (*it == CPopupNoticeUI::m_Inst && CPopupNoticeUI::m_Inst) {
            CPopupNoticeUI::m_Inst->DisablePopUp(false);
            return;
        }
        if (*it == CPopupPlayerInfo::m_Inst && CPopupPlayerInfo::m_Inst) {
            CPopupPlayerInfo::m_Inst->DisablePopup();
            return;
        }
        if (*it == CPopupRelease::m_Inst && CPopupRelease::m_Inst) {
            CPopupRelease::m_Inst->DisablePopUp(false);
            // The player list takes touches again once this popup is closed.
            if (m_pPlayerManagement) m_pPlayerManagement->SetListTouchEnabled(true);
            return;
        }
    }
    // A leave is already waiting for its replies, so another press must not start a second save
    // chain.
    if (m_bLeaving) return;
    BeginLeave(0);
}

void CManagement::GoNextScene(int value) {
    CGameData* data = CGameData::sharedGameData();
    JQScene* scene = findParent<JQScene>(parent());
    if (!scene || scene != g_pJqScene || !data->tutorial_finished) return;
    const std::vector<stage::Node*> children = this->children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        if (*it == CPopupNoticeUI::m_Inst && CPopupNoticeUI::m_Inst) {
            CPopupNoticeUI::m_Inst->DisablePopUp(false);
            return;
        }
        if (*it == CPopupPlayerInfo::m_Inst && CPopupPlayerInfo::m_Inst) {
            CPopupPlayerInfo::m_Inst->DisablePopup();
            // Unlike the back key, which stops after closing this popup, the request to move on
            // continues with the leave. An open notice, by contrast, is closed and ends the call
            // above.
            break;
        }
    }
    if (m_bLeaving) return;
    BeginLeave(value);
}

void CManagement::ChangeScene() {
    HideOverlay();
    if (!IsEliteMode()) TakeSnapshots();
    CGameData* data = CGameData::sharedGameData();
    const int scene = squad::LeaveScene(m_nLeaveTarget);
    // The sub tab travels in scene_arg and is set for this one scene only; for others the old
    // value stays.
    if (scene == squad::kOtherLeaveScene) data->scene_arg = squad::kOtherLeaveSubTab;
    // The hub is attached again on later visits, so the leave state is cleared here. A flag left
    // set would make the next back press or scene request return early. The target is cleared only
    // after the scene was worked out from it.
    m_bLeaving = false;
    m_nLeaveTarget = 0;
    JQScene::GoThroughLoading(parent(), scene);
}

// Purchase notice ------------------------------------------------------------------------------------------------

void CManagement::EventOpenOKPopup(float) {
    CPurchaseArrivedNotice::Show(this, &CManagement::EventExistPuchaseNoticePopup);
}

void CManagement::EventExistPuchaseNoticePopup(stage::TouchRecord* record) {
    CPurchaseArrivedNotice::ButtonUp(this, record);
}

// Tutorial ---------------------------------------------------------------------------------------------------------

void CManagement::TutorialFunc1() {
    // Asks for tab 0 as if coming from tab 1, whatever page was shown. With an unchanged player
    // list the tab is updated at once; otherwise the list is saved first and FinishChain makes the
    // update.
    m_nCurrentTab = 1;
    m_nRequestTab = 0;
    if (!CClubInfoManager::sharedClubInfoManager()->IsChangePlayerList()) {
        m_bRequestInside = true;
        UpdateChangeTab();
        return;
    }
    m_bRequestInside = true;
    CGameData::sharedGameData()->SetTouchLock(true);
    CYvNet* net = CYvNet::getInstance();
    net->recv_target = this;
    net->MakeListUPDATE_POSITION_PLAYER();
    net->Send(API_JQ_CS_UPDATE_POSITION_PLAYER, true);
}
