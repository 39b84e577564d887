#pragma once
// What the home suites share: a quiet account (no mission flags, gift balls, notices or month item; a level-10 club
// on the first challenge-league stage; the tutorial finished, input free), the login against the scripted game server
// with its standing keep-alive, and entering the home scene. Each suite adds what it looks at.

#include <cstdint>
#include <string>
#include <vector>

#include "CClubInfoManager.h"
#include "CConnectLoadingUI.h"
#include "CGameData.h"
#include "CHome.h"
#include "CPopupNoticeTopUI.h"
#include "CYvNet.h"
#include "JQScene.h"
#include "JQSceneState.h"
#include "LoginWire.h"
#include "PacketsIds.h"
#include "ScreenReads.h"
#include "ScreenStage.h"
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
    }
    void TearDown() override {
        home = nullptr;
        ScreenStage::TearDown();
        CGameData::sharedGameData()->touch_lock = 0;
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
        JQScene* scene = Enter(JQSCENE_HOME);
        if (!scene) return nullptr;
        home = dynamic_cast<CHome*>(scene->childByTag(CHome::kSceneTag));
        d->frames(2);
        // The free-draw record asked for on entry arrives before the test looks.
        for (int i = 0; i < 60 && home && net->m_nState != NET_STATE_IDLE; ++i) d->frames(1);
        return home;
    }
    static std::string ToastText() { return ShownToastText(); }
    static void ClearToast() { ClearShownToast(); }
    static bool OverlayUp() { return LoadingOverlayShown(); }
    // Runs frames until the home screen is idle again (no reply awaited, nothing deferred or checked, the
    // connection idle; and with `overlayGone` the loading overlay down), at most `seconds`.
    bool UntilIdle(double seconds = 3, bool overlayGone = false) {
        for (double t = 0; t < seconds; t += 1.0 / 60) {
            d->frames(1);
            if (home->m_nReplyState == 0 && home->m_vecDeferredStates.empty() &&
                !home->isScheduled(&CHome::CheckState) && net->m_nState == NET_STATE_IDLE &&
                (!overlayGone || !OverlayUp()))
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

    CHome* home = nullptr;
};
