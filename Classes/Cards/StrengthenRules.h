#pragma once
// The strengthen screen's rules that need no screen: the gauge points a target needs and a material gives, the
// GP cost of a strength or potential step, which card a target slot accepts (and the toast of a refusal), and the
// removal of the used materials from the squad with the index shifts that keep every remembered index on its
// card. Grades outside 0..3 (a server value) name no table column and read as 0.

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

struct tagPlayerInfo;
class CClubInfoManager;

namespace strengthen {

constexpr int kTripleGaugePlayerId = 31370;  // a material of this real player gives three times its points
constexpr int kMaxTargetLevel = 14;          // a strength target above this level is refused
constexpr int kMaxTargetPotential = 4;       // a potential target above this is refused
constexpr int kGradeCount = 4;
constexpr int kTextLevelLimit = 1190021;
constexpr int kTextPotentialLimit = 1190020;
constexpr int kTextPotentialMax = 1190026;

// The LevelUp_Card value at (level, grade); 0 for a grade outside 0..3 or a missing row.
using LevelUpLookup = std::function<int(int level, int grade)>;
// The game database's LevelUp_Card table ("Level" as text, the first row in rowid order).
int LevelUpCardPoints(int level, int grade);

// Without a material: the points the target needs for its next level. With one: the points the material gives:
// its own level's value in its grade, tripled for the triple-gauge player, halved once per grade it stands above
// the target, truncated.
int GaugePoints(const tagPlayerInfo& target, const tagPlayerInfo* material, const LevelUpLookup& lookup);

// Entry (level + 1) of the grade's GP cost list; 0 past its end or for a grade outside 0..3.
int StepCost(const CClubInfoManager& club, int grade, int level);
// Strength: the step cost x (1 + 0.5 x (materials - 1)), truncated; potential: the step cost.
int StrengthCost(const CClubInfoManager& club, int grade, int level, int materials);
int PotentialCost(const CClubInfoManager& club, int grade, int level);

// The toast of a refused target, 0 when the card is accepted (category 0 strength, 1 potential).
int TargetRefusal(const tagPlayerInfo& card, int category);

// The light gauge's width for a value of a need (250 points full, 0 without a need).
float GaugeWidth(float value, float need);

// Removes the used materials (squad indexes in the order chosen) from the squad one after another. Before each
// erase every later entry and the target index that stand above the erased index are lowered by one, so each
// erase removes the card that was chosen and the target index keeps naming the target. The real-player count
// of each erased card goes down (its entry goes when fewer than 2 were counted). Indexes that name no card are
// skipped. Returns the number of cards erased.
int EraseMaterials(std::vector<tagPlayerInfo>& squad, std::vector<int> materials, int& targetIndex,
                   std::map<int32_t, int32_t>& playerIdCount);

}  // namespace strengthen
