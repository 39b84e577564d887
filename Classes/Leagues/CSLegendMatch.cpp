// The legend-match league screen: building, requests and replies, the season header, the champion panel and its
// tabs, the timers, the popups and the buttons outside the table. The table's rows are in CSLegendMatchTable.cpp.
#include "CSLegendMatch.h"

#include <cstdio>
#include <ctime>
#include <string>

#include "UiConventions.h"
#include "CClubInfoManager.h"
#include "CConnectLoadingUI.h"
#include "CGameData.h"
#include "CPopupNoticeTopUI.h"
#include "CPopupNoticeUI.h"
#include "CPopupTeamInfo.h"
#include "ReceivedClubBoard.h"
#include "CPurchaseArrivedNotice.h"
#include "SLMPopupPanel.h"
#include "CSLMInfoPopup.h"
#include "CSLMInputLayer.h"
#include "CSLMInvitation.h"
#include "CSLMResultPopup.h"
#include "CSLMRewardPopup.h"
#include "CSLMRules.h"
#include "CSLMVotePopup.h"
#include "CTopUI.h"
#include "CTouchSwallowLayer.h"
#include "CYvNet.h"
#include "GameStrings.h"
#include "JQScene.h"
#include "JQSceneState.h"
#include "JqHelpers.h"
#include "JqSound.h"
#include "PacketsIds.h"
#include "ZKSQLiteHelper.h"
#include "stage/Clock.h"
#include "stage/Actions.h"
#include "stage/Engine.h"
#include "stage/LevelLoader.h"
#include "stage/LevelSprite.h"
#include "stage/Text.h"
#include "stage/TextLabel.h"
#include "stage/Touch.h"

namespace {

constexpr const char* kLevel = "Levels/SLM.plhs";
constexpr const char* kFont = "fonts/DFYuanW7-GBK.ttfBD";
constexpr int kTitleVote = 2050035;
constexpr int kTitleMatch = 2050034;
constexpr int kTimeFinal = 2050037;
constexpr int kFinalSeason = 2050038;
constexpr int kFinalPoints = 2050039;
constexpr int kFinalVotes = 2050040;
constexpr int kFinalLeft = 2050053;
constexpr int kPointUnit = 1070008;
constexpr int kNoticeIrregular = 2050042;
constexpr int kVoteNoRoom = 2050044;
constexpr int kVoteNotNow = 2050006;
// The error code of the main-data request that makes OnNetError ask for the final ranking instead
// of showing a notice.
constexpr int kNoSeason = -60;
constexpr int kInfoZ = 50;
constexpr int kPanelPopupZ = 51;

stage::Text* T(const std::string& s) {
    return stage::Text::create(s);
}

std::string Num(long long v) {
    return std::to_string(v);
}

CYvNet& Net() {
    return *CYvNet::getInstance();
}

}  // namespace

CSLegendMatch* CSLegendMatch::create() {
    auto* layer = new CSLegendMatch();
    layer->autorelease();
    return layer;
}

CSLegendMatch::~CSLegendMatch() {
    // The network object keeps a plain pointer to its receiver, so it must drop this layer before
    // the layer is gone.
    CYvNet::ForgetRecvTarget(this);
    // onExit empties the list and nulls the pointers it has released, so after a normal exit
    // nothing here is released a second time.
    for (auto it = m_vRowLoaders.rbegin(); it != m_vRowLoaders.rend(); ++it) (*it)->release();
    for (stage::Node* popup : std::initializer_list<stage::Node*>{m_pRewardPopup, m_pResultPopup, m_pInfoPopup})
        if (popup) popup->release();
    if (m_pTeamInfoPopup) m_pTeamInfoPopup->release();
    if (m_pLoader) m_pLoader->release();
}

CSLegendMatch::eView CSLegendMatch::View() const {
    // The view is not stored but worked out from the flags the replies set. Until the first reply
    // it is the waiting view, whatever the other flags say.
    if (!m_bReceived) return VIEW_WAITING;
    if (m_bCurrentSeason) return m_bVoteKind ? VIEW_VOTE : VIEW_MATCH;
    return m_bChampionShown ? VIEW_FINAL_PANEL : VIEW_FINAL_TABLE;
}

const tagSlmRanker* CSLegendMatch::Row(int r) const {
    // The index is checked against both the received count and the table's 32 places; outside them
    // the result is null. The pointer leads into CYvNet's records, so a later reply may change
    // what it shows.
    if (r < 0 || r >= m_nRowCount || r >= kTableRows) return nullptr;
    CYvNet& net = Net();
    return m_bCurrentSeason ? &net.slm_main.rankers[r] : &net.slm_top_rank.rankers[r];
}

bool CSLegendMatch::OverlayShown() const {
    // The instance pointer is read directly so that asking does not create the overlay.
    return CConnectLoadingUI::m_Inst && CConnectLoadingUI::m_Inst->m_bShown;
}

bool CSLegendMatch::Busy() const {
    return OverlayShown() || CGameData::sharedGameData()->touch_lock;
}

void CSLegendMatch::PlayClick() {
    JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT);
}

void CSLegendMatch::onEnter() {
    stage::Layer::onEnter();
    setKeypadEnabled(true);
    // The flags start in the "no reply yet" state. InitGUI below already reads m_bVoteKind for the
    // title, so they have to be set before it runs.
    m_bCurrentSeason = false;
    m_bVoteKind = false;
    m_bVoted = false;
    m_bChampionShown = true;
    m_bReceived = false;
    m_nRowCount = 0;
    m_nToast = -1;

    // The level must be loaded before InitGUI and InitReset, which take their sprites and the main
    // layer from it.
    m_pLoader = stage::LevelLoader::create(kLevel);
    m_pLoader->addObjects(this);
    m_pMainLayer = m_pLoader->layer("MAIN_LAYER");
    CTopUI::GetInstance()->InitTopUI(this, UI_Z_TOP_BAR);
    InitGUI();
    InitReset();

    Net().recv_target = this;
    m_pInfoPopup = CSLMInfoPopup::create();
    // The extra reference keeps the popup alive independently of its place among the children;
    // onExit or the destructor gives it back.
    m_pInfoPopup->retain();
    addChild(m_pInfoPopup, kInfoZ);
    m_pInfoPopup->DisablePopup();

    // The first request goes out a moment after entering, and UpdateScene then runs once a second
    // for the countdown and the refresh.
    scheduleOnce(&CSLegendMatch::FirstInLater, 0.1);
    schedule(&CSLegendMatch::UpdateScene, 1.0);
}

void CSLegendMatch::InitGUI() {
    // These parts belong to the champion panel and stay hidden until ReloadScene finds that no
    // season is running.
    for (const char* name : {"Ribon", "TopEmblem", "MsgPanel"}) m_pLoader->sprite(name)->setVisible(false);
    // The season numbers here only fill the label until ReloadScene writes the received year and
    // count.
    m_pTitleLabel = stage::TextLabel::create(
        ZKSQLiteHelper::GetStringData(m_bVoteKind ? kTitleVote : kTitleMatch, T("2014"), T("15")), kFont, 18);
    m_pTitleLabel->setColor({255, 150, 0});
    m_pTitleLabel->setPosition(158, 555);
    m_pMainLayer->addChild(m_pTitleLabel, 0);
    m_pTimeLabel = stage::TextLabel::create(GetStringData(kTimeFinal), kFont, 14);
    m_pTimeLabel->setColor({80, 195, 255});
    m_pTimeLabel->setPosition(158, 536);
    m_pMainLayer->addChild(m_pTimeLabel, 0);

    m_pTeamInfoSwallow = slm::AddSwallow(this);
    m_pTeamInfoPopup = CPopupTeamInfo::create();
    m_pTeamInfoPopup->retain();
    // The popup is built once here and later only shown and hidden; its buttons report to
    // EventTeamInfoPopupButtonUp.
    m_pTeamInfoPopup->MakePopup(this, nullptr, [this](stage::TouchRecord* r) { EventTeamInfoPopupButtonUp(r); });
}

void CSLegendMatch::InitReset() {
    for (const char* name : {"Back", "Shop"}) {
        stage::LevelSprite* button = m_pLoader->sprite(name);
        button->onTouchBegan(this, &CSLegendMatch::EventBottomButtonDown);
        button->onTouchEnded(this, &CSLegendMatch::EventBottomButtonUp);
    }
}

void CSLegendMatch::onExit() {
    unschedule(&CSLegendMatch::UpdateScene);
    unscheduleAll();
    // The overlay may still be up for a reply that this layer will no longer receive, so it is
    // taken down here.
    if (OverlayShown()) CConnectLoadingUI::m_Inst->DisableConnectLayer();
    CYvNet::ForgetRecvTarget(this);
    for (auto it = m_vRowLoaders.rbegin(); it != m_vRowLoaders.rend(); ++it) (*it)->release();
    m_vRowLoaders.clear();
    // Detaches the popup if it is still a child of this layer, gives back the reference taken with
    // retain and nulls the pointer, so the destructor does not release it again. A popup that was
    // never created is skipped.
    auto drop = [this](auto*& popup) {
        if (!popup) return;
        if (popup->parent() == this) removeChild(popup, true);
        popup->release();
        popup = nullptr;
    };
    drop(m_pRewardPopup);
    drop(m_pResultPopup);
    if (m_pTeamInfoPopup) {
        m_pTeamInfoPopup->release();
        m_pTeamInfoPopup = nullptr;
    }
    // No reference was retained for the swallow layer, so only the pointer is forgotten.
    m_pTeamInfoSwallow = nullptr;
    drop(m_pInfoPopup);
    if (m_pLoader) m_pLoader->release();
    m_pLoader = nullptr;
    m_pMainLayer = nullptr;
    m_pTable = nullptr;
    stage::Layer::onExit();
}

void CSLegendMatch::draw() {
    stage::Layer::draw();
    // Error handlers only store a text id, and the next draw shows it. -1 means nothing is
    // waiting; a second error before that draw replaces the first.
    if (m_nToast == -1) return;
    CPopupNoticeTopUI::GetInstance()->ShowPopup<CSLegendMatch>(this, m_nToast, nullptr, UI_Z_TOAST, kToastSeconds);
    m_nToast = -1;
}

// ---- requests -----------------------------------------------------------------------------------------------

void CSLegendMatch::FirstInLater(float) {
    SendFirstIn();
}

void CSLegendMatch::SendWaiting(int requestId) {
    // The overlay goes up before the request and blocks the buttons through Busy. It comes down in
    // ReloadScene, in the two team popup methods or in OnNetError, so each reply path has to end
    // in one of them.
    CConnectLoadingUI::GetInstance()->EnableConnectLayer(this, true, UI_Z_OVERLAY);
    // The receiver is set again for each request, because the field is shared and may have been
    // pointed elsewhere since the last one.
    Net().recv_target = this;
    Net().Send(static_cast<uint16_t>(requestId));
}

void CSLegendMatch::SendFirstIn() {
    SendWaiting(API_JQ_CS_INFO_SLM_MAIN_DATA);
}

void CSLegendMatch::SendVote() {
    SendWaiting(API_JQ_CS_TAKE_VOTE);
}

void CSLegendMatch::SendComment() {
    SendWaiting(API_JQ_CS_INPUT_COMMENT);
}

void CSLegendMatch::ReadMainData() {
    const tagSlmMain& m = Net().slm_main;
    // The records keep the count as received; the table has 32 places.
    m_nRowCount = slm::ClampCount(m.slm_user_count, kTableRows);
    m_bCurrentSeason = true;
    // Kind 0 is the voting phase; other kinds are shown as matches.
    m_bVoteKind = m.slm_kind == 0;
    m_bVoted = false;
    // One counted row with vote_status 0 is enough to set m_bVoted: statuses 1, 1, 0 give true.
    // Rows beyond the clamped count are not looked at.
    for (int r = 0; r < m_nRowCount; ++r)
        if (m.rankers[r].vote_status == 0) m_bVoted = true;
}

void CSLegendMatch::OnNetReceive(int replyId) {
    CYvNet& net = Net();
    // A reply's id is its request's id plus one, except for the purchase notice, which the server
    // sends without a request from here.
    switch (replyId) {
        case API_JQ_CS_INFO_SLM_MAIN_DATA + 1:
            ReadMainData();
            m_bReceived = true;
            // The reload runs from a short timer, so the scene is not rebuilt inside the network
            // callback.
            scheduleOnce(&CSLegendMatch::DeferredReload, 0.01);
            break;
        case API_JQ_CS_TAKE_VOTE + 1:
            // Remembered until ReloadScene, which then refreshes the game points in the top bar.
            m_bGPChanged = true;
            ReadMainData();
            net.recv_target = this;
            // After a vote, as after a comment, the main data is fetched again. The overlay stays
            // up across both requests, since only the reload at the end takes it down.
            net.Send(API_JQ_CS_INFO_SLM_MAIN_DATA);
            break;
        case API_JQ_CS_INPUT_COMMENT + 1:
            net.recv_target = this;
            net.Send(API_JQ_CS_INFO_SLM_MAIN_DATA);
            break;
        case API_JQ_CS_INFO_TOP_RANK + 1:
            // This reply comes after the main-data request has reported no season, so the screen
            // switches to the final ranking.
            m_nRowCount = slm::ClampCount(net.slm_top_rank.slm_team_count, kTableRows);
            m_bCurrentSeason = false;
            m_bVoteKind = false;
            m_bVoted = false;
            m_bReceived = true;
            // With a league reward waiting, the reload is put off until the reward items have
            // arrived, so the result popup opens with its data present.
            if (net.slm_league_indem_item) {
                m_bRewardPending = true;
                net.recv_target = this;
                net.Send(API_JQ_CS_INFO_SLM_LEAGUE_INDEMN_ITEM);
            } else {
                scheduleOnce(&CSLegendMatch::DeferredReload, 0.01);
            }
            break;
        case API_JQ_CS_INFO_SLM_LEAGUE_INDEMN_ITEM + 1:
            scheduleOnce(&CSLegendMatch::DeferredReload, 0.01);
            break;
        case API_JQ_CS_INFO_OTHER + 1:
            scheduleOnce(&CSLegendMatch::DeferredOtherTeam, 0.01);
            break;
        case API_JQ_CS_INFO_SLM_TEAM_DATA + 1:
        case API_JQ_CS_INFO_END_SLM_TEAM_DATA + 1:
            scheduleOnce(&CSLegendMatch::DeferredTeamInfo, 0.01);
            break;
        case API_JQ_SC_BUY_ITEM_RESULT:
            if (!net.pay_info_list.empty()) scheduleOnce(&CSLegendMatch::EventOpenOKPopup, 0);
            break;
        default:
            break;
    }
}

void CSLegendMatch::OnNetError(int cmd, int code) {
    // Request ids are even and reply ids odd, so both forms lead to the reply's id: 100 becomes
    // 101 and 101 stays 101.
    const int reply = cmd % 2 == 0 ? cmd + 1 : cmd;  // the request's or the reply's id
    if (reply == API_JQ_CS_INFO_SLM_MAIN_DATA + 1) {
        m_bCurrentSeason = false;
        m_bVoteKind = false;
        m_bVoted = false;
        if (code == kNoSeason) {
            Net().recv_target = this;
            Net().Send(API_JQ_CS_INFO_TOP_RANK);
            // Returns without a notice and with the overlay still up, because the ranking request
            // just sent continues the loading.
            return;
        }
        m_nToast = kErrorToast;
    } else if (reply == API_JQ_CS_TAKE_VOTE + 1) {
        // A refused vote has its own texts for codes -62 and -57; other codes get the general
        // error text.
        m_nToast = code == -62 ? kVoteNoRoom : code == -57 ? kVoteNotNow : kErrorToast;
    } else {
        m_nToast = kErrorToast;
    }
    if (CConnectLoadingUI::m_Inst) CConnectLoadingUI::m_Inst->DisableConnectLayer();
}

void CSLegendMatch::DeferredReload(float) {
    // ReloadScene creates the table on its first run, so m_pTable is tested only after it.
    ReloadScene();
    if (m_pTable) m_pTable->reloadData();
}

void CSLegendMatch::DeferredOtherTeam(float) {
    ShowOtherTeamSquard();
}

void CSLegendMatch::DeferredTeamInfo(float) {
    ShowSLMTeamInfo();
}

// ---- the season ---------------------------------------------------------------------------------------------

void CSLegendMatch::SetTopMenu(stage::LevelSprite* sprite, bool shown, int frame) {
    sprite->setVisible(shown);
    // A hidden button is also closed to touches. Its handlers and frame are set only when it is
    // shown.
    sprite->setTouchDisabled(!shown);
    if (!shown) return;
    sprite->onTouchBegan(this, &CSLegendMatch::EventChangeInfoButtonDown);
    sprite->onTouchEnded(this, &CSLegendMatch::EventChangeInfoButtonUp);
    sprite->setFrame(frame);
}

void CSLegendMatch::ReloadScene() {
    CYvNet& net = Net();
    // The table is created at the first reload and reused afterwards; later calls only change its
    // visibility and its rows.
    if (!m_pTable) {
        m_pTable = stage::ListView::create(this, {kTableWidth, kTableHeight});
        m_pTable->setDelegate(this);
        m_pTable->setPosition(0, 82);
        m_pMainLayer->addChild(m_pTable, 10);
    }
    m_pTable->setVisible(m_bCurrentSeason);
    m_pTable->reloadData();

    const tagSlmRanker& champion = net.slm_top_rank.rankers[0];
    if (m_bCurrentSeason) {
        SetTopMenu(m_pLoader->sprite("Topmenu00"), false, 0);
        SetTopMenu(m_pLoader->sprite("Topmenu01"), false, 0);
        // The button's own current frame is passed in, so a reload does not change how it is
        // drawn.
        SetTopMenu(m_pLoader->sprite("Topmenu02"), true, m_pLoader->sprite("Topmenu02")->frame());
    } else {
        m_pLoader->sprite("Ribon")->setVisible(true);
        stage::LevelSprite* emblem = m_pLoader->sprite("TopEmblem");
        emblem->setVisible(true);
        emblem->setFrame(champion.emblem);
        m_pLoader->sprite("MsgPanel")->setVisible(true);
        // Each reload without a season returns to the champion panel. The flag must agree with the
        // hidden table and the button frames set next to it, since ChangeSLMBeforeInfo returns
        // early when the flag already has the wanted value.
        m_bChampionShown = true;
        SetTopMenu(m_pLoader->sprite("Topmenu00"), true, 1);
        SetTopMenu(m_pLoader->sprite("Topmenu01"), true, 0);
        SetTopMenu(m_pLoader->sprite("Topmenu02"), false, 0);
    }

    const int year = m_bCurrentSeason ? net.slm_main.season_year : net.slm_top_rank.season_year;
    const int count = m_bCurrentSeason ? net.slm_main.season_count : net.slm_top_rank.season_count;
    m_pTitleLabel->setString(
        ZKSQLiteHelper::GetStringData(m_bVoteKind ? kTitleVote : kTitleMatch, T(Num(year)), T(Num(count))));

    if (m_bCurrentSeason) {
        // The local time, for example "07:05", stands in the label until UpdateScene replaces it
        // with the countdown.
        const std::tm local = stage::Clock::localTime();
        char clock[16];
        std::snprintf(clock, sizeof clock, "%02d:%02d", local.tm_hour, local.tm_min);
        m_pTimeLabel->setString(clock);
    } else {
        m_pTimeLabel->setString(GetStringData(kTimeFinal));
        BuildFinalLabels();
    }

    if (m_bGPChanged) {
        CTopUI::GetInstance()->SetGP(CClubInfoManager::sharedClubInfoManager()->game_point, true);
        m_bGPChanged = false;
    }
    // The overlay goes only after the labels and the table are in place, so touches stay blocked
    // while the view is being put together.
    if (CConnectLoadingUI::m_Inst) CConnectLoadingUI::m_Inst->DisableConnectLayer();

    const tagSlmMain& m = net.slm_main;
    // At most one of these opens. The notice about irregular play comes first; otherwise, with
    // slm_flag 1, status 1 opens the invitation in mode true whatever the kind, and kind 0 opens
    // it in mode false.
    if (m.slm_not_normal_play == 1) {
        CPopupNoticeUI::GetInstance()->ShowOKPopup(this, kNoticeIrregular, this, &CSLegendMatch::EventHomeNoticePopup,
                                                   true, UI_Z_POPUP, true);
    } else if (m.slm_flag == 1) {
        if (m.slm_status == 1)
            OpenInvitation(true);
        else if (m.slm_kind == 0)
            OpenInvitation(false);
    }

    // Created once and kept closed; the "Topmenu02" button opens it later.
    if (!m_pRewardPopup) {
        m_pRewardPopup = CSLMRewardPopup::create();
        m_pRewardPopup->retain();
        addChild(m_pRewardPopup, kPanelPopupZ);
        m_pRewardPopup->DisablePopup();
    }
    if (m_bRewardPending) {
        // Cleared at once, so a later reload does not open the result popup again.
        m_bRewardPending = false;
        // A result popup from an earlier reload is detached and released first, so only one hangs
        // in the layer.
        if (m_pResultPopup) {
            if (m_pResultPopup->parent() == this) removeChild(m_pResultPopup, true);
            m_pResultPopup->release();
        }
        m_pResultPopup = CSLMResultPopup::create();
        m_pResultPopup->retain();
        addChild(m_pResultPopup, kPanelPopupZ);
        m_pResultPopup->EnablePopup();
    }
}

void CSLegendMatch::OpenInvitation(bool mode1) {
    CSLMInvitation* invitation = CSLMInvitation::create();
    invitation->SetMode(mode1);
    addChild(invitation, UI_Z_POPUP);
}

void CSLegendMatch::BuildFinalLabels() {
    const tagSlmTopRank& t = Net().slm_top_rank;
    const tagSlmRanker& champion = t.rankers[0];
    // The labels of an earlier call are removed by tag, otherwise each reload would lay a second
    // set over the first. New labels must therefore get a tag between kFinalLabelFirst and
    // kFinalLabelLast, which ShowFinalLabels relies on too.
    for (int tag = kFinalLabelFirst; tag <= kFinalLabelLast; ++tag) m_pMainLayer->removeChildByTag(tag, true);
    char votes[100];
    NumToCommaString(champion.vote_count, votes, sizeof votes);
    // The server time is in milliseconds and left_time in seconds, so it is divided first: 5500 ms
    // count as 5 s.
    const int64_t now = Net().GetCurrentTimeServerTimeBase() / 1000;
    const slm::tagTimeLeft left = slm::FinalTimeLeft(t.left_time - now);
    struct Label {
        int tag;
        std::string text;
        float size;
        bool colored;
        stage::Color3 color;
        float y;
    };
    const Label labels[] = {
        {1000, ZKSQLiteHelper::GetStringData(kFinalSeason, T(Num(t.season_count))), 16, true, {65, 65, 65}, 409},
        {1001, champion.teamname, 20, false, {255, 255, 255}, 270},
        {1002,
         ZKSQLiteHelper::GetStringData(kFinalPoints, T(Num(champion.now_point))) + GetStringData(kPointUnit),
         16,
         true,
         {80, 195, 255},
         243},
        {1003, ZKSQLiteHelper::GetStringData(kFinalVotes, T(votes)), 16, true, {80, 195, 255}, 223},
        {1004,
         ZKSQLiteHelper::GetStringData(kFinalLeft, T(Num(left.days)), T(Num(left.hours)), T(Num(left.minutes))),
         16,
         true,
         {67, 120, 158},
         116},
    };
    for (const Label& l : labels) {
        stage::TextLabel* label = stage::TextLabel::create(l.text, kFont, l.size);
        // Labels with colored set to false keep the label's default colour; the colour written in
        // their row is not used.
        if (l.colored) label->setColor(l.color);
        label->setPosition(284.5f, l.y);
        label->setTag(l.tag);
        // Built hidden when the table is being shown, so the labels follow the panel they belong
        // to.
        label->setVisible(m_bChampionShown);
        m_pMainLayer->addChild(label, 0);
    }
}

void CSLegendMatch::ShowFinalLabels(bool show) {
    for (int tag = kFinalLabelFirst; tag <= kFinalLabelLast; ++tag)
        if (stage::Node* label = m_pMainLayer->childByTag(tag)) label->setVisible(show);
}

bool CSLegendMatch::PanelPopupShown() const {
    // The result and reward popups count as open when their x position is 0; the info popup is
    // asked through IsOpen.
    const bool result = m_pResultPopup && m_pResultPopup->positionX() == 0;
    const bool reward = m_pRewardPopup && m_pRewardPopup->positionX() == 0;
    return result || reward || (m_pInfoPopup && m_pInfoPopup->IsOpen());
}

bool CSLegendMatch::ModalChildShown(bool withNotice) const {
    for (stage::Node* child : children()) {
        // The notice counts just by being a child of this layer, and only if the caller asks for
        // it. The input, invitation and vote layers count in both cases.
        if (withNotice && child == CPopupNoticeUI::m_Inst) return true;
        if (dynamic_cast<CSLMInputLayer*>(child) || dynamic_cast<CSLMInvitation*>(child) ||
            dynamic_cast<CSLMVotePopup*>(child))
            return true;
    }
    return false;
}

void CSLegendMatch::UpdateScene(float) {
    // While a request is under way nothing is counted down or sent, which also keeps the refresh
    // below from being repeated every second.
    if (OverlayShown()) return;
    const tagSlmMain& m = Net().slm_main;
    if (m.slm_kind == 2 || m.left_time == 0) return;
    const int64_t serverMs = Net().GetCurrentTimeServerTimeBase();
    const int64_t now = serverMs / 1000;
    // left_time is a moment in server seconds, not a duration. With left_time 1000 and now 940 the
    // label shows 60 s; from 1000 on the label keeps its last text.
    const int64_t s = m.left_time - now;
    if (s > 0) m_pTimeLabel->setString(slm::CountdownText(s));
    // An open dialog holds back only the refresh, so the player is not interrupted in it; the
    // countdown above goes on.
    if (ModalChildShown(true)) return;
    // The data is fetched again more than 60 s after the end: with left_time 1000 the first second
    // that asks is 1061. A server time of 0 never triggers a request.
    if (serverMs != 0 && static_cast<uint64_t>(now) > static_cast<uint64_t>(m.left_time + 60)) SendFirstIn();
}

// ---- the top menu ---------------------------------------------------------------------------------------------

void CSLegendMatch::EventChangeInfoButtonDown(stage::TouchRecord* record) {
    if (Busy()) return;
    record->levelSprite()->setFrame(1);
}

void CSLegendMatch::EventChangeInfoButtonUp(stage::TouchRecord* record) {
    if (Busy()) return;
    stage::LevelSprite* sprite = record->levelSprite();
    sprite->setFrame(0);
    if (!IsTouchInside(record)) {
        // The touched button was just set to frame 0, which would also clear the mark of the
        // current tab, so the tab in use gets frame 1 back.
        m_pLoader->sprite(m_bChampionShown ? "Topmenu00" : "Topmenu01")->setFrame(1);
        return;
    }
    using namespace stage::act;
    const std::string& name = sprite->uniqueName();
    if (name == "Topmenu00") {
        // The switch follows 0.1 s later, so the button is seen pressed before the panel and table
        // change places.
        runAction(sequence({delay(0.1), callFunc(this, &CSLegendMatch::ChangeSLMBeforeInfoTrue)}));
        sprite->setFrame(1);
    } else if (name == "Topmenu01") {
        runAction(sequence({delay(0.1), callFunc(this, &CSLegendMatch::ChangeSLMBeforeInfoFalse)}));
        sprite->setFrame(1);
    } else if (name == "Topmenu02") {
        if (m_pRewardPopup) m_pRewardPopup->EnablePopup();
    }
    PlayClick();
}

void CSLegendMatch::ChangeSLMBeforeInfoTrue() {
    ChangeSLMBeforeInfo(true);
}

void CSLegendMatch::ChangeSLMBeforeInfoFalse() {
    ChangeSLMBeforeInfo(false);
}

void CSLegendMatch::ChangeSLMBeforeInfo(bool show) {
    // Tapping the tab already shown changes nothing.
    if (show == m_bChampionShown) return;
    m_bChampionShown = show;
    if (m_pTable) {
        // Panel and table are never shown together: the table takes the opposite of show, and the
        // ribbon, emblem, message panel and final labels take show itself.
        m_pTable->setVisible(!show);
        m_pTable->reloadData();
    }
    m_pLoader->sprite("Topmenu00")->setFrame(show ? 1 : 0);
    m_pLoader->sprite("Topmenu01")->setFrame(show ? 0 : 1);
    m_pLoader->sprite("Ribon")->setVisible(show);
    stage::LevelSprite* emblem = m_pLoader->sprite("TopEmblem");
    emblem->setVisible(show);
    if (show) emblem->setFrame(Net().slm_top_rank.rankers[0].emblem);
    m_pLoader->sprite("MsgPanel")->setVisible(show);
    ShowFinalLabels(show);
}

// ---- the club and info popups ---------------------------------------------------------------------------------

void CSLegendMatch::ShowOtherTeamSquard() {
    CYvNet& net = Net();
    // The swallow registers first: the board's reload observes its boost strip and icons again and the popup's
    // showing arms its Close again, all in front of it (the board's cards and arrows, observed earlier, take no
    // touch in this read-only popup).
    slm::SwallowBelow(m_pTeamInfoSwallow);
    // The received club must be on the board before the popup is shown, since the popup displays
    // that board.
    clubpopup::PutReceivedClubOnBoard();
    m_pTeamInfoPopup->SetVisible(true, net.other_level, false);
    m_bTeamInfoShown = true;
    // The touch lock makes Busy true, so the screen's own buttons do not react under the popup.
    // CloseTeamInfoPopup has to undo the lock, the flag and the swallow together.
    CGameData::sharedGameData()->SetTouchLock(true);
    if (CConnectLoadingUI::m_Inst) CConnectLoadingUI::m_Inst->DisableConnectLayer();
}

void CSLegendMatch::EventTeamInfoPopupButtonUp(stage::TouchRecord* record) {
    stage::LevelSprite* sprite = record->levelSprite();
    if (sprite) sprite->setFrame(0);
    if (!IsTouchInside(record)) return;
    PlayClick();
    // Only "Close" ends the popup, 0.2 s after the touch; other sprites just give the click sound.
    if (sprite && sprite->uniqueName() == "Close") scheduleOnce(&CSLegendMatch::CloseTeamInfoPopup, 0.2);
}

void CSLegendMatch::CloseTeamInfoPopup(float) {
    // The lock is released before the popup is hidden and does not depend on the popup still
    // existing, so the screen cannot stay locked.
    CGameData::sharedGameData()->SetTouchLock(false);
    m_bTeamInfoShown = false;
    slm::StopSwallowing(m_pTeamInfoSwallow);
    if (m_pTeamInfoPopup) m_pTeamInfoPopup->SetVisible(false, 0, false);
}

void CSLegendMatch::ShowSLMTeamInfo() {
    if (CConnectLoadingUI::m_Inst) CConnectLoadingUI::m_Inst->DisableConnectLayer();
    // The index of the row whose team was asked for is read from CYvNet, where it was left for the
    // request.
    if (m_pInfoPopup) m_pInfoPopup->EnablePopup(Net().slm_ranker_index);
}

// ---- bottom buttons, notices, back key ------------------------------------------------------------------------

void CSLegendMatch::EventBottomButtonDown(stage::TouchRecord* record) {
    if (Busy()) return;
    stage::LevelSprite* sprite = record->levelSprite();
    sprite->setFrame(1);
    // Each button has a separate picture, "BackText" or "ShopIcon", whose frame must change
    // together with the button's.
    m_pLoader->sprite(sprite->uniqueName() == "Back" ? "BackText" : "ShopIcon")->setFrame(1);
}

void CSLegendMatch::EventBottomButtonUp(stage::TouchRecord* record) {
    if (Busy()) return;
    stage::LevelSprite* sprite = record->levelSprite();
    const bool back = sprite->uniqueName() == "Back";
    // Both frames are reset before the inside test, so sliding off the button cancels the action
    // but still releases its look.
    sprite->setFrame(0);
    m_pLoader->sprite(back ? "BackText" : "ShopIcon")->setFrame(0);
    if (!IsTouchInside(record)) return;
    JQScene::GoThroughLoading(this, back ? JQSCENE_HOME : JQSCENE_SLP_SHOP);
    PlayClick();
}

void CSLegendMatch::EventHomeNoticePopup(stage::TouchRecord* record) {
    if (OverlayShown()) return;
    stage::LevelSprite* sprite = record->levelSprite();
    sprite->setFrame(0);
    CPopupNoticeUI* notice = CPopupNoticeUI::GetInstance();
    if (sprite->uniqueName() == "OK" && notice->m_pOKText) notice->m_pOKText->setFrame(0);
    if (!IsTouchInside(record)) return;
    notice->DisablePopUp(false);
    PlayClick();
}

void CSLegendMatch::EventOpenOKPopup(float) {
    CPurchaseArrivedNotice::Show(this, &CSLegendMatch::EventExistPuchaseNoticePopup);
}

void CSLegendMatch::EventExistPuchaseNoticePopup(stage::TouchRecord* record) {
    CPurchaseArrivedNotice::ButtonUp(this, record);
}

void CSLegendMatch::keyBackClicked() {
    // Ignored while a change of scene is still under way, so the back key cannot start a second
    // one.
    if (!JQScene::IsSettled()) return;
    if (OverlayShown() || m_bTeamInfoShown) return;
    // A notice holds the touch lock itself while it is up: the topmost notice is closed first.
    const auto& kids = children();
    // The children are walked from last to first, that is from the topmost down, so the key goes
    // to whatever lies in front. An input, invitation or vote layer met first uses it up without
    // closing.
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
        stage::Node* child = *it;
        if (child == CPopupNoticeUI::m_Inst && CPopupNoticeUI::m_Inst->m_bShow) {
            // The notice is told whether a panel popup is still open beneath it, and the key then
            // does nothing more.
            CPopupNoticeUI::m_Inst->DisablePopUp(PanelPopupShown());
            return;
        }
        if (dynamic_cast<CSLMInputLayer*>(child) || dynamic_cast<CSLMInvitation*>(child) ||
            dynamic_cast<CSLMVotePopup*>(child))
            return;
    }
    // Tested after the walk, because a notice that holds the lock would otherwise never be closed
    // by the key. If something else holds the lock, the screen is not left.
    if (CGameData::sharedGameData()->touch_lock) return;
    JQScene::GoThroughLoading(this, JQSCENE_HOME);
}
