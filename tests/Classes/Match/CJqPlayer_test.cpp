// Match player: binding to the line-up, speeds and the speed band, stamina and sprint reserve, run rate,
// motion timing and the situation tests.
#include <gtest/gtest.h>

#include <vector>

#include "MatchTestSupport.h"

using matchtest::BoardTest;

namespace {

class PlayerTest : public BoardTest {};

// Roles by line counts: d defenders, m defensive midfielders, n midfielders, f forwards.
TEST_F(PlayerTest, LineAndRoleFollowTheLineCounts) {
    struct Case {
        uint8_t counts[4];
        int line[11];
        int role[11];
    };
    const Case cases[] = {
        {{4, 0, 4, 2}, {0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3}, {-1, 5, 4, 4, 5, 3, 1, 1, 3, 0, 0}},
        {{3, 2, 3, 2}, {0, 1, 1, 1, 2, 2, 2, 2, 2, 3, 3}, {-1, 5, 4, 5, 2, 2, 3, 1, 3, 0, 0}},
        {{4, 1, 2, 2}, {0, 1, 1, 1, 1, 2, 2, 2, 3, 3, -1}, {-1, 5, 4, 4, 5, 2, 3, 3, 0, 0, -1}},
    };
    for (const Case& c : cases) {
        std::copy(c.counts, c.counts + 4, board->m_GameTeam[0].m_Info.line_count);
        for (int s = 0; s < 11; ++s) {
            P(0, s)->GetPosByFormation(0, s);
            EXPECT_EQ(P(0, s)->m_nLine, c.line[s]) << "slot " << s << " counts " << int(c.counts[0]);
            EXPECT_EQ(P(0, s)->m_nRole, c.role[s]) << "slot " << s << " counts " << int(c.counts[0]);
        }
    }
}

TEST_F(PlayerTest, AbilitiesAreTheTeamworkStatsTimesTen) {
    board->m_GameTeam[0].m_Info.squad[3] = matchtest::Card(4, POS_DF, {61, 70, 55, 48});
    P(0, 3)->ReloadPlayerInfo(-1);
    EXPECT_EQ(P(0, 3)->m_nMain, 610);
    EXPECT_EQ(P(0, 3)->m_nSpeedAbility, 700);
    EXPECT_EQ(P(0, 3)->m_nPhysical, 550);
    EXPECT_EQ(P(0, 3)->m_nPass, 480);
    // Teamwork 80 scales every stat by 90 %.
    board->m_GameTeam[0].m_Info.team_work = 80;
    P(0, 3)->ReloadPlayerInfo(-1);
    EXPECT_EQ(P(0, 3)->m_nMain, 610 * 90 / 100 / 10 * 10);
}

TEST_F(PlayerTest, StartAndTopSpeedFromTheSpeedAbility) {
    struct Case {
        int speedStat;
        int init;
        int top;
    };
    const Case cases[] = {{70, 230, 184}, {0, 86, 68}, {50, 188, 150}, {99, 289, 231}};
    for (const Case& c : cases) {
        board->m_GameTeam[0].m_Info.squad[5] = matchtest::Card(6, POS_MF, {70, c.speedStat, 70, 70});
        P(0, 5)->ReloadPlayerInfo(-1);
        EXPECT_EQ(P(0, 5)->m_nSpeedAbility, c.speedStat * 10);
        EXPECT_EQ(P(0, 5)->GetInitSpeed(), c.init) << c.speedStat;
        EXPECT_EQ(P(0, 5)->m_nTopSpeed, c.top) << c.speedStat;
    }
}

TEST_F(PlayerTest, SpeedBandMapsStatsAroundTheAverage) {
    // Average 60: centre 80, band 60..100; the extremes lie 30 from the average.
    board->m_nSpeedAvg = 60;
    board->m_nSpeedMin = 30;
    board->m_nSpeedMax = 90;
    board->m_fSpeedMid = 80;
    board->m_fSpeedLow = 60;
    board->m_fSpeedHigh = 100;
    struct Case {
        bool wideHigh, wideLow;
        int stat;
        int ability;
    };
    const Case cases[] = {
        {true, true, 90, 1000},   // the fastest at the top of the band
        {true, true, 75, 900},    // (75 - 60) x 20 / 30 + 80
        {true, true, 60, 800},    // the average itself takes the low branch: (60 - 30) x 20 / 30 + 60
        {true, true, 30, 600},    // the slowest at the bottom
        {false, false, 75, 950},  // narrow band: shifted, not stretched
        {false, false, 50, 700},
    };
    for (const Case& c : cases) {
        board->m_bSpeedWideHigh = c.wideHigh;
        board->m_bSpeedWideLow = c.wideLow;
        board->m_GameTeam[0].m_Info.squad[5] = matchtest::Card(6, POS_MF, {70, c.stat, 70, 70});
        P(0, 5)->ReloadPlayerInfo(-1);
        EXPECT_EQ(P(0, 5)->m_nSpeedAbility, c.ability) << c.stat << " wide " << c.wideHigh;
    }
}

TEST_F(PlayerTest, SpeedChanges) {
    CJqPlayer* p = P(0, 5);
    ASSERT_EQ(p->GetInitSpeed(), 230);
    p->m_nSpeed = 0;
    p->SetSpeedAcc();
    EXPECT_EQ(p->m_nSpeed, 184);  // capped at four fifths of the start speed
    struct Touch {
        int before, after;
    };
    for (Touch t : {Touch{400, 350}, Touch{240, 230}, Touch{100, 230}}) {
        p->m_nSpeed = t.before;
        p->SetSpeedTouch();
        EXPECT_EQ(p->m_nSpeed, t.after) << t.before;
    }
    p->m_nSpeed = 100;
    p->SetSpeedStart();
    EXPECT_EQ(p->m_nSpeed, 230);
    p->m_nSpeed = 300;
    p->SetSpeedStart();
    EXPECT_EQ(p->m_nSpeed, 300);
    // The keeper never slows down this way; every other slot draws its divisor.
    P(0, 0)->m_nSpeed = 230;
    P(0, 0)->SetSpeedSlow();
    EXPECT_EQ(P(0, 0)->m_nSpeed, 230);
}

TEST_F(PlayerTest, StaminaFactorOfTheSteps) {
    struct Case {
        int stamina, factor;
    };
    for (Case c :
         {Case{320000, 100}, Case{256000, 90}, Case{192000, 80}, Case{128000, 70}, Case{0, 70}, Case{319999, 99}}) {
        P(0, 5)->m_nStamina = c.stamina;
        EXPECT_EQ(P(0, 5)->GetHPMov100(), c.factor) << c.stamina;
    }
}

// One movement step without the ball: the stamina and reserve rules run at its end.
TEST_F(PlayerTest, SprintCostsStaminaAndReserve) {
    struct Case {
        int slot;      // 0 keeper, 5 midfielder, 2 defender
        int physical;  // stat
        float rate;
        int cost;
    };
    const Case cases[] = {
        {5, 70, 0.8f, 124},                     // int(1050 x 0.95 / 0.8) / 10
        {5, 70, 1.3f, 76},  {2, 70, 0.8f, 83},  // 700 x 0.95
        {0, 60, 0.8f, 112},                     // 900 x 1.00
        {2, 40, 0.8f, 96},                      // 700 x 1.10
    };
    ClearPitch();
    for (const Case& c : cases) {
        board->m_fClockRate = c.rate;
        const int pos = c.slot == 0 ? POS_GK : (c.slot == 5 ? POS_MF : POS_DF);
        board->m_GameTeam[0].m_Info.squad[c.slot] = matchtest::Card(9, pos, {70, 70, c.physical, 70});
        CJqPlayer* p = P(0, c.slot);
        p->ReloadPlayerInfo(-1);
        p->InitMotion(MOTION_SPRINT, true);
        p->m_nStamina = 200000;
        p->m_nBurst = 1000;
        p->Update(tagMoveStep().Clamp());
        EXPECT_EQ(200000 - p->m_nStamina, c.cost) << "slot " << c.slot << " rate " << c.rate;
        EXPECT_EQ(p->m_nBurst, 1000 - 32);
    }
    // Neither drops below zero.
    CJqPlayer* p = P(0, 5);
    p->InitMotion(MOTION_SPRINT, true);
    p->m_nStamina = 50;
    p->m_nBurst = 10;
    p->Update(tagMoveStep().Clamp());
    EXPECT_EQ(p->m_nStamina, 0);
    EXPECT_EQ(p->m_nBurst, 0);
}

// The clock rate of the match (a challenge league's or another mode's) sets each sprint step's cost, whatever rate the
// player's step before was spent at.
TEST_F(PlayerTest, SprintStepCostFollowsTheClockRate) {
    ClearPitch();
    board->m_GameTeam[0].m_Info.squad[5] = matchtest::Card(9, POS_MF, {70, 70, 70, 70});
    CJqPlayer* p = P(0, 5);
    p->ReloadPlayerInfo(-1);
    p->InitMotion(MOTION_SPRINT, true);
    struct Case {
        float rate;
        int cost;
    };
    for (const Case c : {Case{0.8f, 124}, Case{1.3f, 76}, Case{1.3f, 76}, Case{0.8f, 124}}) {  // int(997.5 / rate) / 10
        board->m_fClockRate = c.rate;
        p->m_nStamina = 200000;
        p->Update(tagMoveStep().Clamp());
        EXPECT_EQ(200000 - p->m_nStamina, c.cost) << c.rate;
    }
}

// A card substituted in at the same entry, line and physical brings its own sprint cost: the skill that saves
// stamina counts from the first sprint of the new card, and stops counting when the plain card comes back.
TEST_F(PlayerTest, SubstitutedCardBringsItsOwnSprintCost) {
    ClearPitch();
    board->m_fClockRate = 0.8f;
    tagPlayerInfo plain = matchtest::Card(9, POS_MF, {70, 70, 70, 70});
    tagPlayerInfo saver = plain;
    saver.player_first_skill = SKILL_SPRINT_STAMINA;
    saver.player_first_skill_lv = 5;
    CJqPlayer* p = P(0, 5);
    const auto sprintCost = [&](const tagPlayerInfo& card) {
        board->m_GameTeam[0].m_Info.squad[5] = card;
        p->ReloadPlayerInfo(-1);
        p->InitMotion(MOTION_SPRINT, true);
        p->m_nStamina = 200000;
        p->Update(tagMoveStep().Clamp());
        return 200000 - p->m_nStamina;
    };
    const int plainCost = sprintCost(plain);
    EXPECT_EQ(plainCost, 124);  // int(1050 x 0.95 / 0.8) / 10
    EXPECT_LT(sprintCost(saver), plainCost);
    EXPECT_EQ(sprintCost(plain), plainCost);
}

TEST_F(PlayerTest, ReserveRecoversByStamina) {
    struct Case {
        int stamina, burst, after;
    };
    const Case cases[] = {
        {320000, 0, 32},                       // 100 x 32 / 1 / 100
        {100000, 0, 32},      {95999, 0, 30},  // 95 %
        {63999, 0, 27},                        // 85 %
        {31999, 0, 22},                        // 70 %
        {15999, 0, 16},                        // 50 %
        {320000, 800, 816},                    // 32 / 2
        {320000, 2400, 2408},                  // 32 / 4
        {320000, 3199, 3200},                  // capped
    };
    ClearPitch();
    CJqPlayer* p = P(0, 3);
    for (const Case& c : cases) {
        p->InitMotion(MOTION_STAND, true);
        p->m_nStamina = c.stamina;
        p->m_nBurst = c.burst;
        p->Update(tagMoveStep().Clamp());
        EXPECT_EQ(p->m_nBurst, c.after) << c.stamina << " " << c.burst;
    }
}

// A turn through the halves of the circle against the facing stored by the last player moved.
TEST_F(PlayerTest, RunRateDropsOnATurnByTheMatchSituation) {
    struct Case {
        bool assist;
        int team, period, own, opp;
        int alert;
        int rate;  // after the drop and one step of recovery (+4, +2 for a midfielder)
    };
    const Case cases[] = {
        {false, 0, 0, 0, 0, 0, 84}, {false, 1, 1, 3, 0, 0, 84},  {true, 0, 0, 4, 0, 0, 164},  // own lead of 4 or less
        {true, 0, 0, 5, 0, 0, 84},  {true, 1, 0, 0, 0, 0, 64},                                // first half
        {true, 1, 1, 2, 0, 0, 44},                                // second half, lead of 2 or less
        {true, 1, 1, 3, 0, 0, 84},  {false, 0, 0, 0, 0, 5, 200},  // a keeper reacting to a shot turns freely
    };
    ClearPitch();
    for (const Case& c : cases) {
        board->m_bAssist = c.assist;
        board->m_nPeriod = c.period;
        records[c.team].m_nGoal = c.own;
        records[c.team ^ 1].m_nGoal = c.opp;
        CJqPlayer* p = P(c.team, 2);
        p->InitMotion(MOTION_STAND, true);
        p->m_nRunRate = 200;
        p->m_nShotAlert = c.alert;
        p->m_nAngle = 270;
        board->m_nRunFacing = 90;
        p->Update(tagMoveStep().Clamp());
        EXPECT_EQ(p->m_nRunRate, c.rate) << "assist " << c.assist << " team " << c.team << " period " << c.period;
        EXPECT_EQ(board->m_nRunFacing, 270);
        records[0].m_nGoal = records[1].m_nGoal = 0;
    }
    // No drop within a half, or before any player has moved; a midfielder recovers 2 per step.
    CJqPlayer* mid = P(0, 6);
    mid->InitMotion(MOTION_STAND, true);
    mid->m_nRunRate = 100;
    mid->m_nAngle = 200;
    board->m_nRunFacing = 359;
    mid->Update(tagMoveStep().Clamp());
    EXPECT_EQ(mid->m_nRunRate, 102);
    board->m_nRunFacing = -1;
    mid->m_nAngle = 10;
    mid->Update(tagMoveStep().Clamp());
    EXPECT_EQ(mid->m_nRunRate, 104);
}

class MotionTimingTest : public BoardTest {
protected:
    void SetUp() override {
        BoardTest::SetUp();
        table = matchtest::Table(matchtest::MotionTableText({
            {MOTION_STAND, 5, {}, {50, 50, 50}},
            {MOTION_RUN, 4, {4, 4, 4, 4, 4}, {50, 50, 50}},
        }));
        board->LoadMotionTable(table.get());
    }
    std::unique_ptr<GVXLLoader> table;
};

TEST_F(MotionTimingTest, MotionLastsItsLengthInLogicSteps) {
    CJqPlayer* p = P(0, 4);
    p->InitMotion(MOTION_STAND, false);
    EXPECT_EQ(p->m_nMotionLen, 10);
    for (int i = 1; i <= 10; ++i) {
        EXPECT_FALSE(p->IsEndAnimation()) << i;
        p->DoAnimate();
    }
    EXPECT_TRUE(p->IsEndAnimation());
    p->DoAnimate();
    EXPECT_EQ(p->m_nMotionFrm, 10);  // a one-off motion stays at its end

    p->InitMotion(MOTION_STAND, true);
    for (int i = 0; i < 10; ++i) p->DoAnimate();
    EXPECT_TRUE(p->IsEndAnimation());
    p->DoAnimate();
    EXPECT_EQ(p->m_nMotionFrm, 0);  // a looping one starts again
}

TEST_F(MotionTimingTest, ChangingToTheCurrentMotionKeepsItsFrame) {
    CJqPlayer* p = P(0, 4);
    p->InitMotion(MOTION_RUN, true);
    p->DoAnimate();
    p->DoAnimate();
    p->DoAnimate();
    p->ChangeMotion(MOTION_RUN, true);
    EXPECT_EQ(p->m_nMotionFrm, 3);
    p->ChangeMotion(MOTION_STAND, true);
    EXPECT_EQ(p->m_nMotionFrm, 0);
    EXPECT_EQ(p->m_nMotionLen, 10);
    // The tackle weight is 100 in the sliding motion only.
    p->InitMotion(MOTION_SLIDING, true);
    EXPECT_EQ(p->m_nCardState, 100);
    EXPECT_EQ(p->m_nMotionLen, 0);  // a motion the table leaves empty ends at once
    EXPECT_TRUE(p->IsEndAnimation());
    p->InitMotion(MOTION_STAND, true);
    EXPECT_EQ(p->m_nCardState, 0);
}

// The cells a player reads are those of the motion he is in, whichever way it was set, and of the table as it is
// now loaded; without a motion, and past the last column, they are 0.
TEST_F(MotionTimingTest, CellsAreThoseOfTheCurrentMotion) {
    table = matchtest::Table(matchtest::MotionTableText({
        {MOTION_STAND, 5, {3}, {10, 20, 30}},
        {MOTION_RUN, 4, {4, 6}, {40, 50, 60}, 7, 1, 1},
    }));
    board->LoadMotionTable(table.get());
    const int columns[] = {ANI_LENGTH,          ANI_FIRST_FRAME,        ANI_FIRST_FRAME + 1,
                           ANI_CONTROL_LOW + 2, ANI_FEET_REACH,         ANI_NO_INTERRUPT,
                           ANI_STEP_DIRECTION,  ANI_STEP_DIRECTION + 1, ANI_LENGTH - 1};
    const std::vector<int> none(9, 0), stand{5, 3, 0, 30, 0, 0, 0, 0, 0}, run{4, 4, 6, 60, 7, 1, 1, 0, 0};
    const auto cells = [&](const CJqPlayer* p) {
        std::vector<int> v;
        for (int c : columns) v.push_back(p->GetAniVal(c));
        return v;
    };
    CJqPlayer* p = P(0, 4);
    p->InitPlayerInfo();
    EXPECT_EQ(cells(p), none);
    p->InitMotion(MOTION_RUN, true);
    EXPECT_EQ(cells(p), run);
    p->ChangeMotion(MOTION_STAND, true);
    EXPECT_EQ(cells(p), stand);
    p->DoAnimate();
    p->SetMotion(MOTION_RUN);
    EXPECT_EQ(cells(p), run);
    EXPECT_EQ(p->m_nMotionFrm, 1);  // named, not started again
    p->SetMotion(MOTION_NONE);
    EXPECT_EQ(cells(p), none);
    p->ChangeMotion(MOTION_STAND, false);
    table = matchtest::Table(matchtest::MotionTableText({{MOTION_STAND, 9, {2}, {1, 2, 3}, 5}}));
    board->LoadMotionTable(table.get());
    EXPECT_EQ(cells(p), (std::vector<int>{9, 2, 0, 3, 5, 0, 0, 0, 0}));
    p->InitPlayerInfo();
    EXPECT_EQ(cells(p), none);
}

TEST_F(PlayerTest, OffsidePositionAgainstTheOtherLine) {
    struct Case {
        bool attacksPlus;
        int line, x;
        bool offside;
    };
    const Case cases[] = {
        {false, -20000, -20000, true},  // attacking -x, exactly on the line
        {false, -20000, -19999, false}, {false, -20000, -25000, true},
        {true, 20000, 20000, false},                                  // attacking +x, exactly on the line
        {true, 20000, 20001, true},     {true, -5000, -4000, false},  // beyond the line but in the own half
        {false, 5000, 4000, false},
    };
    for (const Case& c : cases) {
        board->m_GameTeam[0].m_bDirection = c.attacksPlus;
        board->m_GameTeam[1].m_nLastLineX = c.line;
        *P(0, 9)->m_pPos = JqP3D(c.x, 0, 0);
        EXPECT_EQ(P(0, 9)->IsOffsidePlayer(), c.offside) << c.attacksPlus << " " << c.line << " " << c.x;
    }
}

TEST_F(PlayerTest, KeeperCatchesOnlyTheOtherSidesBallInHisArea) {
    CJqPlayer* keeper = P(0, 0);
    *keeper->m_pPos = Jq3DPermil(-900, 0);
    Ball().m_nTouchTeam = 1;
    EXPECT_TRUE(keeper->IsGKCatchable());
    Ball().m_nTouchTeam = 0;
    EXPECT_FALSE(keeper->IsGKCatchable());
    Ball().m_nTouchTeam = 1;
    *keeper->m_pPos = Jq3DPermil(-500, 0);
    EXPECT_FALSE(keeper->IsGKCatchable());
    EXPECT_FALSE(P(0, 2)->IsGKCatchable());
}

TEST_F(PlayerTest, BindingResetsAndRestoresTheCards) {
    CJqPlayer* p = P(0, 7);
    p->m_nStamina = 1000;
    p->m_nBurst = 0;
    players[0][7].m_nYellow = 1;
    p->SetPlayerInfo(7);
    EXPECT_TRUE(p->m_bBooked);
    EXPECT_FALSE(p->IsSentOff());
    EXPECT_EQ(p->m_nCardState, 1);
    EXPECT_EQ(p->m_nStamina, 1000);  // kept
    EXPECT_EQ(p->m_nBurst, kFullBurst);
    players[0][7].m_nRed = 1;
    p->SetPlayerInfo(7);
    EXPECT_TRUE(p->IsSentOff());
    EXPECT_FALSE(p->IsVisible());
    EXPECT_FALSE(p->IsActive());
    EXPECT_EQ(p->m_nCardState, 3);  // the booking stays with the red card
    // A substitute comes on fresh and clean.
    p->ReloadPlayerInfo(12);
    EXPECT_EQ(p->m_nSquadIdx, 12);
    EXPECT_FALSE(p->IsSentOff());
    EXPECT_EQ(p->m_nStamina, kFullStamina);
    EXPECT_EQ(p->GetCard()->player_seq, 13u);
}

}  // namespace
