// The rule chain of an off-the-ball decision: which rule takes it in which situation, what it asks of the state
// machine, and the pause that a chosen move gives the player.
#include <gtest/gtest.h>

#include <functional>

#include "AITestSupport.h"
#include "JqAngle.h"
#include "tagFSMMsg.h"

namespace {

using aitest::kAlways;
using aitest::kNever;

// Strategy cells: (defence choice 0, row 1) and (0, 2) are 100, so a marking chance holds even against the
// highest draw; every other cell is 0 (no pull toward the ball).
std::unique_ptr<GVXLLoader> MarkingStrategy() {
    return matchtest::Table(aitest::CellTableText(7, {{0}, {100}, {100}, {0}, {0}, {0}}));
}

class AIRulesTest : public aitest::DecisionTest {
protected:
    void SetUp() override {
        DecisionTest::SetUp();
        m_pStrategy = std::make_unique<aitest::TableSwap>(&CGameData::strategy_table, MarkingStrategy());
    }
    void TearDown() override {
        m_pStrategy.reset();
        DecisionTest::TearDown();
    }

    std::unique_ptr<aitest::TableSwap> m_pStrategy;
};

// A case: the situation around player (team 0, slot), the draws, and what DoAI leaves behind.
struct RuleCase {
    const char* name;
    int slot;
    long draw;
    std::function<void(CJqPlayer&)> setUp;
    bool result;
    int state;   // FSM state afterwards (-1 idle: nothing asked)
    int p1;      // its first parameter (sprint / wait flag), -1 not checked
    int aiWait;  // pause in logic frames
    int angle;   // facing afterwards, -1 not checked
};

TEST_F(AIRulesTest, EachRuleFiresInItsSituation) {
    const RuleCase cases[] = {
        {"step-over: the defender turns away and pauses 20 steps", 5, kAlways,
         [this](CJqPlayer& p) {
             *p.m_pPos = JqP3D(0, 3000, 0);
             Pv().m_nStepOverPhase = 2;
             *P(1, 9)->m_pPos = JqP3D(0, -1000, 0);
             P(1, 9)->SetMotion(MOTION_STEPOVER);
             Pv().m_nBallDist = 3000;
         },
         true, PLAYER_MOVE, 0, 40, 0},
        {"step-over seen by a keeper: not his rule", 0, kNever,
         [this](CJqPlayer& p) {
             *p.m_pPos = JqP3D(0, 3000, 0);
             Pv().m_nStepOverPhase = 2;
             P(1, 9)->SetMotion(MOTION_STEPOVER);
         },
         true, PLAYER_MOVE, -1, 0, -1},
        {"designated receiver runs to meet a low ball", 7, kNever,
         [this](CJqPlayer& p) {
             *p.m_pPos = JqP3D(-5000, 0, 0);
             board->m_GameTeam[0].m_nReceiverIdx = 7;
             Pv().m_BallPredPos = JqP3D(1000, 0, 0);
         },
         true, PLAYER_MOVE, 1, 0, 270},
        {"designated receiver runs to the stop point of a lofted ball", 7, kNever,
         [this](CJqPlayer& p) {
             *p.m_pPos = JqP3D(-5000, 0, 0);
             board->m_GameTeam[0].m_nReceiverIdx = 7;
             Ball().m_nPeakZ = 60;
             Ball().m_nStopX = -5000;
             Ball().m_nStopY = -4000;
         },
         true, PLAYER_MOVE, 1, 0, 180},
        {"keeper nearest to the ball and nearer than the other side chases it", 0, kNever,
         [this](CJqPlayer& p) {
             *p.m_pPos = JqP3D(-29000, 0, 0);
             *Ball().m_pPos = JqP3D(-25000, 0, 0);
             board->m_GameTeam[0].m_nNearIdx = 0;
             board->m_GameTeam[0].m_nNearDist = 4000;
             board->m_GameTeam[1].m_nNearDist = 6000;
         },
         true, PLAYER_MOVE, -1, 6, 270},
        {"run after a pass goes on while the side keeps the ball", 6, kNever,
         [this](CJqPlayer& p) {
             p.m_bMoveLock = true;
             Pv().m_bOwnBall = true;
             Ball().m_nTouchTeam = 0;
             Ball().m_nTouchIdx = 5;
         },
         true, -1, -1, 0, -1},
        {"run after a pass stops when the ball is lost", 6, kNever, [](CJqPlayer& p) { p.m_bMoveLock = true; }, true,
         PLAYER_STAND, 0, 0, -1},
        {"header jump under a ball between 1280 and 2560 high", 6, kNever,
         [this](CJqPlayer& p) {
             *p.m_pPos = JqP3D(2000, 0, 0);
             Pv().m_BallPredPos = JqP3D(2500, 0, 2000);
         },
         true, PLAYER_JUMP, 1, 0, -1},
        {"nearest player chases a ball heading into his own penalty area", 5, kNever,
         [this](CJqPlayer& p) {
             *p.m_pPos = JqP3D(-29000, 0, 0);
             *Ball().m_pPos = JqP3D(-30000, 0, 0);
             board->m_GameTeam[0].m_nNearIdx = 5;
         },
         true, PLAYER_MOVE, -1, 6, -1},
        {"nearest player of the side with the ball lets it run (no chase drawn)", 5, kNever,
         [this](CJqPlayer&) {
             board->m_GameTeam[0].m_nNearIdx = 5;
             Pv().m_bOwnBall = true;
             Ball().m_nTouchTeam = 0;
             Ball().m_nTouchIdx = 9;
         },
         true, -1, -1, 0, -1},
        {"team-mate close to the ball makes room along the touch line", 6, kAlways,
         [this](CJqPlayer& p) {
             *p.m_pPos = JqP3D(0, 2000, 0);
             Pv().m_bOwnBall = true;
             Pv().m_nBallDist = 2000;
             Ball().m_nTouchTeam = 0;
             Ball().m_nTouchIdx = 9;
         },
         true, PLAYER_MOVE, 1, 12, 90},
        {"defender near the ball marks at the strategy's chance", 2, kNever,
         [](CJqPlayer& p) { *p.m_pPos = JqP3D(1000, 1000, 0); }, true, PLAYER_MOVE, -1, -1, -1},
        {"attacker beyond 31904 in x runs on toward the goal", 9, kAlways,
         [this](CJqPlayer& p) {
             *p.m_pPos = JqP3D(32000, 8000, 0);
             Pv().m_bOwnBall = true;
             Pv().m_nBallDist = 30000;
             Ball().m_nTouchTeam = 0;
             Ball().m_nTouchIdx = 5;
         },
         true, PLAYER_MOVE, 0, 4, 270},
        {"offside forward runs back", 9, kNever,
         [this](CJqPlayer& p) {
             *p.m_pPos = JqP3D(25000, 0, 0);
             for (int s = 1; s <= 10; ++s) *P(1, s)->m_pPos = JqP3D(10000, -20000 + 500 * s, 0);
             board->m_GameTeam[1].m_nLastLineX = 10000;
             Pv().m_bOwnBall = true;
             Pv().m_nAheadCount = 1;
             Pv().m_nBallDist = 25000;
             Ball().m_nTouchTeam = 0;
             Ball().m_nTouchIdx = 5;
         },
         true, PLAYER_MOVE, 1, 16, 90},
        {"forward on the other side's last line waits there", 9, kNever,
         [this](CJqPlayer& p) {
             *p.m_pPos = JqP3D(9000, 0, 0);
             board->m_GameTeam[1].m_nLastLineX = 10000;
             Pv().m_bOwnBall = true;
             Pv().m_nAheadCount = 1;
             Pv().m_nBallDist = 9000;
             Ball().m_nTouchTeam = 0;
             Ball().m_nTouchIdx = 5;
         },
         true, PLAYER_STAND, 1, 0, -1},
        {"forward run from far behind the ball is a sprint", 9, kAlways,
         [this](CJqPlayer& p) {
             *p.m_pPos = JqP3D(-8000, 6000, 0);
             Pv().m_bOwnBall = true;
             Pv().m_nAheadCount = 1;
             Pv().m_nBallDist = 10000;
             Ball().m_nTouchTeam = 0;
             Ball().m_nTouchIdx = 5;
         },
         true, PLAYER_MOVE, 1, 0, 270},
        {"defender drops back toward his own goal", 2, kAlways,
         [this](CJqPlayer& p) {
             *p.m_pPos = JqP3D(-5000, 9000, 0);
             *Ball().m_pPos = JqP3D(-10000, 0, 0);
             Pv().m_nBehindCount = 2;
             Pv().m_nBallDist = 10296;
         },
         true, PLAYER_MOVE, 1, 0, 90},
        {"wide defender on the ball's wing marks at the strategy's chance", 1, kNever,
         [this](CJqPlayer& p) {
             *p.m_pPos = JqP3D(-15000, 15000, 0);
             *Ball().m_pPos = JqP3D(-20000, 6000, 0);
             Pv().m_nBallArea = 5;
             Pv().m_nBallDist = 10000;
         },
         true, PLAYER_MOVE, -1, -1, -1},
        {"near-range chase at 120 - dist/32 per mille", 6, kAlways,
         [this](CJqPlayer& p) {
             *p.m_pPos = JqP3D(0, 3000, 0);
             Pv().m_nBallDist = 3000;
             Pv().m_BallPredPos = JqP3D(0, 0, 0);
         },
         true, PLAYER_MOVE, 0, 16, 180},
        {"far from the home spot: sprint back to it", 6, kNever,
         [](CJqPlayer& p) { *p.m_pPos = JqP3D(30000, 20000, 0); }, true, PLAYER_MOVE, 1, 0, -1},
    };
    for (const RuleCase& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        CJqPlayer& p = *P(0, c.slot);
        c.setUp(p);
        aitest::ConstRand rand(c.draw);
        const bool result = p.DoAI();
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(p.m_nState, c.state);
        if (c.p1 >= 0) {
            ASSERT_NE(p.m_pCurMsg, nullptr) << "the decision sends its message";
            EXPECT_EQ(p.m_pCurMsg->m_nParam1, c.p1);
        }
        if (c.aiWait >= 0) {
            EXPECT_EQ(p.m_nAIWait, c.aiWait);
        }
        if (c.angle >= 0) {
            EXPECT_EQ(p.m_nAngle, c.angle);
        }
    }
}

TEST_F(AIRulesTest, StepOverReactionLocksTheBallAndHeaderSetsTheContactMode) {
    Reset();
    CJqPlayer& d = *P(0, 5);
    *d.m_pPos = JqP3D(0, 3000, 0);
    Pv().m_nStepOverPhase = 2;
    Pv().m_nBallDist = 3000;
    P(1, 9)->SetMotion(MOTION_STEPOVER);
    {
        aitest::ConstRand rand(kAlways);
        EXPECT_TRUE(d.DoAI());
    }
    EXPECT_EQ(Ball().m_nTouchLock, 6);

    // A header jump away from the attacked penalty area is a headed pass (hold mode 3), inside it a header.
    for (int area : {3, 0}) {
        Reset();
        CJqPlayer& h = *P(0, 9);
        *h.m_pPos = JqP3D(2000, 0, 0);
        Pv().m_BallPredPos = JqP3D(2500, 0, 2000);
        Pv().m_nBallArea = area;
        aitest::ConstRand rand(kNever);
        ASSERT_TRUE(h.DoAI());
        EXPECT_EQ(h.m_nHoldMode, area == 0 ? 0 : 3) << area;
        EXPECT_EQ(h.m_pCurMsg->m_nParam2, 384);
        EXPECT_EQ(h.m_pCurMsg->m_nParam4, h.GetInitSpeed() / 4);
    }
}

TEST_F(AIRulesTest, WithoutAStrategyTableDefendersDoNotMark) {
    // Defender near the ball and a wide defender on the ball's wing: with every cell 0 neither marks, and the
    // wide defender falls through to the near-range chase.
    aitest::TableSwap none(&CGameData::strategy_table, nullptr);
    Reset();
    CJqPlayer& d = *P(0, 2);
    *d.m_pPos = JqP3D(1000, 1000, 0);
    Pv().m_nBallDist = 10000;
    {
        aitest::ConstRand rand(kNever);
        EXPECT_FALSE(d.DoAIDefencePlayer());
        EXPECT_FALSE(d.DoAINearRangePlayer());
    }
    Reset();
    CJqPlayer& w = *P(0, 1);
    *w.m_pPos = JqP3D(-15000, 15000, 0);
    *Ball().m_pPos = JqP3D(-20000, 6000, 0);
    Pv().m_nBallArea = 5;
    Pv().m_nBallDist = 3000;
    aitest::ConstRand rand(kAlways);
    EXPECT_TRUE(w.DoAINearRangePlayer());
    EXPECT_EQ(w.m_nAIWait, 16);  // the chase, not a mark
}

TEST_F(AIRulesTest, ForwardRunNeedsFewerThanTheLimitAheadOfTheBall) {
    // Limit 3 far from goal, 4 below 17600, 5 below 12800 or on the attacking wing.
    struct Case {
        int goalDist, area, ahead;
        bool runs;
    } cases[] = {
        {20000, 3, 2, true}, {20000, 3, 3, false}, {15000, 3, 3, true}, {15000, 3, 4, false},
        {12000, 3, 4, true}, {12000, 3, 5, false}, {20000, 1, 4, true}, {20000, 1, 5, false},
    };
    for (const Case& c : cases) {
        Reset();
        CJqPlayer& f = *P(0, 9);
        *f.m_pPos = JqP3D(-8000, 6000, 0);
        Pv().m_bOwnBall = true;
        Pv().m_nBallGoalDist = c.goalDist;
        Pv().m_nBallArea = c.area;
        Pv().m_nAheadCount = c.ahead;
        Ball().m_nTouchTeam = 0;
        aitest::ConstRand rand(kAlways);
        EXPECT_EQ(f.DoAIForwardPlayer(), c.runs) << c.goalDist << " " << c.area << " " << c.ahead;
    }
}

TEST_F(AIRulesTest, BackwardRunNeedsNoMoreThanTheLimitBehindTheBall) {
    // Off the ball a defender drops back while at most as many of the other side as the forward limit stand
    // between the ball and the goal: 3 far from goal, 4 below 17600, 5 below 12800 or on the attacking wing.
    struct Case {
        int goalDist, area, behind;
        bool runs;
    } cases[] = {
        {20000, 3, 2, true}, {20000, 3, 3, true},  {20000, 3, 4, false}, {15000, 3, 4, true},  {15000, 3, 5, false},
        {12000, 3, 5, true}, {12000, 3, 6, false}, {20000, 1, 5, true},  {20000, 1, 6, false},
    };
    for (const Case& c : cases) {
        Reset();
        CJqPlayer& d = *P(0, 2);
        *d.m_pPos = JqP3D(-5000, 6000, 0);
        *Ball().m_pPos = JqP3D(20000, 0, 0);
        Pv().m_bOwnBall = false;
        Pv().m_nBallGoalDist = c.goalDist;
        Pv().m_nBallArea = c.area;
        Pv().m_nBehindCount = c.behind;
        aitest::ConstRand rand(kAlways);
        EXPECT_EQ(d.DoAIBackwardPlayer(), c.runs) << c.goalDist << " " << c.area << " " << c.behind;
    }
}

TEST_F(AIRulesTest, MarkingGoesForTheBallOnlyWhenNearerThanTheOtherSide) {
    // The marked player is the other side's nearest; the marker is nearest on his side too.
    for (bool nearer : {true, false}) {
        Reset();
        CJqPlayer& m = *P(0, 2);
        *m.m_pPos = JqP3D(-3000, 0, 0);
        *P(1, 9)->m_pPos = JqP3D(-2000, 3000, 0);
        *Ball().m_pPos = JqP3D(-2000, 2500, 0);
        board->m_GameTeam[0].m_nNearIdx = 2;
        board->m_GameTeam[1].m_nNearIdx = 9;
        board->m_GameTeam[0].m_nNearDist = nearer ? 1000 : 3000;
        board->m_GameTeam[1].m_nNearDist = 2000;
        aitest::ConstRand rand(kNever);
        m.AIToMarkPlayer();
        EXPECT_EQ(m.m_nState, PLAYER_MOVE);
        if (nearer) {
            EXPECT_EQ(m.m_nAIWait, 0);
            EXPECT_EQ(m.m_nAngle, Mod(m.m_pPos->GetAngle(*Ball().m_pPos), 360));
        } else {
            EXPECT_GT(m.m_nAIWait, 0);
        }
    }
}

TEST_F(AIRulesTest, PausedPlayerOnlyPlaysHisStateInOpenPlay) {
    Reset();
    CJqPlayer& p = *P(0, 6);
    *p.m_pPos = JqP3D(30000, 20000, 0);  // far from home: the chain would send him back at once
    p.m_nAIWait = 3;
    aitest::ConstRand rand(kNever);
    p.DoLogic(true);
    EXPECT_EQ(p.m_nAIWait, 2);
    EXPECT_EQ(p.m_nState, -1);
    // At a set piece the pause does not hold the decision back.
    board->m_SetPiece.m_nKind = SETPIECE_THROWIN;
    board->m_SetPiece.m_nTeam = 1;
    p.DoLogic(true);
    EXPECT_EQ(p.m_nState, PLAYER_MOVE);
}

TEST_F(AIRulesTest, BookkeepingCountsDownAndDropsTheKeeperAlertWithoutAShot) {
    Reset();
    CJqPlayer& k = *P(1, 0);
    k.m_nShotAlert = 10;
    k.m_nAIDelay = 2;
    k.m_nBoxHold = 1;
    Pv().m_ShotNearPos = JqP3D(100, 0, 0);
    k.CheckInfo();
    EXPECT_EQ(k.m_nShotAlert, 9);
    EXPECT_EQ(k.m_nAIDelay, 1);
    EXPECT_EQ(k.m_nBoxHold, 0);
    EXPECT_EQ(Pv().m_nBallDist, static_cast<int>(k.m_pPos->GetRange(*Ball().m_pPos)));
    Pv().m_ShotNearPos = JqP3D(0, 0, 0);
    k.CheckInfo();
    EXPECT_EQ(k.m_nShotAlert, 0);
}

TEST_F(AIRulesTest, BookkeepingRunsEachCountdownWhileTheOthersStandAtZero) {
    struct Case {
        const char* name;
        int aiDelay, boxHold, shotAlert;
        int shotX;  // the shot forecast's point along; 0 no shot
        int aiDelayAfter, boxHoldAfter, shotAlertAfter;
    };
    const Case cases[] = {
        {"the dribble delay alone", 3, 0, 0, 100, 2, 0, 0},
        {"the box hold alone", 0, 3, 0, 100, 0, 2, 0},
        {"the keeper alert alone, a shot forecast", 0, 0, 3, 100, 0, 0, 2},
        {"the keeper alert alone, no shot", 0, 0, 3, 0, 0, 0, 0},
        {"all at zero, a shot forecast", 0, 0, 0, 100, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        CJqPlayer& p = *P(0, 4);
        p.m_nAIDelay = c.aiDelay;
        p.m_nBoxHold = c.boxHold;
        p.m_nShotAlert = c.shotAlert;
        Pv().m_ShotNearPos = JqP3D(c.shotX, 0, 0);
        p.CheckInfo();
        EXPECT_EQ(p.m_nAIDelay, c.aiDelayAfter);
        EXPECT_EQ(p.m_nBoxHold, c.boxHoldAfter);
        EXPECT_EQ(p.m_nShotAlert, c.shotAlertAfter);
    }
}

TEST_F(AIRulesTest, OffTheBallADefenderSlidesInOnlyWithinTheTackleRange) {
    // The other side's man is close to a loose ball; the defender faces him head on. He tries a sliding tackle
    // from beyond 640 of the ball and within 3168 of it, never nearer or farther.
    struct Case {
        int x;  // the defender's place along, the ball at the centre spot
        bool slides;
    };
    const Case cases[] = {{500, false}, {700, true}, {2000, true}, {3100, true}, {3300, false}, {6000, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        Reset();
        board->m_GameTeam[1].m_nNearDist = 500;
        CJqPlayer& k = *P(1, 9);
        *k.m_pPos = JqP3D(-300, 0, 0);
        k.m_nAngle = 180;
        CJqPlayer& p = *P(0, 4);
        *p.m_pPos = JqP3D(c.x, 0, 0);
        p.m_nAngle = 0;
        p.m_nSpeedAbility = k.m_nSpeedAbility;
        aitest::ConstRand rand(kAlways);
        p.DoAction();
        const bool asked = p.m_nState == PLAYER_SLIDING || (!p.IsEmptyFSM() && p.TopFSM()->m_nFsm == PLAYER_SLIDING);
        EXPECT_EQ(asked, c.slides);
    }
}

TEST_F(AIRulesTest, OffTheBallTheKeeperDivesAtALowBallNearHisGoalLineOnly) {
    // The other side's loose ball; team 0 defends the goal at -x. The keeper in his box dives at a ball low near
    // his goal line (beyond 23649 along, within 12288 across, below 480) from beyond 640 and within 1407 of it.
    struct Case {
        const char* name;
        JqP3D ball;
        JqP3D keeper;
        bool dives;
    };
    const Case cases[] = {
        {"a low ball near the goal line", {-26000, 0, 0}, {-27000, 0, 0}, true},
        {"a ball in the air", {-26000, 0, 500}, {-27000, 0, 0}, false},
        {"a ball short of the goal line's reach", {-23000, 0, 0}, {-24000, 0, 0}, false},
        {"a ball wide of the goal", {-26000, 12300, 0}, {-26000, 11300, 0}, false},
        {"a ball too near him", {-26000, 0, 0}, {-26300, 0, 0}, false},
        {"a ball too far from him", {-26000, 0, 0}, {-27500, 0, 0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        *Ball().m_pPos = c.ball;
        Pv().m_BallPredPos = c.ball;
        CJqPlayer& k = *P(0, 0);
        *k.m_pPos = c.keeper;
        aitest::ConstRand rand(kAlways);
        k.DoAction();
        EXPECT_EQ(k.m_nState == PLAYER_GK_DIVING, c.dives);
    }
}

TEST_F(AIRulesTest, BookkeepingAtAKickOffDrawsWhatTheHomeSpotDraws) {
    // A kick-off spot in the other half is moved back by a random distance; the bookkeeping still asks for the
    // spot there, so the stream moves on exactly as far as the spot itself moves it.
    Reset();
    board->m_eState = GAME_KICKOFF;
    int drawing = 0;
    for (int t = 0; t < 2; ++t) {
        for (int s = 1; s <= 10; ++s) {
            CJqPlayer& p = *P(t, s);
            SeedRand(7);
            p.GetDefaultPos();
            const uint64_t bySpot = rand_stream::g_nState;
            SeedRand(7);
            const uint64_t start = rand_stream::g_nState;
            p.CheckInfo();
            EXPECT_EQ(rand_stream::g_nState, bySpot) << t << " " << s;
            drawing += bySpot != start;
        }
    }
    EXPECT_GT(drawing, 0) << "some spot of the line-ups lies in the other half at the kick-off";
}

}  // namespace
