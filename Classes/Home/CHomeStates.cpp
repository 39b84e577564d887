// The home screen's reply states: every request of the screen stores a waiting state; its replies and errors store
// the acting state that CheckState handles once. The minute refresh runs the chain mail list -> gift balls ->
// friend matches -> elite-cup news (-> month item once per login on a new server day) on the engine clock.
//
// Two roads can overlap (the scene base re-sends the monthly-item confirmation, the chat window asks for another
// club, the free-draw reply confirms a pending purchase): the road in flight keeps its state, and an acting state
// of another road waits in a queue and is handled right after it. Each re-read of the mission list remembers the
// road that asked for it, so its reply maps the state of that road.

#include <cstdio>
#include <ctime>

#include "UiConventions.h"
#include "CClubInfoManager.h"
#include "CConnectLoadingUI.h"
#include "CGameData.h"
#include "CHome.h"
#include "CHomeLayout.h"
#include "CHomeStateTable.h"
#include "CPopupGetItemUI.h"
#include "CPopupMailUI.h"
#include "CPopupMissionUI.h"
#include "CPopupNoticeTopUI.h"
#include "CPopupNoticeUI.h"
#include "CPopupTeamInfo.h"
#include "ReceivedClubBoard.h"
#include "CScreenSeams.h"
#include "CTopUI.h"
#include "CTutorialManagerUI.h"
#include "CYvNet.h"
#include "GameStrings.h"
#include "JqSound.h"
#include "PacketsIds.h"
#include "PlatformBridge.h"
#include "stage/Actions.h"
#include "stage/Clock.h"
#include "stage/Ease.h"
#include "stage/LevelLoader.h"
#include "stage/LevelSprite.h"
#include "stage/TextLabel.h"

using namespace home;

namespace {

CYvNet& Net() {
    return *CYvNet::getInstance();
}

// Replaces only the first "#[]" in the text: "Error #[]" with "-73" becomes "Error -73". A text
// without the placeholder comes back unchanged, so the value is then not shown at all.
std::string FillFirst(std::string text, const std::string& value) {
    const std::size_t at = text.find("#[]");
    if (at != std::string::npos) text.replace(at, 3, value);
    return text;
}

// Day of the month, 1 to 31, in the local time zone of the device. The argument is in seconds, so
// callers holding milliseconds divide first.
int DayOfMonth(int64_t seconds) {
    const std::time_t t = static_cast<std::time_t>(seconds);
    std::tm local{};
    localtime_r(&t, &local);
    return local.tm_mday;
}

}  // namespace

// ---- the state table's lookups ------------------------------------------------------------------------------

bool home::IsWaitingState(eHomeReplyState state) {
    // HOME_STATE_IDLE and the acting states have no row in the table, so both give false here.
    // Callers that must tell them apart test for IDLE themselves.
    for (const tagHomeWaitingState& row : kHomeWaitingStates)
        if (row.state == state) return true;
    return false;
}

// Tells whether a reply may end or advance the given waiting state. Unused places in a row hold 0,
// so replyId must be a real, non-zero id. A state without a row owns no reply and gives false.
bool home::BelongsToRoad(eHomeReplyState waitingState, int replyId) {
    for (const tagHomeWaitingState& row : kHomeWaitingStates) {
        if (row.state != waitingState) continue;
        for (int r : row.replies)
            if (r == replyId) return true;
        return false;
    }
    return false;
}

// A state that is no mission re-read comes back as it is, so the function can be applied to
// whatever state the screen is in without disturbing it.
eHomeReplyState home::MapMissionReread(eHomeReplyState state) {
    for (const tagHomeStateMap& row : kMissionRereadMap)
        if (row.from == state) return row.to;
    return state;
}

eHomeReplyState home::MapDailyReread(eHomeReplyState state) {
    for (const tagHomeStateMap& row : kDailyRereadMap)
        if (row.from == state) return row.to;
    return state;
}

// The result is never 0: -16 and -30 have texts of their own, and every other code falls back to
// the general one.
int home::ToastForErrorCode(int code) {
    for (const tagHomeCodeText& row : kErrorCodeToasts)
        if (row.code == code) return row.text;
    return kTextOtherError;
}

int home::InviteToastForCode(int code) {
    for (const tagHomeCodeText& row : kInviteErrorToasts)
        if (row.code == code) return row.text;
    return 0;
}

// ---- storing states -----------------------------------------------------------------------------------------

void CHome::EnsureCheckState() {
    // CheckState takes itself off the schedule when nothing is left to do, so whatever stores or
    // queues a state has to call this. Without it the state would sit unhandled and the overlay
    // would stay up. The test keeps a second call from scheduling it twice.
    if (!isScheduled(&CHome::CheckState)) schedule(&CHome::CheckState, 0);
}

// Stores a reply's state at once or queues it. With WAIT_MAIL in flight, reply 525 belongs to the
// road and replaces the state with MAIL_READ, while reply 1551 does not, so OTHER_CLUB_READ goes
// to the queue and the mail road goes on waiting. From IDLE the state is stored directly.
void CHome::StoreState(int replyId, eHomeReplyState state) {
    EnsureCheckState();
    const bool otherRoad = IsWaitingState(m_nReplyState) && !BelongsToRoad(m_nReplyState, replyId);
    // An acting state that CheckState has not reached yet would be lost if it were overwritten, so
    // the newcomer lines up behind it, even when both come from the same road.
    const bool unhandled = m_nReplyState != HOME_STATE_IDLE && !IsWaitingState(m_nReplyState);
    if (otherRoad || unhandled) {
        m_vecDeferredStates.push_back(state);
        return;
    }
    m_nReplyState = state;
}

// Asks for the mission list and notes which road wanted it. When a different road is waiting, that
// road keeps m_nReplyState and the detour lives only in m_vecMissionRereads, where
// EndMissionReread finds it.
void CHome::StartMissionReread(int replyId, eHomeReplyState detourState) {
    EnsureCheckState();
    const bool otherRoad = IsWaitingState(m_nReplyState) && !BelongsToRoad(m_nReplyState, replyId);
    if (!otherRoad) m_nReplyState = detourState;
    // Appended for every request sent here, whether or not the state changed: EndMissionReread
    // takes one entry from the front per answer, so entries and requests must stay in the same
    // order and number.
    m_vecMissionRereads.push_back(detourState);
    Net().Send(API_JQ_CS_INFO_MISSION);
}

// Runs for the reply and for the error of the mission list alike. Example: WAIT_MAIL is in flight
// when 1821 starts a re-read. The owner is then REREAD_AFTER_MONTH_CONFIRM, which differs from the
// current state, so MONTH_BUY_CONFIRMED is queued and the mail road stays untouched.
void CHome::EndMissionReread() {
    if (m_vecMissionRereads.empty()) {
        // No road noted a re-read, so the list was asked for elsewhere. The mapping leaves every
        // state but the five re-read states as it is.
        m_nReplyState = MapMissionReread(m_nReplyState);
    } else {
        const eHomeReplyState owner = m_vecMissionRereads.front();
        m_vecMissionRereads.erase(m_vecMissionRereads.begin());
        const eHomeReplyState mapped = MapMissionReread(owner);
        if (owner == m_nReplyState) {
            m_nReplyState = mapped;
        } else {
            EnsureCheckState();
            m_vecDeferredStates.push_back(mapped);
        }
    }
    if (!CGameData::sharedGameData()->tutorial_finished) CTutorialManagerUI::GetInstance()->SetNextStep(4.5f);
}

// Starts a road: overlay up, state set, request sent. It writes m_nReplyState directly instead of
// going through StoreState, so a state still waiting or unhandled would be overwritten; draw
// checks for IDLE and an empty queue before calling it. CheckState takes the overlay down when the
// road ends.
void CHome::SendWaiting(eHomeReplyState state, int requestId, bool withBackground, bool flag) {
    CConnectLoadingUI::GetInstance()->EnableConnectLayer(this, withBackground, UI_Z_OVERLAY);
    // Set before Send, so that an answer is judged against this road and not against the state
    // that stood before.
    m_nReplyState = state;
    EnsureCheckState();
    Net().Send(static_cast<uint16_t>(requestId), flag);
}

// ---- replies ------------------------------------------------------------------------------------------------

void CHome::OnNetReceive(int replyId) {
    CYvNet& net = Net();
    // Decides whether a reply takes the detour over the mission list before its acting state, or
    // stores that state at once.
    const bool missionFlag = net.mission_flg;
    switch (replyId) {
        case API_JQ_CS_READ_POST + 1:
            if (missionFlag)
                StartMissionReread(replyId, HOME_STATE_REREAD_AFTER_MAIL);
            else
                StoreState(replyId, HOME_STATE_MAIL_READ);
            break;
        case API_JQ_CS_END_MISSION_INDEMN_ITEM + 1:
            // A taken mission reward re-reads the list whatever the mission flag says, unlike the
            // mail, check-in and monthly item replies.
            StartMissionReread(replyId, HOME_STATE_REREAD_AFTER_MISSION_REWARD);
            break;
        case API_JQ_CS_INFO_MISSION + 1:
            EndMissionReread();
            break;
        case API_JQ_CS_INFO_REFRESH_COUPON_POST + 1:
            // The links of the refresh chain only send the next request and store nothing: the
            // state stays WAIT_REFRESH until the last link or an error, and the overlay is not
            // touched in between.
            net.Send(API_JQ_CS_REFRESH_INFO_GIFT_BALL);
            break;
        case API_JQ_CS_INVITE_REVIEW + 1:
            StoreState(replyId, HOME_STATE_REVIEW_INVITED);
            break;
        case API_JQ_CS_INFO_MONTH_ITEM + 1:
            // While this flag stands, EndRefreshChain finishes without asking for the month item
            // again.
            net.month_info_refreshed = 1;
            StoreState(replyId, HOME_STATE_REFRESHED);
            break;
        case API_JQ_CS_ATTEND_CHECK_V2 + 1: {
            net.today_attend_status = 1;
            // The day becomes the confirmed count only on success. After a failure ActOnState goes
            // the other way and sets m_nAttendanceDay back from month_attend_count.
            net.month_attend_count = m_nAttendanceDay;
            // The day counts from 1 and the list from 0, so day 7 reads index 6 and needs at least
            // seven entries. The range and size tests must come before the access. An item type of
            // 0 opens no reward notice.
            if (m_nAttendanceDay >= 1 && m_nAttendanceDay <= 7 &&
                static_cast<std::size_t>(m_nAttendanceDay) <= net.attend_item_list.size() &&
                net.attend_item_list[static_cast<std::size_t>(m_nAttendanceDay - 1)].attendance_indemn_item_type != 0) {
                CPopupGetItemUI::GetInstance()->DisablePopUp();
                scheduleOnce(&CHome::EventOpenNoticePopup, 0);
            }
            if (missionFlag)
                StartMissionReread(replyId, HOME_STATE_REREAD_AFTER_CHECK_IN);
            else
                StoreState(replyId, HOME_STATE_CHECKED_IN);
            break;
        }
        case API_JQ_CS_INFO_DAILY_MISSION + 1:
            // The daily list has no record of owners as the mission list has: its answer moves the
            // state only when one of the two daily re-reads is the current one, and is otherwise
            // ignored here.
            if (m_nReplyState == HOME_STATE_REREAD_AFTER_DAILY_REWARD ||
                m_nReplyState == HOME_STATE_REREAD_AFTER_EXPIRED_DAILY)
                m_nReplyState = MapDailyReread(m_nReplyState);
            break;
        case API_JQ_CS_END_DAILY_MISSION_INDEMN_ITEM + 1:
            StoreState(replyId, HOME_STATE_REREAD_AFTER_DAILY_REWARD);
            if (m_nReplyState == HOME_STATE_REREAD_AFTER_DAILY_REWARD) net.Send(API_JQ_CS_INFO_DAILY_MISSION);
            break;
        case API_JQ_CS_INVITE_FRIEND + 1:
            StoreState(replyId, HOME_STATE_FRIEND_INVITED);
            break;
        case API_JQ_CS_INFO_OTHER + 1:
            StoreState(replyId, HOME_STATE_OTHER_CLUB_READ);
            break;
        case API_JQ_CS_REFRESH_INFO_GIFT_BALL + 1:
            net.Send(API_JQ_CS_REFRESH_INFO_MATCH_FRIEND_LIST);
            break;
        case API_JQ_CS_REFRESH_INFO_MATCH_FRIEND_LIST + 1:
            net.Send(API_JQ_CS_INFO_MY_HISTORY_ELITE_CUP);
            break;
        case API_JQ_SC_BUY_ITEM_RESULT:
            // This message stores no state, so a road in flight is not disturbed. The notice is
            // opened through the scheduler, not from inside the reply handler, and only when there
            // is a payment entry.
            if (!net.pay_info_list.empty()) scheduleOnce(&CHome::EventOpenOKPopup, 0);
            break;
        case API_JQ_CS_BUY_MONTH_ITEM_REQUEST + 1:
            StoreState(replyId, HOME_STATE_MONTH_BUY_ANSWERED);
            break;
        case API_JQ_CS_BUY_MONTH_ITEM_RESULT + 1:
            if (missionFlag)
                StartMissionReread(replyId, HOME_STATE_REREAD_AFTER_MONTH_CONFIRM);
            else
                StoreState(replyId, HOME_STATE_MONTH_BUY_CONFIRMED);
            break;
        case API_JQ_CS_GET_MONTH_ITEM + 1:
            if (missionFlag)
                StartMissionReread(replyId, HOME_STATE_REREAD_AFTER_MONTH_DIAMONDS);
            else
                StoreState(replyId, HOME_STATE_MONTH_DIAMONDS_TAKEN);
            break;
        case API_JQ_CS_BUY_ITEM_CANCEL + 1:
            StoreState(replyId, HOME_STATE_MONTH_CANCELLED);
            break;
        case API_JQ_CS_INFO_USER_FREE_LOT + 1:
            StoreState(replyId, HOME_STATE_FREE_DRAW_READ);
            break;
        case API_JQ_CS_INFO_MY_HISTORY_ELITE_CUP + 1:
            EndRefreshChain(replyId);
            break;
        default:
            break;
    }
}

// Both times are in milliseconds and are cut to seconds before the days are compared. A base on
// the 31st at 23:50 and a present time on the 1st at 00:05 give 31 and 1, so the day has changed.
bool CHome::MonthItemDayChanged() const {
    CYvNet& net = Net();
    const int64_t base = net.server_time_base / 1000;
    const int64_t now = net.GetCurrentTimeServerTimeBase() / 1000;
    return DayOfMonth(base) != DayOfMonth(now);
}

// Ends the refresh after the elite-cup news unless the month item is due: not yet re-read,
// month_item_check not 0, and a new day since the server time base. When it is due the state stays
// WAIT_REFRESH, and the month item's own reply or error ends the chain.
void CHome::EndRefreshChain(int replyId) {
    CYvNet& net = Net();
    if (net.month_info_refreshed || net.month_item_check == 0 || !MonthItemDayChanged()) {
        StoreState(replyId, HOME_STATE_REFRESHED);
        return;
    }
    net.Send(API_JQ_CS_INFO_MONTH_ITEM);
}

void CHome::OnNetError(int replyId, int code) {
    // Kept in a member because the toasts are shown later, when CheckState acts on the stored
    // state and the code is no longer at hand.
    m_nLastErrorCode = code;
    switch (replyId) {
        case API_JQ_CS_READ_POST + 1:
            StoreState(replyId, HOME_STATE_MAIL_FAILED);
            break;
        case API_JQ_CS_END_MISSION_INDEMN_ITEM + 1:
            StoreState(replyId, HOME_STATE_MISSION_REWARD_FAILED);
            break;
        case API_JQ_CS_INFO_REFRESH_COUPON_POST + 1:
        case API_JQ_CS_INFO_MONTH_ITEM + 1:
        case API_JQ_CS_REFRESH_INFO_GIFT_BALL + 1:
        case API_JQ_CS_REFRESH_INFO_MATCH_FRIEND_LIST + 1:
        // The last link of the minute refresh ends its chain as the other links do: left waiting, the overlay
        // would stay up and every button, the back key and the next refresh would wait for ever.
        case API_JQ_CS_INFO_MY_HISTORY_ELITE_CUP + 1:
            StoreState(replyId, HOME_STATE_REFRESH_FAILED);
            break;
        case API_JQ_CS_INVITE_REVIEW + 1:
            m_nToastTextId = kTextReviewFailed;
            StoreState(replyId, HOME_STATE_REVIEW_FAILED);
            break;
        case API_JQ_CS_ATTEND_CHECK_V2 + 1:
            StoreState(replyId, HOME_STATE_CHECK_IN_FAILED);
            break;
        case API_JQ_CS_END_DAILY_MISSION_INDEMN_ITEM + 1:
            StoreState(replyId, HOME_STATE_DAILY_REWARD_FAILED);
            break;
        case API_JQ_CS_INVITE_FRIEND + 1:
            // 0 for a code without its own text; ActOnState then shows the code itself.
            m_nToastTextId = InviteToastForCode(code);
            StoreState(replyId, HOME_STATE_INVITE_FAILED);
            break;
        case API_JQ_CS_INFO_OTHER + 1:
            StoreState(replyId, HOME_STATE_OTHER_CLUB_FAILED);
            break;
        case API_JQ_CS_BUY_MONTH_ITEM_REQUEST + 1:
        case API_JQ_CS_GET_MONTH_ITEM + 1:
        case API_JQ_CS_BUY_ITEM_CANCEL + 1:
            StoreState(replyId, HOME_STATE_MONTH_ITEM_FAILED);
            break;
        case API_JQ_CS_BUY_MONTH_ITEM_RESULT + 1:
            StoreState(replyId, HOME_STATE_MONTH_CONFIRM_FAILED);
            break;
        case API_JQ_CS_INFO_USER_FREE_LOT + 1:
            StoreState(replyId, HOME_STATE_FREE_DRAW_FAILED);
            break;
        // A failed re-read of the mission lists ends its road as the reply would, without fresh missions.
        case API_JQ_CS_INFO_MISSION + 1:
            EndMissionReread();
            break;
        case API_JQ_CS_INFO_DAILY_MISSION + 1:
            if (m_nReplyState == HOME_STATE_REREAD_AFTER_DAILY_REWARD ||
                m_nReplyState == HOME_STATE_REREAD_AFTER_EXPIRED_DAILY)
                m_nReplyState = MapDailyReread(m_nReplyState);
            break;
        default:
            break;
    }
}

// ---- acting on the state ------------------------------------------------------------------------------------

void CHome::Toast(int textId, int z) {
    CPopupNoticeTopUI::GetInstance()->ShowPopup<CHome>(this, textId, nullptr, z, kToastSeconds);
}

void CHome::ToastText(const std::string& text, int z) {
    CPopupNoticeTopUI::GetInstance()->ShowPopup<CHome>(this, text, 0, nullptr, z, kToastSeconds);
}

void CHome::ToastWithCode(int code, int z) {
    ToastText(FillFirst(GetStringData(kTextErrorWithCode), std::to_string(code)), z);
}

// Copies the figures already held by the club manager to the bar; no request is sent from here.
void CHome::RefreshTopBar() {
    CClubInfoManager* club = CClubInfoManager::sharedClubInfoManager();
    CTopUI* top = CTopUI::GetInstance();
    top->SetGP(club->game_point, false);
    top->SetDiamond(club->Dia, false);
    top->SetBall(club->ball_all, false);
}

// MonthSeq is 0 when no monthly purchase is pending, and then nothing is sent. The request sets no
// waiting state and raises no overlay, so its reply can arrive in the middle of another road and
// is queued there.
void CHome::ConfirmPendingMonthPurchase() {
    if (CClubInfoManager::sharedClubInfoManager()->MonthSeq != 0) Net().Send(API_JQ_CS_BUY_MONTH_ITEM_RESULT);
}

// Handles at most one state per call. A queued state is only moved into m_nReplyState here and
// acted on in the next call. A waiting state returns at once but leaves the schedule running, so
// the answer is picked up when it comes.
void CHome::CheckState(float) {
    const eHomeReplyState state = m_nReplyState;
    if (state == HOME_STATE_IDLE || IsWaitingState(state)) {
        if (state == HOME_STATE_IDLE && !m_vecDeferredStates.empty()) {
            m_nReplyState = m_vecDeferredStates.front();
            m_vecDeferredStates.erase(m_vecDeferredStates.begin());
        } else if (state == HOME_STATE_IDLE) {
            unschedule(&CHome::CheckState);
        }
        return;
    }
    // An expired daily reward is not finished yet: the state turns into a waiting one and the
    // daily list is asked for again. Returning before the lines below keeps the overlay up until
    // that list has been answered.
    if (state == HOME_STATE_DAILY_REWARD_FAILED && m_nLastErrorCode == kCodeDailyExpired) {
        Toast(kTextDailyExpired, kErrorToastZ);
        m_nReplyState = HOME_STATE_REREAD_AFTER_EXPIRED_DAILY;
        Net().Send(API_JQ_CS_INFO_DAILY_MISSION);
        return;
    }
    CConnectLoadingUI::GetInstance()->DisableConnectLayer();
    // The state goes back to IDLE and the schedule is dropped before the state is acted on. A
    // handler may then start a new road or store a state, and clearing either afterwards would
    // wipe it out. With states left in the queue the schedule stays.
    m_nReplyState = HOME_STATE_IDLE;
    if (m_vecDeferredStates.empty()) unschedule(&CHome::CheckState);
    ActOnState(state);
}

void CHome::ActOnState(eHomeReplyState state) {
    CYvNet& net = Net();
    CPopupMissionUI* mission = CPopupMissionUI::GetInstance();
    switch (state) {
        case HOME_STATE_CHECK_IN_FAILED:
            Toast(ToastForErrorCode(m_nLastErrorCode), kErrorToastZ);
            // Undoes the day of the failed check-in, so the screen again agrees with the last
            // confirmed count.
            m_nAttendanceDay = net.month_attend_count;
            break;
        case HOME_STATE_CHECKED_IN:
            FinishAttendance();
            break;
        case HOME_STATE_MAIL_FAILED:
            Toast(ToastForErrorCode(m_nLastErrorCode), kErrorToastZ);
            break;
        case HOME_STATE_MAIL_READ:
            RefreshTopBar();
            CPopupMailUI::GetInstance()->DeleteMail();
            break;
        case HOME_STATE_MISSION_REWARD_FAILED:
        case HOME_STATE_DAILY_REWARD_FAILED:
            ToastWithCode(m_nLastErrorCode, kErrorToastZ);
            break;
        case HOME_STATE_MISSION_REWARDED:
            CloseMissionReward(false);
            break;
        case HOME_STATE_REFRESHED:
            scheduleOnce(&CHome::RefreshInfo, 0.1);
            break;
        case HOME_STATE_MONTH_BUY_ANSWERED:
            ShowMonthItemView(3);
            break;
        case HOME_STATE_MONTH_BUY_CONFIRMED:
            CompleteBuyMonthItem();
            break;
        case HOME_STATE_MONTH_DIAMONDS_TAKEN:
            CPopupGetItemUI::GetInstance()->AddMessage(0, 0, kItemDiamonds, net.month_ev_item_dia);
            CTopUI::GetInstance()->SetDiamond(CClubInfoManager::sharedClubInfoManager()->Dia, true);
            ShowMonthItemView(2);
            break;
        case HOME_STATE_MONTH_ITEM_FAILED:
            // The codes -64 and -65 end the road without a toast.
            if (m_nLastErrorCode != -64 && m_nLastErrorCode != -65) ToastWithCode(m_nLastErrorCode, kErrorToastZ);
            break;
        case HOME_STATE_MONTH_CANCELLED:
            // With 0 here the refresh chain also stops asking for the month item.
            net.month_item_check = 0;
            ShowMonthItemView(0);
            break;
        case HOME_STATE_MONTH_CONFIRM_FAILED:
            // Records when the confirmation failed, in seconds. The user sees no toast.
            net.pay_retry_time = static_cast<int32_t>(stage::Clock::nowSeconds());
            break;
        case HOME_STATE_OTHER_CLUB_READ:
            ShowOtherClub();
            break;
        case HOME_STATE_FRIEND_INVITED:
            PlatformBridge::sendEventFlurry("event_friend_invite", false);
            if (m_pTeamInfoPopup) m_pTeamInfoPopup->AddFriendSuccs();
            Toast(kTextInvited, kInfoToastZ);
            break;
        case HOME_STATE_INVITE_FAILED:
            if (m_nToastTextId != 0)
                Toast(m_nToastTextId, kInfoToastZ);
            else
                ToastWithCode(m_nLastErrorCode, kInfoToastZ);
            break;
        case HOME_STATE_DAILY_REWARDED:
            CloseMissionReward(true);
            break;
        case HOME_STATE_EXPIRED_DAILY_REREAD:
            // No mission is deleted here, unlike in CloseMissionReward: the list is just built
            // again.
            mission->DisableSubPopup();
            mission->ResetRewardInfo();
            mission->RefreshDailyMissionList();
            break;
        case HOME_STATE_FREE_DRAW_READ:
            StartFreeTimer();
            // Called after a failed read of the free draws too, so a pending purchase is confirmed
            // whichever way that read ended.
            ConfirmPendingMonthPurchase();
            break;
        case HOME_STATE_FREE_DRAW_FAILED:
            LockFreeTimer();
            ConfirmPendingMonthPurchase();
            break;
        case HOME_STATE_REVIEW_INVITED:
            CloseReviewForStore();
            break;
        case HOME_STATE_REVIEW_FAILED:
            Toast(m_nToastTextId, kInfoToastZ);
            break;
        default:  // the refresh chain's and the other club's failures: nothing more
            break;
    }
}

// Today's attendance was checked: the stamp lands, the board turns to its done look, the bar shows the reward
// and the club's figures are read again.
void CHome::FinishAttendance() {
    ShowAttendanceStamp();
    SetAttendanceDone();
    RefreshTopBar();
    scheduleOnce(&CHome::RefreshInfo, 0.1);
}

// A mission's reward was taken: its sub-popup closes, the mission leaves its list and the list (daily or not) is
// read again.
void CHome::CloseMissionReward(bool daily) {
    RefreshTopBar();
    CPopupMissionUI* mission = CPopupMissionUI::GetInstance();
    mission->DisableSubPopup();
    // This point is also reached when the re-read of the list failed, so the lists may still be
    // the old ones. The taken mission is therefore removed explicitly before the list is rebuilt.
    mission->DeleteMission();
    if (daily)
        mission->RefreshDailyMissionList();
    else
        mission->RefreshMissionList();
}

// The monthly item's board shows another view (0 not bought, 2 taken, 3 payment started) and the club's figures
// are read again at once.
void CHome::ShowMonthItemView(int view) {
    m_nMonthItemView = view;
    // Called directly because RefreshInfo redraws the month board only while m_nMonthTab is 1.
    RefreshMonthInfo();
    RefreshInfo(0);
}

// The free draws were read: their countdown shows and ticks once a second.
void CHome::StartFreeTimer() {
    // Updates the countdown once before the label is shown, so that it does not stand with an old
    // text until the first tick of the schedule.
    UpdateFreeTimer(0);
    if (m_pFreeTimerLabel[0]) m_pFreeTimerLabel[0]->setVisible(true);
    schedule(&CHome::UpdateFreeTimer, 1.0);
}

// The free draws could not be read: their button greys out and takes no touch.
void CHome::LockFreeTimer() {
    if (!m_pMainLayer || !m_pHomeLoader) return;
    stage::LevelSprite* freeTimer = m_pHomeLoader->sprite("FreeTimer");
    freeTimer->setTouchDisabled(true);
    freeTimer->setColor(stage::Color3{50, 50, 50});
}

// Only days 1 to 7 have a stamp, and any other day leaves the board as it is. Day 3 looks up
// "at_popup_stampmark_3"; a missing sprite is skipped.
void CHome::ShowAttendanceStamp() {
    if (m_nAttendanceDay < 1 || m_nAttendanceDay > 7) return;
    char name[48];
    std::snprintf(name, sizeof name, "at_popup_stampmark_%d", m_nAttendanceDay);
    stage::LevelSprite* stamp = AttendanceSprite(name);
    if (!stamp) return;
    using namespace stage::act;
    // The stamp starts at three times its size and drops to 0.95, 1.2 and finally 1.0 within 0.3
    // s, while the fade-in runs beside it for 0.4 s. The last step has to be 1.0, as nothing
    // resets the scale afterwards.
    stamp->setScale(3.0f);
    stamp->setVisible(true);
    stamp->runAction(
        spawn({fadeIn(0.4), easeIn(sequence({scaleTo(0.1, 0.95f), scaleTo(0.1, 1.2f), scaleTo(0.1, 1.0f)}), 2.0)}));
    JqPlaySound(kSoundStamp, false, SOUND_TYPE_EFFECT);
}

void CHome::ShowOtherClub() {
    CYvNet& net = Net();
    // The received club goes on the board before the popup is made visible, so the popup does not
    // open on the club shown before.
    clubpopup::PutReceivedClubOnBoard();
    if (m_pTeamInfoPopup) {
        m_pTeamInfoPopup->SetVisible(true, net.other_level, true);
        m_pTeamInfoPopup->m_pMainLayer->setPositionY(30);
    }
    CGameData::sharedGameData()->SetTouchLock(true);
}

void CHome::CloseReviewForStore() {
    // The popup's open mark and name are cleared together with its layer and the fade; left set,
    // they would still report an open popup after the layer is gone.
    m_bPopupOpen = 0;
    m_strOpenPopup.clear();
    SetShown(m_pFadeScreen, false);
    if (m_pReviewPopupLayer) {
        m_pReviewPopupLayer->setVisible(false);
        m_pReviewPopupLayer->setPositionX(-kOffX);
    }
    if (m_pHomeLoader) {
        // The review button goes away with its caption and its divider line. It also stops taking
        // touches, so the invitation cannot be started from it again.
        stage::LevelSprite* evaluation = m_pHomeLoader->sprite("home_evaluation");
        evaluation->setVisible(false);
        evaluation->setTouchDisabled(true);
        m_pHomeLoader->sprite("home_evaluation_txt")->setVisible(false);
        m_pHomeLoader->sprite("home_miniline_6")->setVisible(false);
    }
    PlatformBridge::shared()->openUrl(kReviewStoreUrl);
    // Passed through MessageBoxZ so that the thanks box lies above the other-club popup if that
    // one is showing.
    CPopupNoticeUI::GetInstance()->ShowOKPopup(this, kTextReviewThanks, this, &CHome::EventReviewUp, true,
                                               MessageBoxZ(kExitQuestionZ), true);
}

// ---- the minute refresh -------------------------------------------------------------------------------------

void CHome::draw() {
    stage::Layer::draw();
    // An entry time of 0 means the screen has not been entered yet, and no refresh may start.
    if (m_nEntryTime == 0) return;
    // SendWaiting overwrites the state, so the refresh starts only when the connection is idle, no
    // state is stored and the queue is empty. A due refresh is not lost by this; a later frame
    // tries again.
    if (Net().m_nState != NET_STATE_IDLE || m_nReplyState != HOME_STATE_IDLE || !m_vecDeferredStates.empty()) return;
    if (!CGameData::sharedGameData()->tutorial_finished) return;
    const int64_t now = stage::Clock::nowSeconds();
    if (now - m_nEntryTime <= kRefreshGraceSeconds) return;
    CClubInfoManager* club = CClubInfoManager::sharedClubInfoManager();
    // The first pass only starts the clock. Entered at second 1000, the screen sets the time at
    // 1011 and refreshes at 1072, the first second more than 60 later. The time is kept in the
    // club manager and not in this layer.
    if (club->home_refresh_time == 0) {
        club->home_refresh_time = static_cast<int32_t>(now);
        return;
    }
    if (now - club->home_refresh_time <= kRefreshSeconds) return;
    // Stamped when the request goes out, not when it is answered, so a failed refresh also waits a
    // full interval before the next try.
    club->home_refresh_time = static_cast<int32_t>(now);
    SendWaiting(HOME_STATE_WAIT_REFRESH, API_JQ_CS_INFO_REFRESH_COUPON_POST, false, false);
}

// Brings the mail, attendance, gift ball and elite-cup marks in line with the data already
// received, without a request of its own. The float is unused, which lets it serve both as a
// scheduled callback and as a direct call.
void CHome::RefreshInfo(float) {
    CPopupMailUI* mail = CPopupMailUI::GetInstance();
    mail->ReloadMailList();
    // An open mailbox is closed and shown again without its animation, so that it appears with the
    // reloaded rows. The popup name and open flag are set again because the mailbox is still the
    // open popup for the user.
    if (mail->IsShow()) {
        mail->DisablePopUp(false);
        m_strOpenPopup = "Mail";
        m_bPopupOpen = 1;
        mail->ShowPopupNoAni(this, CPopupHandler::Of(this, &CHome::EventMailPopupButtonUp), true, UI_Z_POPUP);
        if (stage::LevelSprite* body = mail->GetLHSprite("Body")) {
            body->onTouchBegan(this, &CHome::EventAttendaceDown);
            body->onTouchEnded(this, &CHome::EventAttendaceUp);
        }
    }
    const int mails = mail->GetNewMailCount();
    if (m_pNewMailCountLabel) {
        m_pNewMailCountLabel->setString(std::to_string(mails));
        m_pNewMailCountLabel->setVisible(mails > 0);
    }
    SetShown(m_pMailNew, mails > 0);

    const int attendance = AttendanceCount();
    if (m_pAttendanceCountLabel) {
        m_pAttendanceCountLabel->setString(std::to_string(attendance));
        m_pAttendanceCountLabel->setVisible(attendance != 0);
    }
    SetShown(m_pAttendanceNew, attendance != 0);

    // Counted afresh each time, so repeated refreshes do not add up. Balls with the statuses 0, 1
    // and 0 give 2; at 0 both the number and the mark are hidden.
    m_nGiftBallLeft = 0;
    for (const tagFriendBallInfo& ball : Net().gift_ball_list)
        if (ball.ball_status == 0) ++m_nGiftBallLeft;
    if (m_pGiftBallCountLabel) {
        m_pGiftBallCountLabel->setString(std::to_string(m_nGiftBallLeft));
        m_pGiftBallCountLabel->setVisible(m_nGiftBallLeft != 0);
    }
    SetShown(m_pGiftBoxNew, m_nGiftBallLeft != 0);

    if (m_nMonthTab == 1) RefreshMonthInfo();
    // One notice drives both marks, the one on the mode button and the one on the elite cup, so
    // they appear and vanish together.
    const bool news = Net().elite_notice != 0;
    SetShown(m_pModeNewMark, news);
    SetShown(m_pEliteCupNewMark, news);
}

// Redraws the mailbox and the top bar from the data at hand; it sends nothing and leaves the reply
// state alone.
void CHome::EventReconnect(float) {
    CPopupMailUI::GetInstance()->ReloadMailList();
    CTopUI* top = CTopUI::GetInstance();
    top->SetRankEmblem(0.0f);
    top->SetVIPEmblem();
    top->ResetTime(static_cast<int>(CClubInfoManager::sharedClubInfoManager()->ball_time));
}

// Scheduled by OnNetReceive when a purchase result arrives with payment entries. MessageBoxZ lifts
// the box above the other-club popup while that is visible.
void CHome::EventOpenOKPopup(float) {
    CPopupNoticeUI::GetInstance()->ShowOKPopup(this, kTextPurchaseArrived, this, &CHome::EventExistPuchaseNoticePopup,
                                               true, MessageBoxZ(kNoticeZ), false);
}
