// The goalkeeper's decisions: the save rule and its limits, staying out of a restart, rushing out unless team-mates
// cover the goal, the dive's catch or parry by his facing, the catch itself and the running-frame estimate. The
// keeper of team 1 guards the goal at +x (his team attacks -x, attack angle 90).
#include <gtest/gtest.h>

#include "MatchTestSupport.h"
#include "Rand.h"
#include "tagRestart.h"

namespace {

using matchtest::BoardTest;

class KeeperTest : public BoardTest {
protected:
    void SetUp() override {
        BoardTest::SetUp();
        SeedRand(3);
        ClearPitch();
        board->m_SetPiece = tagSetPiece{};
        board->m_Process.m_ShotGoalPos = JqP3D();
        board->m_Process.m_ShotNearPos = JqP3D();
        keeper = P(1, 0);
        *keeper->m_pPos = JqP3D(32000, 0, 0);
        keeper->m_nAngle = 90;
        Ball().m_nTouchTeam = 0;
        Ball().m_nTouchIdx = 9;
        *Ball().m_pPos = JqP3D(26000, 0, 0);
    }
    void Fresh() {
        TearDown();
        SetUp();
    }
    int State() const { return keeper->m_pCurMsg ? keeper->m_pCurMsg->m_nFsm : 0; }
    CJqPlayer* keeper = nullptr;
};

TEST_F(KeeperTest, SaveRuleAnswersOnlyShotsOnTheFrameOfTheOtherSide) {
    struct Case {
        int goalY, goalZ;
        int touchTeam;
        bool answered;  // put exactly on the intercept point
    };
    const Case cases[] = {
        {0, 0, 0, true},     {5183, 3583, 0, true}, {5184, 0, 0, false},  // more than 5184 wide
        {0, 3584, 0, false},                                              // more than 3584 high
        {0, 0, 1, false},                                                 // his own side's ball
    };
    for (const Case& c : cases) {
        Fresh();
        tagProcessValue& pv = board->m_Process;
        pv.m_ShotGoalPos = JqP3D(33600, c.goalY, c.goalZ);
        pv.m_ShotNearPos = JqP3D(32300, 400, 300);
        pv.m_nShotNearFrm = 4;
        Ball().m_nTouchTeam = c.touchTeam;
        Ball().m_nHardFrm = 0;
        EXPECT_TRUE(keeper->DoAIGoalKeeper());
        const bool placed = keeper->m_pPos->x == 32300 && keeper->m_pPos->y == 400;
        EXPECT_EQ(placed, c.answered) << c.goalY << " " << c.goalZ << " " << c.touchTeam;
        if (c.answered) {
            EXPECT_EQ(State(), PLAYER_STAND);
        }
    }
}

TEST_F(KeeperTest, FarFromAnEarlyInterceptHeRuns) {
    tagProcessValue& pv = board->m_Process;
    pv.m_ShotGoalPos = JqP3D(33600, 1000, 500);
    pv.m_ShotNearPos = JqP3D(31000, 4000, 300);  // far from him: more than 2 x g frames of running
    pv.m_nShotNearFrm = 40;                      // 20 logic frames left, more than 4 x g
    Ball().m_nHardFrm = 0;
    ASSERT_GT(keeper->GetPredictMoveFrm(pv.m_ShotNearPos), 2 * g_nFrmRate);
    EXPECT_TRUE(keeper->DoAIGoalKeeper());
    EXPECT_EQ(State(), PLAYER_MOVE);
    EXPECT_EQ(keeper->m_pCurMsg->m_nParam1, 1);  // running, not walking
    EXPECT_EQ(keeper->m_nAngle, keeper->m_pPos->GetAngle(pv.m_ShotNearPos));
}

TEST_F(KeeperTest, StandsStillAtRestarts) {
    struct Case {
        int kind;
        bool stands;
    };
    const Case cases[] = {
        {SETPIECE_GOALKICK, true}, {SETPIECE_FREEKICK, true}, {SETPIECE_PENALTY, true},
        {SETPIECE_CORNER, true},   {SETPIECE_THROWIN, false}, {SETPIECE_NONE, false},
    };
    for (const Case& c : cases) {
        Fresh();
        *keeper->m_pPos = JqP3D(28000, 9000, 0);  // well off his spot between goal and ball
        keeper->SetMotion(MOTION_RUN);
        board->m_SetPiece.m_nKind = c.kind;
        EXPECT_TRUE(keeper->DoAIGoalKeeper());
        EXPECT_EQ(State(), c.stands ? PLAYER_STAND : PLAYER_MOVE) << c.kind;
    }
}

TEST_F(KeeperTest, RushesOutUnlessThreeTeamMatesCoverTheGoal) {
    for (int covering = 0; covering <= 4; ++covering) {
        Fresh();
        *Ball().m_pPos = JqP3D(30000, 1500, 0);
        board->m_Process.m_nBallArea = 7;
        board->m_Process.m_BallPredPos = JqP3D(30400, 1500, 0);
        *keeper->m_pPos = JqP3D(33000, -4000, 0);
        keeper->m_nHoldMode = 0;
        static constexpr int kY[4] = {0, 1000, 2000, -500};
        for (int i = 0; i < covering; ++i) *P(1, 1 + i)->m_pPos = JqP3D(31800, kY[i], 0);
        const JqP3D from = *keeper->m_pPos;
        keeper->AIToKeeper();
        EXPECT_EQ(State(), PLAYER_MOVE) << covering;
        // Rushing runs at the ball's reach point; covered, he runs to his spot 960 out from the goal centre.
        const JqP3D goal = Jq3DPermil(1000, 0);
        const JqP3D spot = goal.GetMovePos(goal.GetAngle(*Ball().m_pPos), 960);
        const JqP3D target = covering >= 3 ? spot : board->m_Process.m_BallPredPos;
        EXPECT_NEAR(keeper->m_nAngle, from.GetAngle(target), 1) << covering;
    }
}

TEST_F(KeeperTest, DiveCatchesOrParriesByFacing) {
    struct Case {
        int speed;
        int facing;
        bool caught;
    };
    const Case cases[] = {
        {300, 0, true},                       // facing +y, next to the comparison direction 1
        {300, 45, true},  {300, 180, false},  // facing -y
        {300, 90, false},                     // facing his attack angle
        {255, 180, true},                     // not faster than 255: always caught
    };
    for (const Case& c : cases) {
        Fresh();
        *Ball().m_pPos = JqP3D(32100, 300, 200);
        Ball().m_nSpeed = c.speed;
        Ball().m_nAngle = 270;
        Ball().m_bHeld = false;
        keeper->m_nAngle = c.facing;
        keeper->ApplyDiving(MOTION_GK_DIVE_END);
        EXPECT_EQ(Ball().m_bHeld != 0, c.caught) << c.speed << " " << c.facing;
        EXPECT_EQ(Ball().m_nTouchTeam, 1);
        EXPECT_EQ(Ball().m_nTouchIdx, 0);
        if (!c.caught) {
            EXPECT_GT(Ball().m_nSpeed, 0) << c.facing;
            EXPECT_EQ(Ball().m_nTouchLock, 16);
        }
    }
}

TEST_F(KeeperTest, CatchHoldsTheBallInFrontAndClearsThePrediction) {
    board->m_Process.m_ShotGoalPos = JqP3D(33600, 100, 100);
    board->m_Process.m_ShotNearPos = JqP3D(32000, 100, 100);
    board->m_GameTeam[0].m_nReceiverIdx = 7;
    board->m_GameTeam[1].m_nReceiverIdx = 4;
    keeper->BallCatch();
    const JqP3D front = keeper->m_pPos->GetMovePos(90, 96);
    EXPECT_EQ(Ball().m_pPos->x, front.x);
    EXPECT_EQ(Ball().m_pPos->y, front.y);
    EXPECT_TRUE(Ball().m_bHeld);
    EXPECT_EQ(Ball().m_nHeldFrm, 0);
    EXPECT_EQ(Ball().m_nHoldLen, 75);
    EXPECT_EQ(Ball().m_nTouchTeam, 1);
    EXPECT_EQ(board->m_Process.m_ShotGoalPos.x, 0);
    EXPECT_EQ(board->m_GameTeam[0].m_nReceiverIdx, -1);
    EXPECT_EQ(board->m_GameTeam[1].m_nReceiverIdx, -1);
    // A second catch of a held ball keeps its hold count.
    Ball().m_nHeldFrm = 30;
    keeper->BallCatch();
    EXPECT_EQ(Ball().m_nHeldFrm, 30);
    keeper->BallRelease();
    EXPECT_FALSE(Ball().m_bHeld);
}

TEST_F(KeeperTest, PredictedRunningFramesGrowWithTheDistance) {
    EXPECT_EQ(keeper->GetPredictMoveFrm(*keeper->m_pPos), 0);
    int previous = 0;
    for (int d : {1000, 3000, 6000, 12000}) {
        const int f = keeper->GetPredictMoveFrm(keeper->m_pPos->GetMovePos(70, d));
        EXPECT_GE(f, previous) << d;
        previous = f;
    }
    EXPECT_GT(previous, 0);
    EXPECT_EQ(keeper->GetPredictDivingFrm(*keeper->m_pPos), 0);
}

}  // namespace
