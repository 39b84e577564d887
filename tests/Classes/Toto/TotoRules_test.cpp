// The TOTO rules as tables: the payout (single-precision product, truncated, clamped to 64 bits), the commit of a
// typed amount, the focus text, the time-left and penalty texts, and the grouping of the list by day.

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>

#include "TotoRules.h"

namespace {

// The order of operations matters: converting and then multiplying by 0.01f gives 235 as a float
// just under 2.35, and the truncated payouts below depend on that last bit.
float Odd(uint32_t hundredths) {
    return static_cast<float>(hundredths) * 0.01f;  // as the packet singleton converts them
}

}  // namespace

TEST(TotoRules, PayoutTruncatesTheSinglePrecisionProduct) {
    struct Row {
        int64_t n;
        uint32_t odd;
        int64_t payout;
    };
    // Rounding happens before truncation, so the size of the stake decides the result: 100 at 2.35
    // lands just below 235 and pays 234, while 1000 at the same odds rounds up to exactly 2350.
    // Likewise 10 at 1.20 pays 11.
    const Row rows[] = {
        {100, 235, 234},
        {1000, 235, 2350},
        {10, 120, 11},
        {600, 300, 1800},
        {0, 300, 0},
        {1, 100, 1},
        {2000000000, 1000, 20000000000},
    };
    for (const Row& r : rows) EXPECT_EQ(toto::Payout(r.n, Odd(r.odd)), r.payout) << r.n << " at " << r.odd;
    // Past INT_MAX the product is still converted soundly, and past the 64-bit range it is clamped.
    EXPECT_GT(toto::Payout(INT_MAX, Odd(4294967295u)), static_cast<int64_t>(INT_MAX));
    // Converting a float outside the int64_t range is undefined in C++, so the limit has to be
    // applied to the product before the cast, at both ends.
    EXPECT_EQ(toto::Payout(INT64_MAX, 1e10f), INT64_MAX);
    EXPECT_EQ(toto::Payout(INT64_MIN, 1e10f), INT64_MIN);
    EXPECT_EQ(toto::Comma(20000000000), "20,000,000,000");
}

TEST(TotoRules, CommaEveryThreeDigits) {
    // INT64_MIN has no positive counterpart in 64 bits, so grouping its digits cannot rely on
    // plain negation; -1234 checks that the sign stays outside the grouping.
    const std::pair<int64_t, const char*> rows[] = {{0, "0"},          {999, "999"},
                                                    {1000, "1,000"},   {123456, "123,456"},
                                                    {-1234, "-1,234"}, {INT64_MIN, "-9,223,372,036,854,775,808"}};
    for (const auto& r : rows) EXPECT_EQ(toto::Comma(r.first), r.second);
}

TEST(TotoRules, CommitTable) {
    struct Row {
        const char* typed;
        int32_t balance;
        int32_t amount;
        const char* shown;
        int toast;
        const char* named;
    };
    // Leading zeros drop out and empty input counts as 0. An amount equal to the balance raises no
    // toast; 5001 against 5000 is cut to 5000 with 2090001, while 1234567 gives the same amount
    // but 2090000.
    const Row rows[] = {
        {"", 5000, 0, "0", 0, ""},
        {"000123", 5000, 123, "123", 0, ""},
        {"1234567", 5000, 5000, "5,000", 2090000, "5,000"},
        {"1234567", 150000, 150000, "150,000", 2090000, "100,000"},
        {"99999", 50000, 50000, "50,000", 2090001, "50,000"},
        {"100000", 150000, 150000, "150,000", 2090000, "100,000"},
        {"5000", 5000, 5000, "5,000", 0, ""},
        {"5001", 5000, 5000, "5,000", 2090001, "5,000"},
    };
    for (const Row& r : rows) {
        const toto::tagAmountCommit c = toto::CommitAmount(r.typed, r.balance);
        EXPECT_EQ(c.amount, r.amount) << r.typed;
        EXPECT_EQ(c.shown, r.shown) << r.typed;
        EXPECT_EQ(c.toastId, r.toast) << r.typed;
        EXPECT_EQ(c.toastNumber, r.named) << r.typed;
    }
}

TEST(TotoRules, FocusAndInsertion) {
    EXPECT_EQ(toto::FocusText("1,234"), "1234");
    // A zero becomes empty text, so the digits typed next do not follow a 0.
    EXPECT_EQ(toto::FocusText("0"), "");
    EXPECT_EQ(toto::FocusText("100,000"), "100000");
    EXPECT_TRUE(toto::AcceptInsertion("1", 1));
    EXPECT_TRUE(toto::AcceptInsertion("\n", 1));
    EXPECT_TRUE(toto::AcceptInsertion("9a", 2));  // only the first character is checked
    EXPECT_FALSE(toto::AcceptInsertion("a", 1));
    EXPECT_FALSE(toto::AcceptInsertion("-1", 2));
}

TEST(TotoRules, LabelTexts) {
    // 90061 seconds are 25 hours, 1 minute and 1 second: hours run on past 24 and leftover seconds
    // are dropped.
    EXPECT_EQ(toto::TimeLeftText(25 * 3600 + 61), "25:01");
    EXPECT_EQ(toto::TimeLeftText(100 * 3600), "100:00");
    EXPECT_EQ(toto::TimeLeftText(59), "00:00");
    // The text is blank when both values are -1; a single -1 is still printed.
    EXPECT_EQ(toto::PenaltyText(-1, -1), "");
    EXPECT_EQ(toto::PenaltyText(-1, 3), "( -1 - 3 )");
    EXPECT_EQ(toto::PenaltyText(4, 2), "( 4 - 2 )");
}

TEST(TotoRules, GroupsAreRunsOfEqualDays) {
    auto list = [](std::initializer_list<std::pair<int, int>> monthDays) {
        std::vector<tagTOTOInfo> out;
        for (const auto& md : monthDays) {
            tagTOTOInfo m;
            m.month = static_cast<int16_t>(md.first);
            m.day = static_cast<int16_t>(md.second);
            out.push_back(m);
        }
        return out;
    };
    // Each entry is the index of the last match in its run. Equal days that are not adjacent stay
    // separate groups, so the list order matters.
    EXPECT_EQ(toto::GroupEnds(list({{1, 5}, {1, 6}, {1, 5}})), (std::vector<int>{0, 1, 2}));
    // Only the day is compared: the 31st of two different months forms one run ending at index 1.
    EXPECT_EQ(toto::GroupEnds(list({{3, 31}, {5, 31}})), (std::vector<int>{1}));
    EXPECT_EQ(toto::GroupEnds(list({{1, 5}, {1, 5}, {1, 6}})), (std::vector<int>{1, 2}));
    EXPECT_TRUE(toto::GroupEnds({}).empty());
}

TEST(TotoRules, ChoicesAndKinds) {
    // The two mappings must be inverses for choices 0 to 2; the middle choice, the draw, maps to
    // kind 3, so kinds do not follow choice order.
    for (int c = 0; c < 3; ++c) EXPECT_EQ(toto::ChoiceOfTeamKind(toto::TeamKindOfChoice(c)), c);
    EXPECT_EQ(toto::TeamKindOfChoice(1), 3);
    for (int k : {0, 4, -1, 127}) EXPECT_EQ(toto::ChoiceOfTeamKind(k), -1) << k;
}
