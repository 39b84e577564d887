#pragma once
// What the friends screen's suites share: the shared screen stage with the friend packet state back to its start,
// no mission flags, a level-10 own club, and the game data of a user on the way from home to the friends screen.

#include "CClubInfoManager.h"
#include "CGameData.h"
#include "CYvNet.h"
#include "JQSceneState.h"
#include "PacketsFriend.h"
#include "ScreenStage.h"

class FriendSuiteStage : public ScreenStage {
protected:
    // Called by a suite's SetUp after the screen stage's own and before logging in.
    void ResetFriendState() {
        static_cast<CPacketsFriend::State&>(*net) = CPacketsFriend::State{};
        net->mission_flg = false;
        net->daily_mission_flg = false;
        CClubInfoManager* club = CClubInfoManager::sharedClubInfoManager();
        club->InitMyClubInfo();
        club->Level = 10;
        CGameData* data = CGameData::sharedGameData();
        data->touch_lock = 0;
        data->tutorial_finished = 1;
        data->next_scene = JQSCENE_FRIEND;
        data->prev_scene = JQSCENE_HOME;
    }
};
