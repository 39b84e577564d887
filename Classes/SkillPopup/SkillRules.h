#pragma once
// The rules of the skill items as plain functions: which cards a skill item can be used on, which pay buttons a
// change or restore offers for a card's grade with their caption frames, and when a price shows red.

#include <vector>

struct tagPlayerInfo;
struct tagTeamInfo;

namespace skillrules {

constexpr int kRestoreFirst = 305060;  // the skill items of inventory list 2
constexpr int kRestoreSecond = 305090;
constexpr int kChangeFirst = 306060;
constexpr int kChangeSecond = 306090;
constexpr int kNoSkill = -1;
constexpr int kUnknownSkill = -2;  // a slot whose skill is not known yet

// Whether the item of that slot and mode may be used on the card: categories 14 and 15, not the pair of skills
// 160 and 170, strengthen level above 5 (first skill) or above 8 (second), and a skill to change or a slot to
// restore.
bool IsSkillItemCard(const tagPlayerInfo& card, bool firstSkill, bool change);

// The pay buttons of one showing: index 0 GP (change of grade 0 and 1) or the restore item, 1 change items and
// 2 diamonds (change of grade 2 and up).
struct tagPayButtons {
    bool shown[3];
    int captionFrame[3];  // 2 for a change, 0 for the restore
};
tagPayButtons PayButtons(bool change, int grade);

// A price label is red when what the club holds is below the price; a restore's when no item is held.
bool PriceRed(int held, int price);
bool RestoreRed(int heldItems);

// Orders squad indexes by the real players' names ("PlayerName_KOR" of "PlayerList", the ids bound as
// parameters): for each name in order, the entries of that player move to the front in turn; entries without a
// row stay behind in their order. A failed query leaves the list as it was.
void SortByName(std::vector<int>& list, const tagTeamInfo& team);

}  // namespace skillrules
