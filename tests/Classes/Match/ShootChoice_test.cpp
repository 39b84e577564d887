// What the ball carrier does with the ball (shoot, head, pass, keep it), clearances against shots, the wide aim of
// the weaker side, and the strength of a shot.
#include <gtest/gtest.h>

#include <cmath>

#include "AITestSupport.h"
#include "JqAngle.h"
#include "tagFSMMsg.h"

namespace {

using aitest::kAlways;
using aitest::kNever;
using aitest::TableSwap;

// XlsStrategy whose ordinary-pass-under-pressure cell (6, pass choice 0) is `cell` per cent.
std::unique_ptr<GVXLLoader> PressedPass(int cell) {
    return matchtest::Table(aitest::CellTableText(7, {{0, 0, 0, 0, 0, 0, cell}, {0}, {0}, {0}, {0}, {0}}));
}

class ShootChoiceTest : public aitest::DecisionTest {
protected:
    void SetUp() override {
        DecisionTest::SetUp();
        m_pStrategy = std::make_unique<TableSwap>(&CGameData::strategy_table, PressedPass(0));
    }
    void TearDown() override {
        m_pStrategy.reset();
        DecisionTest::TearDown();
    }

    // Team 0's slot on the ball at `at`, ball at rest at his feet, the working record as the board writes it.
    CJqPlayer& Carrier(int slot, const JqP3D& at) {
        Reset();
        CJqPlayer& p = *P(0, slot);
        *p.m_pPos = at;
        *Ball().m_pPos = at;
        Ball().m_nTouchTeam = 0;
        Ball().m_nTouchIdx = slot;
        Pv().m_bOwnBall = true;
        Pv().m_BallPredPos = at;
        Pv().m_nBallArea = GetPosArea(at, true);
        return p;
    }

    std::unique_ptr<TableSwap> m_pStrategy;
};

TEST_F(ShootChoiceTest, CarrierChoosesByDistanceAngleAndPressure) {
    struct Case {
        const char* name;
        int slot;
        JqP3D at;
        int predZ;       // height of the forecast ball
        JqP3D opponent;  // the other side's slot 9
        long draw;
        int state;  // -1: keeps the ball
    } cases[] = {
        {"forward in front of goal shoots", 9, {27000, 0, 0}, 0, {-30000, -20000, 0}, kAlways, PLAYER_KICK},
        {"forward at 16000 never shoots and keeps the ball facing the goal",
         9,
         {17600, 0, 0},
         0,
         {-30000, -20000, 0},
         kAlways,
         -1},
        {"midfielder at 16000 may shoot", 6, {17600, 0, 0}, 0, {-30000, -20000, 0}, kAlways, PLAYER_KICK},
        {"from 85 degrees off the goal nobody shoots: the wide player passes",
         6,
         {33000, 14000, 0},
         0,
         {-30000, -20000, 0},
         kAlways,
         PLAYER_PASS},
        {"a ball at 640 or higher is headed", 6, {0, 0, 0}, 700, {-30000, -20000, 0}, kAlways, PLAYER_JUMP},
        {"a high ball in the attacked penalty area is left for the header rule",
         9,
         {27000, 0, 0},
         700,
         {-30000, -20000, 0},
         kAlways,
         -1},
        {"pressed from in front: the pass stands", 6, {0, 0, 0}, 0, {2000, 0, 0}, kAlways, PLAYER_PASS},
        {"unpressed far from goal: keeps the ball", 6, {0, 0, 0}, 0, {-30000, -20000, 0}, kAlways, -1},
        {"no urge to play the ball: nothing", 9, {27000, 0, 0}, 0, {-30000, -20000, 0}, kNever, -1},
        {"keeper with the ball at his feet always kicks",
         0,
         {-30000, 0, 0},
         0,
         {-30000, -20000, 0},
         kAlways,
         PLAYER_KICK},
        {"keeper out of his box plays the ball without drawing a kick",
         0,
         {-20000, 0, 0},
         0,
         {-30000, -20000, 0},
         kNever,
         PLAYER_KICK},
        {"outfield player who draws no kick does nothing", 6, {-20000, 0, 0}, 0, {-30000, -20000, 0}, kNever, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CJqPlayer& p = Carrier(c.slot, c.at);
        Pv().m_BallPredPos.z = c.predZ;
        *P(1, 9)->m_pPos = c.opponent;
        aitest::ConstRand rand(c.draw);
        p.DoAction();
        EXPECT_EQ(p.m_nState, c.state);
    }
}

TEST_F(ShootChoiceTest, PressedPassAsksForTheRunOnByTheStrategy) {
    for (int cell : {0, 100}) {
        TableSwap strategy(&CGameData::strategy_table, PressedPass(cell));
        CJqPlayer& p = Carrier(6, JqP3D(0, 0, 0));
        *P(1, 9)->m_pPos = JqP3D(2000, 0, 0);
        aitest::ConstRand rand(kAlways);
        p.DoAction();
        ASSERT_EQ(p.m_nState, PLAYER_PASS) << cell;
        EXPECT_EQ(p.m_pCurMsg->m_nParam2, cell == 0 ? 2 : 0) << cell;
    }
}

TEST_F(ShootChoiceTest, ForwardShotChanceTableByDistanceBand) {
    // Straight at the goal (angle band 0), a draw just under and at each band's chance.
    struct Band {
        int x;       // ball x, y 0: distance 33600 - x to the goal centre
        int chance;  // per mille for a forward, -1 never
    } bands[] = {{25000, 850}, {21000, 550}, {19000, 350}, {17000, -1}, {13000, -1}};
    for (const Band& b : bands) {
        for (int offset : {-1, 0}) {
            if (b.chance < 0 && offset == 0) continue;
            CJqPlayer& p = Carrier(9, JqP3D(b.x, 0, 0));
            Pv().m_nBallArea = 2;
            const long shotDraw = b.chance < 0 ? 0 : b.chance + offset;
            // Every draw is shotDraw; zone 2 sets the urge to 1000, so the first draw always plays the ball.
            aitest::ConstRand rand(shotDraw);
            p.DoAction();
            const bool shoots = p.m_nState == PLAYER_KICK;
            EXPECT_EQ(shoots, b.chance >= 0 && offset < 0) << b.x << " " << offset;
        }
    }
}

TEST_F(ShootChoiceTest, TheShotChanceSkillRaisesOnlyTheNearestBand) {
    // The skill raises the forward's chance by his main ability over 2500 in the nearest band (850 there), and
    // leaves the third (350) as it is; the long-shot skill never counts in open play.
    struct Case {
        int skill;  // the card's first skill, 0 none
        int x;      // ball x, y 0: distance 33600 - x to the goal centre
        long draw;
        bool shoots;
    } cases[] = {
        {0, 25000, 849, true},
        {0, 25000, 850, false},
        {SKILL_SHOT_CHANCE, 25000, 850, true},
        {SKILL_SHOT_CHANCE, 19000, 349, true},
        {SKILL_SHOT_CHANCE, 19000, 350, false},
        {SKILL_LONG_SHOT, 19000, 350, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.skill);
        board->m_GameTeam[0].m_Info.squad[9].player_first_skill = c.skill;
        board->m_GameTeam[0].m_Info.squad[9].player_first_skill_lv = 5;
        CJqPlayer& p = Carrier(9, JqP3D(c.x, 0, 0));
        ASSERT_GT(p.m_nMain, 0);
        Pv().m_nBallArea = 2;
        aitest::ConstRand rand(c.draw);
        p.DoAction();
        EXPECT_EQ(p.m_nState == PLAYER_KICK, c.shoots) << c.x << " " << c.draw;
    }
}

TEST_F(ShootChoiceTest, DefenderInHisOwnHalfClearsAndNeverRecordsAShot) {
    // Other side near the ball, ball in the own penalty area: out toward the own goal line 45-64 degrees off.
    for (int y : {3000, -3000}) {
        CJqPlayer& d = Carrier(2, JqP3D(-30000, y, 0));
        Pv().m_ShotGoalPos = JqP3D(33600, 0, 0);  // a shot would be recorded
        board->m_GameTeam[1].m_nNearDist = 1000;
        aitest::ConstRand rand(kAlways);
        d.ApplyKick(true);
        const int B = 8 * 1 + 14;
        const int h = (B / 4 * 2000 + 30000) / (d.m_nMain + 1600) / 2;
        EXPECT_EQ(Ball().m_nAngle, Mod((y < 1 ? -1 : 1) * 45 + 90 - h / 2, 360)) << y;
        EXPECT_NE(Ball().m_nSpin, 0);
        EXPECT_EQ(records[0].m_nShoot, 0);
        EXPECT_EQ(Ball().m_nTouchLock, 6);
    }
    // The same defender in the other half shoots, and the shot is recorded.
    CJqPlayer& d = Carrier(2, JqP3D(20000, 0, 0));
    Pv().m_ShotGoalPos = JqP3D(33600, 0, 0);
    aitest::ConstRand rand(kAlways);
    d.ApplyKick(true);
    EXPECT_EQ(Ball().m_nSpin, 0);
    EXPECT_EQ(records[0].m_nShoot, 1);
}

TEST_F(ShootChoiceTest, WeakerSideAimsWideWhileLevelAndAssistedOpponentAlways) {
    // Team 0 weaker by 10 or more: its shots from the attacking half and its headers go wide of the posts.
    struct Case {
        int powerDiff;
        bool assist;
        int team;
        int goalsBehind;
        bool wide;
    } cases[] = {
        {-10, false, 0, 0, true}, {-10, false, 0, 1, false}, {10, false, 0, 0, false},
        {10, false, 1, 0, true},  {0, true, 1, 0, true},     {0, true, 0, 0, false},
    };
    for (const Case& c : cases) {
        const bool dir = c.team == 0;
        const int x = dir ? 25000 : -25000;
        Reset();
        CJqPlayer& s = *P(c.team, 9);
        *s.m_pPos = JqP3D(x, 0, 0);
        *Ball().m_pPos = JqP3D(x, 0, 0);
        Ball().m_nTouchTeam = c.team;
        Ball().m_nTouchIdx = 9;
        s.m_nAngle = dir ? 270 : 90;  // facing the goal: f = 0
        board->m_nPowerDiff = c.powerDiff;
        board->m_bAssist = c.assist;
        records[c.team].m_nGoal = 0;
        records[c.team ^ 1].m_nGoal = c.goalsBehind;
        Pv().m_nBallArea = 2;
        aitest::ConstRand rand(kAlways);
        s.ApplyKick(true);
        // f = 0 puts the side m at +1 for team 0 and -1 for team 1; Rand 0 gives 120 % or 90 % of the post.
        const int m = dir ? 1 : -1;
        const int py = m * 149 * (c.wide ? 120 : 90) / 100;
        const JqP3D target = Jq3DPermil(dir ? 1000 : -1000, py);
        EXPECT_EQ(Ball().m_nAngle, Mod(s.m_pPos->GetAngle(target), 360))
            << c.powerDiff << " " << c.assist << " " << c.team << " " << c.goalsBehind;
        // A header: 22 degrees off the goal centre (Rand 0), or wide at -178 per mille.
        Ball().m_nTouchLock = 0;
        *Ball().m_pPos = *s.m_pPos;
        s.ApplyHeading();
        const JqP3D goal = Jq3DPermil(dir ? 1000 : -1000, 0);
        const int want = c.wide ? Mod(s.m_pPos->GetAngle(Jq3DPermil(dir ? 1000 : -1000, -178)), 360)
                                : Mod(s.m_pPos->GetAngle(goal) - 22, 360);
        EXPECT_EQ(Ball().m_nAngle, want) << "header " << c.powerDiff << " " << c.assist << " " << c.team;
        EXPECT_EQ(Ball().m_nTouchLock, 24);
    }
}

TEST_F(ShootChoiceTest, StrongerShooterHitsHarderAndLongerToHold) {
    int speed[2], hard[2];
    for (int i = 0; i < 2; ++i) {
        CJqPlayer& s = Carrier(9, JqP3D(25000, 0, 0));
        s.m_nAngle = 270;
        s.m_nMain = i == 0 ? 600 : 1200;
        P(1, 0)->m_nMain = 500;
        aitest::ConstRand rand(kAlways);
        s.ApplyKick(true);
        speed[i] = Ball().m_nSpeed;
        hard[i] = Ball().m_nHardFrm;
    }
    EXPECT_GT(speed[1], speed[0]);
    EXPECT_GT(hard[1], hard[0]);
    // sqrt(1200 - 500) / 3 + 3 for the stronger one (no skills, equal powers).
    EXPECT_EQ(hard[1], static_cast<int>(std::sqrt(700.0) / 3.0 + 3.0));
}

}  // namespace
