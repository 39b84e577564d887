// Collisions and fouls: the overlap split by strength, the foul chance by tackle angle, contacts with the
// goalkeeper, the knock-down, the cards, the restart spot and kind, and a physical ability of 0.
#include "GameBoardTestView.h"
#include <gtest/gtest.h>

#include "CRandScript.h"
#include "RulesFixture.h"

using matchtest::RulesTest;

namespace {

class FoulTest : public RulesTest {
protected:
    // Fouler team 0 slot 5 sliding at (0, 5000) facing 0; victim team 1 slot v beside him.
    void Tackle(int victim, int victimFacing, int physical = 700) {
        board->m_eState = GAME_INPLAY;
        view().FoulCard() = 0;
        CJqPlayer* f = P(0, 5);
        f->m_nCardState = 100;
        f->m_nPhysical = physical;
        f->m_nAngle = 0;
        CJqPlayer* v = P(1, victim);
        v->m_nAngle = victimFacing;
        *f->m_pPos = JqP3D(0, 5000, 0);
        *v->m_pPos = JqP3D(300, 5000, 0);
    }
};

TEST_F(FoulTest, ChanceOfASlideFallsWithTheTackleAngle) {
    // Physical 70 (700), strength 50: chance 2500 in 10000 times the angle's per cent.
    struct Case {
        int facing;     // victim's facing; the fouler faces 0
        int threshold;  // fouls when the draw is below this
    };
    const Case cases[] = {{0, 2375},  {30, 2375}, {31, 2125}, {62, 1875}, {93, 1250},
                          {124, 875}, {155, 625}, {180, 625}, {-93, 1250}};
    int fouls = 0;
    for (const Case& c : cases) {
        for (int roll : {c.threshold - 1, c.threshold}) {
            Tackle(7, c.facing);
            {
                CRandScript draws({99, roll, 0, 999});  // no knock-down, the roll, stamina, no card
                board->FoulCheck(0, 5, 7, 50);
            }
            const bool foul = roll < c.threshold;
            EXPECT_EQ(board->GetState(), foul ? GAME_FOUL : GAME_INPLAY) << c.facing << " " << roll;
            fouls += foul ? 1 : 0;
            EXPECT_EQ(records[0].m_nFoul, fouls);
            EXPECT_EQ(players[0][5].m_nFoul, fouls);
        }
    }
    EXPECT_EQ(records[1].m_nFoul, 0);
}

TEST_F(FoulTest, ContactWithTheGoalkeeper) {
    struct Case {
        bool sliding, keeperHolds;
        bool foul;
    };
    const Case cases[] = {
        {true, false, true},    // a slide into the keeper is always a foul
        {false, true, true},    // any contact with a keeper holding the ball
        {false, false, false},  // a plain contact is nothing
    };
    for (const Case& c : cases) {
        Tackle(0, 0);
        P(0, 5)->m_nCardState = c.sliding ? 100 : 0;
        P(1, 0)->m_nLine = 0;
        Ball().m_bHeld = c.keeperHolds;
        Ball().m_nTouchTeam = c.keeperHolds ? 1 : 0;
        Ball().m_nTouchIdx = c.keeperHolds ? 0 : 5;
        const int before = records[0].m_nFoul;
        {
            CRandScript draws({99, 9999, 0, 999});
            board->FoulCheck(0, 5, 0, 50);
        }
        EXPECT_EQ(records[0].m_nFoul - before, c.foul ? 1 : 0) << c.sliding << " " << c.keeperHolds;
        EXPECT_EQ(board->GetState(), c.foul ? GAME_FOUL : GAME_INPLAY);
    }
}

TEST_F(FoulTest, HardContactKnocksTheVictimDownEvenWithoutAFoul) {
    Tackle(7, 0);
    P(0, 5)->m_nCardState = 0;  // not sliding: no foul
    P(1, 7)->m_nStamina = 50000;
    {
        CRandScript draws({99, 5000});  // strength 100: knock-down chance 100
        board->FoulCheck(0, 5, 7, 100);
    }
    EXPECT_EQ(P(1, 7)->m_nStamina, 45000);
    EXPECT_EQ(board->GetState(), GAME_INPLAY);
    EXPECT_EQ(records[0].m_nFoul, 0);
}

TEST_F(FoulTest, CardsByAngleDrawAndPlayers) {
    // Physical 700: a card when the draw is below 285; then yellow or red by the second draw.
    struct Case {
        int fouler, victim, facing;
        long cardRoll, u;
        int yellow, red;
    };
    const Case cases[] = {
        {5, 7, 0, 0, 163, 1, 0},  // from behind: 163 x 1600 > 259999 is a yellow
        {5, 7, 0, 0, 162, 0, 1},  // ... 162 is a straight red
        {5, 7, 20, 0, 0, 1, 0},   // not from behind: always yellow
        {5, 0, 90, 0, 0, 0, 1},   // a foul on the keeper can be red from any angle
        {0, 7, 0, 0, 0, 0, 0},    // a keeper who fouls is never sent off straight away
        {5, 7, 0, 285, 0, 0, 0},  // no card
        {5, 7, 0, 284, 999, 1, 0},
    };
    for (const Case& c : cases) {
        records[0] = tagRecordTeam{};
        players[0][c.fouler] = tagRecordPlayer{};
        P(0, c.fouler)->m_bBooked = false;
        P(0, c.fouler)->SetSentOff(false);
        Tackle(c.victim, c.facing);
        if (c.fouler == 0) {
            P(0, 0)->m_nCardState = 100;
            P(0, 0)->m_nPhysical = 700;
            P(0, 0)->m_nAngle = 0;
            *P(0, 0)->m_pPos = JqP3D(0, 5000, 0);
        }
        {
            CRandScript draws({99, 0, 0, c.cardRoll, c.u});
            board->FoulCheck(0, c.fouler, c.victim, 50);
        }
        EXPECT_EQ(records[0].m_nYellow, c.yellow) << c.fouler << " " << c.victim << " " << c.facing << " " << c.u;
        EXPECT_EQ(records[0].m_nRed, c.red) << c.fouler << " " << c.victim << " " << c.facing << " " << c.u;
        EXPECT_EQ(view().FoulCard(), (c.yellow ? 1 : 0) | (c.red ? 2 : 0));
        EXPECT_EQ(P(0, c.fouler)->IsSentOff(), c.red == 1);
    }
}

TEST_F(FoulTest, PhysicalZeroDoesNotDivideByZero) {
    Tackle(7, 0, 0);
    {
        CRandScript draws({99, 9999, 0, 999, 500});  // every roll fails but the chance is beyond 10000
        board->FoulCheck(0, 5, 7, 50);
    }
    EXPECT_EQ(board->GetState(), GAME_FOUL);
    EXPECT_EQ(records[0].m_nFoul, 1);
    EXPECT_EQ(records[0].m_nYellow, 1);  // the card chance is beyond 1000 too
    board->m_eState = GAME_INPLAY;
    P(0, 5)->m_nPhysical = 0;
    board->FoulCheckSimul(0, 5, 7, 50);
    EXPECT_EQ(records[0].m_nFoul, 2);
}

TEST_F(FoulTest, FoulInThePenaltyAreaGivesAPenaltyFromTheSpot) {
    struct Case {
        JqP3D victimAt;
        JqP3D spot;
        int restart;
    };
    // Team 1 attacks -x: its penalty area is at x below -23008.
    const Case cases[] = {
        {JqP3D(-30000, 2000, 0), Jq3DPermil(-790, 0), GAME_PENALTYKICK},
        {JqP3D(-30000, 15000, 0), JqP3D(-30000, 15000, 0), GAME_FREEKICK},
        {JqP3D(5000, 2000, 0), JqP3D(5000, 2000, 0), GAME_FREEKICK},
    };
    for (const Case& c : cases) {
        Tackle(7, 0);
        *P(1, 7)->m_pPos = c.victimAt;
        *P(0, 5)->m_pPos = c.victimAt + JqP3D(-300, 0, 0);
        {
            CRandScript draws({99, 0, 0, 999});
            board->FoulCheck(0, 5, 7, 50);
        }
        ASSERT_EQ(board->GetState(), GAME_FOUL);
        EXPECT_EQ(board->m_SetPiece.m_Spot, c.spot) << c.victimAt.x << " " << c.victimAt.y;
        EXPECT_EQ(board->m_SetPiece.m_nTeam, 1);
        EXPECT_EQ(Ball().m_nTouchTeam, 1);
        EXPECT_EQ(board->m_SetPiece.m_nPlayerA, 5);
        EXPECT_EQ(play->m_pResultLayer->m_nLastNotice, NOTICE_FOUL);
        EXPECT_EQ(play->m_nLastCommentary, MSG_FOUL);
        view().StateFrm() = 61;
        board->DoLogic();
        EXPECT_EQ(board->GetState(), c.restart) << c.victimAt.x << " " << c.victimAt.y;
    }
}

TEST_F(FoulTest, CollisionSplitsTheOverlapByStrength) {
    struct Case {
        int physicalA, physicalB;
        int share;  // A's part of the overlap in 256ths
    };
    const Case cases[] = {{700, 700, 128}, {700, 709, 128}, {700, 800, 159}, {700, 900, 217},
                          {700, 960, 256}, {800, 700, 97},  {960, 700, 0}};
    for (const Case& c : cases) {
        ClearPitch();
        CJqPlayer* a = P(0, 5);
        CJqPlayer* b = P(1, 5);
        a->m_nPhysical = c.physicalA;
        b->m_nPhysical = c.physicalB;
        a->SetMotion(0);
        b->SetMotion(0);
        const JqP3D atA(0, 0, 0), atB(280, 0, 0);  // overlap 200
        *a->m_pPos = atA;
        *b->m_pPos = atB;
        board->CollisionPlayer();
        const int movedA = static_cast<int>(a->m_pPos->GetRange(atA));
        const int movedB = static_cast<int>(b->m_pPos->GetRange(atB));
        EXPECT_NEAR(movedA, (200 * c.share) >> 8, 2) << c.physicalA << " " << c.physicalB;
        EXPECT_NEAR(movedB, (200 * (256 - c.share)) >> 8, 2) << c.physicalA << " " << c.physicalB;
    }
}

// Only pairs nearer than 480 collide, whatever the direction between them; a push that brings a player within
// reach of a partner later in the same pass collides with him in that pass.
TEST_F(FoulTest, CollisionMeetsEveryPairWithinReachIncludingOnesAPushBringsNear) {
    struct Case {
        JqP3D offset;  // B from A
        bool contact;
    };
    const Case cases[] = {{JqP3D(479, 0, 0), true},    {JqP3D(480, 0, 0), false},   {JqP3D(-479, 0, 0), true},
                          {JqP3D(0, 479, 0), true},    {JqP3D(0, -480, 0), false},  {JqP3D(339, 339, 0), true},
                          {JqP3D(340, 340, 0), false}, {JqP3D(-339, 339, 0), true}, {JqP3D(479, 479, 0), false}};
    for (const Case& c : cases) {
        ClearPitch();
        CJqPlayer* a = P(0, 5);
        CJqPlayer* b = P(1, 5);
        a->SetMotion(0);
        b->SetMotion(0);
        const JqP3D atA(0, 0, 0);
        const JqP3D atB = atA + c.offset;
        *a->m_pPos = atA;
        *b->m_pPos = atB;
        // A contact slows both down to seven eighths (even where the overlap is too small to move them).
        a->m_nSpeed = b->m_nSpeed = 8000;
        board->CollisionPlayer();
        EXPECT_EQ(a->m_nSpeed, c.contact ? 7000 : 8000) << c.offset.x << " " << c.offset.y;
        EXPECT_EQ(b->m_nSpeed, c.contact ? 7000 : 8000) << c.offset.x << " " << c.offset.y;
    }

    // A (first in the pass) meets B and is pushed 28 to 40 toward C, who was 500 away: A meets C too.
    ClearPitch();
    CJqPlayer* a = P(0, 3);
    CJqPlayer* b = P(0, 4);
    CJqPlayer* c = P(1, 2);
    for (CJqPlayer* p : {a, b, c}) {
        p->SetMotion(0);
        p->m_nPhysical = 700;
    }
    *a->m_pPos = JqP3D(0, 0, 0);
    *b->m_pPos = JqP3D(400, 0, 0);
    const JqP3D atC(-500, 0, 0);
    *c->m_pPos = atC;
    board->CollisionPlayer();
    EXPECT_NE(*c->m_pPos, atC);
    EXPECT_LT(c->m_pPos->x, -500);

    // The same for the partner pushed: B, 500 short of D before the pass, is pushed 28 to 40 toward him and
    // meets him when his own turn in the pass comes.
    ClearPitch();
    CJqPlayer* d = P(1, 7);
    for (CJqPlayer* p : {a, b, d}) {
        p->SetMotion(0);
        p->m_nPhysical = 700;
    }
    *a->m_pPos = JqP3D(0, 0, 0);
    *b->m_pPos = JqP3D(400, 0, 0);
    const JqP3D atD(900, 0, 0);
    *d->m_pPos = atD;
    board->CollisionPlayer();
    EXPECT_NE(*d->m_pPos, atD);
    EXPECT_GT(d->m_pPos->x, 900);

    // A row 300 apart of both sides' players, listed out of order: each meets his neighbours; the player 2000
    // behind the row and the one 1000 beside it meet nobody.
    ClearPitch();
    const struct {
        int team, slot, x, y;
        bool contact;
    } row[] = {{1, 9, 900, 0, true}, {0, 2, 0, 0, true},      {1, 3, 300, 0, true},
               {0, 8, 600, 0, true}, {0, 6, -2000, 0, false}, {1, 6, 450, 1000, false}};
    for (const auto& r : row) {
        CJqPlayer* p = P(r.team, r.slot);
        p->SetMotion(0);
        *p->m_pPos = JqP3D(r.x, r.y, 0);
        p->m_nSpeed = 8000;
    }
    board->CollisionPlayer();
    for (const auto& r : row) EXPECT_EQ(P(r.team, r.slot)->m_nSpeed < 8000, r.contact) << r.team << " " << r.slot;
}

}  // namespace
