#pragma once
// The rules of the pack screen as plain functions over numbers: which reveal a drawn card gets, which pictures a
// pack kind shows, the frames of the position buttons and the position a frame stands for, which condition
// animation a card's condition plays, and how a use of condition items comes off the inventory records.

#include <string>
#include <utility>
#include <vector>

struct tagInvenItem;

namespace cardopen {

constexpr int kConditionItem = 302000;
constexpr int kModeCondition = 100;  // card pack kinds of the two item sub-scenes
constexpr int kModePosition = 101;

// Reveal tier 1 to 3 of a drawn card by its grade and base power.
int RevealTier(int grade, int basePower);

struct tagRevealTierRow {
    int grade;
    int powerAbove;  // the row applies above this power (-1: any)
    int tier;
};
// Rows in the order RevealTier tries them, for the table test: the first row of the card's grade whose
// threshold the power passes.
extern const tagRevealTierRow kRevealTierRows[];
extern const int kRevealTierRowCount;

// First and second picture of a card pack kind; both empty for a kind without pictures.
std::pair<std::string, std::string> CardOpenFileNames(int kind);

// Normal frame of the text of position button i (0 to 2) for a card of position p (0 goalkeeper to 3 forward):
// the three other positions from forward down to goalkeeper, two frames per position.
int PositionTextFrame(int button, int cardPosition);
// The position the selected (odd) frame of a position text stands for.
int PositionOfFrame(int frame);

// The condition animation (1 to 4) a card of that condition plays after a use; 0 for a condition outside 0 to 3,
// which plays none.
int ConditionAnimation(int condition);

// Takes `need` items of the condition item off the records of `list`, from the record at `from` on (the first
// record when `from` is -1); no record goes below 0. Returns how many were taken.
int TakeConditionItems(std::vector<tagInvenItem>& list, int from, int need);

}  // namespace cardopen
