// Choosing the receiver of a pass: which of two team-mates the scoring prefers in which situation, the through
// pass, offside candidates, and the fall-back when nobody can be chosen.
#include <gtest/gtest.h>

#include <cmath>

#include "AITestSupport.h"
#include "JqAngle.h"

namespace {

using aitest::kAlways;
using aitest::kNever;
using aitest::TableSwap;

// XlsStrategy whose through-pass chance (pass choice 0, row 4) is `through` per cent.
std::unique_ptr<GVXLLoader> Through(int through) {
    return matchtest::Table(aitest::CellTableText(7, {{0}, {0}, {0}, {0}, {through}, {0}}));
}

class PassChoiceTest : public aitest::DecisionTest {
protected:
    void SetUp() override {
        DecisionTest::SetUp();
        m_pStrategy = std::make_unique<TableSwap>(&CGameData::strategy_table, Through(0));
    }
    void TearDown() override {
        m_pStrategy.reset();
        DecisionTest::TearDown();
    }

    // The passer (team 0, slot 5) on the ball at `at`; every other team-mate hidden except slots 6 and 7.
    CJqPlayer& Passer(const JqP3D& at) {
        Reset();
        for (int s = 0; s <= 10; ++s)
            if (s != 5 && s != 6 && s != 7) P(0, s)->SetVisible(false);
        CJqPlayer& p = *P(0, 5);
        *p.m_pPos = at;
        *Ball().m_pPos = at;
        Ball().m_nTouchTeam = 0;
        Ball().m_nTouchIdx = 5;
        return p;
    }

    std::unique_ptr<TableSwap> m_pStrategy;
};

TEST_F(PassChoiceTest, ScoringPrefersTheBetterOfTwoTeamMates) {
    const JqP3D at(-5000, 0, 0);
    struct Case {
        const char* name;
        JqP3D six, seven;  // the two candidates
        JqP3D opponent;    // the other side's slot 9 (everybody else of that side far away)
        bool noPressureCheck;
        int want;
    } cases[] = {
        // Same openness, distance and zone; slot 7 stands beyond the passer's nearest opponent.
        {"pressure: not past the man on the passer", {-5000, -8000, 0}, {-5000, 8000, 0}, {-5000, 2000, 0}, false, 6},
        {"without the pressure check a tie goes to the higher slot",
         {-5000, -8000, 0},
         {-5000, 8000, 0},
         {-5000, 2000, 0},
         true,
         7},
        {"forward beats backward", {-1000, 1000, 0}, {-7000, 1000, 0}, {20000, -15000, 0}, false, 6},
        {"a team-mate under 30 pitch units is too close",
         {-5000, 2000, 0},
         {-5000, 900, 0},
         {20000, -15000, 0},
         false,
         6},
        {"a long pass costs", {-5000, 3000, 0}, {-5000, 8000, 0}, {20000, -15000, 0}, false, 6},
        {"an open team-mate beats a marked one", {-5000, -3000, 0}, {-5000, 3000, 0}, {-5000, 3200, 0}, true, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CJqPlayer& p = Passer(at);
        *P(0, 6)->m_pPos = c.six;
        *P(0, 7)->m_pPos = c.seven;
        *P(1, 9)->m_pPos = c.opponent;
        aitest::ConstRand rand(kNever);
        int mode = -1;
        EXPECT_EQ(p.SelectReceivePlayer(c.noPressureCheck, mode), c.want);
        EXPECT_EQ(mode, -1);
    }
}

TEST_F(PassChoiceTest, ThroughPassGoesAheadAndWithinReach) {
    TableSwap through(&CGameData::strategy_table, Through(100));
    // Passer in his own half (zone 5); slot 6 open behind him, slot 7 ahead.
    {
        CJqPlayer& p = Passer(JqP3D(-20000, 0, 0));
        *P(0, 6)->m_pPos = JqP3D(-26000, 0, 0);
        *P(0, 7)->m_pPos = JqP3D(-12000, 3000, 0);
        aitest::ConstRand rand(kAlways);
        int mode = -1;
        EXPECT_EQ(p.SelectReceivePlayer(false, mode), 7);
        EXPECT_EQ(mode, 0);
    }
    // Both ahead: the one beyond pass reach (powf(pass / 50, 3.3) / 9 + 300 pitch units from the ball) loses
    // even though he is farther forward and the higher slot.
    {
        CJqPlayer& p = Passer(JqP3D(-20000, 0, 0));
        const float f = std::pow(static_cast<float>(p.m_nPass) / 50.0f, 3.3f);
        const int reach = static_cast<int>(static_cast<uint32_t>(f / 9 + 300) * 32);
        ASSERT_LT(reach, 45000);
        *P(0, 6)->m_pPos = JqP3D(-12000, 3000, 0);
        *P(0, 7)->m_pPos = JqP3D(-20000 + reach + 500, 0, 0);
        aitest::ConstRand rand(kAlways);
        int mode = 1;
        EXPECT_EQ(p.SelectReceivePlayer(false, mode), 6);
        EXPECT_EQ(mode, 0);
    }
    // At a set piece or deep in the attacked half there is no through pass: the mode stays.
    {
        CJqPlayer& p = Passer(JqP3D(-20000, 0, 0));
        board->m_SetPiece.m_nKind = SETPIECE_FREEKICK;
        *P(0, 6)->m_pPos = JqP3D(-26000, 0, 0);
        *P(0, 7)->m_pPos = JqP3D(-12000, 3000, 0);
        aitest::ConstRand rand(kAlways);
        int mode = -1;
        p.SelectReceivePlayer(false, mode);
        EXPECT_EQ(mode, -1);
    }
}

TEST_F(PassChoiceTest, OffsideCandidateIsDroppedAtItsChanceAndNobodyLeftMeansSlotTen) {
    // Slot 7 offside at x 20000 with the other side's line at 10000; slot 6 hidden too.
    for (long draw : {kAlways, kNever}) {
        CJqPlayer& p = Passer(JqP3D(0, 0, 0));
        P(0, 6)->SetVisible(false);
        *P(0, 7)->m_pPos = JqP3D(20000, 0, 0);
        for (int s = 1; s <= 10; ++s) *P(1, s)->m_pPos = JqP3D(10000, -20000 + 3000 * s, 0);
        board->m_GameTeam[1].m_nLastLineX = 10000;
        ASSERT_TRUE(P(0, 7)->IsOffsidePlayer());
        aitest::ConstRand rand(draw);
        int mode = -1;
        EXPECT_EQ(p.SelectReceivePlayer(false, mode), draw == kAlways ? 10 : 7) << draw;
    }
    // Every team-mate hidden or sent off: the last of the equal lowest scores.
    CJqPlayer& p = Passer(JqP3D(0, 0, 0));
    P(0, 6)->SetVisible(false);
    P(0, 7)->SetSentOff(true);
    int mode = -1;
    EXPECT_EQ(p.SelectReceivePlayer(false, mode), 10);
}

TEST_F(PassChoiceTest, KickOffReceiverIsTheNearestInTheSector) {
    // Aim 90 (toward -x) at power 400: the aim point lies 5120 from the ball.
    CJqPlayer& p = Passer(JqP3D(0, 0, 0));
    const JqP3D aim = Ball().m_pPos->GetMovePos(90, 5120);
    *P(0, 6)->m_pPos = JqP3D(-4000, 3000, 0);   // inside the sector, 3231 from the aim point
    *P(0, 7)->m_pPos = JqP3D(-5120, -1200, 0);  // 1200 from it, inside too: the nearer
    int dist = 0;
    EXPECT_EQ(p.GetReceivePlayer(MOTION_PASS, 90, 400, dist), 7);
    EXPECT_EQ(dist, static_cast<int>(P(0, 7)->m_pPos->GetRange(aim)));
    // Within 960 of the aim point does not count; outside the sector only when nobody is inside.
    *P(0, 7)->m_pPos = JqP3D(-5120, -900, 0);
    EXPECT_EQ(p.GetReceivePlayer(MOTION_PASS, 90, 400, dist), 6);
    *P(0, 6)->m_pPos = JqP3D(4000, 0, 0);  // behind: outside the sector
    *P(0, 7)->m_pPos = JqP3D(6000, 0, 0);
    EXPECT_EQ(p.GetReceivePlayer(MOTION_PASS, 90, 400, dist), 6);
    EXPECT_EQ(dist, static_cast<int>(P(0, 6)->m_pPos->GetRange(aim)));
    P(0, 6)->SetVisible(false);
    P(0, 7)->SetVisible(false);
    EXPECT_EQ(p.GetReceivePlayer(MOTION_PASS, 90, 400, dist), -1);
    EXPECT_EQ(dist, static_cast<int>(p.m_pPos->GetRange(aim)));
}

}  // namespace
