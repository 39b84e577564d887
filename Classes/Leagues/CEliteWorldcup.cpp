// The elite world cup's core: entering and leaving, the requests and the state machine of their replies, the
// countdown to the next cup status, registration with the payment of the equipped position items, the Back and
// team-setting buttons, the back key, the notice of the own club's progress and the notice of store purchases.
#include "CEliteWorldcup.h"

#include <ctime>

#include "UiConventions.h"
#include "CClubInfoManager.h"
#include "CConnectLoadingUI.h"
#include "CGameData.h"
#include "CPopupMissionNoticeUI.h"
#include "CPopupNoticeTopUI.h"
#include "CPopupNoticeUI.h"
#include "CPurchaseArrivedNotice.h"
#include "CTopUI.h"
#include "CYvNet.h"
#include "GameStrings.h"
#include "JQScene.h"
#include "JQSceneState.h"
#include "JqHelpers.h"
#include "JqSound.h"
#include "PacketsIds.h"
#include "R2X.h"
#include "stage/Clock.h"
#include "stage/Engine.h"
#include "stage/FileUtils.h"
#include "stage/LevelBatch.h"
#include "stage/LevelLoader.h"
#include "stage/LevelSprite.h"
#include "stage/Settings.h"
#include "stage/Sprite.h"
#include "stage/TextLabel.h"
#include "stage/Touch.h"
#include "stage/TouchObservers.h"
#include "tagEliteRecords.h"

namespace {

constexpr const char* kLevel = "Levels/EliteWorldcup.plhs";
constexpr const char* kRoundFont = "fonts/DFYuanW7-GBK.ttfBD";
constexpr const char* kTimerFont = "fonts/arialbd.ttf";
constexpr stage::Color3 kLabelColour{92, 121, 164};
constexpr int kChatZ = 10;
constexpr int kMissionZ = 500;
constexpr int kBackgroundZ = -100;
constexpr int kBracketZ = 2;
constexpr int kNetErrorText = 993004;
constexpr int kJoinQuestionText = 2120018;
constexpr int kResultText = 2120021;
// The status_seq at which StatusStep asks for a day's results instead of drawing the status at
// once.
constexpr int kResultsStatus = 9;
constexpr int kLateHour = 18;  // from this local hour the newest results are those of today
constexpr int kPositionItemPrice = 5;
constexpr const char* kTitles[] = {
    "sg_title_requisition.png",  "sg_title_ready.png",     "sg_title_firstround.png", "sg_title_secondround.png",
    "sg_title_quarterfinal.png", "sg_title_semifinal.png", "sg_title_final.png",      "sg_title_result.png",
};

// Minutes are not wrapped into hours, so 3725 seconds read "62:05".
std::string TimerText(int seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2d:%.2d", seconds / 60, seconds % 60);
    return text;
}

// Text a with its mark filled by text b.
std::string Marked(int a, int b) {
    std::string text = GetStringData(a);
    const std::string fill = GetStringData(b);
    // Only the first "#[]" is replaced, and a text without the mark comes back unchanged.
    const std::size_t mark = text.find("#[]");
    if (mark != std::string::npos) text.replace(mark, 3, fill);
    return text;
}

int64_t Now() {
    return static_cast<int64_t>(stage::Clock::nowSeconds());
}

}  // namespace

CEliteWorldcup* CEliteWorldcup::create() {
    auto* layer = new CEliteWorldcup();
    layer->autorelease();
    layer->setTag(kSceneTag);
    return layer;
}

// onExit releases both objects and nulls the pointers, so these releases act only on a layer
// destroyed without passing through it.
CEliteWorldcup::~CEliteWorldcup() {
    CYvNet::ForgetRecvTarget(this);
    if (m_pTitleReader) m_pTitleReader->release();
    if (m_pLoader) m_pLoader->release();
}

void CEliteWorldcup::draw() {
    stage::Layer::draw();
}

bool CEliteWorldcup::OverlayShown() {
    return CConnectLoadingUI::m_Inst && CConnectLoadingUI::m_Inst->m_bShown;
}

// For the screen's own buttons. The handlers of the notice box test OverlayShown alone, so
// touch_lock does not hold back the box's buttons.
bool CEliteWorldcup::Blocked() {
    return CGameData::sharedGameData()->touch_lock != 0 || OverlayShown();
}

bool CEliteWorldcup::NoticeOpen() {
    // An instance without a parent counts as closed.
    return CPopupNoticeUI::m_Inst && CPopupNoticeUI::m_Inst->parent();
}

// ---- entering and leaving --------------------------------------------------------------------------------------

void CEliteWorldcup::onEnter() {
    stage::Layer::onEnter();
    setKeypadEnabled(true);
    R2X::m_Inst.EnableDisplayLayer(this, kChatZ);
    CYvNet* net = CYvNet::getInstance();
    // Set before the first request at the end of this method, so that its reply finds this layer
    // as the target.
    net->recv_target = this;
    CPopupMissionNoticeUI::GetInstance()->AttachMissionPopup(this, kMissionZ);
    const stage::Size win = stage::Engine::shared().windowSize();  // the design, whatever part of it the screen shows
    if (stage::Sprite* back = stage::Sprite::create("ToTo_background.png")) {
        back->setPosition({win.width / 2, win.height / 2});
        addChild(back, kBackgroundZ);
    }
    // onExit nulls the loader, so a layer that is entered again loads its level afresh, and the
    // sprite pointers below are fetched anew.
    if (!m_pLoader) {
        m_pLoader = stage::LevelLoader::create(kLevel);
        m_pLoader->addObjects(this);
    }
    m_pMainLayer = m_pLoader->layer("MAIN_LAYER");
    m_pTableBatch = m_pLoader->batch("CUP_TABLE16");
    if (m_pTableBatch) m_pTableBatch->setVisible(false);
    CTopUI::GetInstance()->InitTopUI(this, UI_Z_TOP_BAR);

    m_pBack = m_pLoader->sprite("Back");
    m_pBack->onTouchBegan(this, &CEliteWorldcup::EventBackDown);
    m_pBack->onTouchEnded(this, &CEliteWorldcup::EventBackUp);
    m_pBackTxt = m_pLoader->sprite("BackTxt");
    m_pTeamSetting = m_pLoader->sprite("TeamSetting");
    m_pTeamSetting->onTouchBegan(this, &CEliteWorldcup::EventBackDown);
    m_pTeamSetting->onTouchEnded(this, &CEliteWorldcup::EventBackUp);
    // Team setting and Join start without touch, because the cup's status is not known until the
    // first replies are in.
    m_pTeamSetting->setTouchDisabled(true);
    m_pTeamSetting->setVisible(false);
    m_pTeamSettingTxt = m_pLoader->sprite("TeamSettingTxt");
    m_pTeamSettingTxt->setVisible(false);
    m_pJoin = m_pLoader->sprite("Join");
    m_pJoin->onTouchBegan(this, &CEliteWorldcup::EventJoinDown);
    m_pJoin->onTouchEnded(this, &CEliteWorldcup::EventJoinUp);
    m_pJoin->setTouchDisabled(true);
    m_pJoinTxt = m_pLoader->sprite("JoinTxt");

    // Records are stored by position, record d for day d, so the list has to start empty.
    net->elite_history.clear();
    m_vTitleList.assign(std::begin(kTitles), std::end(kTitles));
    // Starts the chain: the main reply triggers the own-history request, whose reply sets
    // STATE_HISTORY_IN. From there CheckState fetches the own team if the club has joined, and the
    // day's results if the status calls for them.
    BeginRequest(STATE_MAIN_SENT, API_JQ_CS_INFO_ELITE_MAIN);
}

void CEliteWorldcup::onExit() {
    R2X::m_Inst.DisableDisplayLayer();
    if (CConnectLoadingUI::m_Inst) CConnectLoadingUI::m_Inst->DisableConnectLayer();
    unschedule(&CEliteWorldcup::CheckState);
    unschedule(&CEliteWorldcup::UpdateTimer);
    if (m_pTitleReader) {
        stage::FileUtils::shared().removeSearchPath("ccb/EliteCupTitle");
        // The manager is reached through the reader, so its delegate has to be cleared before the
        // reader is released.
        if (m_pTitleReader->animationManager()) m_pTitleReader->animationManager()->clearDelegate();
        m_pTitleReader->release();
        m_pTitleReader = nullptr;
    }
    if (m_pLoader) {
        m_pLoader->release();
        m_pLoader = nullptr;
    }
    CYvNet::ForgetRecvTarget(this);
    stage::Layer::onExit();
}

void CEliteWorldcup::InitGUI() {
    CYvNet* net = CYvNet::getInstance();
    // Needs m_pCupData, which CheckState sets on the first history reply. It runs once per visit,
    // from STATE_HISTORY_IN for a club that has not joined and from STATE_TEAM_IN for one that
    // has.
    m_nSecondsLeft = static_cast<int32_t>(m_pCupData->LimitTime);
    int power = 0;
    // A joined club shows the power that came with its registered team; otherwise the power is
    // worked out from the local cup squad.
    if (m_pCupData->Joinded == 1) {
        power = net->my_elite_team.iTeamPower;
    } else {
        const tagTeamInfo& copy = CGameData::sharedGameData()->elite_cup_team;
        int sum = 0;
        // Missing players count 0; the divisor stays 11.
        for (int i = 0; i < kPlayers && i < static_cast<int>(copy.squad.size()); ++i)
            sum += copy.GetPlayerPower(i, 3, -1);
        // Half of the missing team work is taken off as a percentage, in integer steps. A sum of
        // 885 gives 885 / 11 = 80; team work 90 gives 100 - 10 / 2 = 95; the power is 80 * 95 /
        // 100 = 76.
        power = sum / kPlayers * (100 - (100 - copy.team_work) / 2) / 100;
    }
    CTopUI::GetInstance()->SetPower999(power, false);

    m_pRoundLabel = stage::TextLabel::create("", kRoundFont, 18);
    m_pRoundLabel->setColor(kLabelColour);
    m_pRoundLabel->setAnchorPoint({1, 0});
    m_pRoundLabel->setPosition(310, 107);
    m_pMainLayer->addChild(m_pRoundLabel);

    m_pTimerLabel = stage::TextLabel::create(TimerText(m_nSecondsLeft), kTimerFont, 30);
    m_pTimerLabel->setAnchorPoint({0, 0.5f});
    m_pTimerLabel->setPosition(340, 117);
    // UpdateTimer subtracts the time passed since this tick, so it is taken together with the
    // seconds shown.
    m_nLastTick = Now();
    m_pMainLayer->addChild(m_pTimerLabel);

    m_pResultLabel = stage::TextLabel::create(GetStringData(kResultText), kRoundFont, 18);
    m_pResultLabel->setColor(kLabelColour);
    m_pResultLabel->setAnchorPoint({0.5f, 0});
    m_pResultLabel->setPosition(285, 107);
    m_pResultLabel->setVisible(false);
    m_pMainLayer->addChild(m_pResultLabel);

    m_pBracketLayer = stage::Layer::create();
    m_pBracketLayer->setVisible(false);
    m_pMainLayer->addChild(m_pBracketLayer, kBracketZ);

    // Covers the first pass only; on later passes CheckState shows a new notice itself, as the
    // labels already exist.
    if (net->elite_notice) ShowNotice();
}

// ---- requests and the state machine ----------------------------------------------------------------------------

void CEliteWorldcup::BeginRequest(int state, int requestId) {
    // The state is set before Send, so an outcome reported during the call is not overwritten by
    // the waiting state. The overlay also goes up first, which blocks the buttons until CheckState
    // or onExit takes it down.
    m_nState = state;
    CConnectLoadingUI::GetInstance()->EnableConnectLayer(this, true, UI_Z_OVERLAY);
    schedule(&CEliteWorldcup::CheckState, 0);
    CYvNet::getInstance()->Send(static_cast<uint16_t>(requestId), false);
}

void CEliteWorldcup::OnNetReceive(int replyId) {
    // Replies only record their outcome in m_nState; CheckState does the work on its next run. A
    // reply's id is its request's id plus 1.
    CYvNet* net = CYvNet::getInstance();
    switch (replyId) {
        case API_JQ_CS_INFO_ELITE_MAIN + 1:
            // m_nState stays STATE_MAIN_SENT here. CheckState ignores that state, so the overlay
            // stays up across both requests until the history reply arrives.
            net->Send(API_JQ_CS_INFO_MY_HISTORY_ELITE_CUP, false);
            break;
        case API_JQ_CS_REG_ELITE_CUP + 1:
            m_nState = STATE_JOINED;
            break;
        case API_JQ_CS_INFO_MY_ELITE_TEAM + 1:
            m_nState = STATE_TEAM_IN;
            break;
        case API_JQ_CS_INFO_HISTORY_ELITE_CUP + 1:
            m_nState = STATE_DAY_IN;
            break;
        case API_JQ_CS_INFO_MY_HISTORY_ELITE_CUP + 1:
            m_nState = STATE_HISTORY_IN;
            break;
        case API_JQ_SC_BUY_ITEM_RESULT:
            // The notice is left to the scheduler instead of being opened inside the receive
            // callback, and an empty pay list opens none.
            if (!net->pay_info_list.empty()) scheduleOnce(&CEliteWorldcup::EventOpenOKPopup, 0);
            break;
        default:
            break;
    }
}

void CEliteWorldcup::OnNetError(int cmd, int code) {
    // Only the screen's own replies end its wait: the purchase-result poll that the scene base sends in the same
    // frame as a request of this screen must not overwrite the state of the screen's chain.
    switch (cmd) {
        case API_JQ_CS_INFO_ELITE_MAIN + 1:
        case API_JQ_CS_REG_ELITE_CUP + 1:
        case API_JQ_CS_INFO_MY_ELITE_TEAM + 1:
        case API_JQ_CS_INFO_MY_HISTORY_ELITE_CUP + 1:
        // An error that names no command also ends the wait, whichever request is pending.
        case 0:
            m_nState = STATE_FAILED;
            break;
        case API_JQ_CS_INFO_HISTORY_ELITE_CUP + 1:
            // For a day's results, code -3 means that the day has none. It leads to an empty page,
            // while other codes lead to the error toast.
            m_nState = code == -3 ? STATE_NO_RESULTS : STATE_FAILED;
            break;
        default:
            break;
    }
}

// Polls for the outcome of the pending request. The waiting states fall through to the default and
// do nothing. Each outcome is handled once, because its branch either unschedules this method and
// returns to STATE_IDLE or starts the next request, which sets a new waiting state.
void CEliteWorldcup::CheckState(float) {
    CYvNet* net = CYvNet::getInstance();
    CGameData* data = CGameData::sharedGameData();
    switch (m_nState) {
        case STATE_JOINED:
            if (CConnectLoadingUI::m_Inst) CConnectLoadingUI::m_Inst->DisableConnectLayer();
            unschedule(&CEliteWorldcup::CheckState);
            m_nState = STATE_IDLE;
            m_pJoin->setTouchDisabled(true);
            m_pJoin->setFrame(2);
            m_pJoinTxt->setFrame(3);
            m_pTeamSetting->setTouchDisabled(true);
            m_pTeamSetting->setVisible(false);
            m_pTeamSettingTxt->setVisible(false);
            // The items are taken from the local records only here, after the registration reply,
            // so a failed registration costs nothing locally.
            PayPositionItems();
            break;
        case STATE_TEAM_IN: {
            const tagMyEliteTeam& team = net->my_elite_team;
            data->MakeJoinedEliteCupTamInfo(team.PlayerID, team.pos_x, team.pos_y);
            // The label test keeps a second set of labels from being added when the interface has
            // already been built.
            if (m_nCurrentPage == kNoPage && !m_pRoundLabel) InitGUI();
            StartCountdown();
            StatusStep();
            break;
        }
        case STATE_HISTORY_IN:
            // Must come before InitGUI, which reads this squad for the power of a club that has
            // not joined.
            if (data->elite_cup_team.squad.empty()) data->MakeEliteCupTeamInfo();
            // Marks the first pass. When the countdown runs out, the same two replies lead here
            // again, and then neither the team request nor InitGUI is repeated.
            if (!m_bFirstData) {
                m_bFirstData = true;
                // Points into the net object's record rather than copying it.
                m_pCupData = &net->elite_main;
                if (m_pCupData->Joinded == 1) {
                    // InitGUI needs the registered team's power, so it waits for STATE_TEAM_IN.
                    // BeginRequest has scheduled CheckState again, so this branch leaves without
                    // unscheduling it.
                    BeginRequest(STATE_TEAM_SENT, API_JQ_CS_INFO_MY_ELITE_TEAM);
                    break;
                }
                InitGUI();
            } else if (net->elite_notice) {
                ShowNotice();
            }
            StartCountdown();
            StatusStep();
            break;
        case STATE_DAY_IN:
            if (CConnectLoadingUI::m_Inst) CConnectLoadingUI::m_Inst->DisableConnectLayer();
            unschedule(&CEliteWorldcup::CheckState);
            m_nState = STATE_IDLE;
            ResetEliteWorldcup(m_pCupData->status_seq);
            RefreshResult(m_nHistoryDay, false);
            break;
        case STATE_FAILED:
            if (CConnectLoadingUI::m_Inst) CConnectLoadingUI::m_Inst->DisableConnectLayer();
            RestoreShownDay();
            unschedule(&CEliteWorldcup::CheckState);
            // The listener type is spelled out because a nullptr handler gives the compiler
            // nothing to deduce it from.
            CPopupNoticeTopUI::GetInstance()->ShowPopup<stage::Node>(this, kNetErrorText, nullptr, UI_Z_TOAST,
                                                                     kToastSeconds);
            m_nState = STATE_IDLE;
            break;
        case STATE_NO_RESULTS:
            if (CConnectLoadingUI::m_Inst) CConnectLoadingUI::m_Inst->DisableConnectLayer();
            unschedule(&CEliteWorldcup::CheckState);
            // The day has no results: an empty record keeps record d at day d.
            if (m_nHistoryDay >= static_cast<int>(net->elite_history.size())) {
                // With two records stored, day 2 is added at index 2. A day that already has a
                // record is not added again.
                tagEliteCupHistoryInfo none;
                none.empty = 1;
                net->elite_history.push_back(none);
            }
            m_nState = STATE_IDLE;
            // Without cup data there is no status to draw, so only the overlay and the state are
            // reset.
            if (m_pCupData) {
                InitResult(false);
                ResetEliteWorldcup(m_pCupData->status_seq);
                RefreshResult(m_nHistoryDay, true);
            }
            break;
        default:
            break;
    }
}

void CEliteWorldcup::StartCountdown() {
    // Restarts from LimitTime on each pass, with the tick taken at the same moment so that time
    // spent waiting for replies is not subtracted from the new value.
    m_nSecondsLeft = static_cast<int32_t>(m_pCupData->LimitTime);
    m_nLastTick = Now();
    schedule(&CEliteWorldcup::UpdateTimer, 1.0f);
}

void CEliteWorldcup::StatusStep() {
    // Last step of a pass. In the results status one more request is needed, so the overlay and
    // CheckState stay on for its reply; in any other status the page is drawn and the wait ends
    // here.
    if (m_pCupData->status_seq == kResultsStatus) {
        const std::time_t server = static_cast<std::time_t>(m_pCupData->NowServerTime);
        std::tm local{};
        localtime_r(&server, &local);
        // RecvDay is set before the request goes out. With history day 0, a server time of 17:59
        // gives 1 and 18:00 gives 0. localtime_r reads that time in the device's time zone.
        CYvNet::getInstance()->RecvDay = local.tm_hour < kLateHour ? m_nHistoryDay + 1 : m_nHistoryDay;
        BeginRequest(STATE_DAY_SENT, API_JQ_CS_INFO_HISTORY_ELITE_CUP);
        return;
    }
    ResetEliteWorldcup(m_pCupData->status_seq);
    if (CConnectLoadingUI::m_Inst) CConnectLoadingUI::m_Inst->DisableConnectLayer();
    unschedule(&CEliteWorldcup::CheckState);
    m_nState = STATE_IDLE;
}

void CEliteWorldcup::UpdateTimer(float) {
    const int64_t now = Now();
    // Subtracts the clock time that really passed, not one second per call, so late calls are made
    // up for. With 90 left, a last tick of 1000 and a clock of 1003, 87 remain.
    m_nSecondsLeft = static_cast<int32_t>(m_nSecondsLeft + m_nLastTick - now);
    m_nLastTick = now;
    if (m_nSecondsLeft > 0) {
        if (m_pTimerLabel) m_pTimerLabel->setString(TimerText(m_nSecondsLeft));
        return;
    }
    m_nSecondsLeft = 0;
    // Stopped before the request, or it would be sent again each second while the reply is
    // pending. StartCountdown schedules the timer again once the new data is in.
    unschedule(&CEliteWorldcup::UpdateTimer);
    if (m_pTimerLabel) m_pTimerLabel->setString("00:00");
    BeginRequest(STATE_MAIN_SENT, API_JQ_CS_INFO_ELITE_MAIN);
}

// ---- the notice of the own club's progress ----------------------------------------------------------------------

std::string CEliteWorldcup::MakeNoticeMessage(int lastRank, int status) {
    // Texts 2120029 and 2120030 are templates filled with a second text. Each halving of the rank
    // raises the status it is compared with by one: 32 with 3, 16 with 4, 8 with 5, 4 with 6. Rank
    // 16 at status 4 gives 2120029 filled with 2120012; at any other status it gives 2120030
    // filled with 2120013.
    switch (lastRank) {
        case 0:
            return Marked(2120030, 2120010);
        case 32:
            return status == 3 ? Marked(2120029, 2120011) : Marked(2120030, 2120012);
        case 16:
            return status == 4 ? Marked(2120029, 2120012) : Marked(2120030, 2120013);
        case 8:
            return status == 5 ? Marked(2120029, 2120013) : Marked(2120030, 2120014);
        case 4:
            return status == 6 ? Marked(2120029, 2120014) : GetStringData(2120036);
        // Ranks 3, 2 and 1 ignore the status and use whole texts with no fill. A rank not listed
        // here gives an empty string.
        case 3:
            return GetStringData(2120034);
        case 2:
            return GetStringData(2120035);
        case 1:
            return GetStringData(2120033);
        default:
            return std::string();
    }
}

std::string CEliteWorldcup::MakeNoticeMessage() const {
    const CYvNet* net = CYvNet::getInstance();
    // Without cup data the status counts as 0, which matches none of the compared values.
    return MakeNoticeMessage(net->last_rank, m_pCupData ? m_pCupData->status_seq : 0);
}

void CEliteWorldcup::ShowNotice() {
    CYvNet* net = CYvNet::getInstance();
    CPopupNoticeUI::GetInstance()->ShowOKPopup(this, MakeNoticeMessage(), this, &CEliteWorldcup::EventNoticePopupUp,
                                               true, UI_Z_POPUP, true);
    // Clearing the flag keeps the next pass through CheckState from showing the same notice again.
    net->elite_notice = 0;
    stage::Settings& settings = stage::Settings::shared();
    settings.setInt("E_MSG_RANK", net->last_rank);
    // The stored status is the net object's stauts, while the message is built from the cup data's
    // status_seq.
    settings.setInt("E_MSG_STATUS", net->stauts);
    settings.flush();
}

void CEliteWorldcup::EventNoticePopupUp(stage::TouchRecord* record) {
    if (OverlayShown()) return;
    stage::LevelSprite* sprite = record->levelSprite();
    if (!sprite) return;
    CPopupNoticeUI* box = CPopupNoticeUI::GetInstance();
    // The pressed look is undone before the inside test, so a finger that slides off OK releases
    // the button without closing the box.
    if (sprite->uniqueName() == "OK")
        if (stage::LevelSprite* text = box->GetLHSprite("OKText")) text->setFrame(0);
    if (!IsTouchInside(record)) return;
    JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT);
    box->DisablePopUp(false);
}

// ---- joining ---------------------------------------------------------------------------------------------------

void CEliteWorldcup::EventJoinDown(stage::TouchRecord*) {
    if (Blocked()) return;
    m_pJoin->setFrame(1);
    m_pJoinTxt->setFrame(1);
}

void CEliteWorldcup::EventJoinUp(stage::TouchRecord* record) {
    if (Blocked()) return;
    m_pJoin->setFrame(0);
    m_pJoinTxt->setFrame(0);
    if (!IsTouchInside(record)) return;
    JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT);
    // Nothing is sent yet; the registration request goes out only from the box's OK button.
    CPopupNoticeUI::GetInstance()->ShowOKPopup(this, kJoinQuestionText, this, &CEliteWorldcup::EventJoinOKPopupUp, true,
                                               UI_Z_POPUP, true);
}

void CEliteWorldcup::EventJoinOKPopupUp(stage::TouchRecord* record) {
    if (OverlayShown()) return;
    stage::LevelSprite* sprite = record->levelSprite();
    if (!sprite) return;
    CPopupNoticeUI* box = CPopupNoticeUI::GetInstance();
    // The name is read before the box is closed below, so the choice no longer depends on the
    // box's sprites.
    const bool ok = sprite->uniqueName() == "OK";
    if (ok)
        if (stage::LevelSprite* text = box->GetLHSprite("OKText")) text->setFrame(0);
    if (!IsTouchInside(record)) return;
    JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT);
    box->DisablePopUp(false);
    // Each button released inside closes the box, but only OK registers. The request follows the
    // closing, so the connect overlay goes up after the box has been dismissed.
    if (ok) BeginRequest(STATE_JOIN_SENT, API_JQ_CS_REG_ELITE_CUP);
}

void CEliteWorldcup::PayPositionItems() {
    // The registered squad pays five of each equipped position item. The count stops at 0, and a line whose item
    // is used up (or had fewer than five) is unequipped; a line whose item has no inventory record takes nothing.
    const tagTeamInfo& copy = CGameData::sharedGameData()->elite_cup_team;
    CClubInfoManager* club = CClubInfoManager::sharedClubInfoManager();
    // Both arrays list the lines in the same order: goalkeeper, defence, midfield, attack. What to
    // pay is read from the cup squad, but unequipping changes the club's own team.
    const int32_t items[4] = {copy.gk_item_seq, copy.df_item_seq, copy.mf_item_seq, copy.fw_item_seq};
    int32_t* equipped[4] = {&club->my_team.gk_item_seq, &club->my_team.df_item_seq, &club->my_team.mf_item_seq,
                            &club->my_team.fw_item_seq};
    for (int line = 0; line < 4; ++line) {
        // -1 marks a line with no item equipped.
        if (items[line] == -1) continue;
        // Taken by reference, so the new count is written to the inventory itself.
        for (tagInvenItem& held : club->inventory[INVEN_TAB_PACKS]) {
            if (held.item_seq != items[line]) continue;
            // A count of 12 becomes 7; counts of 5 and 3 both become 0, and the line is
            // unequipped. Two lines with the same item each pay: 12, then 7, then 2.
            held.item_count = held.item_count > kPositionItemPrice ? held.item_count - kPositionItemPrice : 0;
            if (held.item_count <= 0) *equipped[line] = -1;
            // Only the first record of the item pays, even if the inventory holds it more than
            // once.
            break;
        }
    }
}

// ---- leaving ---------------------------------------------------------------------------------------------------

void CEliteWorldcup::EventBackDown(stage::TouchRecord* record) {
    if (Blocked()) return;
    stage::LevelSprite* sprite = record->levelSprite();
    if (!sprite) return;
    sprite->setFrame(1);
    // Back and TeamSetting share these handlers. The label sprite is found by adding "Txt" to the
    // button's name, as in "TeamSettingTxt", so both names in the level have to keep that pattern.
    if (stage::LevelSprite* text = m_pLoader->sprite(sprite->uniqueName() + "Txt")) text->setFrame(1);
}

void CEliteWorldcup::EventBackUp(stage::TouchRecord* record) {
    if (Blocked()) return;
    stage::LevelSprite* sprite = record->levelSprite();
    if (!sprite) return;
    sprite->setFrame(0);
    // The button and its label return to normal before the inside test, so sliding off cancels the
    // press without leaving the screen.
    if (stage::LevelSprite* text = m_pLoader->sprite(sprite->uniqueName() + "Txt")) text->setFrame(0);
    if (!IsTouchInside(record)) return;
    JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT);
    if (sprite->uniqueName() == "Back") {
        GoHome();
    } else if (sprite->uniqueName() == "TeamSetting") {
        // Set before the switch, so the value is in place when the management scene is requested.
        CGameData::sharedGameData()->scene_arg = 0;
        SwitchTo(JQSCENE_MANAGEMENT);
    }
}

void CEliteWorldcup::GoHome() {
    SwitchTo(JQSCENE_HOME);
}

void CEliteWorldcup::SwitchTo(int scene) {
    JQScene::GoThroughLoading(this, scene);
}

void CEliteWorldcup::keyBackClicked() {
    // Unlike the touch buttons, the key does not test Blocked, so it can leave while a request is
    // pending; onExit then takes down the overlay and unschedules CheckState.
    if (!JQScene::IsSettled()) return;
    // An open notice takes the key press for itself, and a second press is needed to go home.
    if (NoticeOpen()) {
        CPopupNoticeUI::GetInstance()->DisablePopUp(false);
        return;
    }
    GoHome();
}

// ---- the purchase notice ---------------------------------------------------------------------------------------

void CEliteWorldcup::EventOpenOKPopup(float) {
    // Runs from the scheduler after a purchase reply with a filled pay list. The notice's buttons
    // report back to the handler below, which passes the touch on to the shared notice code.
    CPurchaseArrivedNotice::Show(this, &CEliteWorldcup::EventExistPuchaseNoticePopup);
}

void CEliteWorldcup::EventExistPuchaseNoticePopup(stage::TouchRecord* record) {
    CPurchaseArrivedNotice::ButtonUp(this, record);
}
