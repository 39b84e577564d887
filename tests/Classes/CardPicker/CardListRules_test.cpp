// The picker's listing rules and sort orders as free functions over the own club: which squad indexes each mode
// lists, the four sort tabs in both directions (the name tab through the game database's PlayerList), the
// grouping of usable potential materials.

#include <algorithm>
#include <vector>

#include "CClubInfoManager.h"
#include "CardListRules.h"
#include "CardSquad.h"
#include "LightStage.h"
#include "ZKSQLiteHelper.h"

namespace {

using cardpicker::tagCardListQuery;
using Ints = std::vector<int>;

class CardListRulesTest : public LightStage, public CardSquad {
public:
    tagTeamInfo& Team() { return CClubInfoManager::sharedClubInfoManager()->my_team; }
};

Ints Range(int from, int to) {
    Ints v;
    for (int i = from; i < to; ++i) v.push_back(i);
    return v;
}

TEST_F(CardListRulesTest, ListingRulesByModeAndCategory) {
    // Squad of 24: index 20 shares a real player with 2, index 22 is strengthened, index 23 is a starter of
    // preset 1, index 21 a bench card of preset 2, index 19 a starter of the current preset 0 only.
    FillSquad(24);
    Card(20).player_id = Card(2).player_id;
    Card(22).player_re_level = 3;
    Card(23).preset_group[1] = 0;
    Card(21).preset_group[2] = 1;
    Card(19).preset_group[0] = 0;
    const struct {
        const char* name;
        tagCardListQuery query;
        Ints expected;
    } cases[] = {
        {"strength target: every card", {false, 0, -1, false}, Range(0, 24)},
        {"potential target: duplicates only", {false, 1, -1, false}, {2, 20}},
        {"materials: reserves, not the target, not placed in other presets", {true, 0, 18, false}, {19, 20, 22}},
        {"materials with the toggle: no strengthened card", {true, 0, 18, true}, {19, 20}},
        {"materials for a reserve target", {true, 1, 20, false}, {18, 19, 22}},
        {"materials without a target", {true, 0, -1, false}, {}},
        {"materials with a stale target index", {true, 0, 99, false}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(cardpicker::ListPickerCards(Team(), c.query), c.expected);
    }
}

TEST_F(CardListRulesTest, SmallSquadsAndThePotentialKeyPlayer) {
    FillSquad(18);
    EXPECT_TRUE(cardpicker::ListPickerCards(Team(), {true, 0, 0, false}).empty());
    EXPECT_TRUE(cardpicker::ListPickerCards(Team(), {false, 1, -1, false}).empty());
    Card(7).player_id = cardpicker::kAnyPotentialPlayerId;
    EXPECT_EQ(cardpicker::ListPickerCards(Team(), {false, 1, -1, false}), Range(0, 18));
    FillSquad(19);
    EXPECT_EQ(cardpicker::ListPickerCards(Team(), {true, 0, 0, false}), Ints{18});
}

TEST_F(CardListRulesTest, SortTabsInBothDirections) {
    FillSquad(6);
    const int levels[6] = {3, 9, 0, 9, 5, 1};
    for (int i = 0; i < 6; ++i) Card(i).player_re_level = static_cast<uint8_t>(levels[i]);
    for (int i = 0; i < 6; ++i)
        for (uint16_t& s : Card(i).base_stat) s = static_cast<uint16_t>(40 + 7 * ((i * 5) % 6));
    const Ints all = Range(0, 6);
    // Squad order and its reverse.
    Ints list = all;
    ASSERT_TRUE(cardpicker::SortCardList(list, Team(), cardpicker::SORT_SQUAD, true));
    EXPECT_EQ(list, all);
    ASSERT_TRUE(cardpicker::SortCardList(list, Team(), cardpicker::SORT_SQUAD, false));
    EXPECT_EQ(list, (Ints{5, 4, 3, 2, 1, 0}));
    // Strengthen level: the keys must be ordered (ties have no defined order).
    for (bool up : {true, false}) {
        list = all;
        ASSERT_TRUE(cardpicker::SortCardList(list, Team(), cardpicker::SORT_LEVEL, up));
        for (std::size_t i = 1; i < list.size(); ++i) {
            const int a = Card(list[i - 1]).player_re_level, b = Card(list[i]).player_re_level;
            EXPECT_TRUE(up ? a >= b : a <= b) << i;
        }
    }
    // Power (stat type 2): the predicates agree with the tab.
    for (bool up : {true, false}) {
        list = all;
        ASSERT_TRUE(cardpicker::SortCardList(list, Team(), cardpicker::SORT_POWER, up));
        for (std::size_t i = 1; i < list.size(); ++i) {
            EXPECT_FALSE(up ? cardpicker::cmpPlayerPowerUp(list[i], list[i - 1])
                            : cardpicker::cmpPlayerPowerDown(list[i], list[i - 1]))
                << i;
        }
    }
    EXPECT_TRUE(cardpicker::cmpPlayerStrUpgradeUp(1, 0));
    EXPECT_TRUE(cardpicker::cmpPlayerStrUpgradeDown(2, 0));
}

TEST_F(CardListRulesTest, NameSortKeepsOneRealPlayersCardsTogether) {
    // PlayerList names: 5003 Ciro, 5001 Aldo, 5002 Bram; 5001 twice (indexes 1 and 3); 7777 has no row.
    FillSquad(5);
    const int ids[5] = {5003, 5001, 7777, 5001, 5002};
    for (int i = 0; i < 5; ++i) Card(i).player_id = ids[i];
    Ints list = Range(0, 5);
    ASSERT_TRUE(cardpicker::SortCardList(list, Team(), cardpicker::SORT_NAME, true));
    EXPECT_EQ(list, (Ints{1, 3, 4, 0, 2}));
    list = Range(0, 5);
    ASSERT_TRUE(cardpicker::SortCardList(list, Team(), cardpicker::SORT_NAME, false));
    EXPECT_EQ(list, (Ints{0, 4, 1, 3, 2}));
}

TEST_F(CardListRulesTest, NameSortQueryFailureEmptiesTheList) {
    FillSquad(3);
    ZKSQLiteHelper::excute("ALTER TABLE PlayerList RENAME TO PlayerListGone", {}, "GameData.sqlite");
    Ints list = Range(0, 3);
    EXPECT_FALSE(cardpicker::SortCardList(list, Team(), cardpicker::SORT_NAME, true));
    EXPECT_TRUE(list.empty());
    ZKSQLiteHelper::excute("ALTER TABLE PlayerListGone RENAME TO PlayerList", {}, "GameData.sqlite");
}

TEST_F(CardListRulesTest, UsablePotentialMaterialsComeFirst) {
    FillSquad(24);
    Card(19).player_id = Card(2).player_id;
    Card(22).CardCategory = cardpicker::kUsableMaterialCategory;
    Ints list = Range(18, 24);
    cardpicker::SortUsableMaterialsFirst(list, Team(), Card(2).player_id);
    Ints head(list.begin(), list.begin() + 2);
    std::sort(head.begin(), head.end());
    EXPECT_EQ(head, (Ints{19, 22}));
    EXPECT_TRUE(cardpicker::cmpPlayerPlayerID(19, 18, Card(2).player_id));
    EXPECT_FALSE(cardpicker::cmpPlayerPlayerID(18, 22, Card(2).player_id));
}

}  // namespace
