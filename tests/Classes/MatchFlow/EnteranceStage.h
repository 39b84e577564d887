#pragma once
// The match entrance's test stage: the shared screen stage with two filled clubs, five balls, a login on the
// scripted game server, and helpers to open the entrance in a mode, run frames, read the toast and the requests.

#include <gtest/gtest.h>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>
#include "CClubInfoManager.h"
#include "CEnterance.h"
#include "CGameData.h"
#include "CPopupMissionNoticeUI.h"
#include "CPopupNoticeTopUI.h"
#include "CPopupNoticeUI.h"
#include "CTopUI.h"
#include "CYvNet.h"
#include "ClubAccount.h"
#include "EnteranceTestView.h"
#include "GameStrings.h"
#include "JQScene.h"
#include "JQSceneState.h"
#include "JqSound.h"
#include "MatchTeams.h"
#include "ModelTypes.h"
#include "NetPacketIds.h"
#include "NetTypes.h"
#include "OtherClubReplies.h"
#include "PacketsIds.h"
#include "ScreenReads.h"
#include "ScreenStage.h"
#include "stage/Engine.h"
#include "stage/LevelLoader.h"
#include "stage/LevelSprite.h"
#include "stage/Settings.h"
#include "stage/Sound.h"
#include "stage/TextLabel.h"

namespace {

using gameserver::Bytes;

constexpr int kItemPurchase = API_JQ_CS_BUY_POSIT_ITEM;
constexpr int kItemSave = API_JQ_CS_UPDATE_POSIT_ITEM;

// Eleven starters on a 4-3-3 and seven substitutes, every stat `stat`.
inline void FillTeam(tagTeamInfo& team, const char* name, int stat) {
    matchteams::FillTeam(team, {name, stat});
}

// The starters' stats (every stat of a card the same), no two starters of one club, country or shirt number and
// no captain: of the team boosts only the four-man defence's stays, 2 on each of the goalkeeper's stats.
inline void SetStarters(tagTeamInfo& team, const int (&stats)[11], int firstKey) {
    for (int i = 0; i < 11; ++i) {
        tagPlayerInfo& card = team.squad[static_cast<std::size_t>(i)];
        for (uint16_t& s : card.base_stat) s = static_cast<uint16_t>(stats[i]);
        card.Club = firstKey + i;
        card.Country = firstKey + i;
        card.UniformNum = i + 1;
    }
    team.captain_player_seq = 0;
}

// The item purchase reply: diamonds, GP, the two mission flags.
inline std::string PurchaseReply(bool mission, bool daily) {
    return Bytes().s32(100).s32(5000).u8(mission ? 1 : 0).u8(daily ? 1 : 0);
}
// A start reply that spends a ball: balls left, refill time.
inline std::string BallReply(int balls) {
    return Bytes().s32(balls).s64(1200);
}
inline std::string EmptyMissionList() {
    return Bytes().s32(0);
}

// Reply 1551: level 12, emblem 9, the name, eleven starters on a 4-3-3, rank-league emblem (-1 none), VIP grade.
inline std::string OtherClubReply(const std::string& name, int rankEmblem = 2, int vip = 3) {
    otherclubwire::Club c;
    c.name = name;
    c.rankEmblem = static_cast<uint8_t>(rankEmblem);
    c.vip = vip;
    return otherclubwire::Reply(c);
}

class EnteranceStage : public ScreenStage {
public:
    void SetUp() override {
        ScreenStage::SetUp();
        CGameData* data = CGameData::sharedGameData();
        data->touch_lock = 0;
        data->tutorial_finished = 1;
        data->match_start_deadline = 0;
        data->bgm_on = 1;
        data->fx_on = 1;
        clubaccount::Fill();
        CClubInfoManager* club = CClubInfoManager::sharedClubInfoManager();
        club->AddStat.assign(16, 0);
        club->StatEff = {80, 90, 100, 110, 120};
        FillTeam(club->my_team, "Harbour City", 60);
        FillTeam(club->opp_team, "Riverside", 70);
        club->ball_all = 5;
        club->ball_time = 1000;
        club->episode_level = 3;
        net->friend_list.clear();
        net->match_friend_index = 0;
        net->other_seq = 77;
        stage::Sound::shared().setMusicVolume(1.0f);
        server->standing(API_JQ_CS_PING, API_JQ_SC_PING, 0);
        ConnectAndLogin();
    }

    // Enters the entrance in a mode, coming from `from` (a screen that needs no opponent request).
    CEnterance* Open(int mode, int from = JQSCENE_HOME) {
        CClubInfoManager::sharedClubInfoManager()->match_mode = mode;
        CGameData* data = CGameData::sharedGameData();
        data->prev_scene = from;
        JQScene* scene = Enter(JQSCENE_ENTERANCE);
        entrance = scene ? dynamic_cast<CEnterance*>(scene->GetScreenLayer()) : nullptr;
        keepEntrance = stage::Ref<CEnterance>(entrance);  // read after its scene has gone
        return entrance;
    }

    // Runs frames until the predicate holds (by default at most 6 s of engine time).
    template <class F>
    bool RunUntil(F pred, int frames = 360) {
        for (int i = 0; i < frames; ++i) {
            if (pred()) return true;
            d->frames(1);
        }
        return pred();
    }

    static int NextScene() { return CGameData::sharedGameData()->next_scene; }

    // After a switch through the loading scene: runs until the loading scene has handed over to the target and
    // the engine runs it, so that the next scene entered is not replaced under it.
    void Arrive(int sceneId) {
        EXPECT_TRUE(RunUntil(
            [&] {
                return g_pJqScene && g_pJqScene->GetSceneState() == sceneId && !d->isTransition() &&
                       d->runningScene() == g_pJqScene;
            },
            3000))
            << sceneId;
    }

    // The toast's text when one is up, "" otherwise.
    static std::string Toast() { return ShownToastText(); }

    std::vector<uint16_t> Requests() const {
        std::vector<uint16_t> ids;
        for (const gameserver::Frame& f : server->frames())
            if (f.id != API_JQ_CS_LOGIN_V2 && f.id != API_JQ_CS_PING && f.id != API_JQ_CS_INFO_USER_FREE_LOT)
                ids.push_back(f.id);  // the free-draw record is the home screen's own request on entry
        return ids;
    }

    bool Idle() const { return net->m_nState == NET_STATE_IDLE; }

    // What the suites may observe of the entrance entered last.
    EnteranceTestView view() const { return EnteranceTestView(entrance); }

    CEnterance* entrance = nullptr;
    stage::Ref<CEnterance> keepEntrance;
};

}  // namespace
