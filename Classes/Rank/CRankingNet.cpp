// The rank league screen's request chain, its reply and error handling and the per-frame state machine. The
// handlers only record data and state words or send the next request of the chain (replies may arrive inside
// Send, before the screen has a layout); draw applies them.
#include "CRanking.h"

#include <cstring>

#include "CClubInfoManager.h"
#include "CConnectLoadingUI.h"
#include "CGameData.h"
#include "CPopupNoticeUI.h"
#include "CPurchaseArrivedNotice.h"
#include "CPopupRankResultUI.h"
#include "CScreenSeams.h"
#include "CTopUI.h"
#include "CYvNet.h"
#include "JQScene.h"
#include "JQSceneState.h"
#include "JqHelpers.h"
#include "JqSound.h"
#include "NetPacketIds.h"
#include "PacketsIds.h"
#include "ZKSQLiteHelper.h"
#include "stage/LevelLoader.h"
#include "stage/LevelSprite.h"
#include "stage/Text.h"
#include "RankRules.h"
#include "XBPushAndPurchaseManager.h"
#include "stage/FileUtils.h"

namespace {

constexpr int kReply = 1;  // a reply's id is its request's id + 1
constexpr int kSeasonChanged = -48;
constexpr int kNoHistory = -3;
constexpr int kGradeEffectZ = 50;

XBPushAndPurchaseManager& Markers() {
    return *XBPushAndPurchaseManager::getInstance();
}

CYvNet& Net() {
    return *CYvNet::getInstance();
}

}  // namespace

// Starts the chain main data, ranking, then legend or reward where needed. It runs when the scene
// starts and again from OnNetReceive after a season change. The receiver is set before Send
// because the reply may come back inside that call.
void CRanking::CallNetProcessLayerData() {
    CYvNet& net = Net();
    net.recv_target = this;
    net.CheckRankingBefore();
    net.Send(API_JQ_CS_INFO_RANK_LEAGUE_MAIN_DATA_V2, false);
}

// A stored marker of -1 means a reward is still to be fetched. RunLegendState writes the -1 when
// the server announces a reward and replaces it with the season number once the reward reply has
// been handled.
bool CRanking::RewardPending() const {
    return Markers().IsAlarmRankEmbleData() && Markers().IsSameAlarmRankEmbleData(-1);
}

// Fills the request fields that live in the shared net object, so it has to run before the legend
// request is sent.
void CRanking::SetLegendRequest(int page) {
    CYvNet& net = Net();
    const rankrules::Season s = rankrules::LegendRequest(net.rank_main.season_year, net.rank_main.season_count,
                                                         net.rank_main.last_season_count, page);
    net.year = s.year;
    net.month_count = s.season;
}

void CRanking::SendLegendRequest() {
    SetLegendRequest(0);
    Net().recv_target = this;
    Net().Send(API_JQ_CS_INFO_RANK_LEAGUE_LEGEND, false);
}

void CRanking::SendRewardRequest() {
    Net().recv_target = this;
    Net().Send(API_JQ_CS_INFO_RANK_LEAGUE_INDEMN_ITEM, false);
}

// Copies the replies into the club data and the top-three table, then picks the next step for the
// legend: a reload, a reward request, the pages already held, or a new request. It touches no
// sprites, because it may run before the layout exists.
void CRanking::OnRanking() {
    CYvNet& net = Net();
    CClubInfoManager* club = CClubInfoManager::sharedClubInfoManager();
    club->my_team.now_grade = static_cast<uint8_t>(net.rank_main.now_grade);
    club->my_team.now_point = net.rank_main.now_point;
    tagRankTop3& top = RankTop3();
    top.win = net.rank_main.season_win;
    top.draw = net.rank_main.season_draw;
    top.lose = net.rank_main.season_lose;
    // All places are reset first, so a short list leaves no club of an earlier reply behind. With
    // one club in the reply, the second and third places keep the underscores, zero points and
    // emblem 0.
    for (tagRankTop3::Entry& e : top.top) {
        std::memset(e.teamname, 0, sizeof e.teamname);
        std::strcpy(e.teamname, "________");
        e.point = 0;
        e.emblem = 0;
    }
    const auto& clubs = net.m_vRankLeagueTopClub;
    for (std::size_t i = 0; i < clubs.size() && i < top.top.size(); ++i) {
        std::memcpy(top.top[i].teamname, clubs[i].teamname, sizeof top.top[i].teamname);
        // The copy takes the whole field, and a name that fills it brings no terminator of its
        // own.
        top.top[i].teamname[sizeof top.top[i].teamname - 1] = '\0';
        top.top[i].point = clubs[i].point;
        top.top[i].emblem = clubs[i].emblem;
    }
    // Held by reference, so that clearing it at the end clears the shared flag and the next
    // ranking reply takes the normal path.
    bool& reload = RankReload();
    if (reload) {
        // After a reload the markers have to be brought up to date first, so the choice of the
        // next request is left to RunLegendState.
        m_nLegendState = LEGEND_RELOADED;
    } else if (!net.m_vRankLeagueLegend.empty()) {
        if (RewardPending())
            SendRewardRequest();
        else
            m_nLegendState = LEGEND_FIRST_PAGE;
    } else {
        SendLegendRequest();
    }
    reload = false;
}

// Three chains meet here. Opening the screen runs main data, ranking and legend; a changed season
// runs user, team and post before the main data; the match button runs the daily check and then
// the time check. Each reply sends the next request or leaves a word for draw.
void CRanking::OnNetReceive(int replyId) {
    CYvNet& net = Net();
    switch (replyId) {
        case API_JQ_SC_INFO_USER:
        case API_JQ_CS_INFO_USER_V2 + kReply:
            net.recv_target = this;
            net.Send(API_JQ_CS_INFO_TEAM, false);
            break;
        case API_JQ_CS_INFO_TEAM + kReply:
            net.recv_target = this;
            net.Send(API_JQ_CS_INFO_POST, false);
            break;
        case API_JQ_CS_INFO_POST + kReply:
            // Set before the chain restarts, because OnRanking reads it when the ranking reply
            // arrives, possibly within this very call.
            RankReload() = true;
            CallNetProcessLayerData();
            break;
        case API_JQ_CS_INFO_RANK_LEAGUE_MAIN_DATA_V2 + kReply:
            net.recv_target = this;
            net.Send(API_JQ_CS_INFO_RANK_LEAGUE_RANKING, true);
            break;
        case API_JQ_CS_INFO_RANK_LEAGUE_RANKING + kReply:
            m_bFriendRowsDue = true;
            OnRanking();
            break;
        case API_JQ_CS_INFO_RANK_LEAGUE_LEGEND + kReply:
            // A list of one page means the first page has just come; a longer list means a further
            // page was asked for. The word is set before the reward request, whose reply reads it
            // to choose the matching reward state.
            m_nLegendState = net.m_vRankLeagueLegend.size() == 1 ? LEGEND_FIRST_PAGE : LEGEND_NEXT_PAGE;
            if (RewardPending()) SendRewardRequest();
            break;
        case API_JQ_CS_INFO_RANK_LEAGUE_INDEMN_ITEM + kReply:
            // Idle counts as the first page because OnRanking and the reload step send the reward
            // request without setting a page state. The first page may also have been drawn
            // already, which puts the word back to idle.
            if (m_nLegendState == LEGEND_IDLE || m_nLegendState == LEGEND_FIRST_PAGE)
                m_nLegendState = LEGEND_FIRST_PAGE_REWARD;
            else if (m_nLegendState == LEGEND_NEXT_PAGE)
                m_nLegendState = LEGEND_NEXT_PAGE_REWARD;
            break;
        case API_JQ_CS_RANK_LEAGUE_DAILY_CHECK + kReply:
            // With matches left the touch lock stays on until draw handles the time check. Without
            // any, the chain ends here, so the lock is released here and draw shows the text and
            // hides the match button.
            if (CClubInfoManager::sharedClubInfoManager()->rank_league_count > 0) {
                net.recv_target = this;
                net.Send(API_JQ_CS_RANK_LEAGUE_TIME_CHECK, false);
            } else {
                m_nToastTextId = 2030060;
                CGameData::sharedGameData()->SetTouchLock(false);
            }
            break;
        case API_JQ_CS_RANK_LEAGUE_TIME_CHECK + kReply:
            m_nMatchState = MATCH_TIME_CHECKED;
            break;
        case API_JQ_SC_BUY_ITEM_RESULT:
            // A delay of 0 leaves the popup to the scheduler instead of opening it inside the
            // reply handler.
            if (!net.pay_info_list.empty()) scheduleOnce(&CRanking::EventOpenOKPopup, 0);
            break;
        default:
            break;
    }
}

void CRanking::OnNetError(int cmd, int code) {
    CYvNet& net = Net();
    if (cmd == API_JQ_CS_INFO_RANK_LEAGUE_MAIN_DATA_V2 + kReply && code == kSeasonChanged) {
        // The stored pages belong to the old season. Emptying the list makes the later reload step
        // in RunLegendState request the legend afresh.
        net.m_vRankLeagueLegend.clear();
        net.recv_target = this;
        net.Send(API_JQ_CS_INFO_USER_V2, false);
    } else if (cmd == API_JQ_CS_RANK_LEAGUE_TIME_CHECK + kReply && code == kSeasonChanged) {
        m_nMatchState = MATCH_RELOAD;
    } else if (cmd == API_JQ_CS_INFO_RANK_LEAGUE_LEGEND + kReply && code == kNoHistory) {
        if (isRunning() && m_pHonorLoader && m_pHonorLoader->layer("MAIN_LAYER")->isVisible()) {
            // The older arrow asked for a season that does not exist: the history ends here.
            m_nLegendLastPage = m_nLegendPage;
            m_pHonorLoader->sprite("ge_teaminfoarrow")->setVisible(false);
        } else {
            // With no history to show, a page of three dashed rows stands in for the reply and
            // goes through the normal handler. If the list was empty it now has one page, so the
            // state becomes LEGEND_FIRST_PAGE and the panel is filled as usual.
            std::vector<tagRankLeagueLegend> blank(3);
            for (tagRankLeagueLegend& r : blank) std::strcpy(r.teamname, "----");
            net.m_vRankLeagueLegend.push_back(std::move(blank));
            OnNetReceive(API_JQ_CS_INFO_RANK_LEAGUE_LEGEND + kReply);
        }
    }
}

void CRanking::draw() {
    stage::Layer::draw();
    // A transition draws the screen before it enters the stage: the state words wait for the layout.
    if (!m_pLoader || !isRunning()) return;
    // The friends' table takes the rows of the list the ranking reply filled (it may come after the table was
    // built, over later frames).
    if (m_bFriendRowsDue) RefillFriendTable();
    // A toast takes the whole frame: the return below leaves the match and legend words untouched
    // until the next draw.
    if (m_nToastTextId != 0) {
        if (m_nToastTextId == 2030060) {
            stage::LevelSprite* match = m_pLoader->sprite("Match");
            match->setTouchDisabled(true);
            match->setVisible(false);
            m_pLoader->sprite("MatchText")->setVisible(false);
            m_bMatchClosed = true;
        }
        ShowToast(m_nToastTextId);
        m_nToastTextId = 0;
        return;
    }
    if (m_nMatchState == MATCH_TIME_CHECKED || m_nMatchState == MATCH_RELOAD) {
        const int state = m_nMatchState;
        // Back to idle before acting, so the next frame does not start the match or open the
        // notice a second time.
        m_nMatchState = MATCH_IDLE;
        if (state == MATCH_TIME_CHECKED) {
            CGameData::sharedGameData()->SetTouchLock(false);
            CYvNet& net = Net();
            if (net.rank_league_open) {
                StartRankingMatch();
            } else {
                const stage::Text* minutes =
                    stage::Text::create(std::to_string(rankrules::MinutesUntilOpen(net.left_time)));
                CPopupNoticeUI::GetInstance()->ShowOKPopup(this, ZKSQLiteHelper::GetStringData(2030058, minutes), this,
                                                           &CRanking::EventNoticeCloseUp, true, 200, true);
            }
        } else {
            // The season changed between opening the screen and pressing the button, so the scene
            // is entered anew and its whole request chain runs again.
            GoScene(JQSCENE_RANKING);
        }
    }
    RunLegendState();
}

// Applies the legend word left by the reply handlers, one state per frame. It is called from draw
// once the screen is running, so the finish functions can rely on the layout.
void CRanking::RunLegendState() {
    CYvNet& net = Net();
    XBPushAndPurchaseManager& markers = Markers();
    const int season = net.rank_main.season_count;
    switch (m_nLegendState) {
        case LEGEND_RELOADED: {
            CScreenSeams::ReloadMailList();
            const int emblem = CClubInfoManager::sharedClubInfoManager()->my_team.rank_league_emblem;
            // An announced reward replaces whatever marker is stored with -1, meaning still to be
            // fetched. Otherwise a marker left from another season is dropped, while -1 and the
            // current season's number are kept.
            if (net.bCheckRankLeagueIndemItem) {
                markers.RemoveDBAlarmSetData(kEmblemMarker);
                markers.AddDBAlarmSetData(kEmblemMarker, -1);
            } else if (rankrules::HasEmblem(emblem) && markers.IsAlarmRankEmbleData() &&
                       !markers.IsSameAlarmRankEmbleData(-1) && !markers.IsSameAlarmRankEmbleData(season)) {
                markers.RemoveDBAlarmSetData(kEmblemMarker);
            }
            // Idle must be set before the requests below. A reply that arrives inside Send writes
            // its own state, and a reset after the call would wipe it out.
            m_nLegendState = LEGEND_IDLE;
            if (net.m_vRankLeagueLegend.empty())
                SendLegendRequest();
            else if (net.bCheckRankLeagueIndemItem && markers.IsSameAlarmRankEmbleData(-1))
                SendRewardRequest();
            else
                m_nLegendState = LEGEND_FIRST_PAGE;
            break;
        }
        case LEGEND_FIRST_PAGE:
            finishFirstRankLegend();
            UpdateLabel();
            m_nLegendState = LEGEND_IDLE;
            break;
        case LEGEND_NEXT_PAGE:
            finishRankLegend();
            m_nLegendState = LEGEND_IDLE;
            break;
        case LEGEND_FIRST_PAGE_REWARD:
        case LEGEND_NEXT_PAGE_REWARD: {
            if (m_nLegendState == LEGEND_NEXT_PAGE_REWARD)
                finishRankLegend();
            else
                finishFirstRankLegend();
            // From here on the marker holds the current season, so RewardPending turns false and
            // later replies do not ask for the same reward again.
            markers.RemoveDBAlarmSetData(kEmblemMarker);
            markers.AddDBAlarmSetData(kEmblemMarker, season);
            UpdateLabel();
            // A negative grade means there is no result to show, so the popup is left out; the
            // emblem effect below is decided separately.
            if (net.rank_grade >= 0) {
                if (CPopupRankResultUI* popup = CPopupRankResultUI::create()) popup->AddPopup();
            }
            if (rankrules::HasEmblem(CClubInfoManager::sharedClubInfoManager()->my_team.rank_league_emblem))
                ShowGradeEffect();
            m_nLegendState = LEGEND_IDLE;
            break;
        }
        default:
            break;
    }
}

// Plays the effect of the club's emblem over the scene and replaces one still showing. An emblem
// without an effect file, or no current scene, leaves everything as it was.
void CRanking::ShowGradeEffect() {
    const char* file =
        rankrules::GradeEffectFile(CClubInfoManager::sharedClubInfoManager()->my_team.rank_league_emblem);
    if (!file || !g_pJqScene) return;
    if (m_pGradeEffect) m_pGradeEffect->removeFromParent(true);
    m_pGradeEffect = nullptr;
    if (m_pGradeReader) {
        // The manager's delegate is this screen, so it is detached before the reader is let go and
        // cannot report back for an effect that was replaced.
        if (stage::TimelineManager* manager = m_pGradeReader->animationManager()) manager->clearDelegate();
        m_pGradeReader->release();
    }
    stage::FileUtils& files = stage::FileUtils::shared();
    files.addSearchPath("ccb/RankEmblem");
    m_pGradeReader = stage::TimelineReader::create();
    // Keeps the reader alive after this call, since its manager drives the running effect. The
    // release above balances it when the next effect starts.
    m_pGradeReader->retain();
    m_pGradeEffect = m_pGradeReader->read(file, this);
    if (stage::TimelineManager* manager = m_pGradeReader->animationManager()) manager->setDelegate(this);
    files.removeSearchPath("ccb/RankEmblem");
    if (!m_pGradeEffect) return;
    m_pGradeEffect->setVisible(true);
    // The parent is the scene and not this layer, so the effect is ordered among the scene's
    // children and needs its own removal above.
    g_pJqScene->addChild(m_pGradeEffect, kGradeEffectZ);
}

void CRanking::EventOpenOKPopup(float) {
    CPurchaseArrivedNotice::Show(this, &CRanking::EventExistPuchaseNoticePopup);
}

void CRanking::EventExistPuchaseNoticePopup(stage::TouchRecord* record) {
    CPurchaseArrivedNotice::ButtonUp(this, record);
}
