// Balance changes of the user block: new minus old for any totals a server may send, the 32-bit wrap included
// (never an overflow), and a total stored without its change.
#include <cstdint>
#include <limits>

#include "PacketsReward.h"
#include "PacketsStage.h"

using RewardBalance = PacketsStage;

TEST_F(RewardBalance, ChangeIsNewMinusOldWrappingAtTheLimits) {
    constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    struct Case {
        int32_t old_total;
        int32_t new_total;
        int32_t change;
    };
    const Case cases[] = {
        {100, 130, 30}, {130, 100, -30}, {kMin, kMax, -1}, {kMax, kMin, 1}, {-2000000000, 2000000000, -294967296},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.old_total << " -> " << c.new_total);
        CPacketsReward::SetBalance(BALANCE_GP, c.old_total, false);
        CPacketsReward::SetBalance(BALANCE_GP, c.new_total, true);
        EXPECT_EQ(CPacketsReward::Total(BALANCE_GP), c.new_total);
        EXPECT_EQ(CPacketsReward::change().game_point, c.change);
        EXPECT_EQ(CPacketsReward::Change(BALANCE_GP), c.change);
        EXPECT_EQ(CPacketsReward::Delta(c.new_total, c.old_total), c.change);
    }
    CPacketsReward::SetBalance(BALANCE_EXP, 77, false);
    EXPECT_EQ(club().Exp, 77);
    EXPECT_EQ(CPacketsReward::change().Exp, 0) << "a total stored without its change";
}
