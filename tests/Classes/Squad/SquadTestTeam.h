#pragma once
// The hub suites' test squad: cards of distinct real players on a 4-3-3 (serial 1000 + squad index, real player
// 5000 + index), with the takers, captain and presets set; the own club's team.

#include <cstdio>

#include "CClubInfoManager.h"
#include "CGameData.h"
#include "JQSceneState.h"
#include "ModelTypes.h"
#include "tagPlayerInfo.h"
#include "tagTeamInfo.h"

namespace squadpages {

inline tagPlayerInfo MakeCard(uint32_t serial, int playerId, int position) {
    tagPlayerInfo c = tagPlayerInfo::MakeBlank();
    c.player_seq = serial;
    c.player_id = playerId;
    c.player_position = position;
    for (uint16_t& s : c.base_stat) s = 70;
    c.player_condition = CONDITION_NORMAL;
    c.CardCategory = 14;
    c.Country = 1;
    c.UniformNum = static_cast<uint8_t>(serial % 100);
    std::snprintf(c.Tran_CN, sizeof(c.Tran_CN), "P%u", serial);
    std::snprintf(c.League_String, sizeof(c.League_String), "%s", "League");
    std::snprintf(c.Club_String, sizeof(c.Club_String), "%s", "Club");
    return c;
}

// `cards` cards of different real players on a 4-3-3; reserves are reserves in every preset slot.
inline void FillTeam(tagTeamInfo& team, int cards) {
    static constexpr tagPoint kSpots[SPOT_COUNT] = {{4, 17},  {10, 17}, {16, 17}, {22, 17}, {4, 10},
                                                    {12, 10}, {20, 10}, {4, 3},   {13, 3},  {22, 3}};
    team.ClearPlainPart();
    std::snprintf(team.team_name, sizeof(team.team_name), "%s", "Harbour City");
    team.team_emblem = 7;
    team.team_work = 100;
    team.squad.clear();
    for (int k = 0; k < SPOT_COUNT; ++k) team.spot[k] = kSpots[k];
    for (int i = 0; i < cards; ++i) {
        int position = POS_GK;
        if (i >= 1 && i <= 4) position = POS_DF;
        if (i >= 5 && i <= 7) position = POS_MF;
        if (i >= 8 && i <= 10) position = POS_FW;
        if (i >= 11) position = POS_MF;
        tagPlayerInfo c = MakeCard(1000 + static_cast<uint32_t>(i), 5000 + i, position);
        const int8_t group = i <= 10 ? 0 : (i < 18 ? 1 : 2);
        for (int8_t& g : c.preset_group) g = group;
        team.squad.push_back(c);
    }
    team.MakeFormation();
    team.captain_player_seq = 1000;
    team.kicker_index[0] = 7;  // long free kick
    team.kicker_index[1] = 8;  // free kick
    team.kicker_index[2] = 6;  // corner
    team.kicker_index[3] = 9;  // penalty
    team.take_long_free_player_seq = 1007;
    team.take_free_player_seq = 1008;
    team.take_corner_player_seq = 1006;
    team.take_penalty_player_seq = 1009;
    team.preset_count = 1;
    team.vip_grade = 0;
    team.preset_index = 0;
    team.gk_item_seq = team.df_item_seq = team.mf_item_seq = team.fw_item_seq = -1;
}

// The game data of a user on the way from home into the management hub on the tab: input free, the tutorial
// finished.
inline void FromHomeToTheHub(int tab) {
    CGameData* data = CGameData::sharedGameData();
    data->touch_lock = 0;
    data->tutorial_finished = 1;
    data->prev_scene = JQSCENE_HOME;
    data->scene_arg = tab;
}

inline tagTeamInfo& Team() {
    return CClubInfoManager::sharedClubInfoManager()->my_team;
}

}  // namespace squadpages
