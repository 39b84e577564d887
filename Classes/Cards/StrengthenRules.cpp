/*
 * Computes gauge points, costs, refusals and gauge widths for the strengthen screen and removes
 * used materials from the squad. The functions keep no state: their values come from the
 * arguments, the lookup or the game database, and only EraseMaterials changes what the caller
 * passes in.
 */
#include "StrengthenRules.h"

#include <cstddef>
#include <string>

#include "CClubInfoManager.h"
#include "UIKitHelpers.h"
#include "tagPlayerInfo.h"

namespace strengthen {

namespace {

constexpr const char* kGradeColumns[kGradeCount] = {"Black", "Silver", "Gold", "Red"};
constexpr float kFullGauge = 250;

bool ValidGrade(int grade) {
    return grade >= 0 && grade < kGradeCount;
}

}  // namespace

int LevelUpCardPoints(int level, int grade) {
    if (!ValidGrade(grade)) return 0;
    stage::Dict* row = uikit::FirstRow("GameData.sqlite", "LevelUp_Card", "Level", std::to_string(level));
    if (!row || !row->has(kGradeColumns[grade])) return 0;
    return row->getInt(kGradeColumns[grade]);
}

int GaugePoints(const tagPlayerInfo& target, const tagPlayerInfo* material, const LevelUpLookup& lookup) {
    if (!material) return lookup(target.player_re_level + 1, target.player_card_class);
    const int materialGrade = material->player_card_class;
    int value = lookup(material->player_re_level, materialGrade);
    if (material->player_id == kTripleGaugePlayerId) value *= 3;
    double points = value;
    // Halves once per grade above the target: 100 points from a grade 3 material on a grade 1
    // target give 25. A material of equal or lower grade skips the loop and keeps its full value.
    for (int g = target.player_card_class; g < materialGrade; ++g) points *= 0.5;
    return static_cast<int>(points);
}

int StepCost(const CClubInfoManager& club, int grade, int level) {
    if (!ValidGrade(grade)) return 0;
    return CClubInfoManager::BalanceAt(club.gp_cost[grade], level + 1);
}

int StrengthCost(const CClubInfoManager& club, int grade, int level, int materials) {
    // Without this check no materials would still cost half a step. With a step cost of 1000,
    // three materials cost 2000.
    if (materials < 1) return 0;
    const double factor = 1.0 + 0.5 * static_cast<double>(materials - 1);
    return static_cast<int>(static_cast<double>(StepCost(club, grade, level)) * factor);
}

int PotentialCost(const CClubInfoManager& club, int grade, int level) {
    return StepCost(club, grade, level);
}

int TargetRefusal(const tagPlayerInfo& card, int category) {
    if (category == 1) return card.player_potenial > kMaxTargetPotential ? kTextPotentialMax : 0;
    if (card.player_re_level > kMaxTargetLevel) return kTextLevelLimit;
    // With potential 2, level 5 is still accepted and level 6 is refused.
    if (card.player_re_level >= 3 * card.player_potenial) return kTextPotentialLimit;
    return 0;
}

float GaugeWidth(float value, float need) {
    if (need <= 0) return 0;
    return value / need * kFullGauge;
}

int EraseMaterials(std::vector<tagPlayerInfo>& squad, std::vector<int> materials, int& targetIndex,
                   std::map<int32_t, int32_t>& playerIdCount) {
    int erased = 0;
    for (std::size_t i = 0; i < materials.size(); ++i) {
        const int index = materials[i];
        if (index < 0 || static_cast<std::size_t>(index) >= squad.size()) continue;
        // Materials 2, 5, 1 with target 7: erasing 2 turns 5 into 4 and the target into 6; erasing
        // 4 and then 1 leaves the target at 4. The indexes must be distinct, since a repeat would
        // remove the card that moved into the gap.
        for (std::size_t j = i + 1; j < materials.size(); ++j)
            if (materials[j] > index) --materials[j];
        if (targetIndex > index) --targetIndex;
        const int32_t playerId = squad[static_cast<std::size_t>(index)].player_id;
        auto it = playerIdCount.find(playerId);
        if (it != playerIdCount.end()) {
            if (it->second < 2)
                playerIdCount.erase(it);
            else
                --it->second;
        }
        squad.erase(squad.begin() + index);
        ++erased;
    }
    return erased;
}

}  // namespace strengthen
