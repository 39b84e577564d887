// The match HUD's digits without the scene: the clock's five digit places by minutes and seconds, the score's
// single digit or two places.
#include <gtest/gtest.h>

#include "CGameMainLayer.h"

namespace {

TEST(MatchHud, ClockDigits) {
    struct Case {
        int minutes, seconds;
        CGameMainLayer::ClockDigits digits;
    };
    const Case cases[] = {
        {0, 0, {-1, 0, 0, 0, 0}},    {45, 0, {-1, 4, 5, 0, 0}}, {90, 0, {-1, 9, 0, 0, 0}},
        {12, 754, {-1, 1, 2, 3, 4}},  // total seconds: only the value mod 60 shows
        {100, 59, {1, 0, 0, 5, 9}},  {123, 7, {1, 2, 3, 0, 7}}, {-3, -1, {-1, 0, 0, 5, 9}},
    };
    for (const Case& c : cases) {
        const CGameMainLayer::ClockDigits g = CGameMainLayer::ClockOf(c.minutes, c.seconds);
        EXPECT_EQ(g.hundreds, c.digits.hundreds) << c.minutes;
        EXPECT_EQ(g.minTens, c.digits.minTens) << c.minutes;
        EXPECT_EQ(g.minUnits, c.digits.minUnits) << c.minutes;
        EXPECT_EQ(g.secTens, c.digits.secTens) << c.seconds;
        EXPECT_EQ(g.secUnits, c.digits.secUnits) << c.seconds;
    }
}

TEST(MatchHud, ScoreDigits) {
    struct Case {
        int value, single, tens, units;
    };
    const Case cases[] = {{0, 0, -1, -1}, {9, 9, -1, -1},  {10, -1, 1, 0}, {47, -1, 4, 7},
                          {99, -1, 9, 9}, {125, -1, 9, 9}, {-2, 0, -1, -1}};
    for (const Case& c : cases) {
        const CGameMainLayer::ScoreDigits s = CGameMainLayer::ScoreOf(c.value);
        EXPECT_EQ(s.single, c.single) << c.value;
        EXPECT_EQ(s.tens, c.tens) << c.value;
        EXPECT_EQ(s.units, c.units) << c.value;
    }
}

}  // namespace
