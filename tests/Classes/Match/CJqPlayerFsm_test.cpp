// Match player: the posting rules of the state machine, the motion each state starts and where it goes at the
// motion's end, facing and the direction choice, the movement step and the ball control of the movement step.
#include <gtest/gtest.h>

#include "CRandScript.h"
#include "JqAngle.h"
#include "MatchTestSupport.h"
#include "tagFSMMsg.h"

using matchtest::BoardTest;
using matchtest::MotionRow;

namespace {

constexpr int C = kAniContactBit;

// Short motions with full control chances, so that every rule is visible within a few steps.
class FsmTest : public BoardTest {
protected:
    void SetUp() override {
        BoardTest::SetUp();
        std::vector<MotionRow> rows = {
            {MOTION_STAND, 2, {0, 0, 0}, {100, 100, 100}},
            {MOTION_RUN, 4, {4, 4, 4, 4, 4}, {100, 100, 100}},
            {MOTION_SPRINT, 4, {5, 5, 5, 5, 5}, {100, 100, 100}},
            {MOTION_KICK, 3, {4, C | 2, 0, 0}, {100, 100, 100}},
            {MOTION_KICK_STRONG, 3, {4, C | 2, 0, 0}, {100, 100, 100}},
            {MOTION_PASS, 3, {4, C | 2, 0, 0}, {100, 100, 100}},
            {14, 2, {C, C}, {100, 0, 0}},   // control at low height only
            {15, 2, {C, C}, {0, 100, 0}},   // middle only
            {16, 2, {C, C}, {0, 0, 100}},   // high only
            {19, 2, {0, 0}, {50, 50, 50}},  // control outside a contact frame, half the time
            {MOTION_GK_CARRY, 2, {4, 4, 4}, {0, 0, 0}},
        };
        // Every other motion the states use: two frames, standing still.
        for (int m : {6,  7,  8,  9,  10, 11, 12, 13, 17, 18, 20, 21, 22, 24, 25, 26, 27, 30,
                      31, 32, 33, 34, 35, 36, 37, 39, 40, 41, 44, 45, 51, 52, 53, 59, 60, 61})
            rows.push_back({m, 2, {0, 0, 0}, {0, 0, 0}});
        table = matchtest::Table(matchtest::MotionTableText(rows));
        board->LoadMotionTable(table.get());
        ClearPitch();
        p = P(0, 5);
        *p->m_pPos = JqP3D(0, 0, 0);
        *Ball().m_pPos = JqP3D(0, 5000, 0);
        Ball().m_nTouchTeam = 1;
        Ball().m_nTouchIdx = 9;
    }

    // Run the state's do handler until its motion has ended, at most n steps.
    void PlayOut(int n = 20) {
        for (int i = 0; i < n; ++i) {
            p->DoFSMHandle();
            p->DoAnimate();
        }
    }

    std::unique_ptr<GVXLLoader> table;
    CJqPlayer* p = nullptr;
};

TEST_F(FsmTest, RunningPlayerRefusesTheSameRunAndOnlySpeedsUp) {
    p->TraceTarget(270, tagTrace().Snap());
    ASSERT_EQ(p->m_nState, PLAYER_MOVE);
    ASSERT_EQ(p->m_nMotion, MOTION_RUN);
    p->m_nSpeed = 50;
    EXPECT_EQ(p->PushFSM(PLAYER_MOVE, nullptr, 0, 0, 0, 0, 0), nullptr);
    EXPECT_TRUE(p->m_bPushRefused);
    p->NextSpotFSM();
    EXPECT_FALSE(p->m_bPushRefused);
    EXPECT_EQ(p->m_nSpeed, p->GetInitSpeed());
    EXPECT_EQ(p->m_nState, PLAYER_MOVE);
    EXPECT_EQ(p->m_nMotion, MOTION_RUN);
    // A sprint is a different move; with the reserve spent it stays a run.
    EXPECT_NE(p->PushFSM(PLAYER_MOVE, nullptr, 1, 0, 0, 0, 0), nullptr);
    p->NextSpotFSM();
    EXPECT_EQ(p->m_nMotion, MOTION_SPRINT);
    p->m_nBurst = 639;
    p->SwitchFSM(PLAYER_MOVE, 0);
    p->SwitchFSM(PLAYER_MOVE, 1);
    EXPECT_EQ(p->m_nMotion, MOTION_RUN);
    // A locked run is not replaced by another run.
    p->SwitchFSM(PLAYER_MOVE, 1, 0, 1);
    EXPECT_TRUE(p->m_bMoveLock);
    EXPECT_EQ(p->PushFSM(PLAYER_MOVE, nullptr, 0, 0, 0, 0, 0), nullptr);
    EXPECT_NE(p->PushFSM(PLAYER_STAND, nullptr, 0, 0, 0, 0, 0), nullptr);
    EXPECT_FALSE(p->m_bMoveLock);
}

TEST_F(FsmTest, RunningMotionWaitsForItsEndExceptForTheCelebration) {
    p->SwitchFSM(PLAYER_KICK, 270);
    ASSERT_EQ(p->m_nState, PLAYER_KICK);
    EXPECT_EQ(p->PushFSM(PLAYER_STAND, nullptr, 0, 0, 0, 0, 0), nullptr);
    EXPECT_EQ(p->PushFSM(PLAYER_PASS, nullptr, 0, 0, 0, 0, 0), nullptr);
    EXPECT_NE(p->PushFSM(PLAYER_CELEBRATE, nullptr, 0, 0, 0, 0, 0), nullptr);
    p->NextSpotFSM();
    EXPECT_EQ(p->m_nState, PLAYER_CELEBRATE);
    // At the end of a motion the next post is taken.
    p->InitFSM();
    p->SwitchFSM(PLAYER_KICK, 270);
    for (int i = 0; i < 6; ++i) p->DoAnimate();
    ASSERT_TRUE(p->IsEndAnimation());
    EXPECT_NE(p->PushFSM(PLAYER_PASS, nullptr, 0, 0, 0, 0, 0), nullptr);
}

TEST_F(FsmTest, HeldPlayerRefusesStandAndMoveAndKeepsHisState) {
    p->SwitchFSM(PLAYER_STAND, 0, 1);
    ASSERT_EQ(p->m_nHoldMode, 1);
    EXPECT_EQ(p->PushFSM(PLAYER_STAND, nullptr, 0, 0, 0, 0, 0), nullptr);
    EXPECT_EQ(p->PushFSM(PLAYER_MOVE, nullptr, 1, 0, 0, 0, 0), nullptr);
    p->InitFSM();
    EXPECT_EQ(p->m_nState, PLAYER_STAND);  // not made idle
    const int facing = p->m_nAngle;
    p->FaceAngle(Mod(facing + 90, 360), true);
    EXPECT_EQ(p->m_nAngle, facing);  // does not turn either
    EXPECT_NE(p->PushFSM(PLAYER_PASS, nullptr, 0, 0, 0, 0, 0), nullptr);
}

// The motion each state starts with, from the standing player at the centre spot (team 0 attacks +x).
TEST_F(FsmTest, EachStateStartsItsMotion) {
    struct Case {
        int state, p1, p2, slot;
        int motion;
    };
    const Case cases[] = {
        {PLAYER_STAND, 0, 0, 5, MOTION_STAND},
        {PLAYER_PASS, 0, 0, 5, MOTION_PASS},
        {PLAYER_PASS, 1, 0, 5, MOTION_PASS_HIGH},
        {PLAYER_KICK, 270, 0, 5, MOTION_KICK},  // straight at the goal line
        {PLAYER_KICK, 270, 1, 5, MOTION_KICK_STRONG},
        {PLAYER_KICK, 180, 0, 5, MOTION_KICK_LEFT},  // 90 degrees off the goal direction
        {PLAYER_KICK, 0, 0, 5, MOTION_KICK_RIGHT},
        {PLAYER_KICK, 180, 0, 0, MOTION_KICK},  // a keeper has no side kicks
        {PLAYER_TOUCH, 0, 0, 5, MOTION_TOUCH},
        {PLAYER_TOUCH, 1, 0, 5, MOTION_TOUCH_HIGH},
        {PLAYER_ROBBED, 1, 0, 5, MOTION_ROBBED},
        {PLAYER_ROBBED, 0, 0, 5, MOTION_ROBBED_SOFT},
        {PLAYER_SLIDING, 0, 0, 5, MOTION_SLIDING},
        {PLAYER_THROWING, 0, 0, 5, MOTION_THROWIN_HOLD},
        {PLAYER_JUMP, 0, 0, 5, MOTION_JUMP},
        {PLAYER_ONESHOT, 0, 0, 5, MOTION_FREEKICK},
        {PLAYER_GK_PUNCHING, 0, 0, 0, MOTION_GK_PUNCH},
        {PLAYER_GK_DIVING, 0, 0, 0, MOTION_GK_DIVE},
        {PLAYER_DRIBBLE, 1, 0, 5, MOTION_DRIBBLE_A},
        {PLAYER_DRIBBLE, 0, 0, 5, MOTION_DRIBBLE_B},
        {PLAYER_GK_BALLACT, 0, 0, 0, MOTION_GK_BALL_A},
        {PLAYER_GK_BALLACT, 1, 0, 0, MOTION_GK_BALL_C},
        {PLAYER_GK_BALLACT, 2, 0, 0, MOTION_GK_HOLD},
        {PLAYER_GK_BALLACT, 3, 0, 0, MOTION_GK_BALL_B},
        {PLAYER_GK_BALLSUPPLY, 0, 0, 0, MOTION_GK_KICKOUT},
        {PLAYER_GK_BALLSUPPLY, 1, 0, 0, MOTION_GK_THROW},
        {PLAYER_BOARD_MOTION, 44, 0, 5, 44},
        {PLAYER_CELEBRATE, 2, 0, 5, MOTION_CELEBRATE_B},
        {PLAYER_CELEBRATE, 3, 0, 5, MOTION_CELEBRATE_A},
        {PLAYER_STEPOVER, 0, 0, 5, MOTION_STEPOVER},
        {PLAYER_TURN, 120, 0, 5, MOTION_TURN},  // a turn of more than 90 degrees from facing 0
    };
    for (const Case& c : cases) {
        CJqPlayer* q = P(0, c.slot);
        *q->m_pPos = JqP3D(0, 0, 0);
        q->m_nHoldMode = 0;
        q->m_nAngle = 0;
        q->InitFSM();
        q->ChangeMotion(MOTION_STAND, true);
        q->SwitchFSM(c.state, c.p1, c.p2);
        EXPECT_EQ(q->m_nState, c.state);
        EXPECT_EQ(q->m_nMotion, c.motion) << "state " << c.state << " p1 " << c.p1;
        q->InitFSM();
        Ball().m_bHeld = false;
    }
    // A small turn keeps the motion running.
    p->InitFSM();
    p->ChangeMotion(MOTION_STAND, true);
    p->SwitchFSM(PLAYER_TURN, 60);
    EXPECT_EQ(p->m_nMotion, MOTION_STAND);
}

// Where each state goes when its motion has ended.
TEST_F(FsmTest, EachStateLeavesAtItsMotionsEnd) {
    struct Case {
        int state, p1;
        int next;
        int hold;  // hold mode afterwards, -1 not checked
    };
    const Case cases[] = {
        {PLAYER_KICK, 270, PLAYER_STAND, -1},  {PLAYER_TOUCH, 0, PLAYER_MOVE, -1},
        {PLAYER_ROBBED, 1, PLAYER_STAND, -1},  {PLAYER_SLIDING, 0, PLAYER_MOVE, -1},
        {PLAYER_ONESHOT, 0, PLAYER_STAND, 0},  {PLAYER_DRIBBLE, 1, PLAYER_STAND, 2},
        {PLAYER_STEPOVER, 0, PLAYER_MOVE, -1}, {PLAYER_TURN, 120, PLAYER_MOVE, 2},
        {PLAYER_JUMP, 0, PLAYER_STAND, -1},
    };
    for (const Case& c : cases) {
        p->m_nHoldMode = 0;
        p->m_nAngle = 0;
        p->InitFSM();
        p->SwitchFSM(c.state, c.p1);
        PlayOut();
        EXPECT_EQ(p->m_nState, c.next) << "from " << c.state;
        if (c.hold >= 0) {
            EXPECT_EQ(p->m_nHoldMode, c.hold) << "from " << c.state;
        }
    }
    // The stand, the move, the wall and the board's motions never end by themselves.
    for (int state : {PLAYER_STAND, PLAYER_MOVE, PLAYER_WALL, PLAYER_BOARD_MOTION, PLAYER_CELEBRATE}) {
        p->m_nHoldMode = 0;
        p->InitFSM();
        p->SwitchFSM(state, state == PLAYER_BOARD_MOTION ? 42 : 0);
        PlayOut();
        EXPECT_EQ(p->m_nState, state);
    }
    // A board motion of 44 goes on into 45; a celebration counts its steps in p2, the entering one included.
    p->m_nHoldMode = 0;
    p->InitFSM();
    p->SwitchFSM(PLAYER_BOARD_MOTION, 44);
    PlayOut(6);
    EXPECT_EQ(p->m_nMotion, 45);
    p->InitFSM();
    p->SwitchFSM(PLAYER_CELEBRATE, 0);
    PlayOut(7);
    EXPECT_EQ(p->m_pCurMsg->m_nParam2, 8);
}

// The player's logic does not run the step of a state that has none; the step of such a state, run anyway at
// any point of its motion, leaves the player as he is.
TEST_F(FsmTest, AStateWithoutAStepIsLeftAsItIsByItsStep) {
    int skipped = 0;
    for (int state = PLAYER_STAND; state <= PLAYER_TURN; ++state) {
        if (CJqPlayer::HasStateStep(state)) continue;
        ++skipped;
        p->m_nHoldMode = 0;
        p->InitFSM();
        p->SwitchFSM(state);
        for (int step = 0; step < 12; ++step) {
            const int motion = p->m_nMotion, frame = p->m_nMotionFrm, angle = p->m_nAngle, hold = p->m_nHoldMode;
            const JqP3D at = *p->m_pPos;
            const tagFSMMsg msg = *p->m_pCurMsg;
            p->DoFSMLogic();
            EXPECT_EQ(p->m_nState, state) << "state " << state << ", step " << step;
            EXPECT_EQ(p->m_nMotion, motion) << "state " << state << ", step " << step;
            EXPECT_EQ(p->m_nMotionFrm, frame) << "state " << state << ", step " << step;
            EXPECT_EQ(p->m_nAngle, angle) << "state " << state << ", step " << step;
            EXPECT_EQ(p->m_nHoldMode, hold) << "state " << state << ", step " << step;
            EXPECT_TRUE(*p->m_pPos == at) << "state " << state << ", step " << step;
            EXPECT_EQ(p->m_pCurMsg->m_nParam1, msg.m_nParam1) << "state " << state << ", step " << step;
            EXPECT_EQ(p->m_pCurMsg->m_nParam2, msg.m_nParam2) << "state " << state << ", step " << step;
            p->DoAnimate();
        }
    }
    EXPECT_EQ(skipped, 3);  // the stand, the move and the wall
}

// A switch enters a stand or a move in line and leaves out their empty step; the player must come out of it exactly
// as out of the manager's own take and step (the post, NextFSM, then DoFSMHandle through InitFSMLogic and
// DoFSMLogic).
TEST_F(FsmTest, ASwitchEntersAStandOrAMoveAsTheManagerDoes) {
    struct Case {
        int state, p1, p2, p3, p4;
        int hold, burst, fromMotion;
    };
    const Case cases[] = {
        {PLAYER_STAND, 0, 0, 0, 0, 0, 3200, MOTION_RUN},    {PLAYER_STAND, 1, 0, 0, 0, 0, 3200, MOTION_STAND},
        {PLAYER_STAND, 0, 1, 0, 0, 2, 3200, MOTION_SPRINT}, {PLAYER_MOVE, 0, 0, 0, 0, 0, 3200, MOTION_STAND},
        {PLAYER_MOVE, 1, 0, 0, 30, 2, 3200, MOTION_STAND},  {PLAYER_MOVE, 1, 0, 0, 0, 0, 639, MOTION_STAND},
        {PLAYER_MOVE, 0, 1, 1, 5, 0, 3200, MOTION_STAND},   {PLAYER_MOVE, 1, 1, 0, 0, 2, 640, MOTION_RUN},
    };
    const auto enter = [this](const Case& c, bool bySwitch) {
        p->m_nHoldMode = 0;
        p->InitFSM();
        p->SwitchFSM(PLAYER_STAND);
        p->ChangeMotion(c.fromMotion, true);
        p->m_nMotionFrm = 1;  // into the motion: a motion kept runs on, one started again begins at 0
        p->m_nHoldMode = c.hold;
        p->m_nBurst = c.burst;
        p->m_nSpeed = 50;
        p->m_nRunRate = 120;
        p->m_nDashRate = 7;
        p->m_bMoveLock = false;
        if (bySwitch) {
            p->SwitchFSM(c.state, c.p1, c.p2, c.p3, c.p4);
        } else {
            EXPECT_NE(p->PushFSM(c.state, nullptr, c.p1, c.p2, c.p3, c.p4, 0), nullptr);
            p->NextFSM();
            p->DoFSMHandle();
        }
        return std::vector<int>{p->m_nState,    p->m_nMotion,   p->m_nMotionFrm, p->m_nHoldMode,         p->m_nRunRate,
                                p->m_nDashRate, p->m_bMoveLock, p->m_nSpeed,     p->m_pCurMsg->m_nParam1};
    };
    for (const Case& c : cases) {
        const std::vector<int> managed = enter(c, false);
        EXPECT_EQ(enter(c, true), managed) << "state " << c.state << " p1 " << c.p1 << " p2 " << c.p2;
        EXPECT_EQ(managed[0], c.state);
    }
}

TEST_F(FsmTest, AnAirbornePlayerLandsBeforeHisJumpEnds) {
    p->SwitchFSM(PLAYER_JUMP, 1, 384, 128, 40);
    EXPECT_EQ(p->m_nHoldMode, 2);
    int steps = 0;
    while (p->m_nState == PLAYER_JUMP && steps < 30) {
        p->DoFSMHandle();
        p->Update(tagMoveStep().Clamp());
        p->DoAnimate();
        ++steps;
        if (p->m_nState == PLAYER_JUMP && p->m_nGravity != 0) {
            EXPECT_GE(p->m_pPos->z, 0);
        }
    }
    EXPECT_EQ(p->m_nState, PLAYER_STAND);
    EXPECT_EQ(p->m_pPos->z, 0);
    // 384, 640, 768, 768, 640, 384, then below the ground: down at the seventh step.
    EXPECT_GE(steps, 7);
}

TEST_F(FsmTest, FacingTurnsInStepsOf30AndSlowsOnASharpTurn) {
    struct Case {
        int facing, want;
        bool snap;
        int after;
        bool slowed;
    };
    const Case cases[] = {
        {0, 180, false, 330, true},   {0, 20, false, 20, false}, {0, 45, false, 30, false}, {350, 10, false, 10, false},
        {10, 300, false, 340, false}, {0, 180, true, 180, true}, {0, 91, true, 91, true},   {0, 90, true, 90, false},
    };
    for (const Case& c : cases) {
        p->InitFSM();
        p->m_nHoldMode = 0;
        p->m_nAngle = c.facing;
        p->m_nSpeed = 400;
        p->FaceAngle(c.want, c.snap);
        EXPECT_EQ(p->m_nAngle, c.after) << c.facing << " -> " << c.want;
        EXPECT_EQ(p->m_nSpeed, c.slowed ? 350 : 400) << c.facing << " -> " << c.want;
    }
    // A sprinter turning sharply drops to a run.
    p->SwitchFSM(PLAYER_MOVE, 1);
    ASSERT_EQ(p->m_nMotion, MOTION_SPRINT);
    p->FaceAngle(Mod(p->m_nAngle + 180, 360), true);
    EXPECT_EQ(p->m_nMotion, MOTION_RUN);
}

TEST(DirectionChoice, NearestAngleAndTheFreeArcs) {
    using P = CJqPlayer;
    const auto pair = [](int a, int d) { return P::MakeAngPair(a, d); };
    struct Case {
        const char* what;
        int result;
        int expected;
    };
    const Case cases[] = {
        {"nearer of two", P::GetNearAng(10, 50, 40), pair(50, 10)},
        {"tie keeps the first", P::GetNearAng(0, 40, 20), pair(0, 20)},
        {"across zero", P::GetNearAng(350, 100, 10), pair(350, 20)},
        {"no blocked arc", P::GetAbleAng0(0, -1, -1), pair(0, 0)},
        {"outside the blocked arc", P::GetAbleAng0(180, 270, 90), pair(180, 0)},
        {"inside the blocked arc", P::GetAbleAng0(0, 270, 90), pair(270, 90)},
        {"inside, nearer its end", P::GetAbleAng0(60, 270, 90), pair(90, 30)},
        {"away from one opponent", P::GetAbleAng1(90, 270, 100, -1, -1), pair(90, 0)},
        {"into one opponent", P::GetAbleAng1(270, 270, 100, -1, -1), pair(330, 60)},
        {"into one opponent, off centre", P::GetAbleAng1(250, 270, 100, -1, -1), pair(210, 40)},
        {"through the gap of two", P::GetAbleAng2(270, 200, 100, 340, 100, -1, -1), pair(270, 0)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(P::PairAngle(c.result), P::PairAngle(c.expected)) << c.what;
        EXPECT_EQ(P::PairDist(c.result), P::PairDist(c.expected)) << c.what;
    }
    const SSAngle list[3] = {{100, 5}, {200, 3}, {95, 8}};
    EXPECT_EQ(P::GetSelectAng(list, 3, 90), 100);  // 95 is nearer but weighs more than the 100 taken first
    EXPECT_EQ(P::GetSelectAng(list, 0, 90), 270);
}

// ---- the movement step -----------------------------------------------------------------------------------

TEST_F(FsmTest, StepFollowsTheMotionCellsAndTheSituation) {
    struct Case {
        const char* what;
        int motion;
        int speed, runRate, stamina, dash, boxHold;
        JqP3D from;
        int expected;  // distance moved along the facing
    };
    // Physical 70: the running stride is (700 + 1100) / 5000 + 0.45 = 0.81.
    const Case cases[] = {
        {"standing", MOTION_STAND, 230, 200, kFullStamina, 0, 0, JqP3D(0, 0, 0), 0},
        {"running", MOTION_RUN, 230, 200, kFullStamina, 0, 0, JqP3D(0, 0, 0), 186},
        {"half run rate", MOTION_RUN, 230, 100, kFullStamina, 0, 0, JqP3D(0, 0, 0), 94},  // rate 102 first
        {"tired", MOTION_RUN, 230, 200, 128000, 0, 0, JqP3D(0, 0, 0), 130},
        {"dash 50", MOTION_RUN, 230, 200, kFullStamina, 50, 0, JqP3D(0, 0, 0), 204},
        {"box hold outside the area", MOTION_RUN, 230, 200, kFullStamina, 0, 5, JqP3D(0, 0, 0), 186},
        {"box hold in the own area", MOTION_RUN, 230, 200, kFullStamina, 0, 5, Jq3DPermil(-900, 0), 0},
        {"kick run-up (no stride)", MOTION_KICK, 230, 200, kFullStamina, 0, 0, JqP3D(0, 0, 0), 230},
    };
    for (const Case& c : cases) {
        p->InitFSM();
        p->InitMotion(c.motion, true);
        p->m_nAngle = 270;
        p->m_nSpeed = c.speed;
        p->m_nRunRate = c.runRate;
        p->m_nStamina = c.stamina;
        p->m_nDashRate = c.dash;
        p->m_nBoxHold = c.boxHold;
        board->m_nRunFacing = 270;
        *p->m_pPos = c.from;
        p->Update(tagMoveStep().Clamp());
        const JqP3D expected = c.from.GetMovePos(270, c.expected);
        EXPECT_EQ(p->m_pPos->x, expected.x) << c.what;
        EXPECT_EQ(p->m_pPos->y, expected.y) << c.what;
    }
}

// The stamina of each step sets its pace, int(100 - (320000 - stamina) x 0.5 / 3200) per cent and at least 70,
// whichever stamina the step before had: up and down across the whole per cents, and within one.
TEST_F(FsmTest, StepPaceFollowsTheStaminaOfEachStep) {
    struct Case {
        int stamina;
        int expected;  // the running step of 186 (230 x 0.81) at the pace
    };
    const Case cases[] = {
        {kFullStamina, 186},  // 100 %
        {256000, 167},        // 90 %
        {255999, 165},        // 89 %
        {256000, 167},        // 90 % again
        {262399, 167},        // still 90 %
        {262400, 169},        // 91 %
        {134400, 132},        // 71 %
        {134399, 130},        // 70 %
        {0, 130},             // 70 % at the least
        {300000, 178},        // 96 %
    };
    p->InitMotion(MOTION_RUN, true);
    for (const Case& c : cases) {
        p->m_nAngle = 270;
        p->m_nSpeed = 230;
        p->m_nRunRate = 200;
        p->m_nStamina = c.stamina;
        board->m_nRunFacing = 270;
        *p->m_pPos = JqP3D(0, 0, 0);
        p->Update(tagMoveStep().Clamp());
        const JqP3D expected = JqP3D(0, 0, 0).GetMovePos(270, c.expected);
        EXPECT_EQ(p->m_pPos->x, expected.x) << c.stamina;
        EXPECT_EQ(p->m_pPos->y, expected.y) << c.stamina;
    }
}

// The step's factor is the cell of the table frame the motion is in, two logic steps to a frame; a frame past the
// row's last column reads 0 and does not move. A runner's first step already takes his stride, 0.7 at the least.
TEST_F(FsmTest, StepReadsTheCellOfTheMotionsFrame) {
    table = matchtest::Table(matchtest::MotionTableText({
        {MOTION_KICK, 4, {4, 2, 0, 1}, {0, 0, 0}, 0, 3},  // column 31 (frame 30) reads 3
        {MOTION_KICK_STRONG, 3, {4}, {0, 0, 0}},          // the next row starts with its length, 3
        {MOTION_RUN, 4, {4}, {0, 0, 0}},
    }));
    board->LoadMotionTable(table.get());
    struct Case {
        int frame;     // logic steps into the motion
        int expected;  // 230 x factor >> 2
    };
    const Case cases[] = {{0, 230}, {1, 230}, {2, 115},  {3, 115},  {4, 0},  {5, 0},
                          {6, 57},  {7, 57},  {60, 172}, {61, 172}, {64, 0}, {200, 0}};
    for (const Case& c : cases) {
        p->InitMotion(MOTION_KICK, true);
        p->m_nMotionFrm = c.frame;
        p->m_nAngle = 270;
        p->m_nSpeed = 230;
        p->m_nRunRate = 200;
        p->m_nStamina = kFullStamina;
        board->m_nRunFacing = 270;
        *p->m_pPos = JqP3D(0, 0, 0);
        p->Update(tagMoveStep().Clamp());
        const JqP3D expected = JqP3D(0, 0, 0).GetMovePos(270, c.expected);
        EXPECT_EQ(p->m_pPos->x, expected.x) << "frame " << c.frame;
        EXPECT_EQ(p->m_pPos->y, expected.y) << "frame " << c.frame;
    }
    CJqPlayer* q = P(0, 6);
    q->InitMotion(MOTION_RUN, true);
    q->m_nPhysical = 0;  // (0 + 1100) / 5000 + 0.45 = 0.67, held at 0.7
    q->m_nAngle = 270;
    q->m_nSpeed = 230;
    q->m_nRunRate = 200;
    board->m_nRunFacing = 270;
    *q->m_pPos = JqP3D(0, 0, 0);
    q->Update(tagMoveStep().Clamp());
    EXPECT_EQ(q->m_pPos->x, JqP3D(0, 0, 0).GetMovePos(270, 161).x);
}

TEST_F(FsmTest, KeeperCarryingTheBallStaysInHisArea) {
    CJqPlayer* keeper = P(0, 0);
    keeper->InitMotion(MOTION_GK_CARRY, true);
    keeper->m_nAngle = 270;
    keeper->m_nSpeed = 230;
    *keeper->m_pPos = JqP3D(-23500, 0, 0);
    keeper->Update(tagMoveStep().Clamp());
    EXPECT_EQ(keeper->m_pPos->x, -23500);  // the step to -23385 is taken back
    *keeper->m_pPos = JqP3D(-30000, 0, 0);
    keeper->Update(tagMoveStep().Clamp());
    EXPECT_GT(keeper->m_pPos->x, -30000);
}

TEST_F(FsmTest, PitchClampKeepsPlayersInAndOnlySlotTenLeavesTheBottom) {
    struct Case {
        int slot;
        bool clamp;
        JqP3D from;
        int angle;
        JqP3D expected;
    };
    const Case cases[] = {
        {5, true, JqP3D(33600, 0, 0), 270, JqP3D(33632, 0, 0)},
        {5, true, JqP3D(0, -21700, 0), 180, JqP3D(0, -21792, 0)},
        {9, false, JqP3D(0, -22350, 0), 180, JqP3D(0, -22400, 0)},
        {10, false, JqP3D(0, -22350, 0), 180, JqP3D(0, -22350, 0).GetMovePos(180, 230)},
    };
    for (const Case& c : cases) {
        CJqPlayer* q = P(0, c.slot);
        q->InitFSM();
        q->InitMotion(MOTION_KICK, true);
        q->m_nAngle = c.angle;
        q->m_nSpeed = 230;
        q->m_nRunRate = 200;
        q->m_nStamina = kFullStamina;
        board->m_nRunFacing = c.angle;
        *q->m_pPos = c.from;
        // Motion 3 steps toward the ball; put it straight ahead.
        *Ball().m_pPos = c.from.GetMovePos(c.angle, 3000);
        q->Update(tagMoveStep().Clamp(c.clamp));
        EXPECT_EQ(q->m_pPos->x, c.expected.x) << "slot " << c.slot;
        EXPECT_EQ(q->m_pPos->y, c.expected.y) << "slot " << c.slot;
    }
}

// ---- ball control ----------------------------------------------------------------------------------------

// The reach is a distance on the ground, whichever way the ball lies: 480, and 960 for a keeper while a shot is
// predicted.
TEST_F(FsmTest, BallAtTheReachDistanceIsNotControlled) {
    struct Case {
        int slot;
        bool shot;  // a shot prediction exists
        JqP3D ball;
        int result;
    };
    const Case cases[] = {
        {5, false, JqP3D(0, 480, 0), -1},     // across, at the reach
        {5, false, JqP3D(0, 479, 0), 14},     // within it
        {5, false, JqP3D(480, 0, 0), -1},     // along
        {5, false, JqP3D(-480, 0, 0), -1},    // along, the other way
        {5, false, JqP3D(479, 0, 0), 14},     // within it
        {5, false, JqP3D(-479, 0, 0), 14},    // within it, the other way
        {5, false, JqP3D(340, 340, 0), -1},   // 480.8
        {5, false, JqP3D(339, -339, 0), 14},  // 479.4
        {5, true, JqP3D(480, 0, 0), -1},      // the keeper's reach is his alone
        {0, true, JqP3D(959, 0, 0), 14},      // within the keeper's
        {0, true, JqP3D(-960, 0, 0), -1},     // at it
        {0, true, JqP3D(679, 679, 0), -1},    // 960.25 is 960
        {0, true, JqP3D(678, 678, 0), 14},    // 958.8
        {0, false, JqP3D(480, 0, 0), -1},     // no shot predicted
    };
    for (const Case& c : cases) {
        CJqPlayer* q = P(0, c.slot);
        q->InitMotion(14, true);  // contact in every frame, low balls only
        *q->m_pPos = JqP3D(0, 0, 0);
        board->m_Process.m_ShotNearPos.x = c.shot ? 1000 : 0;
        Ball().m_nTouchTeam = 1;
        *Ball().m_pPos = c.ball;
        EXPECT_EQ(q->Update(tagMoveStep().Control().Clamp()), c.result)
            << "slot " << c.slot << " ball " << c.ball.x << ", " << c.ball.y;
    }
}

TEST_F(FsmTest, HeightClassesOfTheBall) {
    struct Case {
        int units;             // ball height above the feet, pitch units
        int motionWithChance;  // the motion whose only chance is this class's
    };
    // With hv 40: 0..12 low, 13..26 middle, 27..39 high, 40 out of reach.
    const Case cases[] = {{0, 14}, {12, 14}, {13, 15}, {26, 15}, {27, 16}, {39, 16}};
    for (const Case& c : cases) {
        for (int motion : {14, 15, 16}) {
            p->InitMotion(motion, true);
            *Ball().m_pPos = JqP3D(0, 100, c.units * 32);
            Ball().m_nHardFrm = 0;
            const int r = p->Update(tagMoveStep().Control().Clamp());
            if (motion == c.motionWithChance)
                EXPECT_EQ(r, motion) << c.units << " units";
            else
                EXPECT_EQ(r, -1) << c.units << " units, motion " << motion;
        }
    }
    for (int motion : {14, 15, 16}) {
        p->InitMotion(motion, true);
        *Ball().m_pPos = JqP3D(0, 100, 40 * 32);
        EXPECT_EQ(p->Update(tagMoveStep().Control().Clamp()), -1);
    }
}

TEST_F(FsmTest, ControlRollAndHardBall) {
    p->InitMotion(19, true);  // no contact frames: a controlled ball is stopped
    *Ball().m_pPos = JqP3D(0, 300, 0);
    Ball().m_nSpeed = 200;
    Ball().m_nHardFrm = 1;
    EXPECT_EQ(p->Update(tagMoveStep().Control().Clamp()), -3);
    EXPECT_EQ(Ball().m_nSpeed, 200);
    Ball().m_nHardFrm = 0;
    {
        CRandScript draws({500, 499});  // Rand(1000) against 10 x 50
        EXPECT_EQ(p->Update(tagMoveStep().Control().Clamp()), -3);
        EXPECT_EQ(p->Update(tagMoveStep().Control().Clamp()), -2);
    }
    EXPECT_EQ(Ball().m_nSpeed, 0);
    EXPECT_EQ(Ball().m_nTouchTeam, 1);  // stopped, but still the other side's ball
    // The stopped ball is stuck to the feet when the motion keeps no reach.
    EXPECT_EQ(Ball().m_pPos->x, p->m_pPos->x);
    EXPECT_EQ(Ball().m_pPos->y, p->m_pPos->y);
}

TEST_F(FsmTest, RunnerTacklesTheOwnerInAContactFrame) {
    auto tackle = matchtest::Table(matchtest::MotionTableText({
        {MOTION_RUN, 2, {C, C, C}, {100, 100, 100}},
        {MOTION_ROBBED_SOFT, 2, {0, 0}, {0, 0, 0}},
    }));
    board->LoadMotionTable(tackle.get());
    CJqPlayer* owner = P(1, 9);
    *owner->m_pPos = JqP3D(0, 600, 0);
    *Ball().m_pPos = JqP3D(0, 300, 0);
    Ball().m_nTouchTeam = 1;
    Ball().m_nTouchIdx = 9;
    p->SwitchFSM(PLAYER_MOVE);
    p->m_nAngle = 0;
    {
        // Control roll, then Rand(600) 500 against Rand(600) 100: the owner goes down.
        CRandScript draws({0, 500, 100});
        EXPECT_EQ(p->Update(tagMoveStep().Control().Clamp()), MOTION_RUN);
    }
    EXPECT_EQ(owner->m_nState, PLAYER_ROBBED);
    EXPECT_EQ(owner->m_nMotion, MOTION_ROBBED_SOFT);
    EXPECT_EQ(Ball().m_nTouchTeam, 0);
    EXPECT_EQ(board->m_GameTeam[1].m_nReceiverIdx, -1);
}

TEST_F(FsmTest, KeeperCarriesACaughtBallInFrontOfHim) {
    CJqPlayer* keeper = P(0, 0);
    *keeper->m_pPos = Jq3DPermil(-900, 0);
    keeper->InitMotion(MOTION_STAND, true);
    keeper->BallCatch();
    EXPECT_TRUE(Ball().m_bHeld);
    EXPECT_EQ(Ball().m_nTouchTeam, 0);
    EXPECT_EQ(Ball().m_nTouchIdx, 0);
    EXPECT_EQ(Ball().m_nHoldLen, 75);
    keeper->Update(tagMoveStep().Clamp());
    const JqP3D expected = keeper->m_pPos->GetMovePos(270, 320);
    EXPECT_EQ(Ball().m_pPos->x, expected.x);
    EXPECT_EQ(Ball().m_pPos->y, expected.y);
    keeper->BallRelease();
    EXPECT_FALSE(Ball().m_bHeld);
}

}  // namespace
