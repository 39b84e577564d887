// The strategy page's rules without the hub: the skill icon each set-piece slot shows for a card's two skills.
#include <gtest/gtest.h>

#include "CStrategy.h"

namespace {

TEST(StrategyRules, SkillIconOfEachSlot) {
    struct Row {
        int slot, first, second, skill;
    };
    const Row rows[] = {
        {0, 10, -1, 10}, {0, -1, 10, 10},   {0, 20, 30, -1},  {1, 20, -1, 20}, {2, -1, 20, 20}, {1, 10, 30, -1},
        {3, 30, -1, 30}, {3, 100, -1, 100}, {3, 100, 30, 30}, {3, 10, 20, -1}, {4, 10, 10, -1},
    };
    for (const Row& r : rows)
        EXPECT_EQ(CStrategy::SlotSkill(r.slot, r.first, r.second), r.skill)
            << "slot " << r.slot << " skills " << r.first << ", " << r.second;
}

}  // namespace
