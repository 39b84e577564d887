/*
 * Checks the ball's integer physics against exact figures, then against properties of many random
 * balls. Most tests put a ball into a chosen state, make one call or a run of steps, and compare
 * fields with the expected numbers. Two balls work together throughout: the one under test and a
 * scratch ball it is linked to, on which it plays its own future ahead. A step takes a flag: false
 * for live play, true for a predicting step, which passes through the posts. Post strikes and
 * deflections draw random numbers, so those tests script the draws or seed the generator, and
 * others check that predicting takes none.
 */
#include "CJqBall.h"
#include "AllocationCount.h"
#include "CRandScript.h"
#include "JqAngle.h"
#include "Rand.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <random>
#include <vector>

namespace {

// The order of the 20 values matters: a later test picks out the prediction results by their
// positions 6 to 10, so a field put in before them would shift those indexes.
typedef std::array<int, 20> BallState;

// Flattens a ball into values that can be compared in one assertion. The position is read through
// its pointer, so two balls with separate position objects still compare equal. The scratch link
// is left out.
BallState Snapshot(const CJqBall& b) {
    return BallState{b.m_pPos->x, b.m_pPos->y,    b.m_pPos->z,   b.m_nAngle,     b.m_nSpeed,
                     b.m_nSpeedZ, b.m_nDropX,     b.m_nDropY,    b.m_nStopX,     b.m_nStopY,
                     b.m_nPeakZ,  b.m_nTouchTeam, b.m_nTouchIdx, b.m_nTouchLock, b.m_nHardFrm,
                     b.m_nSpin,   b.m_bHeld,      b.m_nHeldFrm,  b.m_nHoldLen,   b.m_nObjType};
}

// The board's pair: a scratch ball and the match ball that predicts with it.
class BallTest : public ::testing::Test {
protected:
    BallTest() { ball.m_pShadow = &scratch; }

    // Sets only position and motion. Touch, lock, hard-ball, hold and prediction fields keep what
    // the last case left, so a test that depends on those has to set them or call Init first.
    void Place(int x, int y, int z, int angle, int speed, int speedZ, int spin = 0) {
        *ball.m_pPos = JqP3D(x, y, z);
        ball.m_nAngle = angle;
        ball.m_nSpeed = speed;
        ball.m_nSpeedZ = speedZ;
        ball.m_nSpin = spin;
    }

    // Declared before the match ball, so it is built first and destroyed last, and the link to it
    // stays valid for the whole life of the ball that uses it.
    CJqBall scratch;
    CJqBall ball;
};

}  // namespace

TEST_F(BallTest, StartsAtRestUntouched) {
    EXPECT_EQ(0, ball.m_nObjType);
    EXPECT_EQ(JqP3D(0, 0, 0), *ball.m_pPos);
    EXPECT_EQ(-1, ball.m_nTouchIdx);
    EXPECT_EQ(-1, ball.m_nPeakZ);
    EXPECT_EQ(&scratch, ball.m_pShadow);
    // The link comes from the fixture, not from construction: a ball made on its own has none.
    CJqBall plain;
    EXPECT_EQ(nullptr, plain.m_pShadow);
}

TEST_F(BallTest, AssignmentCopiesStateButNotTheScratchLink) {
    Place(100, 200, 300, 45, 500, 60, 70);
    ball.m_nTouchTeam = 1;
    ball.m_nTouchIdx = 9;
    ball.m_bHeld = true;
    ball.m_nHoldLen = 75;
    CJqBall copy;
    copy = ball;
    EXPECT_EQ(Snapshot(ball), Snapshot(copy));
    EXPECT_EQ(nullptr, copy.m_pShadow);
    // Separate position objects: if assignment shared the pointer, moving one ball would move the
    // other as well.
    EXPECT_NE(ball.m_pPos, copy.m_pPos);
}

// The launch speed is about 72 per cent of the power, cut down more than once. Power 3 gives 1,
// where a single cut of 2.16 would give 2; taking 9/10 and then 8/10 gives 3, 2, 1 and fits the
// other rows too. A speed above 256 makes a hard ball for 12 steps, so 257 does and 256 does not.
TEST_F(BallTest, KickSpeedHardBallAndPrediction) {
    const struct {
        int power, speed, hard;
        bool predicted;
    } cases[] = {{400, 288, 12, true}, {356, 256, 0, true}, {358, 257, 12, true},
                 {100, 72, 0, true},   {1, 0, 0, false},    {3, 1, 0, true}};
    for (const auto& c : cases) {
        // Clears the touch lock and the peak of the previous case; the peak must be back at -1 for
        // the check below to show that this kick made a prediction.
        ball.Init();
        // Starts at a non-zero count so that the rows expecting 0 prove that a soft kick clears
        // it.
        ball.m_nHardFrm = 5;
        ball.Force(1, 4, 90, c.power, 0, 0);
        EXPECT_EQ(c.speed, ball.m_nSpeed) << "power " << c.power;
        EXPECT_EQ(c.hard, ball.m_nHardFrm) << "power " << c.power;
        EXPECT_EQ(c.predicted, ball.m_nPeakZ != -1) << "power " << c.power;
        EXPECT_EQ(1, ball.m_nTouchTeam);
        EXPECT_EQ(4, ball.m_nTouchIdx);
        EXPECT_EQ(JqP3D(0, 0, 0), *ball.m_pPos) << "a prediction leaves the ball where it was";
    }
}

// The lock is tied to the pair of team and player index. It drops a second kick from that same
// pair, lets a team mate through, and does not hold back power 0, which stops the ball along the
// ground while still setting height speed, heading and spin.
TEST_F(BallTest, TouchLockIgnoresARepeatKickButNotAStop) {
    Place(0, 0, 0, 10, 100, 0);
    ball.m_nTouchTeam = 0;
    ball.m_nTouchIdx = 7;
    ball.m_nTouchLock = 3;
    const BallState before = Snapshot(ball);
    ball.Force(0, 7, 200, 400, 50, 30);
    EXPECT_EQ(before, Snapshot(ball)) << "same player while locked: ignored entirely";

    ball.Force(0, 6, 200, 400, 50, 30);
    EXPECT_EQ(288, ball.m_nSpeed) << "another player may kick";
    EXPECT_EQ(6, ball.m_nTouchIdx);

    ball.m_nTouchLock = 3;
    // A marker value: if the stop ran a prediction, 77 would be overwritten.
    ball.m_nPeakZ = 77;
    ball.Force(0, 6, 123, 0, 40, 5);
    EXPECT_EQ(0, ball.m_nSpeed) << "power 0 always applies";
    EXPECT_EQ(40, ball.m_nSpeedZ);
    EXPECT_EQ(123, ball.m_nAngle);
    EXPECT_EQ(5, ball.m_nSpin);
    EXPECT_EQ(0, ball.m_nHardFrm);
    EXPECT_EQ(77, ball.m_nPeakZ) << "power 0 runs no new prediction";
}

// One step in the air keeps 98.5 per cent of the speed, rounded down: 960 gives 945.6 and so 945.
// A result below 32 becomes 0, as 31 shows. Gravity takes 15 from the height speed. Spin falls to
// 89 per cent, 900 to 801, and turns the heading by an amount that also depends on speed: 10
// degrees at 960, 12 at 2000.
TEST_F(BallTest, AirStepDragGravityAndSpin) {
    const struct {
        int speed, spin, angle;
        int wantSpeed, wantAngle, wantSpin;
    } cases[] = {{1000, 0, 0, 985, 0, 0},
                 {960, 900, 100, 945, 110, 801},
                 {960, -900, 5, 945, 355, -801},
                 {2000, 900, 0, 1970, 12, 801},
                 {31, 0, 0, 0, 0, 0}};
    for (const auto& c : cases) {
        // High enough that the ball is still in the air after the step, so no ground rule mixes
        // into the figures. The heading 5 turned by -10 must wrap to 355.
        Place(0, 0, 3200, c.angle, c.speed, 0, c.spin);
        EXPECT_EQ(0, ball.Update(false));
        EXPECT_EQ(c.wantSpeed, ball.m_nSpeed) << "speed " << c.speed;
        EXPECT_EQ(-15, ball.m_nSpeedZ);
        EXPECT_EQ(c.wantAngle, ball.m_nAngle) << "spin " << c.spin;
        EXPECT_EQ(c.wantSpin, ball.m_nSpin);
    }
}

// Heading 0 points along +y, 90 along -x, 180 along -y and 270 along +x. At 45 degrees a speed of
// 100 gives 70.7 on each axis, and both signs are cut towards zero to 70; rounding down would give
// -71 on the negative side and make the ball drift.
TEST_F(BallTest, MoveTruncatesEachComponent) {
    Place(1000, 1000, 0, 45, 100, 0);
    ball.Update(false);
    EXPECT_EQ(JqP3D(930, 1070, 0), *ball.m_pPos);
    Place(1000, 1000, 0, 225, 100, 0);
    ball.Update(false);
    EXPECT_EQ(JqP3D(1070, 930, 0), *ball.m_pPos);
}

// Rolling costs a twentieth of the speed, rounded down, but at least 3, and a result below 32
// stops the ball. So 80 loses 4, 79 loses 3, 35 loses 3 and keeps 32, while 34 would come to 31
// and is set to 0.
TEST_F(BallTest, RollingFriction) {
    const int cases[][2] = {{80, 76}, {79, 76}, {34, 0}, {35, 32}, {200, 190}, {0, 0}, {1000, 950}};
    for (const auto& c : cases) {
        Place(0, 0, 0, 0, c[0], 0, 0);
        ball.Update(false);
        EXPECT_EQ(c[1], ball.m_nSpeed) << "speed " << c[0];
        EXPECT_EQ(0, ball.m_nSpeedZ);
        EXPECT_EQ(-1, ball.m_nPeakZ);
    }
}

// The rebound follows from the speed at which the ball fell: 300 gives 210 - 64 = 146. A rebound
// below 32 counts as none, which is why 137 (95 - 64 = 31) starts to roll and 138 (96 - 64 = 32)
// still bounces.
TEST_F(BallTest, BounceKeepsSeventyPerCentLessSixtyFour) {
    const int cases[][2] = {{-300, 146}, {-137, 0}, {-138, 32}, {-96, 0}, {-1000, 636}};
    for (const auto& c : cases) {
        // Each fall speed is greater than the height of 50, so this one step is sure to reach the
        // ground. The spin of 64 turns the heading by 4 and is then halved.
        Place(0, 0, 50, 0, 300, c[0], 64);
        ball.Update(false);
        EXPECT_EQ(c[1], ball.m_nSpeedZ) << "falling " << c[0];
        EXPECT_EQ(0, ball.m_pPos->z);
        EXPECT_EQ(300, ball.m_nSpeed) << "a bounce keeps the ground speed";
        EXPECT_EQ(4, ball.m_nAngle) << "spin / 16 on the ground";
        EXPECT_EQ(32, ball.m_nSpin);
        // The peak carries over from row to row, so a row that ends rolling also proves that the
        // peak of the bounce before it is cleared.
        EXPECT_EQ(c[1] == 0, ball.m_nPeakZ == -1) << "a new bounce is predicted, a ball that rolls has no peak";
    }
}

// The second step shows that a counter already at 0 stays there and does not go negative.
TEST_F(BallTest, CountdownsRunDownEachStep) {
    ball.m_nTouchLock = 2;
    ball.m_nHardFrm = 1;
    ball.Update(false);
    EXPECT_EQ(1, ball.m_nTouchLock);
    EXPECT_EQ(0, ball.m_nHardFrm);
    ball.Update(false);
    EXPECT_EQ(0, ball.m_nTouchLock);
    EXPECT_EQ(0, ball.m_nHardFrm);
}

// The rows fit a post at (33600, 3232), mirrored in both axes, with a radius of 160: y 3391 is
// inside, 3392 is not. A struck ball is moved back along its path in twentieths of its speed to
// the last place still inside, then sent straight away from the post's centre.
TEST_F(BallTest, PostCheckSetsBackAndRebounds) {
    // For the ball from the pitch side, a twentieth of 200 is 10: it backs from 3132 to 3082,
    // which is 150 from the centre, as 3072 would be 160 and outside. From there the way out is
    // heading 180. Draw 0 keeps 60 per cent of both speeds and draw 19 keeps 79, so 50 becomes 30
    // or 39.
    const struct {
        const char* what;
        JqP3D at;
        int angle, speed;
        long draw;
        int result;
        JqP3D placed;
        int wantAngle, wantSpeed, wantSpeedZ;
    } cases[] = {
        {"resting ball", JqP3D(33600, 3332, 500), 270, 0, 0, 0, JqP3D(33600, 3332, 500), 270, 0, 100},
        {"inside, all 20 back-steps inside", JqP3D(33600, 3332, 500), 270, 50, 0, 1, JqP3D(33550, 3332, 500), 26, 30,
         60},
        {"slowest rebound draw", JqP3D(33600, 3332, 500), 270, 50, 19, 1, JqP3D(33550, 3332, 500), 26, 39, 79},
        {"entered from the pitch side", JqP3D(33600, 3132, 500), 0, 200, 0, 1, JqP3D(33600, 3082, 500), 180, 120, 60},
        {"mirrored post", JqP3D(-33600, -3332, 0), 90, 50, 0, 1, JqP3D(-33550, -3332, 0), 206, 30, 60},
        {"on the bar's height", JqP3D(33600, 3332, 2240), 270, 50, 0, 1, JqP3D(33550, 3332, 2240), 26, 30, 60},
        {"over the bar", JqP3D(33600, 3332, 2241), 270, 50, 0, 0, JqP3D(33600, 3332, 2241), 270, 50, 100},
        {"on the circle", JqP3D(33600, 3392, 0), 270, 50, 0, 0, JqP3D(33600, 3392, 0), 270, 50, 100},
        {"just inside the circle", JqP3D(33600, 3391, 0), 270, 50, 0, 1, JqP3D(33585, 3391, 0), 5, 30, 60},
        {"far up the stand", JqP3D(33600, 49000, 0), 270, 50, 0, 0, JqP3D(33600, 49000, 0), 270, 50, 100},
    };
    for (const auto& c : cases) {
        CRandScript draws{c.draw, c.draw};
        Place(c.at.x, c.at.y, c.at.z, c.angle, c.speed, 100);
        // Reset for each row, so that the 0 expected of a miss shows that the check itself set
        // nothing.
        ball.m_nHardFrm = 0;
        EXPECT_EQ(c.result, ball.CheckGoalpost()) << c.what;
        EXPECT_EQ(c.placed, *ball.m_pPos) << c.what;
        EXPECT_EQ(c.wantAngle, ball.m_nAngle) << c.what;
        EXPECT_EQ(c.wantSpeed, ball.m_nSpeed) << c.what;
        EXPECT_EQ(c.wantSpeedZ, ball.m_nSpeedZ) << c.what;
        EXPECT_EQ(c.result ? 8 : 0, ball.m_nHardFrm) << c.what;
        EXPECT_EQ(c.result ? 2 : 0, draws.Drawn()) << c.what << ": one draw for speed, one for height";
    }
}

TEST_F(BallTest, StepStrikesThePostOnlyWhenLive) {
    {
        CRandScript draws{0, 0};
        // The step of 200 takes y from 2932 to 3132, inside the post. The strike has to come
        // before the drag: 120 is what the post leaves, and 98.5 per cent of it is 118.
        Place(33600, 2932, 500, 0, 200, 0);
        EXPECT_EQ(1, ball.Update(false));
        EXPECT_EQ(JqP3D(33600, 3082, 500), *ball.m_pPos);
        EXPECT_EQ(180, ball.m_nAngle);
        EXPECT_EQ(118, ball.m_nSpeed) << "120 after the post, then the air drag";
        EXPECT_EQ(7, ball.m_nHardFrm) << "8 from the post, counted down at the end of the step";
    }
    // The same start as above, so the flag alone decides whether the post counts. Passing through
    // it also spares a prediction the random draws that a strike takes.
    Place(33600, 2932, 500, 0, 200, 0);
    EXPECT_EQ(0, ball.Update(true));
    EXPECT_EQ(JqP3D(33600, 3132, 500), *ball.m_pPos) << "a predicting step passes through the post";
}

// With k as (180 - turn) / 45 rounded down, the ball keeps (k + 2 + draw) eighths of its ground
// speed and as many sixteenths of its height speed. A turn of 120 gives k = 1 and, with draw 0,
// 300 * 3 / 8 = 112. The turn is the shorter way round, so 350 to 10 counts as 20.
TEST_F(BallTest, DeflectionKeepsMoreSpeedTheLessItTurns) {
    // The height speed is shifted, not divided, which shows on a falling ball: -100 * 5 = -500,
    // and -500 >> 4 is -32 where division would give -31. The hard-ball count is 6 when the new
    // speed is above 256, otherwise 0.
    const struct {
        int from, to;
        long draw;
        int speed, speedZ;
        int wantSpeed, wantSpeedZ, wantHard;
    } cases[] = {
        {0, 180, 0, 1600, 160, 400, 20, 6},                                         // full reversal: 2/8, 2/16
        {0, 180, 1, 1600, 160, 600, 30, 6},                                         // 3/8
        {0, 180, 1, 800, 160, 300, 30, 6},      {0, 180, 0, 800, 160, 200, 20, 0},  // 256 or less is no hard ball
        {90, 90, 0, 1600, 160, 1200, 60, 6},                                        // no turn: 6/8
        {90, 90, 1, 1600, 160, 1400, 70, 6},                                        // 7/8
        {0, 90, 0, 1600, -100, 800, -25, 6},     // a quarter turn: k = 2; -400 >> 4 rounds down
        {350, 10, 0, 1600, -100, 1000, -32, 6},  // a turn of 20: k = 3
        {10, 280, 0, 300, 0, 150, 0, 0},         // -90 across 0: k = 2
        {0, 120, 0, 300, 0, 112, 0, 0},          // k = 1
    };
    for (const auto& c : cases) {
        CRandScript draws{c.draw, c.draw};
        ball.Init();
        Place(0, 0, 500, c.from, c.speed, c.speedZ);
        // Both counters start at values that appear in no expected result, so the checks show that
        // a deflection drops the lock and replaces the old hard-ball count rather than leaving it.
        ball.m_nTouchLock = 4;
        ball.m_nHardFrm = 9;
        ball.Bound(1, 3, c.to);
        EXPECT_EQ(c.wantSpeed, ball.m_nSpeed) << c.from << "->" << c.to;
        EXPECT_EQ(c.wantSpeedZ, ball.m_nSpeedZ) << c.from << "->" << c.to;
        EXPECT_EQ(c.to, ball.m_nAngle);
        EXPECT_EQ(0, ball.m_nTouchLock);
        EXPECT_EQ(c.wantHard, ball.m_nHardFrm);
        EXPECT_EQ(1, ball.m_nTouchTeam);
        EXPECT_EQ(3, ball.m_nTouchIdx);
        EXPECT_NE(-1, ball.m_nPeakZ) << "the new flight is predicted";
    }
}

// Moves the ball along its coming step only as far as the given x, taking height along in the same
// proportion. For 33601 the share is 101 / 200, cut to a half: x gains 100 and z changes by -20. A
// line behind the ball or beyond the step leaves it alone, and so does a step with no x part,
// which would give nothing to divide by.
TEST_F(BallTest, StickMoveBringsTheBallToTheLine) {
    const struct {
        JqP3D at;
        int angle, speed, speedZ, x;
        JqP3D want;
    } cases[] = {
        {JqP3D(33500, 0, 100), 270, 200, -40, 33601, JqP3D(33600, 0, 80)},  // half a step, truncated
        {JqP3D(-33500, 50, 100), 90, 200, 40, -33601, JqP3D(-33600, 50, 120)},
        {JqP3D(33500, 0, 100), 270, 200, -40, 33800, JqP3D(33500, 0, 100)},  // beyond this step
        {JqP3D(33500, 0, 100), 270, 200, -40, 33499, JqP3D(33500, 0, 100)},  // behind the ball
        {JqP3D(33500, 0, 100), 270, 0, -40, 33500, JqP3D(33500, 0, 100)},    // no step along x
        {JqP3D(33500, 0, 100), 0, 300, -40, 33500, JqP3D(33500, 0, 100)},    // straight across: dx 0
        {JqP3D(33500, 0, 100), 270, 200, 10, 33700, JqP3D(33700, 0, 110)},   // the end of the step itself
    };
    for (const auto& c : cases) {
        Place(c.at.x, c.at.y, c.at.z, c.angle, c.speed, c.speedZ);
        ball.StickMove(c.x);
        EXPECT_EQ(c.want, *ball.m_pPos) << "to " << c.x;
    }
}

// Holds the ball within x 35104, y 3232 and z 2240 on either side. The back net mirrors the
// heading to 360 - angle and the side net to 180 - angle. The back and the roof leave a sixth of
// the ground speed, the side a third, and each contact leaves a sixth of the height speed.
TEST_F(BallTest, NetKeepsAScoredBallInside) {
    Place(35500, 0, 500, 90, 600, 60);
    ball.CheckGoalArea();
    EXPECT_EQ(JqP3D(35104, 0, 500), *ball.m_pPos);
    EXPECT_EQ(270, ball.m_nAngle);
    EXPECT_EQ(100, ball.m_nSpeed);
    EXPECT_EQ(10, ball.m_nSpeedZ);

    Place(-34000, -3300, 500, 30, 300, 60);
    ball.CheckGoalArea();
    EXPECT_EQ(JqP3D(-34000, -3232, 500), *ball.m_pPos);
    EXPECT_EQ(150, ball.m_nAngle);
    EXPECT_EQ(100, ball.m_nSpeed) << "the side netting takes two thirds";
    EXPECT_EQ(10, ball.m_nSpeedZ);

    Place(34000, 0, 2300, 0, 600, 60);
    ball.CheckGoalArea();
    EXPECT_EQ(2240, ball.m_pPos->z);
    EXPECT_EQ(-10, ball.m_nSpeedZ) << "a rising ball is turned down by the roof";
    EXPECT_EQ(100, ball.m_nSpeed);

    // The ball is past all three limits, so the effects multiply: 3600 goes to 600, 200 and 33,
    // the height speed from 360 to 1 and then downwards, and the heading from 60 to 300 to -120,
    // which wraps to 240.
    Place(35200, 3300, 2300, 60, 3600, 360);
    ball.CheckGoalArea();
    EXPECT_EQ(JqP3D(35104, 3232, 2240), *ball.m_pPos) << "all three walls in one call";
    EXPECT_EQ(Mod(180 - 300, 360), ball.m_nAngle);
    EXPECT_EQ(3600 / 6 / 3 / 6, ball.m_nSpeed);
    EXPECT_EQ(-(360 / 6 / 6 / 6), ball.m_nSpeedZ);
}

// The opposite of the previous check: a ball found inside the goal box is put back on the face it
// came through.
TEST_F(BallTest, NetKeepsABallOutOfPlayOutside) {
    // Came down on the roof: it was at 2245 before this step.
    Place(34000, 0, 2200, 0, 400, -60);
    ball.CheckGoalArea2();
    EXPECT_EQ(JqP3D(34000, 0, 2241), *ball.m_pPos);
    EXPECT_EQ(10, ball.m_nSpeedZ);
    EXPECT_EQ(200, ball.m_nSpeed);

    // Came in through the side netting.
    Place(-34000, -3000, 500, 0, 600, -30);
    ball.CheckGoalArea2();
    EXPECT_EQ(JqP3D(-34000, -3232, 500), *ball.m_pPos);
    EXPECT_EQ(180, ball.m_nAngle);
    EXPECT_EQ(100, ball.m_nSpeed);
    EXPECT_EQ(-5, ball.m_nSpeedZ);

    // The first four points lie exactly on a face of the box, which does not count as inside; the
    // last one is far out on the pitch.
    const JqP3D outside[] = {JqP3D(33600, 0, 500), JqP3D(35104, 0, 500), JqP3D(34000, 3232, 500), JqP3D(34000, 0, 2240),
                             JqP3D(20000, 0, 0)};
    for (const JqP3D& p : outside) {
        Place(p.x, p.y, p.z, 40, 600, -30);
        const BallState before = Snapshot(ball);
        ball.CheckGoalArea2();
        EXPECT_EQ(before, Snapshot(ball)) << p.x << "," << p.y << "," << p.z;
    }
}

// The side fence stands at 46400 and stops balls lower than 544, setting them back by 544 to 45856
// with 1/24 of their speed. Higher balls go on to the wall at 47456, which leaves 1/26: 2400 / 26
// = 92. The limit in y is 50048 at any height; there a heading of 90 mirrors to 90, so the speed
// is what shows the contact.
TEST_F(BallTest, FenceLimits) {
    const struct {
        JqP3D at;
        bool side;
        JqP3D want;
        int wantAngle, wantSpeed;
    } cases[] = {
        {JqP3D(-46500, 0, 0), true, JqP3D(-45856, 0, 0), 270, 100},  // low: back off the fence, 1/24
        {JqP3D(46401, 10, 543), true, JqP3D(45856, 10, 543), 270, 100},
        {JqP3D(46401, 10, 544), true, JqP3D(46401, 10, 544), 90, 2400},  // high enough to pass the fence
        {JqP3D(46400, 0, 0), true, JqP3D(46400, 0, 0), 90, 2400},
        {JqP3D(47457, 0, 1000), true, JqP3D(47456, 0, 1000), 270, 92},  // the wall behind: 1/26
        {JqP3D(-47500, 0, 0), true, JqP3D(-45856, 0, 0), 270, 100},     // low balls meet the fence first
        {JqP3D(47456, 0, 1000), true, JqP3D(47456, 0, 1000), 90, 2400},
        {JqP3D(0, 50049, 0), false, JqP3D(0, 50048, 0), 90, 92},
        {JqP3D(0, -50100, 3000), false, JqP3D(0, -50048, 3000), 90, 92},
        {JqP3D(0, 50048, 0), false, JqP3D(0, 50048, 0), 90, 2400},
    };
    for (const auto& c : cases) {
        Place(c.at.x, c.at.y, c.at.z, 90, 2400, 0);
        if (c.side)
            ball.CheckSideFence();
        else
            ball.CheckUpperFence();
        EXPECT_EQ(c.want, *ball.m_pPos) << c.at.x << "," << c.at.y << "," << c.at.z;
        EXPECT_EQ(c.wantAngle, ball.m_nAngle) << c.at.x << "," << c.at.y;
        EXPECT_EQ(c.wantSpeed, ball.m_nSpeed) << c.at.x << "," << c.at.y;
    }
}

// The present place counts as number 1, so place n lies n - 1 steps ahead and smaller numbers give
// the present place too.
TEST_F(BallTest, PredictedPositionCountsFromTheCurrentOne) {
    Place(100, 200, 300, 30, 500, 80, 200);
    const BallState before = Snapshot(ball);
    for (int n : {1, 0, -5}) EXPECT_EQ(JqP3D(100, 200, 300), ball.GetPredictMovePos(n)) << n;

    // This ball has no scratch ball of its own, since assignment does not pass on the link;
    // stepping it by hand gives an independent answer to compare with.
    CJqBall free;
    free = ball;
    for (int i = 0; i < 6; ++i) free.Update(true);
    EXPECT_EQ(*free.m_pPos, ball.GetPredictMovePos(7));
    EXPECT_EQ(before, Snapshot(ball));

    CJqBall alone;
    *alone.m_pPos = JqP3D(5, 6, 7);
    alone.m_nSpeed = 300;
    EXPECT_EQ(JqP3D(5, 6, 7), alone.GetPredictMovePos(10)) << "without a scratch ball: where it is";
}

TEST_F(BallTest, FlightPredictionOfALoftedKick) {
    Place(-20000, 0, 640, 270, 0, 0);
    ball.Force(0, 8, 270, 700, 180, 0);  // speed 504 towards +x, rising at 180
    // Saved before the ball flies: the bounce at the end of the flight runs a new prediction and
    // overwrites these fields.
    const int dropX = ball.m_nDropX, dropY = ball.m_nDropY, stopX = ball.m_nStopX, stopY = ball.m_nStopY;
    const int peak = ball.m_nPeakZ;
    EXPECT_GE(peak, 640 >> 5);
    EXPECT_EQ(JqP3D(-20000, 0, 640), *ball.m_pPos);

    // Fly the ball for real and find the same points.
    int liveDropX = 0, liveDropY = 0, livePeak = -1;
    bool landed = false;
    for (int i = 0; i < 150 && !landed; ++i) {
        const int before = ball.m_nSpeedZ;
        ball.Update(false);
        // Falling before the step and rising after it means that the ball bounced within the step.
        landed = before < 0 && ball.m_nSpeedZ > 0;
        // The drop point is the first place where the ball no longer rises and is below 2560. An x
        // of 0 stands for not found yet.
        if (liveDropX == 0 && !landed && ball.m_nSpeedZ <= 0 && ball.m_pPos->z < 2560) {
            liveDropX = ball.m_pPos->x;
            liveDropY = ball.m_pPos->y;
        }
        // Peaks are kept in units of 32, and the landing step does not count towards them.
        if (!landed) livePeak = std::max(livePeak, ball.m_pPos->z >> 5);
    }
    ASSERT_TRUE(landed);
    EXPECT_EQ(ball.m_pPos->x, stopX);
    EXPECT_EQ(ball.m_pPos->y, stopY);
    EXPECT_EQ(liveDropX, dropX);
    EXPECT_EQ(liveDropY, dropY);
    EXPECT_EQ(livePeak, peak);
    EXPECT_GT(dropX, -20000);
    EXPECT_LE(dropX, stopX);
}

// A ball on the ground meets the drop rule on its first step, being low and not rising. With no
// bounce to end the prediction, the end point stays 0 unless the ball leaves the surround, at
// 36960 in x or 26112 in y.
TEST_F(BallTest, FlightPredictionOfAGroundBall) {
    Place(-10000, 500, 0, 0, 0, 0);
    ball.Force(0, 5, 270, 300, 0, 0);  // 216 along +x, rolling
    EXPECT_EQ(0, ball.m_nPeakZ);
    EXPECT_EQ(0, ball.m_nStopX) << "a rolling ball never lands";
    EXPECT_EQ(0, ball.m_nStopY);
    EXPECT_EQ(-10000 + 216, ball.m_nDropX) << "its drop point is one step ahead";
    EXPECT_EQ(500, ball.m_nDropY);

    // A hard ground ball from near the goal leaves the surround: drop and stop where it leaves.
    Place(30000, 0, 0, 0, 0, 0);
    ball.Force(0, 5, 270, 1400, 0, 0);  // 1008
    EXPECT_GT(ball.m_nStopX, 36960);
    // The first step would give a drop point of 31008; leaving the surround replaces it with the
    // place of exit.
    EXPECT_EQ(ball.m_nStopX, ball.m_nDropX);
    EXPECT_EQ(0, ball.m_nStopY);
    EXPECT_EQ(30000, ball.m_pPos->x);
}

// A ground ball whose first step already leaves the surround drops and stops there, and no step of it stayed
// inside to give it a peak; one whose first step stays inside has the peak 0 however soon it leaves.
TEST_F(BallTest, GroundBallLeavingTheSurroundAtOnceHasNoPeak) {
    Place(36900, 700, 0, 0, 0, 0);
    ball.Force(0, 5, 270, 300, 0, 0);  // 216 along +x
    EXPECT_EQ(36900 + 216, ball.m_nStopX);
    EXPECT_EQ(36900 + 216, ball.m_nDropX);
    EXPECT_EQ(700, ball.m_nStopY);
    EXPECT_EQ(-1, ball.m_nPeakZ);

    Place(-700, -25800, 0, 0, 0, 0);
    ball.Force(0, 5, 180, 300, 0, 0);  // 216 along -y: one step inside, the second (206) beyond
    EXPECT_EQ(-25800 - 216 - 206, ball.m_nStopY);
    EXPECT_EQ(-700, ball.m_nStopX);
    EXPECT_EQ(ball.m_nStopY, ball.m_nDropY);
    EXPECT_EQ(0, ball.m_nPeakZ);
}

// ---- properties over many random balls ----

namespace {

// Draws test balls from a fixed seed, apart from the game's own random numbers. The values also
// depend on the standard library's distribution and on the order in which a compiler evaluates
// arguments, so a trial number from a failure is best repeated with the same build.
struct RandomBall {
    explicit RandomBall(unsigned seed) : gen(seed) {}
    // Both ends are included.
    int Between(int a, int b) { return std::uniform_int_distribution<int>(a, b)(gen); }
    int NearAPostX() { return Between(0, 1) ? Between(33400, 33800) : -Between(33400, 33800); }
    std::mt19937 gen;
};

}  // namespace

TEST_F(BallTest, PropertyABallAtRestStaysAtRest) {
    RandomBall r(11);
    SeedRand(5);
    for (int trial = 0; trial < 300; ++trial) {
        // Every third ball lies near a goal, where some are within reach of a post: a strike must
        // need speed, or a resting ball would be pushed away. The spin may turn the heading but
        // must not move the ball.
        const bool nearPost = trial % 3 == 0;
        const int x = nearPost ? r.NearAPostX() : r.Between(-47456, 47456);
        const int y = nearPost ? r.Between(-3400, 3400) : r.Between(-50048, 50048);
        Place(x, y, 0, r.Between(0, 359), 0, 0, r.Between(-3000, 3000));
        for (int i = 0; i < 40; ++i) ASSERT_EQ(0, ball.Update(false));
        EXPECT_EQ(JqP3D(x, y, 0), *ball.m_pPos);
        EXPECT_EQ(0, ball.m_nSpeed);
        EXPECT_EQ(0, ball.m_nSpeedZ);
        EXPECT_EQ(JqP3D(x, y, 0), ball.GetPredictMovePos(30));
    }
}

TEST_F(BallTest, PropertySpeedNeverGrowsAndEveryBounceIsLower) {
    RandomBall r(23);
    SeedRand(7);
    for (int trial = 0; trial < 300; ++trial) {
        Place(r.Between(-36000, 36000), r.Between(-22000, 22000), r.Between(0, 3000), r.Between(0, 359),
              r.Between(0, 1500), r.Between(-200, 700), r.Between(-4000, 4000));
        // Higher than any flight here can reach, so the first landing has nothing to beat.
        int lastApex = 1 << 30;
        int apex = ball.m_pPos->z;
        for (int i = 0; i < 400; ++i) {
            const int speed = ball.m_nSpeed;
            const int fall = ball.m_nSpeedZ;
            ball.Update(false);
            ASSERT_LE(ball.m_nSpeed, speed) << "trial " << trial << " step " << i;
            ASSERT_GE(ball.m_nSpeed, 0);
            ASSERT_GE(ball.m_pPos->z, 0);
            apex = std::max(apex, ball.m_pPos->z);
            // A rolling ball also has z 0, but its height speed is 0 before the step; the second
            // condition keeps it out of the bounce checks.
            if (ball.m_pPos->z == 0 && fall < 0) {
                ASSERT_LT(ball.m_nSpeedZ, -fall) << "a bounce gives back less than the fall";
                ASSERT_LT(apex, lastApex) << "trial " << trial << ": each flight ends lower than the last";
                lastApex = apex;
                apex = 0;
            }
        }
        EXPECT_EQ(0, ball.m_nSpeedZ) << "trial " << trial << ": the ball ends rolling";
    }
}

TEST_F(BallTest, PropertyPredictionsLeaveTheBallAsTheyFoundIt) {
    RandomBall r(37);
    CRandScript draws;  // predictions must not take draws: they would shift the match's random stream
    for (int trial = 0; trial < 200; ++trial) {
        Place(r.Between(-47000, 47000), r.Between(-50000, 50000), r.Between(0, 4000), r.Between(0, 359),
              r.Between(0, 1500), r.Between(-300, 700), r.Between(-4000, 4000));
        ball.m_nTouchTeam = r.Between(0, 1);
        ball.m_nTouchIdx = r.Between(-1, 10);
        ball.m_nTouchLock = r.Between(0, 5);
        ball.m_nHardFrm = r.Between(0, 12);
        ball.m_bHeld = r.Between(0, 1);
        ball.m_nHeldFrm = r.Between(0, 80);
        ball.m_nHoldLen = r.Between(0, 75);
        // Whatever the scratch ball held before, a prediction leaves it a copy of the ball.
        *scratch.m_pPos = JqP3D(r.Between(-9, 9), r.Between(-9, 9), r.Between(0, 9));
        // Fills the scratch ball with values from -99 to -2, which avoid both 0 and the -1 of an
        // untouched ball, so a field that the prediction failed to copy is likely to show.
        for (int* field :
             {&scratch.m_nAngle, &scratch.m_nSpeed, &scratch.m_nSpeedZ, &scratch.m_nDropX, &scratch.m_nDropY,
              &scratch.m_nStopX, &scratch.m_nStopY, &scratch.m_nPeakZ, &scratch.m_nTouchTeam, &scratch.m_nTouchIdx,
              &scratch.m_nTouchLock, &scratch.m_nHardFrm, &scratch.m_nSpin, &scratch.m_nHeldFrm, &scratch.m_nHoldLen})
            *field = r.Between(-99, -2);
        scratch.m_bHeld = !ball.m_bHeld;
        BallState before = Snapshot(ball);
        ball.GetPredictMovePos(r.Between(1, 200));
        ASSERT_EQ(before, Snapshot(ball)) << "trial " << trial;
        // The scratch ball has to end as a copy of the ball itself and not at the predicted place,
        // even though the steps were played on it.
        ASSERT_EQ(before, Snapshot(scratch)) << "trial " << trial;
        ball.SetBoundPos();
        const BallState after = Snapshot(ball);
        // Takes over the five results from the new state so that the comparison covers the other
        // fifteen fields.
        for (int i : {6, 7, 8, 9, 10})  // the drop point, the end point and the peak are the results
            before[i] = after[i];
        ASSERT_EQ(before, after) << "trial " << trial;
    }
    EXPECT_EQ(0, draws.Drawn());
}

TEST_F(BallTest, PropertyPredictedPositionsAreWhereTheBallGoes) {
    RandomBall r(41);
    SeedRand(3);
    for (int trial = 0; trial < 200; ++trial) {
        // Starting within 8000 and kicked with at most 420, which is a speed of 302, the ball
        // covers less than 12000 in 39 steps. It stays well short of the posts, where live and
        // predicting steps would part ways.
        Place(r.Between(-8000, 8000), r.Between(-8000, 8000), r.Between(0, 2000), r.Between(0, 359), 0, 0);
        ball.Force(r.Between(0, 1), r.Between(0, 10), r.Between(0, 359), r.Between(2, 420), r.Between(-50, 400),
                   r.Between(-3000, 3000));
        const int n = r.Between(1, 40);
        const JqP3D predicted = ball.GetPredictMovePos(n);
        for (int i = 0; i < n - 1; ++i)
            ball.Update(false);  // live steps re-predict at every bounce; the path must not change
        ASSERT_EQ(predicted, *ball.m_pPos) << "trial " << trial << " n " << n;
    }
}

// Balls that roll from the start, or come to roll during the prediction (a spin running out, a low bounce dying
// away), with headings in and out of the circle: every predicted place is where the ball's own steps take it, and
// the drop point, end point and peak are what those steps meet.
TEST_F(BallTest, PropertyRollingPredictionsFollowTheBallsOwnSteps) {
    RandomBall r(53);
    CRandScript draws;
    for (int trial = 0; trial < 600; ++trial) {
        const int kind = trial % 4;  // rolling, rolling with spin, falling low, rolling beyond the circle
        const int angle = kind == 3 ? r.Between(-359, 719) : r.Between(0, 359);
        Place(r.Between(-30000, 30000), r.Between(-20000, 20000), kind == 2 ? r.Between(1, 200) : 0, angle,
              r.Between(0, 1600), kind == 2 ? r.Between(-120, 0) : 0, kind == 1 ? r.Between(-400, 400) : 0);
        const JqP3D from = *ball.m_pPos;

        // The ball's own steps, with the prediction's rules for the points it finds.
        CJqBall live;
        live = ball;
        // Index 0 holds the starting place, so place number n is found at n - 1. After 150 steps
        // there are 151 entries, just enough for the largest n asked for below.
        std::vector<JqP3D> places{from};
        int dropX = 0, dropY = 0, stopX = 0, stopY = 0, peak = -1;
        bool ended = false;
        for (int i = 0; i < 150; ++i) {
            const int before = live.m_nSpeedZ;
            live.Update(true);
            places.push_back(*live.m_pPos);
            // Once the flight has ended the points are fixed, but the steps go on because the
            // places are still needed.
            if (ended) continue;
            const JqP3D& p = *live.m_pPos;
            const bool landed = before < 0 && live.m_nSpeedZ > 0;
            if (dropX == 0 && dropY == 0 && !landed && live.m_nSpeedZ <= 0 && p.z < 2560) {
                dropX = p.x;
                dropY = p.y;
            }
            // The order of the branches matters: a landing ends the search before the surround is
            // looked at, so its drop point is kept, and neither kind of last step adds to the
            // peak.
            if (landed) {
                stopX = p.x;
                stopY = p.y;
                ended = true;
            } else if (std::abs(p.x) > 36960 || std::abs(p.y) > 26112) {
                dropX = stopX = p.x;
                dropY = stopY = p.y;
                ended = true;
            } else {
                peak = std::max(peak, p.z >> 5);
            }
        }
        for (const int n : {2, 3, 17, 60, 151}) {
            ASSERT_EQ(places[n - 1], ball.GetPredictMovePos(n)) << "trial " << trial << " n " << n;
        }
        // The ball still carries the points of the previous trial, so a trial that expects 0 or -1
        // also checks that old results are cleared.
        ball.SetBoundPos();
        EXPECT_EQ(dropX, ball.m_nDropX) << "trial " << trial;
        EXPECT_EQ(dropY, ball.m_nDropY) << "trial " << trial;
        EXPECT_EQ(stopX, ball.m_nStopX) << "trial " << trial;
        EXPECT_EQ(stopY, ball.m_nStopY) << "trial " << trial;
        ASSERT_EQ(peak, ball.m_nPeakZ) << "trial " << trial;
    }
    EXPECT_EQ(0, draws.Drawn());
}

// Kicks start close to a post and vary in direction, power, lift and spin, so that flights,
// bounces and new predictions fall within the counted stretch. Seeding comes before the first
// count and is left out of it.
TEST_F(BallTest, PhysicsAllocatesNothing) {
    SeedRand(1);
    const long before = AllocationCount();
    for (int kick = 0; kick < 50; ++kick) {
        Place(33000, 2900, 0, 0, 0, 0);
        ball.Force(0, kick % 11, (kick * 37) % 360, 300 + kick * 20, 100 + kick * 4, kick * 40 - 1000);
        for (int i = 0; i < 200; ++i) {
            ball.Update(false);
            ball.GetPredictMovePos(10);
            ball.CheckGoalArea2();
            ball.CheckSideFence();
            ball.CheckUpperFence();
        }
        ball.Bound(1, 2, 90);
    }
    EXPECT_EQ(before, AllocationCount());
}
