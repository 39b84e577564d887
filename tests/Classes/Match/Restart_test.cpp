// Restarts: the takers, the free kick with its wall, the throw-in receivers and their markers, the corner roles
// and the organisation common to every restart (goal kick, penalty, the warm-up steps). Team 0 attacks +x; both
// clubs play 4-4-2 (defenders 1-4, midfielders 5-8, forwards 9-10).
#include "GameBoardTestView.h"
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "CGamePlayLayer.h"
#include "JqAngle.h"
#include "MatchTestSupport.h"
#include "Rand.h"
#include "tagRestart.h"

namespace {

using matchtest::BoardTest;

// Per cent of the half length / half width, in sub-units.
int PctX(int n) {
    return ((n * 1050) / 100) * 32;
}

int PctY(int n) {
    return ((n * 680) / 100) * 32;
}

class SetPieceTest : public BoardTest {
protected:
    void SetUp() override {
        BoardTest::SetUp();
        SeedRand(11);
        ClearPitch();
        board->m_SetPiece = tagSetPiece{};
        board->m_SetPiece.m_nPlayerA = board->m_SetPiece.m_nPlayerB = -1;
    }
    // The restart of side 0 with the ball (and the taker) at p.
    void Restart(int taker, const JqP3D& p) {
        tagSetPiece& sp = board->m_SetPiece;
        sp.m_nTeam = 0;
        sp.m_nTaker = taker;
        sp.m_Spot = p;
        *Ball().m_pPos = p;
        *P(0, taker)->m_pPos = p;
    }
    int State(int team, int slot) { return P(team, slot)->m_pCurMsg ? P(team, slot)->m_pCurMsg->m_nFsm : 0; }
    // A new board for the next case of a table.
    void Fresh() {
        TearDown();
        SetUp();
    }
    int WallCount() {
        int n = 0;
        for (int s = 0; s < 11; ++s) n += State(1, s) == PLAYER_WALL ? 1 : 0;
        return n;
    }
    // A marker stands 40 to 59 pitch units from his man (one sub-unit of truncation either way).
    static void ExpectMarking(const CJqPlayer* d, const CJqPlayer* a, const char* what) {
        const uint32_t r = d->m_pPos->GetRange(*a->m_pPos);
        EXPECT_GE(r, 40u * 32 - 1) << what;
        EXPECT_LE(r, 59u * 32 + 1) << what;
    }
};

TEST_F(SetPieceTest, TakerIsTheClubsChoiceElseTheHighestSlotThatCanPlay) {
    board->m_GameTeam[0].m_Info.kicker_index[3] = 7;
    EXPECT_EQ(board->GetPenaltyKicker(0), 7);
    P(0, 7)->SetSentOff(true);
    EXPECT_EQ(board->GetPenaltyKicker(0), 10);
    P(0, 10)->SetSentOff(true);
    EXPECT_EQ(board->GetPenaltyKicker(0), 9);
    board->m_GameTeam[0].m_Info.kicker_index[2] = 12;  // outside 0-10: no choice
    EXPECT_EQ(board->GetconnerKicker(0), 9);
    for (int s = 0; s < 11; ++s) P(1, s)->SetSentOff(true);
    EXPECT_EQ(board->GetLFreeKicker(1), 10);
    EXPECT_EQ(board->GetSFreeKicker(1), 10);
}

TEST_F(SetPieceTest, FormationTypeByLinesAndBallSide) {
    *Ball().m_pPos = JqP3D(0, 100, 0);
    EXPECT_EQ(board->SetPieceFormationType(0), 8);  // four defenders, four midfielders
    *Ball().m_pPos = JqP3D(0, -100, 0);
    EXPECT_EQ(board->SetPieceFormationType(0), 9);
    tagTeamInfo& info = board->m_GameTeam[1].m_Info;
    info.line_count[0] = 3;
    info.line_count[1] = 1;
    info.line_count[2] = 4;
    EXPECT_EQ(board->SetPieceFormationType(1), 5);  // three defenders, five midfielders, ball at y < 0
}

TEST_F(SetPieceTest, FreeKickWallByDistanceFromGoal) {
    struct Case {
        int ballX;
        int wall;     // players in the wall, 0 = only the taker is placed
        bool farBox;  // attackers 2-4 at 25184
    };
    const Case cases[] = {
        {-15000, 0, false}, {6000, 0, false},  {8000, 1, false},  {11000, 2, false},
        {14000, 3, false},  {17000, 4, false}, {20500, 5, false}, {22500, 3, true},
    };
    for (const Case& c : cases) {
        Fresh();
        const JqP3D spot(c.ballX, 3000, 0);
        Restart(10, spot);
        const JqP3D before = *P(0, 5)->m_pPos;
        board->InitFreekick();
        // The taker stands 960 behind the ball on the line to the goal he attacks, held.
        const CJqPlayer* taker = P(0, 10);
        EXPECT_NEAR(static_cast<int>(taker->m_pPos->GetRange(spot)), 960, 1) << c.ballX;
        EXPECT_LT(taker->m_pPos->x, spot.x) << c.ballX;
        EXPECT_EQ(WallCount(), c.wall) << c.ballX;
        if (c.wall == 0) {
            EXPECT_EQ(*P(0, 5)->m_pPos, before) << c.ballX;
            continue;
        }
        // The centre (defence row of type 8: slot 8) 5696 from the ball on the line to his keeper; in walls of
        // two and four he is the first member himself and steps 9 pitch units aside.
        const CJqPlayer* centre = P(1, 8);
        EXPECT_EQ(State(1, 8), PLAYER_WALL) << c.ballX;
        const bool stepsAside = c.wall == 2 || c.wall == 4;
        EXPECT_NEAR(static_cast<int>(centre->m_pPos->GetRange(spot)), 5696, stepsAside ? 40 : 2) << c.ballX;
        if (!stepsAside) {
            EXPECT_NEAR(spot.GetAngle(*centre->m_pPos), spot.GetAngle(*P(1, 0)->m_pPos), 1) << c.ballX;
        }
        // Roles 2-4 of attack row 8 (slots 1, 7, 4) stand ahead of the ball, or at 25184 near goal.
        for (int slot : {1, 7, 4}) {
            const int x = P(0, slot)->m_pPos->x;
            const int lo = c.farBox ? 25184 : c.ballX + PctX(17);
            EXPECT_GE(x, lo) << c.ballX << " slot " << slot;
            EXPECT_LE(x, lo + PctX(4)) << c.ballX << " slot " << slot;
        }
    }
}

TEST_F(SetPieceTest, FreeKickMarkersFollowTheSpareWhenTheTakerHoldsARole) {
    // Row 8 gives role 5 to slot 5; with slot 5 taking the kick the spare (slot 6) plays it.
    const JqP3D spot(15000, 0, 0);
    Restart(5, spot);
    board->InitFreekick();
    // Marker 0 of defence row 8 is slot 1: he marks the spare.
    ExpectMarking(P(1, 1), P(0, 6), "spare");
    const int x = P(0, 6)->m_pPos->x;
    EXPECT_GE(x, PctX(74));  // zone 2: the box line at 74 per cent
    EXPECT_LE(x, PctX(74) + PctX(4));
}

TEST_F(SetPieceTest, ThrowInReceiversByZoneAndTheirMarkers) {
    struct Case {
        int ballX, ballY;
        int lineA, lineB;  // positions of the two receivers
    };
    const Case cases[] = {
        {25000, -21760, 3, 2},  // attacking third at the touch line: forward and midfielder
        {15000, -21760, 3, 2},
        {0, 21760, 2, 1},       // middle of the pitch: midfielder and defender
        {-20000, 21760, 2, 1},  // own half
    };
    for (const Case& c : cases) {
        Fresh();
        const JqP3D spot(c.ballX, c.ballY, 0);
        Restart(6, spot);
        board->InitThrowing();
        const tagSetPiece& sp = board->m_SetPiece;
        ASSERT_GE(sp.m_nPlayerA, 1) << c.ballX;
        ASSERT_GE(sp.m_nPlayerB, 1) << c.ballX;
        EXPECT_EQ(P(0, sp.m_nPlayerA)->m_nLine, c.lineA) << c.ballX;
        EXPECT_EQ(P(0, sp.m_nPlayerB)->m_nLine, c.lineB) << c.ballX;
        // Run zones 5024 x 4352 (the side attacks +x: zone A ahead of the ball).
        EXPECT_EQ(sp.m_rcZoneA[0], static_cast<float>(c.ballX + 1664)) << c.ballX;
        EXPECT_EQ(sp.m_rcZoneB[0], static_cast<float>(c.ballX - 6720)) << c.ballX;
        EXPECT_EQ(sp.m_rcZoneA[2], 5024.0f);
        EXPECT_EQ(sp.m_rcZoneA[3], 4352.0f);
        EXPECT_EQ(sp.m_rcZoneA[1], static_cast<float>(c.ballY < 1 ? c.ballY + 6528 : c.ballY - 10880)) << c.ballX;
        EXPECT_EQ(sp.m_rcZoneB[1], static_cast<float>(c.ballY < 1 ? c.ballY + 8704 : c.ballY - 13056)) << c.ballX;
        // Each receiver starts inside his zone's first 14 % of the half length and 19 % of the half width.
        const float* zones[2] = {sp.m_rcZoneA, sp.m_rcZoneB};
        const int receivers[2] = {sp.m_nPlayerA, sp.m_nPlayerB};
        for (int i = 0; i < 2; ++i) {
            const JqP3D& r = *P(0, receivers[i])->m_pPos;
            EXPECT_GE(r.x, static_cast<int>(zones[i][0])) << c.ballX << " receiver " << i;
            EXPECT_LE(r.x, static_cast<int>(zones[i][0]) + PctX(14)) << c.ballX << " receiver " << i;
            EXPECT_GE(r.y, static_cast<int>(zones[i][1])) << c.ballX << " receiver " << i;
            EXPECT_LE(r.y, static_cast<int>(zones[i][1]) + PctY(19)) << c.ballX << " receiver " << i;
        }
        ASSERT_GE(sp.m_nMarkA, 1);
        ASSERT_GE(sp.m_nMarkB, 1);
        EXPECT_NE(sp.m_nMarkA, sp.m_nMarkB);
        ExpectMarking(P(1, sp.m_nMarkA), P(0, sp.m_nPlayerA), "mark A");
        ExpectMarking(P(1, sp.m_nMarkB), P(0, sp.m_nPlayerB), "mark B");
    }
}

TEST_F(SetPieceTest, ThrowInWithoutAForwardDrawsAReceiver) {
    P(0, 9)->SetSentOff(true);
    P(0, 10)->SetSentOff(true);
    Restart(6, JqP3D(25000, -21760, 0));
    board->InitThrowing();
    const tagSetPiece& sp = board->m_SetPiece;
    ASSERT_GE(sp.m_nPlayerA, 1);
    EXPECT_NE(sp.m_nPlayerA, 6);
    EXPECT_NE(sp.m_nPlayerA, sp.m_nPlayerB);
    EXPECT_FALSE(P(0, sp.m_nPlayerA)->IsSentOff());
}

TEST_F(SetPieceTest, ThrowInShiftsBothSidesTowardTheTouchLine) {
    struct Case {
        int y;
        int minShift, maxShift;  // toward the -y touch line
    };
    const Case cases[] = {
        {12000, PctY(10), PctY(10) + 4 * 680 / 100 * 32 + 32},
        {0, PctY(5), PctY(5) + 4 * 680 / 100 * 32 + 32},
        {-10000, 1088, 1088},
        {-18000, 0, 0},
    };
    for (const Case& c : cases) {
        Fresh();
        *P(1, 3)->m_pPos = JqP3D(-20000, c.y, 0);
        Restart(6, JqP3D(0, -21760, 0));
        board->InitThrowing();
        const tagSetPiece& sp = board->m_SetPiece;
        if (sp.m_nMarkA == 3 || sp.m_nMarkB == 3) continue;  // a marker is placed on his man instead
        const int shift = c.y - P(1, 3)->m_pPos->y;
        EXPECT_GE(shift, c.minShift) << c.y;
        EXPECT_LE(shift, c.maxShift) << c.y;
    }
}

TEST_F(SetPieceTest, CornerRolesTakerAtTheFlagAndMarkers) {
    const JqP3D corner(33600, 21760, 0);
    Restart(10, corner);
    board->InitCornerkcik();
    // The taker stands 480 outside the corner on both axes, held.
    EXPECT_EQ(*P(0, 10)->m_pPos, JqP3D(33600 + 480, 21760 + 480, 0));
    EXPECT_EQ(State(0, 10), PLAYER_STAND);
    EXPECT_EQ(P(0, 10)->m_pCurMsg->m_nParam2, 1);
    // Attack row of type 8 (ball at y >= 0) and the role offsets.
    static constexpr int kRow[8] = {2, 3, 1, 4, 9, 10, 7, 8};
    static constexpr int kX[8] = {0, 0, 40, 40, 70, 70, 70, 70};
    static constexpr int kXRange[8] = {10, 10, 10, 10, 15, 15, 15, 15};
    static constexpr int kY[8] = {-40, 20, -30, 10, -55, -25, 5, 35};
    for (int j = 0; j < 8; ++j) {
        if (kRow[j] == 10) continue;  // the taker
        const JqP3D& p = *P(0, kRow[j])->m_pPos;
        EXPECT_GE(p.x, PctX(kX[j])) << "role " << j;
        EXPECT_LE(p.x, PctX(kX[j]) + PctX(kXRange[j] - 1)) << "role " << j;
        EXPECT_GE(p.y, PctY(kY[j])) << "role " << j;
        EXPECT_LE(p.y, PctY(kY[j]) + PctY(19)) << "role " << j;
    }
    // The short-corner player (slot 6) near the flag on the ball's side.
    EXPECT_GE(P(0, 6)->m_pPos->x, 26880);
    EXPECT_GE(P(0, 6)->m_pPos->y, 17408);
    // Defence row of type 8: slots 1-5 mark roles 4-7 and the short-corner player; slot 4 marks the taker's
    // role (10), who stands at the flag.
    const int marked[5] = {9, 10, 7, 8, 6};
    for (int i = 0; i < 5; ++i)
        if (marked[i] != 10) ExpectMarking(P(1, i + 1), P(0, marked[i]), "corner marker");
}

TEST_F(SetPieceTest, CornerTakerFallsBackWhenTheChosenOneCannotPlay) {
    Restart(10, JqP3D(-33600, -21760, 0));
    board->m_GameTeam[0].m_bDirection = false;
    board->m_GameTeam[1].m_bDirection = true;
    P(0, 10)->SetSentOff(true);
    board->InitCornerkcik();
    // Type 9 (ball at y < 0): row 2, 3, 1, ...; the first eligible role is slot 2.
    EXPECT_EQ(board->m_SetPiece.m_nTaker, 2);
    EXPECT_EQ(*P(0, 2)->m_pPos, JqP3D(-33600 - 480, -21760 - 480, 0));
}

TEST_F(SetPieceTest, PendingRestartKeepAwayByKindAndSide) {
    struct Case {
        int kind;
        int team;    // the player's team; side 0 takes the restart
        int dist;    // from the spot, pitch units
        bool backs;  // runs off toward the goal line on his side of the spot
    };
    const Case cases[] = {
        {SETPIECE_FREEKICK, 1, 99, true},  {SETPIECE_FREEKICK, 1, 101, false}, {SETPIECE_FREEKICK, 0, 79, true},
        {SETPIECE_FREEKICK, 0, 81, false}, {SETPIECE_CORNER, 1, 149, true},    {SETPIECE_CORNER, 0, 99, true},
        {SETPIECE_CORNER, 0, 101, false},  {SETPIECE_GOALKICK, 1, 99, true},   {SETPIECE_THROWIN, 0, 79, true},
    };
    for (const Case& c : cases) {
        Fresh();
        tagSetPiece& sp = board->m_SetPiece;
        sp.m_nKind = c.kind;
        sp.m_nTeam = 0;
        sp.m_nTaker = 10;
        sp.m_Spot = JqP3D(5000, 0, 0);
        sp.m_nPlayerA = sp.m_nPlayerB = sp.m_nMarkA = sp.m_nMarkB = -1;
        CJqPlayer* p = P(c.team, 5);
        *p->m_pPos = JqP3D(5000 - c.dist * 2 * 32, 0, 0);  // on the -x side of the spot
        p->SetMotion(MOTION_STAND);
        const bool decided = p->DoAISetPieceMove();
        EXPECT_EQ(decided, c.backs) << c.kind << " " << c.team << " " << c.dist;
        if (c.backs) {
            EXPECT_EQ(State(c.team, 5), PLAYER_MOVE);
            EXPECT_EQ(p->m_nAngle, 90) << c.kind;  // toward the goal line at -x
        }
    }
    // The taker and the keepers are left to the rest of the rules.
    board->m_SetPiece.m_nKind = SETPIECE_FREEKICK;
    *P(0, 10)->m_pPos = board->m_SetPiece.m_Spot;
    EXPECT_FALSE(P(0, 10)->DoAISetPieceMove());
    *P(1, 0)->m_pPos = board->m_SetPiece.m_Spot;
    EXPECT_FALSE(P(1, 0)->DoAISetPieceMove());
}

TEST_F(SetPieceTest, TheRuleChainKeepsAPlayerAwayFromEachPendingRestartFirst) {
    // An opponent well inside every keep-away distance: the decision's chain gives the restart's rule the first
    // word at every kind of pending restart, and he backs off toward the goal line on his side of the spot.
    for (int kind : {SETPIECE_THROWIN, SETPIECE_FREEKICK, SETPIECE_GOALKICK, SETPIECE_CORNER}) {
        Fresh();
        tagSetPiece& sp = board->m_SetPiece;
        sp.m_nKind = kind;
        sp.m_nTeam = 0;
        sp.m_nTaker = 10;
        sp.m_Spot = JqP3D(5000, 0, 0);
        sp.m_nPlayerA = sp.m_nPlayerB = sp.m_nMarkA = sp.m_nMarkB = -1;
        CJqPlayer* p = P(1, 5);
        *p->m_pPos = JqP3D(5000 - 50 * 2 * 32, 0, 0);
        p->SetMotion(MOTION_STAND);
        EXPECT_TRUE(p->DoAI()) << kind;
        EXPECT_EQ(State(1, 5), PLAYER_MOVE) << kind;
        EXPECT_EQ(p->m_nAngle, 90) << kind;
    }
}

TEST_F(SetPieceTest, ThrowInReceiverRunsInsideHisZone) {
    tagSetPiece& sp = board->m_SetPiece;
    sp.m_nKind = SETPIECE_THROWIN;
    sp.m_nTeam = 0;
    sp.m_nTaker = 6;
    sp.m_nPlayerA = 8;
    const float zone[4] = {10000.0f, -15000.0f, 5024.0f, 4352.0f};
    std::copy(zone, zone + 4, sp.m_rcZoneA);
    Ball().m_nTouchTeam = 0;
    CJqPlayer* r = P(0, 8);
    for (int i = 0; i < 50; ++i) {
        *r->m_pPos = JqP3D(14500, -11000, 0);  // near the zone's far corner: the run wraps back inside
        r->m_nAngle = 315;
        ASSERT_TRUE(r->DoAISetPieceMove());
        EXPECT_EQ(State(0, 8), PLAYER_MOVE);
        // The run along 315 leaves the zone beyond +x and +y and comes back in from its other edges, so
        // he turns toward -x and -y.
        EXPECT_GE(r->m_nAngle, 90) << i;
        EXPECT_LE(r->m_nAngle, 180) << i;
    }
}

TEST_F(SetPieceTest, PenaltyPlayersTurnAwayAndWalkOutOfTheArea) {
    tagSetPiece& sp = board->m_SetPiece;
    sp.m_nKind = SETPIECE_PENALTY;
    sp.m_nTeam = 0;
    sp.m_nTaker = 9;
    Ball().m_nTouchTeam = 0;  // team 0 attacks +x
    struct Case {
        int x;
        int state;
    };
    for (const Case c : {Case{20000, PLAYER_STAND}, Case{25000, PLAYER_MOVE}}) {
        *P(1, 3)->m_pPos = JqP3D(c.x, 0, 0);
        EXPECT_TRUE(P(1, 3)->DoAISetPieceMove());
        EXPECT_EQ(P(1, 3)->m_nAngle, 90) << c.x;  // away from the +x goal
        EXPECT_EQ(State(1, 3), c.state) << c.x;
    }
}

TEST_F(SetPieceTest, GoalSendsTheScorerToTheSpotAndHisTeamMatesToTheTarget) {
    struct Case {
        int touchTeam;  // last touch: the scoring side 0, or the other side (an own goal)
    };
    for (const Case c : {Case{0}, Case{1}}) {
        Fresh();
        board->m_eState = GAME_GOAL;
        board->m_nGoalTeam = 0;
        board->m_nGoalScorer = 9;
        tagSetPiece& sp = board->m_SetPiece;
        sp.m_Spot = JqP3D(30000, 15000, 0);
        sp.m_Target = JqP3D(-20000, -15000, 0);
        Ball().m_nTouchTeam = c.touchTeam;
        for (int s = 0; s < 11; ++s) {
            CJqPlayer* p = P(0, s);
            p->SetMotion(MOTION_RUN);
            p->ProcessSetPiece();
            const bool toSpot = s == 9 || c.touchTeam == 1;
            const JqP3D& aim = toSpot ? sp.m_Spot : sp.m_Target;
            EXPECT_NEAR(p->m_nAngle, p->m_pPos->GetAngle(aim), 2) << c.touchTeam << " slot " << s;
            if (s == 0) {
                EXPECT_EQ(p->m_nSpeed, 0) << c.touchTeam;
            } else {
                EXPECT_GT(p->m_nSpeed, 0) << c.touchTeam << " slot " << s;
            }
        }
        // The other side stands.
        P(1, 4)->SetMotion(MOTION_RUN);
        P(1, 4)->ProcessSetPiece();
        EXPECT_EQ(State(1, 4), PLAYER_STAND);
    }
}

class OrganizeTest : public SetPieceTest {
protected:
    void SetUp() override {
        SetPieceTest::SetUp();
        play = CGamePlayLayer::create();
        play->retain();
        view().PlayLayer() = play;
        board->m_pResultLayer = play->m_pResultLayer;
    }
    void TearDown() override {
        play->release();
        SetPieceTest::TearDown();
    }
    CGamePlayLayer* play = nullptr;
};

TEST_F(OrganizeTest, EveryRestartEndsInOpenPlayWithItsKindAndWait) {
    struct Case {
        int state;
        int kind, wait;
        bool noOffside;
        JqP3D spot;
        int taker;
    };
    const Case cases[] = {
        {GAME_GOALKICK, SETPIECE_GOALKICK, 0, false, JqP3D(-30000, 3000, 0), 0},
        {GAME_CORNERKICK, SETPIECE_CORNER, 80, true, JqP3D(33600, -21760, 0), 10},
        {GAME_THROWIN, SETPIECE_THROWIN, 20, true, JqP3D(5000, 21760, 0), 3},
        {GAME_FREEKICK, SETPIECE_FREEKICK, 80, false, JqP3D(12000, 0, 0), 10},
        {GAME_OFFSIDE, SETPIECE_FREEKICK, 80, false, JqP3D(-12000, 0, 0), 2},
        {GAME_PENALTYKICK, SETPIECE_PENALTY, 80, false, JqP3D(26880, 0, 0), 10},
    };
    for (const Case& c : cases) {
        Fresh();
        int stamina[11];
        for (int s = 0; s < 11; ++s) {
            P(0, s)->m_nStamina = 100000 + s;
            stamina[s] = P(0, s)->m_nStamina;
        }
        board->m_eState = c.state;
        tagSetPiece& sp = board->m_SetPiece;
        sp.m_nTeam = 0;
        sp.m_nTaker = c.taker;
        sp.m_Spot = c.spot;
        sp.m_nWait = 0;
        sp.m_nPlayerA = 9;  // the opponent who stood offside, for the offside case
        const tagRecordTeam before[2] = {records[0], records[1]};
        board->OrganizeSetPiece();
        EXPECT_EQ(board->GetState(), GAME_INPLAY) << c.state;
        // Only a corner counts as a corner; an offside counts for the side that stood offside.
        EXPECT_EQ(records[0].m_nCorner - before[0].m_nCorner, c.state == GAME_CORNERKICK ? 1 : 0) << c.state;
        EXPECT_EQ(records[1].m_nCorner, before[1].m_nCorner) << c.state;
        EXPECT_EQ(records[1].m_nOffside - before[1].m_nOffside, c.state == GAME_OFFSIDE ? 1 : 0) << c.state;
        EXPECT_EQ(records[0].m_nOffside, before[0].m_nOffside) << c.state;
        EXPECT_EQ(sp.m_nKind, c.kind) << c.state;
        EXPECT_EQ(sp.m_nWait, c.wait) << c.state;
        EXPECT_EQ(view().NoOffside() != 0, c.noOffside) << c.state;
        EXPECT_EQ(Ball().m_nTouchTeam, 0) << c.state;
        EXPECT_EQ(Ball().m_nTouchIdx, sp.m_nTaker) << c.state;
        EXPECT_LE(std::abs(Ball().m_pPos->x), 33600) << c.state;
        EXPECT_LE(std::abs(Ball().m_pPos->y), 21760) << c.state;
        for (int s = 0; s < 11; ++s) {
            EXPECT_EQ(P(0, s)->m_nStamina, stamina[s]) << c.state << " slot " << s;  // the warm-up is free
            EXPECT_EQ(P(0, s)->m_nRunRate, 200);
        }
        // The taker has the ball at his feet.
        EXPECT_LE(P(0, sp.m_nTaker)->m_pPos->GetRange(*Ball().m_pPos), 1280u) << c.state;
    }
}

TEST_F(OrganizeTest, GoalKickTakerStandsFurtherOutHeld) {
    board->m_eState = GAME_GOALKICK;
    tagSetPiece& sp = board->m_SetPiece;
    sp.m_nTeam = 1;  // attacks -x: the goal kick from +x
    sp.m_nTaker = 0;
    sp.m_Spot = JqP3D(30000, -3000, 0);
    board->OrganizeSetPiece();
    EXPECT_EQ(P(1, 0)->m_pPos->x, 30000 + 1920);
    EXPECT_EQ(P(1, 0)->m_pPos->y, -3000);
    EXPECT_EQ(Ball().m_nHoldLen, 25);
    // He stands 1920 from the spot, so the ball comes 320 to his attacking side.
    EXPECT_NEAR(Ball().m_pPos->x, 30000 + 1920 - 320, 1);
}

TEST_F(OrganizeTest, PenaltyKeeperOnHisLineTakerBehindTheSpotHeld) {
    board->m_eState = GAME_PENALTYKICK;
    tagSetPiece& sp = board->m_SetPiece;
    sp.m_nTeam = 0;
    sp.m_nTaker = 9;
    sp.m_Spot = JqP3D(26880, 0, 0);
    board->OrganizeSetPiece();
    EXPECT_EQ(P(1, 0)->m_pPos->x, Jq3DPermil(990, 0).x);
    EXPECT_EQ(P(1, 0)->m_pPos->y, 0);
    EXPECT_EQ(P(0, 9)->m_pPos->x, 26880 - 512);
    EXPECT_EQ(P(0, 9)->m_nHoldMode, 1);
    EXPECT_EQ(records[0].m_nCorner, 0);  // a penalty kick is not a corner
}

}  // namespace
