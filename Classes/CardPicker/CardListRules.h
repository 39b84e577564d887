#pragma once
// The rules that say which squad cards a card list shows and in which order: the picker's target and material
// lists and its four sort tabs (squad order, strengthen level, power, name). Entries are squad indexes into the
// club's squad; nothing is copied. The skill item list and the change-card list use the same predicates.

#include <vector>

struct tagTeamInfo;

namespace cardpicker {

constexpr int kFirstReserve = 18;             // squad index of the first reserve card
constexpr int kMaterialMinSquad = 19;         // a material list needs a reserve beside the 18 placed cards
constexpr int kAnyPotentialPlayerId = 31380;  // with this real player in the squad every card may train potential
constexpr int kUsableMaterialCategory = 1;    // a potential material of this category suits any target

enum eSortTab { SORT_SQUAD = 0, SORT_LEVEL = 1, SORT_POWER = 2, SORT_NAME = 3, SORT_TAB_COUNT = 4 };

struct tagCardListQuery {
    bool materialMode = false;      // false: the target list
    int category = 0;               // 0 strength (and the chat window), 1 potential
    int targetIndex = -1;           // squad index of the chosen target (material mode)
    bool hideStrengthened = false;  // the filter toggle: leave out cards above strengthen level 0
};

// The squad indexes a picker of that mode lists, unsorted. A material list is empty below 19 cards and without a
// target that names a squad card.
std::vector<int> ListPickerCards(const tagTeamInfo& team, const tagCardListQuery& query);

// Sort predicates of two squad indexes of the own club: true when the first goes first.
bool cmpPlayerStrUpgradeUp(int a, int b);    // higher strengthen level first
bool cmpPlayerStrUpgradeDown(int a, int b);  // lower strengthen level first
bool cmpPlayerPowerUp(int a, int b);         // higher power (stat type 2, current level) first
bool cmpPlayerPowerDown(int a, int b);       // lower power first
// Potential materials: a card of the key's real player, or of the usable category, goes before the others.
bool cmpPlayerPlayerID(int a, int b, int keyPlayerId);

// Sorts a list of squad indexes of the team by a sort tab and direction (true: the tab's default). The name tab
// asks "GameData.sqlite" for the PlayerList names; when that query fails the list is emptied and false returned.
bool SortCardList(std::vector<int>& list, const tagTeamInfo& team, int tab, bool up);
// Usable potential materials first (cmpPlayerPlayerID keyed by the target's real player).
void SortUsableMaterialsFirst(std::vector<int>& list, const tagTeamInfo& team, int keyPlayerId);

// Whether a card is a usable potential material for a target of that real player.
bool IsUsablePotentialMaterial(const tagTeamInfo& team, int index, int targetPlayerId);

}  // namespace cardpicker
