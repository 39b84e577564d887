// The legend-match league's rules without the screen: the countdown and the final time left, the reward table,
// the row count held to the table, and the comment cut on a character boundary for the wire.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "CSLMRules.h"

namespace {

TEST(LegendMatchRules, CountdownFinalTimeLeftAndTheRewardTable) {
    const std::pair<int64_t, const char*> countdown[] = {{90000, "01:00"}, {60, "00:01"},   {59, "00:01"},
                                                         {3600, "01:00"},  {3601, "01:01"}, {86399, "00:00"}};
    for (const auto& c : countdown) EXPECT_EQ(slm::CountdownText(c.first), c.second) << c.first;
    const slm::tagTimeLeft t = slm::FinalTimeLeft(2 * 86400 + 3 * 3600 + 4 * 60 + 1);
    EXPECT_EQ(t.days, 2);
    EXPECT_EQ(t.hours, 3);
    EXPECT_EQ(t.minutes, 5);
    for (int64_t passed : {-60, -61, -100000}) {
        const slm::tagTimeLeft z = slm::FinalTimeLeft(passed);
        EXPECT_EQ(z.days + z.hours + z.minutes, 0) << passed;
    }
    const std::pair<int, const char*> amounts[] = {{1, "3,000"}, {2, "2,000"}, {3, "1,500"}, {4, "1,000"}, {5, "900"},
                                                   {6, "800"},   {7, "780"},   {10, "720"},  {11, "710"},  {12, "700"},
                                                   {31, "510"},  {32, "500"},  {0, ""},      {33, ""}};
    for (const auto& a : amounts) EXPECT_STREQ(slm::RewardAmount(a.first), a.second) << a.first;
    for (int r = 12; r < 32; ++r) EXPECT_EQ(std::stoi(slm::RewardAmount(r)) - 10, std::stoi(slm::RewardAmount(r + 1)));
    EXPECT_EQ(slm::ClampCount(40, 32), 32);
    EXPECT_EQ(slm::ClampCount(-1, 32), 0);
    EXPECT_EQ(slm::ClampCount(31, 31), 31);
}

// The comment on the wire: cut at the last whole character within 72 bytes, the rest zero.
TEST(LegendMatchRules, CommentIsCutOnACharacterBoundary) {
    std::string three;
    for (int i = 0; i < 24; ++i) three += "\xE4\xB8\xAD";  // 24 three-byte characters: 72 bytes
    std::string four;
    for (int i = 0; i < 24; ++i) four += "\xF0\x9F\x98\x80";              // 96 bytes
    const std::string mixed = "ab" + std::string("\xE4\xB8\xAD") + four;  // the cut falls inside a 4-byte one
    struct Case {
        std::string text;
        std::size_t stored;
    } cases[] = {{"hello", 5}, {three, 72}, {four, 72}, {mixed, 69}, {"", 0}, {std::string(80, 'x'), 72}};
    for (const Case& c : cases) {
        char out[73];
        std::memset(out, 'Z', sizeof out);
        slm::StoreComment(c.text, out);
        EXPECT_EQ(std::strlen(out), c.stored);
        EXPECT_EQ(std::string(out, c.stored), c.text.substr(0, c.stored));
        for (std::size_t i = c.stored; i < 73; ++i) EXPECT_EQ(out[i], 0) << i;
    }
    EXPECT_EQ(slm::CharacterCount(three), 24);
    EXPECT_EQ(slm::CharacterCount(mixed), 27);
}

}  // namespace
