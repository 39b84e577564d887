// The strengthen rules without the screen: gauge points by grade relation and the triple-gauge player, the GP
// cost by material count and its bounded reads, the target refusals, the material erase with its index shifts
// and real-player counts, and the ticker text.

#include <map>
#include <vector>

#include "CClubInfoManager.h"
#include "CardDisplayText.h"
#include "LightStage.h"
#include "StrengthenRules.h"

namespace {

// A LevelUp_Card stand-in: value = 1000 x (grade + 1) + level.
int Lookup(int level, int grade) {
    // Grades outside 0..3 give 0, which is what the case with a grade 7 material relies on.
    // Example: level 5 of grade 1 is 1000 x 2 + 5 = 2005.
    return grade < 0 || grade > 3 ? 0 : 1000 * (grade + 1) + level;
}

// Starts from a blank record, so potential and serial have to be set by the tests that depend on
// them.
tagPlayerInfo Card(int grade, int level, int playerId = 6000) {
    tagPlayerInfo c = tagPlayerInfo::MakeBlank();
    c.player_card_class = static_cast<uint8_t>(grade);
    c.player_re_level = static_cast<uint8_t>(level);
    c.player_id = playerId;
    return c;
}

TEST(StrengthenRules, GaugePointsByGradeRelation) {
    const struct {
        const char* name;
        int targetGrade, targetLevel, materialGrade, materialLevel, playerId;
        bool withMaterial;
        // Worked from Lookup: the need of a grade 1, level 4 target is read at level 5, 2005. A
        // level 0 material one grade above is 2000 / 2 = 1000, three above 4000 / 8 = 500. For
        // player 31370 two grades above, 3 x 3001 / 4 = 2250.75 drops to 2250, and at equal grade
        // 3 x 3005 = 9015.
        int expected;
    } cases[] = {
        {"need of the next level", 1, 4, 0, 0, 6000, false, 2005},
        {"equal grade: full value", 1, 4, 1, 3, 6000, true, 2003},
        {"lower grade: full value", 3, 4, 0, 2, 6000, true, 1002},
        {"one grade above: half", 0, 4, 1, 0, 6000, true, 1000},
        {"three grades above: an eighth", 0, 4, 3, 0, 6000, true, 500},
        {"31370 two grades above: 3 x value / 4", 0, 0, 2, 1, 31370, true, 2250},
        {"31370 equal grade: tripled", 2, 0, 2, 5, 31370, true, 9015},
        {"truncated", 0, 0, 1, 1, 6000, true, 1000},
        {"grade outside the table", 0, 0, 7, 1, 6000, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const tagPlayerInfo target = Card(c.targetGrade, c.targetLevel);
        const tagPlayerInfo material = Card(c.materialGrade, c.materialLevel, c.playerId);
        // A null material asks for the target's own need instead of a material's worth.
        EXPECT_EQ(strengthen::GaugePoints(target, c.withMaterial ? &material : nullptr, Lookup), c.expected);
    }
}

// The full width is 250, so 50 of 200 points give 62.5. A need of 0 has to give 0 rather than a
// division by zero.
TEST(StrengthenRules, GaugeWidthIsCappedByTheNeedAndSafeWithoutOne) {
    EXPECT_FLOAT_EQ(strengthen::GaugeWidth(50, 200), 62.5f);
    EXPECT_FLOAT_EQ(strengthen::GaugeWidth(200, 200), 250);
    EXPECT_FLOAT_EQ(strengthen::GaugeWidth(10, 0), 0);
}

TEST(StrengthenRules, TargetRefusals) {
    const struct {
        // In category 0 potential limits the level: with potential 2, level 5 passes and level 6
        // is refused, while level 15 has its own code even at potential 5. In category 1 level 15
        // is no obstacle, but potential 5 is refused.
        int category, level, potential, expected;
    } cases[] = {
        {0, 15, 5, 1190021}, {0, 6, 2, 1190020}, {0, 5, 2, 0}, {0, 0, 0, 1190020}, {1, 15, 4, 0}, {1, 3, 5, 1190026},
    };
    for (const auto& c : cases) {
        tagPlayerInfo card = Card(1, c.level);
        card.player_potenial = static_cast<uint8_t>(c.potential);
        EXPECT_EQ(strengthen::TargetRefusal(card, c.category), c.expected) << c.category << " " << c.level;
    }
}

TEST(StrengthenRules, EraseLowersLaterIndexesAndTheTarget) {
    const struct {
        const char* name;
        int squad;
        // Indexes refer to the squad before any erase, in the order chosen. Once 20 is gone the
        // former 25 sits at 24, so later indexes must drop by one; in the order 25, 20 nothing
        // shifts.
        std::vector<int> materials;
        int target;
        std::vector<uint32_t> left;  // serials left
        int targetAfter;
    } cases[] = {
        {"20 then 25: the second erase removes 24", 30, {20, 25}, 2, {}, 2},
        {"25 then 20", 30, {25, 20}, 2, {}, 2},
        {"below the target: the target index follows its card", 30, {18, 19}, 22, {}, 20},
        {"a stale index is skipped", 20, {19, 40}, 0, {}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<tagPlayerInfo> squad;
        for (int i = 0; i < c.squad; ++i) {
            tagPlayerInfo p = Card(0, 0, 6000 + i);
            p.player_seq = 70000 + static_cast<uint32_t>(i);
            squad.push_back(p);
        }
        // Taken before the erase, because the index may move: a target at 22 ends at 20 once 18
        // and 19 are gone, and only the serial proves it is still the same card.
        const uint32_t targetSerial = squad[static_cast<std::size_t>(c.target)].player_seq;
        std::vector<uint32_t> erasedSerials;
        // Index 40 in a squad of 20 names no card, so it is left out of the expected count.
        for (int m : c.materials)
            if (m < c.squad) erasedSerials.push_back(squad[static_cast<std::size_t>(m)].player_seq);
        // Left empty, so the erase also runs for players without a count entry; the counts
        // themselves are checked in the next test.
        std::map<int32_t, int32_t> counts;
        int target = c.target;
        const int erased = strengthen::EraseMaterials(squad, c.materials, target, counts);
        EXPECT_EQ(erased, static_cast<int>(erasedSerials.size()));
        EXPECT_EQ(squad.size(), static_cast<std::size_t>(c.squad) - erasedSerials.size());
        for (const tagPlayerInfo& p : squad)
            for (uint32_t s : erasedSerials) EXPECT_NE(p.player_seq, s);
        EXPECT_EQ(target, c.targetAfter);
        EXPECT_EQ(squad[static_cast<std::size_t>(target)].player_seq, targetSerial);
    }
}

TEST(StrengthenRules, EraseLowersTheRealPlayerCounts) {
    std::vector<tagPlayerInfo> squad;
    // Cards 0 to 2 share player 500 and card 3 is player 600. Erasing 1 and 3 lowers 500 from 3 to
    // 2 and takes 600 to zero, where its entry must vanish rather than stay as 0.
    for (int i = 0; i < 4; ++i) squad.push_back(Card(0, 0, i < 3 ? 500 : 600));
    std::map<int32_t, int32_t> counts = {{500, 3}, {600, 1}};
    int target = 0;
    strengthen::EraseMaterials(squad, {1, 3}, target, counts);
    EXPECT_EQ(counts, (std::map<int32_t, int32_t>{{500, 2}}));
}

TEST(StrengthenRules, DisplayTextFieldsAndTheNameGuard) {
    EXPECT_EQ(carddisplay::MakeDisplayText(1, "Harbour City", {300005, 4, 6, 2, 1101, 1, 1102, 2, 240, 1, 2}),
              "1/Harbour City/300005/4/6/2/1101/1/1102/2/240/1/2");
    // The slash separates the fields, so one inside a name becomes a space; otherwise every later
    // field would shift.
    EXPECT_EQ(carddisplay::MakeDisplayText(2, "A/B", {7}), "2/A B/7");
    const std::string longName(200, 'x');
    // An overlong text is cut to one byte less than the field.
    EXPECT_EQ(carddisplay::MakeDisplayText(1, longName, {1}).size(), carddisplay::kFieldBytes - 1);
}

// These tests read the sample tables, so they run on a stage, unlike the tests above, which pass
// in their own values.
class StrengthenTables : public LightStage {};

TEST_F(StrengthenTables, CostFactorsAndBoundedReads) {
    const CClubInfoManager& club = *CClubInfoManager::sharedClubInfoManager();
    // Sample Strengthen rows: GPClassB of level 5 (entry 5) is 12000.
    const struct {
        // The price is the base x (materials + 1) / 2: one material costs 12000, two 18000, six
        // 42000. No materials cost 0, not half the base.
        int materials, expected;
    } factors[] = {{1, 12000}, {2, 18000}, {3, 24000}, {4, 30000}, {5, 36000}, {6, 42000}, {0, 0}};
    for (const auto& f : factors)
        EXPECT_EQ(strengthen::StrengthCost(club, 1, 4, f.materials), f.expected) << f.materials;
    // Grades 2 and 3 cost the same at level 4.
    EXPECT_EQ(strengthen::PotentialCost(club, 2, 4), 24000);
    EXPECT_EQ(strengthen::PotentialCost(club, 3, 4), 24000);
    // A level-15 target reads entry 16 of a 16-entry list; a grade from outside 0..3 names no list.
    EXPECT_EQ(strengthen::PotentialCost(club, 0, 15), 0);
    // Two materials are passed so that the 0 comes from the grade and not from an empty selection.
    EXPECT_EQ(strengthen::StrengthCost(club, 9, 3, 2), 0);
    EXPECT_EQ(strengthen::StrengthCost(club, -1, 3, 2), 0);
}

TEST_F(StrengthenTables, LevelUpCardRows) {
    // The level picks the row and the grade the column; 15 and 3 are the last that hold a value,
    // and one step past either gives 0.
    EXPECT_EQ(strengthen::LevelUpCardPoints(0, 1), 200);
    EXPECT_EQ(strengthen::LevelUpCardPoints(15, 3), 11600);
    EXPECT_EQ(strengthen::LevelUpCardPoints(16, 0), 0);  // no row
    EXPECT_EQ(strengthen::LevelUpCardPoints(3, 4), 0);   // no column
}

}  // namespace
