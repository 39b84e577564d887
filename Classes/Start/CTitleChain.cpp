// The title's login chain: from the connection to the game server, one request per reply, through the user
// record, the club, the players (creating them, or saving the default formation, when the server has none), the
// account's lists, the notice pictures and the missing formation presets, to the home screen through the loading
// scene; a user without a club goes straight to club creation after the new-user wipe.
#include <algorithm>

#include "AccountListsChain.h"
#include "CClubInfoManager.h"
#include "CConnectLoadingUI.h"
#include "CGameData.h"
#include "CPopupNoticeUI.h"
#include "CTesselSDK.h"
#include "CTitle.h"
#include "CTopUI.h"
#include "CTouchSwallowLayer.h"
#include "CTutorialManagerUI.h"
#include "UserResetNotice.h"
#include "CYvNet.h"
#include "ChannelManager.h"
#include "GameStrings.h"
#include "JQScene.h"
#include "NoticePictures.h"
#include "PacketsIds.h"
#include "XBPushAndPurchaseManager.h"
#include "ZKHttpHelper.h"
#include "stage/Clock.h"
#include "stage/Engine.h"
#include "stage/Log.h"
#include "stage/Scene.h"
#include "stage/Settings.h"

namespace {

// The chain's fixed steps before the account lists, and its last one after them.
constexpr chain::tagChainStep kChain[] = {
    {API_JQ_SC_INFO_POSITION_PLAYER, API_JQ_CS_INFO_KICK_PLAYER, false},
    {API_JQ_SC_INFO_KICK_PLAYER, API_JQ_CS_INFO_USER_INVEN, false},
    {API_JQ_SC_INFO_USER_INVEN, API_JQ_CS_INFO_CH_LEAGUE, false},
    {API_JQ_SC_INFO_CH_LEAGUE, API_JQ_CS_INFO_POSIT_ITEM, false},
    {API_JQ_SC_INFO_POSIT_ITEM, API_JQ_CS_INFO_TEAM_WORK_TRAINING, false},
    {API_JQ_SC_INFO_TEAM_WORK_TRAINING, API_JQ_CS_INFO_ATTEND_V2, false},
    {API_JQ_SC_INFO_ATTEND_V2, API_JQ_CS_INFO_POST, false},
    {API_JQ_SC_INFO_MONTH_ITEM, API_JQ_CS_INFO_MY_HISTORY_ELITE_CUP, false},
};

// The default 4-4-2 of a new team: spot i (1..10) at (x, y) on the pitch grid, larger y nearer the own goal.
struct Spot {
    int x, y;
};
// Array index 0 is spot 1. The first four entries (y 18 and 19) form the back line, the next four
// (y 10 and 11) the midfield, and the last two (y 4) the forwards. CheckState2 copies entry i into
// spot[i] of the club's team, so order and count must stay in step with that array.
constexpr Spot kDefault442[10] = {{5, 19},  {10, 18}, {16, 18}, {21, 19}, {4, 11},
                                  {10, 10}, {16, 10}, {22, 11}, {9, 4},   {17, 4}};

constexpr const char* kRankEmblem = "RankEmblem";

CYvNet& Net() {
    return *CYvNet::getInstance();
}

}  // namespace

// ---- connection ----

void CTitle::OnNetConnect() {
    m_state = State::Chain;
    showOverlay();
    stage::Settings& settings = stage::Settings::shared();
    const _serverInfoSt* zone = ChannelManager::sharedChannelManager()->getCurrentServer();
    const std::string zoneName = zone ? zone->name : std::string();
    // The comparison has to run before the two keys below are changed, because it needs the zone
    // and nickname of the previous login. With no current zone the name is empty, which counts as
    // a change against any stored zone.
    if (zoneName != settings.getString("ChannelName") ||
        settings.getString("NickName_Backup") != settings.getString("NickName"))
        PostResetUserSetting(false);
    settings.remove("NickName_Backup");
    settings.setString("ChannelName", zoneName);
    settings.flush();
    // Polling starts before the login request goes out. Replies only raise m_chainDone; CheckState
    // notices it on a later tick and does the closing work outside the reply handler.
    m_checkRunning = true;
    schedule(&CTitle::CheckState);
    sendLogin();
}

void CTitle::sendLogin() {
    Net().Send(API_JQ_CS_LOGIN_V2);
}

void CTitle::OnNetConnectError(int) {
    hideOverlay();
    CPopupNoticeUI::GetInstance()->ShowOKPopup(this, kTextConnectFailed, this, &CTitle::EventNoticeCloseUp, false, 1000,
                                               false);
}

// ---- replies ----

void CTitle::OnNetReceive(int replyId) {
    // Replies listed in the two step tables need no decision: the next request is sent and the
    // switch is skipped. The player-position reply, for example, directly asks for the kick
    // player. A reply added to a table therefore no longer reaches a case below.
    if (chain::SendNext(kChain, replyId) || chain::SendNext(chain::kAccountLists, replyId)) return;
    CYvNet& net = Net();
    switch (replyId) {
        case API_JQ_SC_LOGIN_V2:
            net.Send(API_JQ_CS_INFO_USER_V2);
            break;
        case API_JQ_SC_INFO_USER_V2:
            // Provisional: a user record exists, but the team request that follows may still
            // answer that nothing is stored, and OnNetError then sets this back to false.
            m_clubExists = true;
            // CheckState subtracts the time since this moment from the ball countdown.
            m_userRecordTime = stage::Clock::engineSeconds();
            net.Send(API_JQ_CS_INFO_TEAM);
            break;
        case API_JQ_SC_INFO_TEAM:
            chain::LoginChat();
            net.Send(API_JQ_CS_INFO_PLAYER_CHECK);
            break;
        case API_JQ_SC_INFO_PLAYER:
            // A reset team first gets the default formation saved by CheckState2. The reply to
            // that save, with preset_key at -1, sends the same position request as the other
            // branch, so both paths join there.
            if (net.player_reset_flag)
                scheduleOnce(&CTitle::CheckState2, 0);
            else
                net.Send(API_JQ_CS_INFO_POSITION_PLAYER);
            break;
        case API_JQ_SC_UPDATE_POSITION_PLAYER: {
            net.MakeAllListUPDATE_POSITION_PLAYER_SlotInfoKeyPos();
            // preset_key tells which save this reply belongs to: -1 is the default formation, 1
            // the save from CheckUpdatePlayerSlot2, anything else the one from
            // CheckUpdatePlayerSlot3. It is put back to -1 at once so that a later save is not
            // taken for a preset.
            const int saved = net.preset_key;
            net.preset_key = -1;
            if (saved == -1)
                net.Send(API_JQ_CS_INFO_POSITION_PLAYER);
            else if (saved == 1)
                scheduleOnce(&CTitle::CheckUpdatePlayerSlot2, 0);
            else
                scheduleOnce(&CTitle::CheckUpdatePlayerSlot3, 0);
            break;
        }
        case API_JQ_SC_NOTICE:
            m_downloadList.clear();
            NoticePictures::QueueChanged(net.notice_list, m_downloadList);
            cdnFileDown();
            break;
        case API_JQ_SC_INFO_SKILL_LEVEL_UP_DATA:
            net.Send(m_crash ? API_JQ_CS_INFO_CRASH_CHECK_LOG : API_JQ_CS_INFO_MONTH_ITEM);
            break;
        // The reply id is formed as the request id plus one. This is the last reply of the normal
        // chain; the request for it is sent by the final entry of kChain.
        case API_JQ_CS_INFO_MY_HISTORY_ELITE_CUP + 1:
            m_chainDone = true;
            break;
        // Reached after the user request answered that nothing was stored and OnNetError
        // registered the user. With no club, CheckState takes its new-user branch.
        case API_JQ_SC_REG_USER_V2:
            m_clubExists = false;
            m_chainDone = true;
            break;
        default:
            break;  // every other reply (519 included: the packet singleton asks for the user record itself)
    }
}

void CTitle::OnNetError(int cmd, int code) {
    CYvNet& net = Net();
    // For the user, team and player requests this code is an answer rather than a failure: the
    // chain registers the user, ends without a club, or asks for the players to be created.
    const bool nothingStored = code == CPacketsClub::kResultNothingStored;
    switch (cmd) {
        case API_JQ_SC_INFO_USER_V2:
            if (nothingStored) {
                net.Send(API_JQ_CS_REG_USER_V2);
                return;
            }
            break;
        case API_JQ_SC_INFO_TEAM:
            if (nothingStored) {
                m_clubExists = false;
                m_chainDone = true;
                return;
            }
            break;
        case API_JQ_SC_INFO_PLAYER:
            if (nothingStored) {
                net.Send(API_JQ_CS_CREATE_PLAYER);
                return;
            }
            break;
        // Notices are optional, so a failure here skips the pictures and sends the request
        // cdnFileDown would send after the last one.
        case API_JQ_SC_NOTICE:
            net.Send(API_JQ_CS_INFO_FRIEND_LIST);
            return;
        default:
            break;
    }
    if (cmd == API_JQ_SC_INFO_USER_V2 || cmd == API_JQ_SC_INFO_TEAM || cmd == API_JQ_SC_INFO_PLAYER)
        m_loginFailed = true;
    // Every other failure, and the three above: the user goes back to the title from a popup instead of waiting
    // under the overlay for the session to expire.
    stopCheckState();
    hideOverlay();
    // Several failures within the half second lead to one popup, and the first of them decides its
    // text. The popup callbacks clear the flag.
    if (m_errorPopupPending) return;
    m_errorPopupPending = true;
    if (cmd == API_JQ_SC_LOGIN_V2 || cmd == API_JQ_SC_LOGIN)
        scheduleOnce(&CTitle::ShowPopupGoTitle2, 0.5);
    else
        scheduleOnce(&CTitle::ShowPopupGoTitle, 0.5);
}

// The flag makes a repeated call harmless; both CheckState and OnNetError come through here.
void CTitle::stopCheckState() {
    if (!m_checkRunning) return;
    m_checkRunning = false;
    unschedule(&CTitle::CheckState);
}

namespace {

// The popup hangs on the running scene, not on the title, and its OK goes to the swallow layer
// added there. Without a running scene nothing is shown.
void ShowGoTitle(int textId) {
    stage::Scene* running = stage::Engine::shared().runningScene();
    if (!running) return;
    CTouchSwallowLayer* swallow = CTouchSwallowLayer::create();
    running->addChild(swallow, 10);
    CPopupNoticeUI::GetInstance()->ShowOKPopup(running, textId, swallow, &CTouchSwallowLayer::ClosePopupNetDisconnect,
                                               false, 100000, false);
}

}  // namespace

void CTitle::ShowPopupGoTitle(float) {
    m_errorPopupPending = false;
    ShowGoTitle(kTextGeneral);
}

void CTitle::ShowPopupGoTitle2(float) {
    m_errorPopupPending = false;
    ShowGoTitle(kTextLoginRefused);
}

// ---- new team and formation presets ----

void CTitle::CheckState2(float) {
    CYvNet& net = Net();
    tagTeamInfo& team = CClubInfoManager::sharedClubInfoManager()->my_team;
    // The spots are filled before the club info and the position list are built, as the request
    // sent at the end is meant to carry this formation.
    for (int i = 0; i < 10; ++i) {
        team.spot[i].x = static_cast<decltype(team.spot[i].x)>(kDefault442[i].x);
        team.spot[i].y = static_cast<decltype(team.spot[i].y)>(kDefault442[i].y);
    }
    net.MakeClubInfoFromRecvPlayerList(2);
    net.MakeAllListUPDATE_POSITION_PLAYER();
    net.Send(API_JQ_CS_UPDATE_POSITION_PLAYER);
}

void CTitle::CheckUpdatePlayerSlot2(float) {
    CYvNet& net = Net();
    // The flag is cleared before sending because the reply with preset_key 1 schedules this method
    // again. That second pass finds it false and moves on to slot 3, which works the same way with
    // preset_key 2 and then ends in goHome.
    if (net.update_player_slot2) {
        net.update_player_slot2 = false;
        net.preset_key = 1;
        net.MakeAllListUPDATE_POSITION_PLAYER();
        net.Send(API_JQ_CS_UPDATE_POSITION_PLAYER);
        return;
    }
    scheduleOnce(&CTitle::CheckUpdatePlayerSlot3, 0);
}

void CTitle::CheckUpdatePlayerSlot3(float) {
    CYvNet& net = Net();
    if (net.update_player_slot3) {
        net.update_player_slot3 = false;
        net.preset_key = 2;
        net.MakeAllListUPDATE_POSITION_PLAYER();
        net.Send(API_JQ_CS_UPDATE_POSITION_PLAYER);
        return;
    }
    // Grade 1 gives two presets and higher grades three; for grade 0 the count stays as it is.
    CClubInfoManager* club = CClubInfoManager::sharedClubInfoManager();
    if (club->my_team.vip_grade == 1)
        club->my_team.preset_count = 2;
    else if (club->my_team.vip_grade > 1)
        club->my_team.preset_count = 3;
    if (tesselsdk::CTesselSDK::hasReportRoleInfo()) tesselsdk::CTesselSDK::doReportRoleInfo(club->getRoleInfo());
    goHome();
}

void CTitle::goHome() {
    m_state = State::Done;
    CGameData* data = CGameData::sharedGameData();
    // The old target must be saved before it is overwritten. The state set below is the loading
    // scene, while next_scene names where it should lead.
    data->prev_scene = data->next_scene;
    data->next_scene = JQSCENE_HOME;
    if (g_pJqScene) g_pJqScene->SetState(JQSCENE_LOADING);
}

// ---- end of the chain ----

void CTitle::CheckState(float) {
    // Runs repeatedly until a reply marks the chain as done, then unschedules itself first so that
    // the closing work happens once.
    if (!m_chainDone) return;
    stopCheckState();
    CYvNet& net = Net();
    CGameData* data = CGameData::sharedGameData();
    CClubInfoManager* club = CClubInfoManager::sharedClubInfoManager();
    if (m_loginFailed) hideOverlay();
    if (m_clubExists) {
        // Skipped for a reset team, whose club info CheckState2 has already built.
        if (!net.player_reset_flag) net.MakeClubInfoFromRecvPlayerList(0);
        XBPushAndPurchaseManager* markers = XBPushAndPurchaseManager::getInstance();
        const int emblem = club->my_team.rank_league_emblem;
        // The marker is renewed with -1 while the item check is set. Otherwise a marker for a
        // different emblem is dropped: one for emblem 3 goes when the club now has 4, but stays if
        // the club has 3 or no emblem (-1).
        if (net.bCheckRankLeagueIndemItem) {
            markers->RemoveDBAlarmSetData(kRankEmblem);
            markers->AddDBAlarmSetData(kRankEmblem, -1);
        } else if (emblem != -1 && markers->IsAlarmRankEmbleData() && !markers->IsSameAlarmRankEmbleData(-1) &&
                   !markers->IsSameAlarmRankEmbleData(emblem)) {
            markers->RemoveDBAlarmSetData(kRankEmblem);
        }
        if (m_crash) {
            stage::Settings::shared().setBool("AppErrToast", false);
            stage::Settings::shared().flush();
        }
        club->home_refresh_time = 0;
        if (club->Level == 1) {
            data->tutorial_finished = 0;
            CTutorialManagerUI::GetInstance()->ResetTutorialLevel0();
        } else {
            data->tutorial_finished = 1;
        }
        // The chain itself takes time, so the countdown is shortened by the whole seconds since
        // the user record arrived. With 300 left and 12.7 seconds passed it becomes 288; with 5
        // left it stops at 0.
        const auto passed = static_cast<int64_t>(stage::Clock::engineSeconds() - m_userRecordTime);
        club->ball_time = std::max<int64_t>(0, club->ball_time - passed);
        CTopUI* top = CTopUI::GetInstance();
        top->InitTopUI(this, 50);
        top->DisableTopUI();
        scheduleOnce(&CTitle::CheckUpdatePlayerSlot2, 0);
        return;
    }
    WipeForNewUser();
    data->bgm_on = data->fx_on = data->voice_on = 1;
    data->push_on = 1;
    club->episode_level = 1;
    CTutorialManagerUI::GetInstance()->ResetTutorial();
    m_state = State::Done;
    data->prev_scene = data->next_scene;
    data->next_scene = JQSCENE_LOGIN;
    data->scene_arg = 0;
    if (g_pJqScene) g_pJqScene->SetState(JQSCENE_LOGIN);
}

void CTitle::WipeForNewUser() {
    stage::Settings& settings = stage::Settings::shared();
    const std::string nick = settings.getString("NickName");
    const std::string zone = settings.getString("ChannelName");
    // Presence is noted separately from the value, so a key that was absent stays absent instead
    // of coming back empty or false.
    const bool hasProducts = settings.has("productsList");
    const std::string products = settings.getString("productsList");
    const bool hasHv = settings.has("HV_VERSION");
    const bool hv = settings.getBool("HV_VERSION", false);
    std::vector<double> times;
    // A time of 0 means no entry. If the keys for 0, 1 and 3 are stored, the loop stops at 2, two
    // times are kept and the one for 3 is lost.
    for (int i = 0;; ++i) {
        const double t = settings.getDouble(NoticePictures::KeyOf(i), 0);
        if (t == 0) break;
        times.push_back(t);
    }
    // The kept keys replace the file in one write: wiping it first and writing them back one by one left no file
    // after a kill at the wipe, and a file without the later keys after a kill between two of the writes.
    stage::Settings::Fresh fresh;
    fresh.setString("NickName", nick);
    fresh.setString("ChannelName", zone);
    if (hasProducts) fresh.setString("productsList", products);
    if (hasHv) fresh.setBool("HV_VERSION", hv);
    for (std::size_t i = 0; i < times.size(); ++i)
        fresh.setDouble(NoticePictures::KeyOf(static_cast<int>(i)), times[i]);
    settings.replaceAll(fresh);
}

// ---- notice pictures ----

void CTitle::cdnFileDown() {
    CYvNet& net = Net();
    // Each answer comes back through cdnFileReciver, which calls this method again. When there is
    // nothing left to fetch, the chain goes on with the friend list.
    if (!NoticePictures::FetchNext(m_downloadList, m_downloadItem, net.notice_list, this, &CTitle::cdnFileReciver,
                                   "CTitle::cdnFileReciver"))
        net.Send(API_JQ_CS_INFO_FRIEND_LIST);
}

void CTitle::cdnFileReciver(stage::Node*, void* data) {
    // A true result means the picture failed. The popup is then scheduled for later instead of
    // being opened inside the download callback.
    if (NoticePictures::TakeAnswer(m_downloadItem, data))
        scheduleOnce(&CTitle::FileDownError, 0);
    else
        cdnFileDown();
}

void CTitle::FileDownError(float) {
    // No further request is sent from here, so m_chainDone stays false and the chain rests until
    // the user answers the popup.
    m_downloadError = true;
    hideOverlay();
    showErrorPopup(GetStringData(kTextPictureFailed));
}
