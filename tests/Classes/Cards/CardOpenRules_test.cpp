// The pack screen's rules as tables: the reveal tier, the pack pictures, the position buttons' frames, the
// condition animations and how a use comes off the condition item records.

#include <gtest/gtest.h>

#include "CardOpenRules.h"
#include "tagInvenItem.h"

namespace {

TEST(CardOpenRules, RevealTierTable) {
    struct Case {
        int grade, power, tier;
    };
    const Case cases[] = {
        {0, 54, 1}, {0, 55, 2}, {1, 69, 1}, {1, 70, 2}, {2, 84, 1}, {2, 85, 2},
        {2, 89, 2}, {2, 90, 3}, {3, 10, 3}, {3, 99, 3}, {4, 99, 1}, {5, 40, 1},
    };
    for (const Case& c : cases) EXPECT_EQ(cardopen::RevealTier(c.grade, c.power), c.tier) << c.grade << "/" << c.power;
    // The rows walked in order give the same tiers at their thresholds.
    for (int i = 0; i < cardopen::kRevealTierRowCount; ++i) {
        const cardopen::tagRevealTierRow& row = cardopen::kRevealTierRows[i];
        EXPECT_EQ(cardopen::RevealTier(row.grade, row.powerAbove + 1), row.tier) << i;
    }
}

TEST(CardOpenRules, PackPicturesTable) {
    struct Case {
        int kind;
        const char* first;
        const char* second;
    };
    const Case cases[] = {
        {0, "goldcard_01_green.png", "goldcard_02_green.png"},
        {3, "goldcard_01_red.png", "goldcard_02_red.png"},
        {21, "sh_clubcard_club21_01.png", "sh_clubcard_club21_02.png"},
        {29, "sh_clubcard_club29_01.png", "sh_clubcard_club29_02.png"},
        {31, "sh_nationcard__brazil_01.png", "sh_nationcard__brazil_02.png"},
        {40, "goldcard_01_all.png", "goldcard_02.png"},
        {81, "goldcard_01_venus01.png", "goldcard_02_venus01.png"},
        {42, "", ""},
        {100, "", ""},
    };
    for (const Case& c : cases) {
        const auto names = cardopen::CardOpenFileNames(c.kind);
        EXPECT_EQ(names.first, c.first) << c.kind;
        EXPECT_EQ(names.second, c.second) << c.kind;
    }
}

TEST(CardOpenRules, PositionFramesTable) {
    // A goalkeeper is offered forward, midfielder, defender; a forward midfielder, defender, goalkeeper.
    const int goalkeeper[3] = {6, 4, 2};
    const int forward[3] = {4, 2, 0};
    const int defender[3] = {6, 4, 0};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(cardopen::PositionTextFrame(i, 0), goalkeeper[i]) << i;
        EXPECT_EQ(cardopen::PositionTextFrame(i, 3), forward[i]) << i;
        EXPECT_EQ(cardopen::PositionTextFrame(i, 1), defender[i]) << i;
    }
    const std::pair<int, int> chosen[] = {{1, 0}, {3, 1}, {5, 2}, {7, 3}};
    for (const auto& [frame, position] : chosen) EXPECT_EQ(cardopen::PositionOfFrame(frame), position) << frame;
}

TEST(CardOpenRules, ConditionAnimationsAndItemRecords) {
    const std::pair<int, int> animations[] = {{0, 1}, {3, 4}, {4, 0}, {-1, 0}, {7, 0}};
    for (const auto& [condition, n] : animations) EXPECT_EQ(cardopen::ConditionAnimation(condition), n) << condition;

    // A use takes the need from the selected record on, none below 0.
    std::vector<tagInvenItem> list = {{1, 302000, 4}, {2, 302000, 1}, {3, 401002, 9}, {4, 302000, 5}};
    EXPECT_EQ(cardopen::TakeConditionItems(list, 1, 3), 3);
    EXPECT_EQ(list[0].item_count, 4);
    EXPECT_EQ(list[1].item_count, 0);
    EXPECT_EQ(list[2].item_count, 9);
    EXPECT_EQ(list[3].item_count, 3);
    EXPECT_EQ(cardopen::TakeConditionItems(list, 3, 10), 3);
    EXPECT_EQ(list[3].item_count, 0);
}

}  // namespace
