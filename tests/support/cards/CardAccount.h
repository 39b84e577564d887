#pragma once
// The account the card suites start from, logged in: no mission flags and no strengthen outcome left in the packet
// singleton, input free, the tutorial finished, the strengthen scene entered from the home, and the own club
// "Harbour City" (teamwork 100, no VIP grade, preset 0, 1,000,000 GP, 50 diamonds) with a test squad of 30.

#include <cstdio>

#include "CClubInfoManager.h"
#include "CGameData.h"
#include "CYvNet.h"
#include "CardSquad.h"
#include "ClubAccount.h"
#include "JQSceneState.h"

namespace cardaccount {

inline void Start(CYvNet& net) {
    net.mission_flg = false;
    net.daily_mission_flg = false;
    net.strengthen_success = 0;
    net.latent_changed = 0;
    net.new_skill_id = -1;

    CGameData* data = CGameData::sharedGameData();
    data->touch_lock = 0;
    data->tutorial_finished = 1;
    data->prev_scene = JQSCENE_HOME;
    data->next_scene = JQSCENE_STRENGTHEN;
    data->scene_arg = 0;
    clubaccount::Fill();
    CClubInfoManager* club = CClubInfoManager::sharedClubInfoManager();
    tagTeamInfo& team = club->my_team;
    std::snprintf(team.team_name, sizeof(team.team_name), "%s", "Harbour City");
    team.team_work = 100;
    team.vip_grade = 0;
    team.preset_index = 0;
    club->game_point = 1000000;
    club->Dia = 50;
    CardSquad::FillSquad(30);
}

}  // namespace cardaccount
