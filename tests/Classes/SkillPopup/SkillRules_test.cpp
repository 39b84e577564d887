// Which cards a skill item may be used on and which pay buttons a showing offers.

#include <gtest/gtest.h>

#include "SkillRules.h"
#include "tagPlayerInfo.h"

namespace {

TEST(SkillRules, EligibilityTable) {
    struct Case {
        int category, level, first, second;
        bool firstSkill, change, listed;
    };
    // Rows pair up around each limit: a first skill item takes level 6 but not 5, a second skill
    // item takes 9 but not 8. A change needs a skill in the chosen slot and a restore needs -1
    // there, so -2 still counts as a skill to change. The value 170 blocks a change only in the
    // slot the item targets.
    const Case cases[] = {
        {14, 6, 1101, 1102, true, true, true},  {14, 5, 1101, 1102, true, true, false},
        {15, 9, 1101, 1102, false, true, true}, {14, 8, 1101, 1102, false, true, false},
        {14, 12, 170, 160, true, true, false},  {14, 12, 160, 170, false, true, false},
        {1, 15, 1101, 1102, true, true, false}, {14, 6, -1, 1102, true, true, false},
        {14, 6, -1, 1102, true, false, true},   {14, 9, 1101, 1102, false, false, false},
        {15, 9, 1101, -1, false, false, true},  {14, 6, -2, 1102, true, true, true},
    };
    for (const Case& c : cases) {
        // Starting from a blank card leaves the four fields set below as the only differences
        // between rows.
        tagPlayerInfo card = tagPlayerInfo::MakeBlank();
        card.CardCategory = c.category;
        card.player_re_level = static_cast<uint8_t>(c.level);
        card.player_first_skill = static_cast<int16_t>(c.first);
        card.player_second_skill = static_cast<int16_t>(c.second);
        EXPECT_EQ(skillrules::IsSkillItemCard(card, c.firstSkill, c.change), c.listed)
            << c.category << "/" << c.level << "/" << c.first << "/" << c.second << "/" << c.firstSkill << c.change;
    }
}

TEST(SkillRules, PayButtonsByGradeAndMode) {
    struct Case {
        bool change;
        int grade;
        bool shown[3];
        int frame[3];
    };
    // A change offers button 0 for grades 0 and 1, and buttons 1 and 2 for grades 2 and 4; a
    // restore offers button 0 alone.
    const Case cases[] = {
        {true, 0, {true, false, false}, {2, 0, 0}},  {true, 1, {true, false, false}, {2, 0, 0}},
        {true, 2, {false, true, true}, {0, 2, 2}},   {true, 4, {false, true, true}, {0, 2, 2}},
        {false, 3, {true, false, false}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        const skillrules::tagPayButtons b = skillrules::PayButtons(c.change, c.grade);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(b.shown[i], c.shown[i]) << c.change << "/" << c.grade << "/" << i;
            // Frames of hidden buttons are not compared, so their zeros in the table are fillers.
            if (c.shown[i]) {
                EXPECT_EQ(b.captionFrame[i], c.frame[i]) << c.change << "/" << c.grade << "/" << i;
            }
        }
    }
    // Equal is white; one short or none held is red.
    EXPECT_FALSE(skillrules::PriceRed(5000, 5000));
    EXPECT_TRUE(skillrules::PriceRed(4999, 5000));
    // The held amount must compare as signed: as unsigned, -1 would exceed the price.
    EXPECT_TRUE(skillrules::PriceRed(-1, 1));
    EXPECT_TRUE(skillrules::RestoreRed(0));
    EXPECT_FALSE(skillrules::RestoreRed(1));
}

}  // namespace
