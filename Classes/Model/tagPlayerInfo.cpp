/*
 * Works out a card's strength in steps: base stat, plus the bonus of its strengthen level, times
 * the percentage of its condition. The bonus and percentage tables come from the club manager. The
 * comparators below order cards for sorting.
 */
#include "tagPlayerInfo.h"

#include <algorithm>

#include "CClubInfoManager.h"

namespace {

constexpr int kMaxStrengthenLevel = 15;

int StatOf(const tagPlayerInfo& card, int stat) {
    return (stat >= 0 && stat < STAT_COUNT) ? card.base_stat[stat] : 0;
}

}  // namespace

tagPlayerInfo tagPlayerInfo::MakeBlank() {
    // The braces zero every field without a default of its own; the lines below set those that
    // must not start at 0.
    tagPlayerInfo card{};
    for (int8_t& group : card.preset_group) group = 2;
    card.player_first_skill = -1;
    card.player_second_skill = -1;
    card.player_captain_skill = -1;
    card.player_first_skill_lv = 1;
    card.player_second_skill_lv = 1;
    card.player_captain_skill_lv = 1;
    return card;
}

int tagPlayerInfo::GetStatStrengthen(int stat) const {
    const CClubInfoManager* m = CClubInfoManager::sharedClubInfoManager();
    return StatOf(*this, stat) + CClubInfoManager::BalanceAt(m->AddStat, player_re_level);
}

int tagPlayerInfo::GetStatStrengthenBefore(int stat, int level) const {
    const CClubInfoManager* m = CClubInfoManager::sharedClubInfoManager();
    // A level outside 0..15 takes the nearest end, so 20 reads the bonus of 15.
    const int clamped = std::clamp(level, 0, kMaxStrengthenLevel);
    return StatOf(*this, stat) + CClubInfoManager::BalanceAt(m->AddStat, clamped);
}

int tagPlayerInfo::GetStat(int stat, int level) const {
    const CClubInfoManager* m = CClubInfoManager::sharedClubInfoManager();
    // Level -1 stands for the card's own level; other values ask what the stat would be at that
    // level.
    const int s = (level == -1) ? GetStatStrengthen(stat) : GetStatStrengthenBefore(stat, level);
    // Multiplied before dividing to keep precision, then cut: 83 at 95 percent gives 78.
    return s * CClubInfoManager::BalanceAt(m->StatEff, player_condition) / 100;
}

int tagPlayerInfo::GetPowerCmp(bool base) const {
    int sum = 0;
    // The base form uses level 0 and leaves the condition out.
    for (int s = 0; s < STAT_COUNT; ++s) sum += base ? GetStatStrengthenBefore(s, 0) : GetStat(s, -1);
    return static_cast<int>(static_cast<float>(sum) * 0.25f);
}

bool cmpKeyPlayerPower(const tagPlayerInfo& a, const tagPlayerInfo& b) {
    // Strongest first. The strict comparison keeps equal cards equivalent, as std::sort requires.
    return a.GetPowerCmp(false) > b.GetPowerCmp(false);
}

bool testcmp(const tagPlayerInfo& a, const tagPlayerInfo& b) {
    return cmpKeyPlayerPower(a, b);
}

bool cmpKeyPlayerFlag(const tagPlayerInfo& a, const tagPlayerInfo& b) {
    return a.player_key < b.player_key;
}

bool cmpKeyPlayerPos(const tagPlayerInfo& a, const tagPlayerInfo& b) {
    return a.player_position < b.player_position;
}

bool Seqcmp(const tagPlayerInfo& a, const tagPlayerInfo& b) {
    return a.player_seq > b.player_seq;
}
