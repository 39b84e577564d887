#pragma once
// The club a logged-in player holds once the login road has run: every value the top bar shows (level and its
// gauge, club name, emblem and grade, diamonds, GP, balls and their refill, teamwork) set, and nothing an earlier
// case left in the user block, the own team or the inventory (the login's item list empties every tab; this account
// holds no items). A stage calls it before it fills in its team and the values its
// screen looks at.

#include <cstdio>
#include <vector>

#include "CClubInfoManager.h"

namespace clubaccount {

inline void Fill() {
    CClubInfoManager* club = CClubInfoManager::sharedClubInfoManager();
    club->InitMyClubInfo();  // the user block and the own team as a fresh account has them
    for (std::vector<tagInvenItem>& tab : club->inventory) tab.clear();
    club->user_seq = 1001;
    club->Level = 10;
    club->Exp = 0;
    club->Dia = 50;
    club->game_point = 1000000;
    club->ball_space = 0;
    club->ball_all = 20;
    club->ball_time = 0;
    club->player_capacity = 99;  // the squad limit of VIP 0
    tagTeamInfo& team = club->my_team;
    std::snprintf(team.team_name, sizeof(team.team_name), "%s", "Harbour City");
    team.team_emblem = 0;
    team.team_work = 100;
}

}  // namespace clubaccount
