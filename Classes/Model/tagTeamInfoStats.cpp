// Stat and power rules of a club: 32-bit integer arithmetic, every division truncating where it stands.
#include "tagTeamInfo.h"

#include "CClubInfoManager.h"

namespace {

// Who a captain effect reaches.
enum class CaptainReach { EntryLine, SameCountry, Everyone };

struct CaptainEffect {
    int16_t code;
    CaptainReach reach;
    int line;  // entry position for EntryLine
};

// Each code is compared with the captain's player_captain_skill, and a code missing here gives no
// bonus. The third value matters only for EntryLine; the other reaches ignore it and carry 0.
constexpr CaptainEffect kCaptainEffects[] = {
    {240, CaptainReach::EntryLine, POS_DF}, {250, CaptainReach::EntryLine, POS_MF},
    {260, CaptainReach::EntryLine, POS_FW}, {270, CaptainReach::EntryLine, POS_GK},
    {280, CaptainReach::SameCountry, 0},    {290, CaptainReach::Everyone, 0},
};

constexpr int kOutOfPositionPercent = 75;

}  // namespace

// The signed captain bonus when the captain's effect reaches the starter at index, else 0.
int tagTeamInfo::CaptainBonusFor(int index) const {
    const tagPlayerInfo* cap = GetCaptain();
    if (!cap || captain_bonus == 0 || index < 0 || index > SQUAD_LAST_STARTER || !HasCard(index)) return 0;
    for (const CaptainEffect& e : kCaptainEffects) {
        if (e.code != cap->player_captain_skill) continue;
        switch (e.reach) {
            case CaptainReach::EntryLine:
                return GetPlayerEntryPos(index) == e.line ? captain_bonus : 0;
            case CaptainReach::SameCountry:
                return squad[index].Country == cap->Country ? captain_bonus : 0;
            case CaptainReach::Everyone:
                return captain_bonus;
        }
    }
    return 0;
}

// The order of steps decides the result, since each division drops its fraction. Card stat 80 out
// of position, bonus 5, equip 3, captain 2, factor 110: STAT_TYPE_TEAM gives 80+5+3+2 = 90 with no
// position cut; STAT_TYPE_POSITION gives 60+5+3+2 = 70; STAT_TYPE_TEAMWORK gives (60+5+2)*110/100
// = 73, then +3 = 76.
int tagTeamInfo::GetPlayerStat(int index, int stat, int type, int level) const {
    if (!HasCard(index)) return 0;
    const tagPlayerInfo& c = squad[index];
    if (type == STAT_TYPE_BASE) return (stat >= 0 && stat < STAT_COUNT) ? c.base_stat[stat] : 0;

    int b = c.GetStat(stat, level);
    if (type < STAT_TYPE_TEAM || type > STAT_TYPE_TEAMWORK) return b;

    const int f = GetTeamworkFactor();
    // Substitutes leave here, before bonus and equip_effect are read, so only the teamwork factor
    // can change their stat.
    if (index > SQUAD_LAST_STARTER) return type == STAT_TYPE_TEAMWORK ? b * f / 100 : b;

    const int bonusValue = bonus[index];
    const int equip = equip_effect[index];
    if (type == STAT_TYPE_TEAM) {
        b = b + bonusValue + equip;
    } else {
        if (GetPlayerEntryPos(index) != c.player_position) b = b * kOutOfPositionPercent / 100;
        b = b + bonusValue;
        if (type == STAT_TYPE_POSITION) b = b + equip;
    }
    // Added after the position cut, so a captain bonus is never reduced to 75 percent, though the
    // teamwork factor still scales it.
    b += CaptainBonusFor(index);
    if (type == STAT_TYPE_TEAMWORK) b = b * f / 100 + equip;
    return b;
}

int tagTeamInfo::GetPlayerPower(int index, int type, int level) const {
    int sum = 0;
    for (int s = 0; s < STAT_COUNT; ++s) sum += GetPlayerStat(index, s, type, level);
    return sum / 4;
}

// Sums STAT_TYPE_POSITION powers because the factor is applied once here, to the truncated
// average: average 85 with factor 110 gives 93. An empty slot adds 0 but still counts in the
// divisor.
int tagTeamInfo::GetPower999() const {
    int p = 0;
    for (int i = 0; i < SQUAD_STARTERS; ++i) p += GetPlayerPower(i, STAT_TYPE_POSITION, -1);
    return GetTeamworkFactor() * (p / SQUAD_STARTERS) / 100;
}

// The goalkeeper's power comes straight from its fixed slot; other positions are averaged over the
// matching starters, without the teamwork factor. The zero count is tested so that a line nobody
// plays in gives 0 and not a division by zero.
int tagTeamInfo::GetPower999ByPos(int position) const {
    if (position == POS_GK) return GetPlayerPower(SQUAD_GOALKEEPER, STAT_TYPE_POSITION, -1);
    int sum = 0;
    int count = 0;
    for (int i = 1; i <= SQUAD_LAST_STARTER; ++i) {
        if (GetPlayerEntryPos(i) != position) continue;
        sum += GetPlayerPower(i, STAT_TYPE_POSITION, -1);
        ++count;
    }
    return count == 0 ? 0 : sum / count;
}

// A total over the starters, not an average; the loop ends at the first empty slot, so cards
// behind a gap add nothing. With stat 80 in position, bonus 5, equip 3, captain 2 and factor 110,
// a card gives 90*110/100+3 = 102, where GetPlayerStat with STAT_TYPE_TEAMWORK gives 98.
int tagTeamInfo::GetBest11PlayerState(int stat) const {
    const int f = GetTeamworkFactor();
    int total = 0;
    for (int i = 0; i < SQUAD_STARTERS && HasCard(i); ++i) {
        const tagPlayerInfo& c = squad[i];
        int b = c.GetStat(stat, -1);
        if (GetPlayerEntryPos(i) != c.player_position) b = b * kOutOfPositionPercent / 100;
        b = b + bonus[i] + equip_effect[i];
        b += CaptainBonusFor(i);
        // The position item counts again after the teamwork factor.
        b = f * b / 100 + equip_effect[i];
        total += b;
    }
    return total;
}

int tagTeamInfo::GetBest11PlayerSkillCount() const {
    int count = 0;
    for (int i = 0; i < SQUAD_STARTERS && HasCard(i); ++i) {
        count += squad[i].player_first_skill != -1 ? 1 : 0;
        count += squad[i].player_second_skill != -1 ? 1 : 0;
    }
    return count;
}

// CaptainBonusFor reads the stored captain_bonus, so a changed lineup, captain or skill level
// takes effect there only once this has run again. Both fields are cleared first, so a captain who
// is not found among the starters leaves -1 and 0.
void tagTeamInfo::CheckCaptain() {
    captain = -1;
    captain_bonus = 0;
    if (captain_player_seq == 0) return;
    for (int i = 0; i < SQUAD_STARTERS && HasCard(i); ++i) {
        if (squad[i].player_seq != captain_player_seq) continue;
        captain = static_cast<int8_t>(i);
        const CClubInfoManager* m = CClubInfoManager::sharedClubInfoManager();
        const int level = squad[i].player_captain_skill_lv;
        // Levels count from 1, so level 1 reads entry 0. The value must fit in int8_t.
        captain_bonus = static_cast<int8_t>(CClubInfoManager::BalanceAt(m->CaptainSkill_LvEff_Stat, level - 1));
        return;
    }
}
