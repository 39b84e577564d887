/*
 * Fills the own club's squad with cards whose values follow from their index, so a test can
 * predict them. FillSquad builds the cards through MakeCard and then recounts, while Card hands
 * out a live reference into the same squad. The counts sit apart in the packet singleton, so a
 * test that edits a player id through Card must call CountRealPlayers itself.
 */
#include "CardSquad.h"

#include <cstdio>

#include "CClubInfoManager.h"
#include "CYvNet.h"

tagPlayerInfo CardSquad::MakeCard(int index, const tagTestCard& c) {
    tagPlayerInfo p = tagPlayerInfo::MakeBlank();
    p.player_seq = SerialOf(index);
    p.player_id = c.playerId;
    p.player_card_class = static_cast<uint8_t>(c.grade);
    // Index 0 alone gets position 0; the others cycle through 1 to 3, so 1 gives 2, 2 gives 3 and
    // 3 gives 1.
    p.player_position = index == 0 ? 0 : 1 + (index % 3);
    for (uint16_t& s : p.base_stat) s = static_cast<uint16_t>(50 + index % 40);
    p.player_re_level = static_cast<uint8_t>(c.level);
    p.player_potenial = static_cast<uint8_t>(c.potential);
    p.player_condition = 2;
    p.player_re_point = c.points;
    p.CardCategory = c.category;
    p.player_cardId = 300000 + index;
    std::snprintf(p.Tran_CN, sizeof(p.Tran_CN), "Card %d", index);
    p.player_first_skill = 1101;
    p.player_first_skill_lv = 1;
    p.player_second_skill = 1102;
    p.player_second_skill_lv = 2;
    p.player_captain_skill = 240;
    p.player_captain_skill_lv = 1;
    const int8_t role = index <= 10 ? 0 : (index <= 17 ? 1 : 2);
    for (int8_t& g : p.preset_group) g = role;
    return p;
}

void CardSquad::CountRealPlayers() {
    CYvNet* n = CYvNet::getInstance();
    n->player_id_count.clear();
    for (const tagPlayerInfo& c : CClubInfoManager::sharedClubInfoManager()->my_team.squad)
        ++n->player_id_count[c.player_id];
}

void CardSquad::FillSquad(int n) {
    tagTeamInfo& team = CClubInfoManager::sharedClubInfoManager()->my_team;
    team.squad.clear();
    for (int i = 0; i < n; ++i) {
        tagTestCard c;
        c.playerId = 6000 + i;
        c.grade = i % 2;
        c.potential = 3;
        team.squad.push_back(MakeCard(i, c));
    }
    CountRealPlayers();
}

// FillSquad clears the squad, so a reference taken before it must not be used after.
tagPlayerInfo& CardSquad::Card(int index) {
    return CClubInfoManager::sharedClubInfoManager()->my_team.squad.at(static_cast<std::size_t>(index));
}
