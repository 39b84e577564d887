#pragma once
// What the elite cup's suites share on the shared screen stage: the own club as they start it, the login with its
// standing keep-alive, the entry chain's replies, entering the cup screen and what they read back.

#include <gtest/gtest.h>

#include <string>

#include "CClubInfoManager.h"
#include "CEliteWorldcup.h"
#include "CGameData.h"
#include "CYvNet.h"
#include "EliteReplies.h"
#include "JQScene.h"
#include "JQSceneState.h"
#include "PacketsIds.h"
#include "ScreenReads.h"
#include "ScreenStage.h"

class EliteCupStage : public ScreenStage {
public:
    void TearDown() override {
        cup = nullptr;
        ScreenStage::TearDown();
    }

    // Eighteen cards at full team work, no purchase left open nor elite notice, the match data's elite-cup copy
    // empty, input free, and the cup the next scene after home.
    void PrepareCupClub() {
        CClubInfoManager* club = CClubInfoManager::sharedClubInfoManager();
        club->InitMyClubInfo();
        club->my_team.squad.clear();
        for (int i = 0; i < 18; ++i) club->my_team.squad.push_back(club->MakePlayerInfo("100101", 0));
        club->my_team.team_work = 100;
        net->pay_info_list.clear();
        net->elite_notice = 0;
        CGameData* data = CGameData::sharedGameData();
        data->elite_cup_team = tagTeamInfo();
        data->touch_lock = 0;
        data->tutorial_finished = 1;
        data->next_scene = JQSCENE_ELITE_WORLDCUP;
        data->prev_scene = JQSCENE_HOME;
    }
    // Logs in with the keep-alive answered throughout.
    void LoginWithKeepAlive() {
        ConnectAndLogin();
        server->standing(API_JQ_CS_PING, API_JQ_CS_PING + 1, 0);
    }

    // The entry chain: the cup's main record, then the own club's history (status and rank).
    void ScriptMain(const gameserver::EliteMainSpec& m, int32_t status = 0, int32_t rank = -1) {
        server->expect(API_JQ_CS_INFO_ELITE_MAIN)
            .body("")
            .reply(API_JQ_CS_INFO_ELITE_MAIN + 1, 0, gameserver::EliteMain(m));
        server->expect(API_JQ_CS_INFO_MY_HISTORY_ELITE_CUP)
            .body("")
            .reply(API_JQ_CS_INFO_MY_HISTORY_ELITE_CUP + 1, 0, gameserver::MyEliteHistory(status, rank));
    }
    void EnterCup() {
        JQScene* scene = Enter(JQSCENE_ELITE_WORLDCUP);
        ASSERT_NE(scene, nullptr);
        cup = dynamic_cast<CEliteWorldcup*>(scene->childByTag(CEliteWorldcup::kSceneTag));
        ASSERT_NE(cup, nullptr);
        d->seconds(0.3);
    }
    static std::string ToastText() { return ShownToastText(); }
    void ExpectServerDone() { ExpectScriptDone(*server); }

    CEliteWorldcup* cup = nullptr;
};
