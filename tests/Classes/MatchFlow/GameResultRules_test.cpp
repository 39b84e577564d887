// The result screen's plain rules: possession by thirds and lanes (with the empty-lane and negative-middle cases),
// pass rates, the GP reel digits, the chance-card faces and where the prizes lie, the level spans.
#include <gtest/gtest.h>

#include <cmath>

#include "stage/LevelLoader.h"
#include "JQSceneState.h"
#include "CGameResultRules.h"

namespace {

TEST(GameResultRules, ThirdSharesRoundTheOuterThirdsUpAndLeaveTheMiddleTheRest) {
    struct Case {
        const char* name;
        int own[3];
        int opp[3];
        int possession;
        float ownShares[3];
        float oppShares[3];
    };
    // In the first row own possession is 200 of 300, shown as 67. The outer thirds, 33.3 and 13.3,
    // go up to 34 and 14, and the middle is 67 - 34 - 14 = 19. The opponent has 100 - 67 = 33,
    // split into 10, 16 and 7. In the third row both ends go up from 0.3 to 1 while the possession
    // is only 1, so the middle, 1 - 1 - 1, is held at 0.
    const Case cases[] = {
        {"worked example", {100, 60, 40}, {30, 50, 20}, 67, {34, 19, 14}, {10, 16, 7}},
        {"even", {10, 10, 10}, {10, 10, 10}, 50, {17, 16, 17}, {17, 16, 17}},
        // The rounded-up outer thirds would leave the middle below 0: it shows 0.
        {"middle below zero", {1, 0, 1}, {149, 0, 149}, 1, {1, 0, 1}, {50, 0, 50}},
        {"no possession at all", {0, 0, 0}, {0, 0, 0}, 50, {0, 50, 0}, {0, 50, 0}},
    };
    for (const Case& c : cases) {
        const result::tagThirdShares s = result::ThirdShares(c.own, c.opp);
        EXPECT_EQ(s.possession, c.possession) << c.name;
        for (int k = 0; k < 3; ++k) {
            EXPECT_FLOAT_EQ(s.own[k], c.ownShares[k]) << c.name << " own " << k;
            EXPECT_FLOAT_EQ(s.opponent[k], c.oppShares[k]) << c.name << " opponent " << k;
            EXPECT_GE(s.own[k], 0) << c.name;
            EXPECT_GE(s.opponent[k], 0) << c.name;
        }
    }
}

TEST(GameResultRules, LaneSharesLetTheRightLaneTakeTheRoundingAndAnEmptyClubShowsZero) {
    struct Case {
        int lanes[3];
        float left, centre, right;
    };
    // With {1, 1, 1} the left and centre lanes keep their fractions and the right lane is a whole
    // 34, so the three read 33, 33 and 34 once the fractions are dropped.
    const Case cases[] = {
        {{1, 1, 1}, 100.0f / 3, 100.0f / 3, 34},
        {{2, 1, 1}, 50, 25, 25},
        {{0, 5, 0}, 0, 100, 0},
        {{0, 0, 0}, 0, 0, 0},  // never held the ball in open play: no 0/0
    };
    for (const Case& c : cases) {
        const std::array<float, 3> s = result::LaneShares(c.lanes);
        EXPECT_FLOAT_EQ(s[0], c.left);
        EXPECT_FLOAT_EQ(s[1], c.centre);
        EXPECT_FLOAT_EQ(s[2], c.right);
        for (float v : s) EXPECT_FALSE(std::isnan(v));
    }
}

TEST(GameResultRules, PassRateUsesIntegerArithmeticAndFiftyWithoutPasses) {
    // Passes made, passes kept and the expected rate, which runs from 50 to 100: 8 made and 6 kept
    // give 50 + 50 * 6 / 8 = 50 + 37 = 87 with the fraction dropped, and 3 made with none kept
    // stay at 50.
    const int cases[][3] = {{8, 6, 87}, {0, 0, 50}, {10, 10, 100}, {3, 0, 50}, {7, 1, 57}};
    for (const auto& c : cases) EXPECT_EQ(result::PassRate(c[0], c[1]), c[2]) << c[0] << "/" << c[1];
}

TEST(GameResultRules, ReelDigitsAndStopOffsets) {
    // The units come first, and short numbers are filled up with zeros. A negative amount gives
    // five zeros, not negative digits.
    EXPECT_EQ(result::ReelDigits(12345), (std::array<int, 5>{5, 4, 3, 2, 1}));
    EXPECT_EQ(result::ReelDigits(907), (std::array<int, 5>{7, 0, 9, 0, 0}));
    EXPECT_EQ(result::ReelDigits(0), (std::array<int, 5>{0, 0, 0, 0, 0}));
    EXPECT_EQ(result::ReelDigits(-40), (std::array<int, 5>{0, 0, 0, 0, 0}));
    // Digit 0 of each reel, ten-thousands down to units; the higher digits spin longer.
    const float zero[5] = {-540, -1080, -1620, -2160, -2700};
    // Here k counts from the units, as in ReelDigits: k = 0 stops at -54 * 10 after 0.5 s, k = 4
    // at -54 * 50 after 0.9 s. The screen's Reels() run the other way round.
    for (int k = 0; k < 5; ++k) {
        EXPECT_FLOAT_EQ(result::ReelOffset(k, 0), zero[k]) << k;
        EXPECT_DOUBLE_EQ(result::ReelSeconds(k), 0.5 + 0.1 * k) << k;
    }
    // The leading 1 of 12345: row 50 of the ten-thousands reel plus the digit 1.
    EXPECT_FLOAT_EQ(result::ReelOffset(4, 1), -54 * 51);
}

TEST(GameResultRules, GpCardPictureByAmount) {
    // Amounts on both sides of a limit, such as 99 and 100, show that the limit itself already
    // takes the higher picture.
    const int cases[][2] = {{0, 37}, {99, 37}, {100, 38}, {299, 38}, {300, 39}, {500, 40}, {999, 40}, {1000, 41}};
    for (const auto& c : cases) EXPECT_EQ(result::GpCardFrame(c[0]), c[1]) << c[0];
}

TEST(GameResultRules, ClassMarksWalkTheClassTable) {
    struct Case {
        int packClass;
        bool atChoice;
        bool gradeShown;
        int gradeFrame;
        int scoutFrame;
    };
    // Classes 0, 16 and 38 each start a run in which the grade frame is the distance from the
    // start: 19 - 16 = 3 and 41 - 38 = 3. For 20, 21 and 37 the grade is hidden and the scout
    // frame is the class minus 4. Class 42 depends on the choice: scout frame 42 without a grade
    // before it, 34 with grade 3 at it.
    const Case cases[] = {
        {0, false, true, 0, 0},    {3, false, true, 3, 3},   {16, false, true, 0, 0},   {19, true, true, 3, 3},
        {20, false, false, 0, 16}, {20, true, false, 0, 16}, {21, false, false, 0, 17}, {37, false, false, 0, 33},
        {38, false, true, 0, 0},   {41, false, true, 3, 3},  {42, false, false, 0, 42}, {42, true, true, 3, 34},
        {10, false, false, 0, 10}, {45, true, false, 0, 45},
    };
    for (const Case& c : cases) {
        const result::tagClassMarks m = result::ClassMarks(c.packClass, c.atChoice);
        EXPECT_EQ(m.grade_shown, c.gradeShown) << c.packClass << " " << c.atChoice;
        // The 0 in the rows with a hidden grade is only a filler, so it is not compared.
        if (c.gradeShown) {
            EXPECT_EQ(m.grade_frame, c.gradeFrame) << c.packClass;
        }
        EXPECT_EQ(m.scout_frame, c.scoutFrame) << c.packClass << " " << c.atChoice;
    }
}

TEST(GameResultRules, TheChosenPositionTakesTheWinningEntry) {
    // Table: player card (entry 0), GP (entry 1), the winning item (entry 2).
    struct Case {
        int chosen, winning, r;
        std::array<int, 3> map;
    };
    // map[position] is the table entry lying there. The two entries left over fill the free
    // positions in rising order with r 0 and swapped with r 1: chosen 0 and winning 2 give {2, 0,
    // 1} or {2, 1, 0}.
    const Case cases[] = {
        {0, 2, 0, {2, 0, 1}}, {0, 2, 1, {2, 1, 0}}, {1, 2, 0, {0, 2, 1}}, {1, 2, 1, {1, 2, 0}},
        {2, 2, 0, {0, 1, 2}}, {2, 0, 1, {2, 1, 0}}, {1, 1, 0, {0, 1, 2}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(result::ArrangeCards(c.chosen, c.winning, c.r), c.map) << c.chosen << c.winning << c.r;
        // With r 0 the player card (entry 0) lies on the lower of the two other positions.
        const std::array<int, 3> m = result::ArrangeCards(c.chosen, c.winning, c.r);
        EXPECT_EQ(m[static_cast<std::size_t>(c.chosen)], c.winning);
    }
}

int Thresholds(int level) {
    // -1 means that the table has no such row. The gap at 30 makes a missing row occur below the
    // top level too.
    if (level < 1 || level > 60 || level == 30) return -1;  // no row for level 30
    return 100 * (level - 1);
}

TEST(GameResultRules, LevelSpansFromTheThresholdsAndTheCap) {
    const result::tagLevelSpan five = result::LevelSpanOf(5, &Thresholds);
    EXPECT_FALSE(five.capped);
    EXPECT_EQ(five.start, 400);
    EXPECT_EQ(five.next, 500);
    // (450 - 400) / (500 - 400) = 0.5. Experience below or above the span is held at 0 or 1.
    EXPECT_FLOAT_EQ(result::LevelFraction(450, five), 0.5f);
    EXPECT_FLOAT_EQ(result::LevelFraction(390, five), 0.0f);
    EXPECT_FLOAT_EQ(result::LevelFraction(900, five), 1.0f);

    // There is no row for level 61, so 60 is the cap and the bar stays empty however much
    // experience there is.
    const result::tagLevelSpan top = result::LevelSpanOf(60, &Thresholds);
    EXPECT_TRUE(top.capped);
    EXPECT_FLOAT_EQ(result::LevelFraction(999999, top), 0.0f);
    // A level whose next row is missing counts as the cap: no span, never a division by zero.
    for (int level : {29, 30}) {
        // Level 29 lacks its next row and level 30 its own, although 31 has one again; both have
        // to come out capped.
        const result::tagLevelSpan missing = result::LevelSpanOf(level, &Thresholds);
        EXPECT_TRUE(missing.capped) << level;
        EXPECT_FLOAT_EQ(result::LevelFraction(5000, missing), 0.0f) << level;
    }
}

}  // namespace
