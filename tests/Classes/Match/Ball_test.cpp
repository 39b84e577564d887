// Ball control and dribbling of the carrier: which arriving balls he tries to control, the dribble direction kept
// among several opponents, the touch line he never dribbles into, and the dribble touch itself. The carrier is
// team 0's slot 7 (attacking +x).
#include <gtest/gtest.h>

#include "JqAngle.h"
#include "MatchTestSupport.h"
#include "Rand.h"
#include "tagRestart.h"

namespace {

using matchtest::BoardTest;

class BallControlTest : public BoardTest {
protected:
    void SetUp() override {
        BoardTest::SetUp();
        SeedRand(9);
        ClearPitch();
        board->m_SetPiece = tagSetPiece{};
        carrier = P(0, 7);
        *carrier->m_pPos = JqP3D(0, 0, 0);
        carrier->m_nAngle = 270;
        carrier->SetMotion(MOTION_STAND);
        *Ball().m_pPos = JqP3D(-200, 0, 0);
        board->m_GameTeam[1].m_nNearDist = 100000;
    }
    void Fresh() {
        TearDown();
        SetUp();
    }
    int State() const { return carrier->m_pCurMsg ? carrier->m_pCurMsg->m_nFsm : 0; }
    CJqPlayer* carrier = nullptr;
};

TEST_F(BallControlTest, WhichArrivingBallsHeTriesToControl) {
    struct Case {
        int speed;  // ball speed, no vertical speed: k = 2 x speed
        int hardFrm;
        bool ownTouch;
        bool control;  // a control touch (state 5) rather than a dribble
    };
    const Case cases[] = {
        {79, 0, false, false},   // k < 160: too slow to need control
        {80, 0, false, true},    // k 160: always controlled
        {300, 0, false, true},   // k 600: per mille 900
        {600, 0, false, true},   // k 1200: per mille 50, still a try
        {200, 3, false, false},  // marked hard
        {200, 0, true, false},   // he played it last
    };
    for (const Case& c : cases) {
        Fresh();
        Ball().m_nSpeed = c.speed;
        Ball().m_nSpeedZ = 0;
        Ball().m_nAngle = 270;
        Ball().m_nHardFrm = c.hardFrm;
        Ball().m_nTouchTeam = c.ownTouch ? 0 : 1;
        Ball().m_nTouchIdx = c.ownTouch ? 7 : 4;
        carrier->CheckDribble(-1);
        EXPECT_EQ(State() == PLAYER_TOUCH, c.control) << c.speed << " " << c.hardFrm << " " << c.ownTouch;
        if (c.control) {
            EXPECT_EQ(carrier->m_nSpeed, 0);
            EXPECT_EQ(carrier->m_nAngle, 90);  // facing the ball that comes along 270
            EXPECT_EQ(Ball().m_nTouchTeam, 0);
        }
    }
}

TEST_F(BallControlTest, DirectionAmongSeveralOpponentsIsKeptFourStepsEach) {
    Ball().m_nTouchTeam = 0;
    Ball().m_nTouchIdx = 7;
    *P(1, 5)->m_pPos = JqP3D(3000, 1500, 0);
    *P(1, 6)->m_pPos = JqP3D(3000, -1500, 0);
    *P(1, 7)->m_pPos = JqP3D(-3000, 2500, 0);
    carrier->m_nAIDelay = 0;
    carrier->CheckDribble(-1);
    EXPECT_EQ(carrier->m_nAIDelay, 4 * 3);
    EXPECT_GE(carrier->m_nDribbleAngle, 0);
    EXPECT_LT(carrier->m_nDribbleAngle, 360);
    // While the delay runs the kept direction is played whatever the opponents do.
    carrier->m_nDribbleAngle = 200;
    carrier->m_nAIDelay = 5;
    *P(1, 5)->m_pPos = JqP3D(1000, -1000, 0);
    carrier->CheckDribble(-1);
    EXPECT_EQ(carrier->m_nAngle, 200);
    EXPECT_EQ(carrier->m_nAIDelay, 5);
    // One opponent: no kept direction.
    *P(1, 6)->m_pPos = JqP3D(-20000, 20000, 0);
    *P(1, 7)->m_pPos = JqP3D(-20000, 20000, 0);
    carrier->m_nAIDelay = 0;
    carrier->CheckDribble(-1);
    EXPECT_EQ(carrier->m_nAIDelay, 0);
}

TEST_F(BallControlTest, NeverDribblesIntoTheNearbyTouchLine) {
    struct Case {
        int y;
        int want;
    };
    const Case cases[] = {{21000, 0}, {21000, 30}, {21000, 330}, {-21000, 180}, {-21000, 150}};
    for (const Case& c : cases) {
        Fresh();
        *carrier->m_pPos = JqP3D(0, c.y, 0);
        *Ball().m_pPos = JqP3D(0, c.y, 0);
        Ball().m_nTouchTeam = 0;
        Ball().m_nTouchIdx = 7;
        carrier->CheckDribble(c.want);
        const int a = carrier->m_nAngle;
        // Toward +y is the open arc from 270 through 0 to 90, toward -y the arc from 90 through 180 to 270.
        const bool intoTheLine = c.y > 0 ? (a > 270 || a < 90) : (a > 90 && a < 270);
        EXPECT_FALSE(intoTheLine) << c.y << " want " << c.want << " got " << a;
    }
}

TEST_F(BallControlTest, DribbleTouchAtTheFeetPlacesAndKicksTheBall) {
    Ball().m_nTouchTeam = 0;
    Ball().m_nTouchIdx = 7;
    carrier->m_nSpeed = 100;
    // The ball lies on the touch point 480 ahead along 270.
    *Ball().m_pPos = carrier->m_pPos->GetMovePos(270, 480);
    carrier->ApplyDribble(270);
    EXPECT_EQ(Ball().m_nTouchLock, 4);
    EXPECT_GT(Ball().m_nSpeed, 0);
    EXPECT_EQ(Ball().m_nTouchTeam, 0);
    EXPECT_EQ(carrier->m_nAngle, 270);
    // A ball running ahead is pushed on and pulled 160 toward the touch point.
    *Ball().m_pPos = carrier->m_pPos->GetMovePos(270, 2000);
    const JqP3D ahead = *Ball().m_pPos;
    Ball().m_nTouchLock = 0;
    carrier->ApplyDribble(270);
    EXPECT_NEAR(static_cast<int>(Ball().m_pPos->GetRange(ahead)), 160, 1);
    EXPECT_EQ(Ball().m_nTouchLock, 0);
}

}  // namespace
