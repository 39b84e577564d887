#pragma once
// What the friends screen's suites share: the shared screen stage with the friend packet state back to its start,
// no mission flags, a level-10 own club, and the game data of a user on the way from home to the friends screen.

#include <cstdio>
#include <string>

#include "CClubInfoManager.h"
#include "CGameData.h"
#include "CYvNet.h"
#include "JQSceneState.h"
#include "PacketsFriend.h"
#include "ScreenReads.h"
#include "ScreenStage.h"

class FriendSuiteStage : public ScreenStage {
protected:
    // The 1539 reply that adds the club as a friend.
    static gameserver::Bytes InviteReply(int seq, const std::string& name, bool missionFlag = false) {
        return gameserver::Bytes()
            .s32(seq)
            .text(name, 64)
            .s16(4)
            .s8(0)
            .s8(3)
            .s32(0)
            .s32(0)
            .s32(0)
            .s8(1)
            .s32(100)
            .u8(missionFlag ? 1 : 0)
            .s8(-1)
            .s32(0);
    }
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
    // The own club named "Home Rovers", the friends screen to open on the tab, and the login.
    void LogInAsHomeRovers(int tab) {
        CClubInfoManager* club = CClubInfoManager::sharedClubInfoManager();
        std::snprintf(club->my_team.team_name, sizeof(club->my_team.team_name), "%s", "Home Rovers");
        CGameData::sharedGameData()->scene_arg = tab;
        ConnectAndLogin();
    }

    static std::string ToastText() { return ShownToastText(); }
    static void ClearToast() { ClearShownToast(); }
    static bool OverlayUp() { return LoadingOverlayShown(); }
    void ExpectServerDone() { ExpectScriptDone(*server); }
};
