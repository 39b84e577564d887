// Offside: who stands offside at a kick, the whistle when he plays the ball next, the restarts that exempt the
// next kick, a touch by the other side, and kicks too weak to count.
#include "GameBoardTestView.h"
#include <gtest/gtest.h>

#include "RulesFixture.h"

using matchtest::RulesTest;

namespace {

class OffsideTest : public RulesTest {
protected:
    // Team 0 attacks +x; team 1's line at x 10000. Slot 5 passes from midfield, slot 9 stands at x.
    void Line(int forwardX) {
        board->m_eState = GAME_INPLAY;
        board->m_SetPiece.m_nKind = SETPIECE_NONE;
        view().NoOffside() = 0;
        board->InitOffsideCheck();
        board->m_GameTeam[1].m_nLastLineX = 10000;
        *P(0, 5)->m_pPos = JqP3D(0, 0, 0);
        *P(0, 9)->m_pPos = JqP3D(forwardX, 3000, 0);
        *Ball().m_pPos = JqP3D(0, 0, 0);
        Ball().m_nTouchTeam = 0;
        Ball().m_nTouchIdx = 5;
    }
};

TEST_F(OffsideTest, PlayerBeyondTheLineAtTheKickIsWhistledWhenHePlaysTheBallNext) {
    struct Case {
        bool attacksPlus;
        int x;
        bool offside;
    };
    const Case cases[] = {
        {true, 10001, true},   {true, 10000, false},  {true, 9000, false},
        {false, -10000, true}, {false, -10001, true}, {false, -9999, false},  // toward -x the line itself is off
        {false, 10001, false},                                                // beyond the line but in his own half
    };
    for (const Case& c : cases) {
        board->m_GameTeam[0].m_bDirection = c.attacksPlus;
        board->m_GameTeam[1].m_bDirection = !c.attacksPlus;
        Line(c.x);
        board->m_GameTeam[1].m_nLastLineX = c.attacksPlus ? 10000 : -10000;
        board->Force(0, 5, 90, 200, 0, 0, false);
        EXPECT_EQ(view().OffsideTeam(), 0);
        EXPECT_EQ(view().Offside()[9] != 0, c.offside) << c.attacksPlus << " " << c.x;
        EXPECT_EQ(view().OffsideX()[9], c.offside ? c.x : 0);
        EXPECT_EQ(view().Offside()[5], 0);  // the kicker himself never
        EXPECT_EQ(view().OffsideLineX(), c.attacksPlus ? 10000 : -10000);
        board->OffsideCheck(0, 9);  // he takes the ball
        EXPECT_EQ(board->GetState(), c.offside ? GAME_OFFSIDE : GAME_INPLAY) << c.attacksPlus << " " << c.x;
        if (c.offside) {
            EXPECT_EQ(board->m_SetPiece.m_nTeam, 1);
            EXPECT_EQ(Ball().m_nTouchTeam, 1);
            EXPECT_EQ(board->m_SetPiece.m_nPlayerA, 9);
            EXPECT_EQ(board->m_SetPiece.m_Spot, JqP3D(board->m_GameTeam[1].m_nLastLineX, 3000, 0));
            EXPECT_EQ(play->m_pResultLayer->m_nLastNotice, NOTICE_OFFSIDE);
        }
    }
}

TEST_F(OffsideTest, RestartsThatExemptTheNextKick) {
    struct Case {
        int kind;
        uint8_t noOffside;
        bool whistled;
    };
    const Case cases[] = {
        {SETPIECE_NONE, 0, true},     {SETPIECE_FREEKICK, 0, true}, {SETPIECE_GOALKICK, 0, true},
        {SETPIECE_THROWIN, 0, false}, {SETPIECE_CORNER, 0, false},  {SETPIECE_PENALTY, 0, false},
        {SETPIECE_NONE, 1, false},  // the first kick after a throw-in or corner
    };
    for (const Case& c : cases) {
        Line(15000);
        board->OffsideCheck(0, 5);
        ASSERT_NE(view().Offside()[9], 0);
        board->m_SetPiece.m_nKind = c.kind;
        view().NoOffside() = c.noOffside;
        board->OffsideCheck(0, 9);
        EXPECT_EQ(board->GetState(), c.whistled ? GAME_OFFSIDE : GAME_INPLAY) << c.kind << " " << int(c.noOffside);
    }
}

TEST_F(OffsideTest, ATouchByTheOtherSideOrAStoppedGameEndsTheCheck) {
    Line(15000);
    board->OffsideCheck(0, 5);
    board->OffsideCheck(1, 4);  // a defender touches the ball: a new check for his side
    EXPECT_EQ(view().OffsideTeam(), 1);
    board->OffsideCheck(0, 9);
    EXPECT_EQ(board->GetState(), GAME_INPLAY);

    Line(15000);
    board->OffsideCheck(0, 5);
    board->m_eState = GAME_KICKOFF;  // only open play is whistled
    board->OffsideCheck(0, 9);
    EXPECT_EQ(board->GetState(), GAME_KICKOFF);
}

TEST_F(OffsideTest, KickPowerDecidesWhatACheckAndARestartSee) {
    // Power 0 hands the ball over: no check. Power 1-32 checks but does not end a restart.
    Line(15000);
    board->Force(0, 5, 90, 0, 0, 0, false);
    EXPECT_EQ(view().OffsideTeam(), -1);
    board->m_SetPiece.m_nKind = SETPIECE_FREEKICK;
    board->Force(0, 5, 90, 32, 0, 0, false);
    EXPECT_EQ(view().OffsideTeam(), 0);
    EXPECT_EQ(board->m_SetPiece.m_nKind, SETPIECE_FREEKICK);
    board->Force(0, 5, 90, 33, 0, 0, false);
    EXPECT_EQ(board->m_SetPiece.m_nKind, SETPIECE_NONE);  // the free kick has been taken
    // ... and a free kick can lead to an offside.
    board->OffsideCheck(0, 9);
    EXPECT_EQ(board->GetState(), GAME_OFFSIDE);
}

}  // namespace
