/*
 * FillTeam overwrites a caller's team from a short description, asking MakeCard for one card per
 * squad place, and calls MakeFormation only once spots and squad are filled.
 */
#pragma once
// The sample clubs of the match-flow suites: eighteen cards, eleven starters on a 4-3-3 and seven substitutes, every
// stat the same, numbered from a first serial.

#include <cstdint>
#include <cstdio>

#include "ModelTypes.h"

namespace matchteams {

struct tagTeamLook {
    const char* name;
    int stat;
    uint32_t firstSerial = 1000;
    int emblem = 7;
    int teamWork = 100;
    int condition = CONDITION_NORMAL;
    bool noRankEmblem = false;  // the rank-league emblem set to none
};

// Starts from a blank card, so fields not set here keep MakeBlank's values. The serial also gives
// the id and the name: 2005 becomes id 7005 and "P2005".
inline tagPlayerInfo MakeCard(uint32_t serial, int position, int stat, int condition) {
    tagPlayerInfo c = tagPlayerInfo::MakeBlank();
    c.player_seq = serial;
    c.player_id = static_cast<int>(5000 + serial);
    c.player_position = position;
    for (uint16_t& s : c.base_stat) s = static_cast<uint16_t>(stat);
    c.player_condition = condition;
    c.CardCategory = 14;
    std::snprintf(c.Tran_CN, sizeof(c.Tran_CN), "P%u", serial);
    return c;
}

inline void FillTeam(tagTeamInfo& team, const tagTeamLook& look) {
    team.ClearPlainPart();
    std::snprintf(team.team_name, sizeof(team.team_name), "%s", look.name);
    team.team_emblem = static_cast<uint8_t>(look.emblem);
    team.team_work = static_cast<uint8_t>(look.teamWork);
    // When the flag is false, the emblem stays as ClearPlainPart left it.
    if (look.noRankEmblem) team.rank_league_emblem = -1;
    // Emptied before the push_back loop, so a team filled twice still ends with eighteen cards.
    team.squad.clear();
    team.boost_list.clear();
    // Same order as squad places 1 to 10: four defenders, three midfielders, three forwards; the
    // goalkeeper at place 0 has no entry.
    constexpr tagPoint kSpots[SPOT_COUNT] = {{4, 17},  {10, 17}, {16, 17}, {22, 17}, {4, 10},
                                             {12, 10}, {20, 10}, {4, 3},   {13, 3},  {22, 3}};
    for (int k = 0; k < SPOT_COUNT; ++k) team.spot[k] = kSpots[k];
    constexpr int kSubs[7] = {POS_GK, POS_DF, POS_DF, POS_MF, POS_MF, POS_FW, POS_FW};
    for (int i = 0; i < 18; ++i) {
        int position = POS_GK;
        if (i >= 1 && i <= 4) position = POS_DF;
        if (i >= 5 && i <= 7) position = POS_MF;
        if (i >= 8 && i <= 10) position = POS_FW;
        // Place 11 takes kSubs[0], a second goalkeeper; place 17 takes kSubs[6], a forward.
        if (i >= 11) position = kSubs[i - 11];
        team.squad.push_back(
            MakeCard(look.firstSerial + static_cast<uint32_t>(i), position, look.stat, look.condition));
    }
    // The first serial belongs to the starting goalkeeper, who is therefore captain.
    team.captain_player_seq = look.firstSerial;
    team.gk_item_seq = team.df_item_seq = team.mf_item_seq = team.fw_item_seq = -1;
    team.MakeFormation();
}

}  // namespace matchteams
