#pragma once
// What the home suites share: a quiet account (no mission flags, gift balls, notices or month item; a level-10 club
// on the first challenge-league stage; the tutorial finished, input free), the login against the scripted game server
// with its standing keep-alive, the chat logged in to a chat peer on loopback (as the title leaves it, so the home
// screen's chat room opens instead of its "not available" notice), and entering the home scene. Each suite adds what
// it looks at.

#include <poll.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CClubInfoManager.h"
#include "CConnectLoadingUI.h"
#include "CGameData.h"
#include "CHome.h"
#include "CPopupNoticeTopUI.h"
#include "CYvNet.h"
#include "ChatPeer.h"
#include "HomeTestView.h"
#include "JQScene.h"
#include "JQSceneState.h"
#include "LoginWire.h"
#include "PacketsIds.h"
#include "R2X.h"
#include "ScreenReads.h"
#include "ScreenStage.h"
#include "r4x/R4XNet.h"
#include "stage/Scene.h"
#include "stage/TextLabel.h"

class HomeTestStage : public ScreenStage {
public:
    void SetUp() override {
        ScreenStage::SetUp();
        if (HasFatalFailure()) return;
        net->mission_flg = false;
        net->daily_mission_flg = false;
        net->gift_ball_list.clear();
        net->notice_list.clear();
        net->month_item_check = 0;
        net->month_item_ev_check = 0;
        net->player_reset_flag = 0;
        CClubInfoManager* club = CClubInfoManager::sharedClubInfoManager();
        club->InitMyClubInfo();
        club->Level = 10;
        // The title puts every account on a stage before the home screen shows it (the stored one, else the first);
        // the club reset leaves it alone, so without this the stage label shows what an earlier case played.
        club->episode_level = 1;
        club->MonthSeq = 0;
        club->home_refresh_time = 0;
        club->review_status = 0;
        CGameData* data = CGameData::sharedGameData();
        data->touch_lock = 0;
        data->tutorial_finished = 1;
        data->home_attendance = 0;
        data->prev_scene = JQSCENE_LOADING;
        StartChat();
    }
    void TearDown() override {
        home = nullptr;
        R2X::m_Inst.Reset();
        ScreenStage::TearDown();
        chat.reset();
        CGameData::sharedGameData()->touch_lock = 0;
    }

    static constexpr const char* kChatMember = "member-info-home";
    static int ChatState() { return r4x::client::ver_01::R4XNet::state(); }
    // Ticks the chat until done() holds, at most 5 s of real time (the peer answers on its own thread); a
    // millisecond poll between ticks, never a sleep. The engine's clock stands still meanwhile: the screens' timers
    // see the same frames whatever the peer's pace.
    bool PumpChat(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        for (;;) {
            R2X::m_Inst.on_tick();
            if (done()) return true;
            if (std::chrono::steady_clock::now() >= deadline) return false;
            poll(nullptr, 0, 1);
        }
    }
    // The chat peer up and the chat in its lobby, as the title leaves it before the home screen.
    void StartChat() {
        R2X::m_Inst.Reset();
        chat = std::make_unique<realtime_peer::ChatPeer>();
        CClubInfoManager* club = CClubInfoManager::sharedClubInfoManager();
        club->my_team.chat_login_id = kChatMember;
        chat->add_user(kChatMember, "4711", club->my_team.team_name);
        chat->set_time(d->wallSeconds());
        R2X::m_Inst.login("127.0.0.1", chat->port());
        ASSERT_TRUE(PumpChat([] { return ChatState() == r4x::client::ver_01::R4X_LOBBY; })) << "chat lobby";
    }
    // No chat server (the zone gave none): the home screen's chat room cannot open.
    void StopChat() {
        R2X::m_Inst.Reset();
        chat.reset();
    }

    // The free-draw record the home screen asks for on entry unless a test scripts its own: no free draw of
    // either kind, the next ones in 10 minutes and in an hour.
    static std::string QuietFreeDraws() { return gameserver::Bytes().s32(0).s64(3600).s32(0).s64(600); }
    // Logs in on the scripted server (keep-alives and the free-draw record answered) and clears the login's
    // mission flag.
    void Login(uint64_t serverSeconds = 1700000000) {
        loginwire::StandingPing(*server);
        server->standing(API_JQ_CS_INFO_USER_FREE_LOT, API_JQ_CS_INFO_USER_FREE_LOT + 1, 0, QuietFreeDraws());
        ConnectAndLogin(serverSeconds);
        net->mission_flg = false;
    }
    // Enters the home scene; the home screen, or null.
    CHome* EnterHome() {
        // The home screen again: on a device the scene switch passes the loading scene, and the chat room the old
        // screen leaves is left before the new one asks for a room (a room asked for while leaving is refused with
        // the "not available" notice). A blank scene stands in for that pause.
        if (chat) {
            if (RunningHome()) {
                d->runScene(stage::Scene::create());
                d->frames(1);
            }
            EXPECT_TRUE(PumpChat([] { return ChatState() == r4x::client::ver_01::R4X_LOBBY; }))
                << "chat state " << ChatState();
        }
        JQScene* scene = Enter(JQSCENE_HOME);
        if (!scene) return nullptr;
        home = dynamic_cast<CHome*>(scene->childByTag(CHome::kSceneTag));
        d->frames(2);
        // The free-draw record asked for on entry arrives before the test looks.
        for (int i = 0; i < 60 && home && net->m_nState != NET_STATE_IDLE; ++i) d->frames(1);
        // So does the chat room the screen opens (its window stays hidden until the chat button).
        if (home && chat) {
            EXPECT_TRUE(PumpChat([] { return ChatState() == r4x::client::ver_01::R4X_ROOM; }))
                << "chat room, state " << ChatState();
        }
        return home;
    }
    CHome* RunningHome() {
        auto* scene = dynamic_cast<JQScene*>(d->runningScene());
        return scene ? dynamic_cast<CHome*>(scene->childByTag(CHome::kSceneTag)) : nullptr;
    }
    static std::string ToastText() { return ShownToastText(); }
    static void ClearToast() { ClearShownToast(); }
    static bool OverlayUp() { return LoadingOverlayShown(); }
    // Runs frames until the home screen is idle again (no reply awaited, nothing deferred or checked, the
    // connection idle; and with `overlayGone` the loading overlay down), at most `seconds`.
    bool UntilIdle(double seconds = 3, bool overlayGone = false) {
        for (double t = 0; t < seconds; t += 1.0 / 60) {
            d->frames(1);
            if (view().ReplyState() == 0 && view().DeferredStates().empty() && !home->isScheduled(&CHome::CheckState) &&
                net->m_nState == NET_STATE_IDLE && (!overlayGone || !OverlayUp()))
                return true;
        }
        return false;
    }
    // The requests the screen sent, the keep-alives, the login and the free-draw record of every entry aside.
    std::vector<uint16_t> Sent() const {
        std::vector<uint16_t> ids;
        for (uint16_t id : server->ids())
            if (id != API_JQ_CS_PING && id != API_JQ_CS_LOGIN_V2 && id != API_JQ_CS_INFO_USER_FREE_LOT)
                ids.push_back(id);
        return ids;
    }

    // What the suites may observe of the screen entered last.
    HomeTestView view() const { return HomeTestView(home); }

    CHome* home = nullptr;
    std::unique_ptr<realtime_peer::ChatPeer> chat;
};
