// The result page's row texts without the screen: GP amounts of any size with their commas, and the match dates
// in local time.
#include <gtest/gtest.h>

#include <cstdint>

#include "FriendPageRows.h"

namespace {

TEST(FriendPageRows, AmountsOfAnySizeAndLocalDates) {
    struct Row {
        int32_t amount;
        const char* text;
    };
    const Row rows[] = {{0, "0"},
                        {12345, "12,345"},
                        {9999999, "9,999,999"},
                        {12345678, "12,345,678"},  // cut to "12,345,67" by a 10-byte buffer
                        {2147483647, "2,147,483,647"},
                        {-2147483647 - 1, "-2,147,483,648"}};
    for (const Row& r : rows) EXPECT_EQ(friendpage::AmountText(r.amount), r.text) << r.amount;
    // TZ is pinned to UTC for the suite.
    EXPECT_EQ(friendpage::DateText(1700000000), "2023.11.14 22:13");
    EXPECT_EQ(friendpage::DateText((int64_t{7} << 32) | 1700000000), "2023.11.14 22:13");  // the low 32 bits
}

}  // namespace
