// Match board: logic steps per tick, the pause for a cut-scene, replay skipping, the team analysis and the
// nearest-player query, the player step's holds and pass credits, the shot cut-scene, the in-play step that
// finds goals and balls out of play, the period end and the hand-over at full time.
#include "GameBoardTestView.h"
#include <gtest/gtest.h>

#include "CAnimationLayer.h"
#include "CGamePlayLayer.h"
#include "CMatchDriver.h"
#include "CRandScript.h"
#include "MatchTestSupport.h"
#include "stage/TextLabel.h"
#include "stage/Touch.h"

using matchtest::BoardTest;
using matchtest::MotionRow;

namespace {

constexpr int C = kAniContactBit;
constexpr unsigned kFar = 0xFFFFFFFFu;

class GameBoardTest : public BoardTest {
protected:
    void SetUp() override {
        BoardTest::SetUp();
        play = AttachPlayLayer();
        ClearPitch();
        *Ball().m_pPos = JqP3D(0, 0, 0);
        Ball().m_nSpeed = 0;
    }
    void TearDown() override {
        play->release();
        BoardTest::TearDown();
    }
    // The AI of every player paused, so that only the rule under test acts.
    void QuietPlayers() {
        for (int t = 0; t < 2; ++t)
            for (int s = 0; s < 11; ++s) P(t, s)->m_nAIWait = 1000;
    }
    CGamePlayLayer* play = nullptr;
};

TEST_F(GameBoardTest, LogicStepsPerTickFollowTheSpeedExceptInTheRankLeague) {
    CClubInfoManager* club = CClubInfoManager::sharedClubInfoManager();
    struct Case {
        int mode, speed, steps;
    };
    const Case cases[] = {
        {MATCH_FRIEND, 0, 1},      {MATCH_FRIEND, 1, 4},      {MATCH_FRIEND, 2, 8},      {MATCH_CHALLENGE_LEAGUE, 2, 8},
        {MATCH_RANK_LEAGUE, 0, 2}, {MATCH_RANK_LEAGUE, 1, 2}, {MATCH_RANK_LEAGUE, 2, 2},
    };
    QuietPlayers();
    board->m_eState = GAME_PSO;  // a state whose own step does nothing
    for (const Case& c : cases) {
        club->match_mode = c.mode;
        play->m_nSpeed = c.speed;
        EXPECT_EQ(board->GetStepCount(), c.steps) << c.mode << " " << c.speed;
        const uint32_t before = view().LogicSteps();
        const int frames = view().StateFrm();
        board->DoLogic();
        EXPECT_EQ(view().LogicSteps() - before, static_cast<uint32_t>(c.steps));
        EXPECT_EQ(view().StateFrm() - frames, c.steps);
    }
}

TEST_F(GameBoardTest, CutSceneStopsTheStepsButNotTheClockLabel) {
    view().PeriodFrm() = 1000;  // 1250 match seconds at 0.8 steps per second
    board->m_eState = GAME_INPLAY;
    for (int state : {0, 1, 3}) {
        play->m_pAniLayer->m_nAniState = state;
        const uint32_t before = view().LogicSteps();
        board->DoLogic();
        EXPECT_EQ(view().LogicSteps(), before) << state;
        EXPECT_EQ(view().PeriodFrm(), 1000);
        EXPECT_EQ(play->m_nTimerMin, 20);
        EXPECT_EQ(play->m_nTimerSec, 1250);
    }
    for (int state : {-1, 20, 8}) {
        play->m_pAniLayer->m_nAniState = state;
        const uint32_t before = view().LogicSteps();
        board->DoLogic();
        EXPECT_EQ(view().LogicSteps(), before + 1) << state;
    }
    // In added time the label stands at 45:00.
    play->m_pAniLayer->m_nAniState = -1;
    view().PeriodFrm() = 2200;
    board->DoLogic();
    EXPECT_EQ(play->m_nTimerMin, 45);
    EXPECT_EQ(play->m_nTimerSec, 0);
    EXPECT_TRUE(play->m_bTimerEnd);
}

TEST_F(GameBoardTest, TouchSkipsOnlyARunningReplay) {
    stage::Touch touch(0, stage::Point(100, 100), 853);
    const std::vector<stage::Touch*> touches = {&touch};
    struct Case {
        int state, frame;
        bool skipped;
    };
    const Case cases[] = {
        {GAME_FOUL, 20, false},    {GAME_FOUL, 31, false},   {GAME_FOUL, 32, true},    {GAME_FOUL, 119, true},
        {GAME_OFFSIDE, 30, false}, {GAME_OFFSIDE, 31, true}, {GAME_INPLAY, 50, false},
    };
    // Skipping leaves the one frame the next replay step shows before it ends the replay.
    board->InitReplayData();
    const auto record = [this](int frames) {
        board->InitReplayFrms();
        for (int i = 0; i < frames; ++i) {
            board->ProcessReplayData();
            board->WriteReplayFrame();
        }
    };
    for (const Case& c : cases) {
        record(5);
        board->m_eState = c.state;
        view().StateFrm() = c.frame;
        board->touchesEnded(touches);
        EXPECT_EQ(board->GetReplayFrameCount(), c.skipped ? 1 : 5) << c.state << " " << c.frame;
        EXPECT_EQ(view().StateFrm(), c.frame);
    }
    // A touch below the board's own position minus 50 does nothing.
    record(5);
    board->setPosition(0, 900);
    board->m_eState = GAME_FOUL;
    view().StateFrm() = 50;
    board->touchesEnded(touches);
    EXPECT_EQ(board->GetReplayFrameCount(), 5);
}

TEST_F(GameBoardTest, NearestPlayerQuery) {
    *P(1, 4)->m_pPos = JqP3D(1000, 0, 0);
    *P(1, 0)->m_pPos = JqP3D(300, 0, 0);
    *P(1, 9)->m_pPos = JqP3D(0, 2000, 0);
    const JqP3D at(0, 0, 0);
    struct Case {
        int exclude;
        bool skipKeeper;
        int line;
        bool invert;
        int slot;
        unsigned pow;
    };
    const Case cases[] = {
        {-1, false, -1, false, 0, 300u * 300u},     {-1, true, -1, false, 4, 1000u * 1000u},
        {4, true, -1, false, 9, 2000u * 2000u},     {-1, true, POS_FW, false, 9, 2000u * 2000u},  // forwards only
        {-1, true, POS_FW, true, 4, 1000u * 1000u},  // anybody but forwards
    };
    for (const Case& c : cases) {
        int slot = -7;
        tagNearSearch search;
        search.outSlot = &slot;
        search.excludeSlot = c.exclude;
        search.skipKeeper = c.skipKeeper;
        search.line = c.line;
        search.invertLine = c.invert;
        EXPECT_EQ(board->GetPosNearRangePow(1, at, search), c.pow);
        EXPECT_EQ(slot, c.slot);
    }
    // Nobody qualifies: the largest value, the slot untouched.
    for (int s = 1; s < 11; ++s) P(1, s)->SetVisible(false);
    int slot = -7;
    EXPECT_EQ(board->GetPosNearRangePow(1, at, tagNearSearch().SlotInto(&slot).SkipKeeper()), kFar);
    EXPECT_EQ(slot, -7);
}

TEST_F(GameBoardTest, AheadOnlyTestsTheArcOnTheSideTheTeamAttacks) {
    // Team 0 attacks +x, team 1 -x. A player at the same x as the point.
    for (int s = 1; s < 11; ++s) {
        P(0, s)->SetVisible(s == 5);
        P(1, s)->SetVisible(s == 5);
    }
    *P(0, 5)->m_pPos = JqP3D(0, 1000, 0);
    *P(1, 5)->m_pPos = JqP3D(0, 1000, 0);
    const JqP3D at(0, 0, 0);
    EXPECT_EQ(board->GetPosNearRangePow(0, at, tagNearSearch().SkipKeeper().AheadOnly()), 1000u * 1000u);
    EXPECT_EQ(board->GetPosNearRangePow(1, at, tagNearSearch().SkipKeeper().AheadOnly()), kFar);
    // Toward the goal the side attacks the player needs the arc test, which no such place passes.
    *P(0, 5)->m_pPos = JqP3D(1000, 0, 0);
    EXPECT_EQ(board->GetPosNearRangePow(0, at, tagNearSearch().SkipKeeper().AheadOnly()), kFar);
    *P(0, 5)->m_pPos = JqP3D(-1000, 0, 0);
    EXPECT_EQ(board->GetPosNearRangePow(0, at, tagNearSearch().SkipKeeper().AheadOnly()), 1000u * 1000u);
}

TEST_F(GameBoardTest, KeeperGivesWayToTheSideNearerTheBall) {
    struct Case {
        int keeper0, keeper1;  // distances of the two keepers from the ball
        int near0, near1;      // nearest slots after the analysis
    };
    const Case cases[] = {
        {500, 800, 0, 4},  // side 0's keeper is nearer: side 1's keeper gives way
        {900, 800, 3, 0},  // side 1 is nearer: side 0's keeper gives way, side 1's stays (3000 > 800)
    };
    for (const Case& c : cases) {
        *P(0, 0)->m_pPos = JqP3D(c.keeper0, 0, 0);
        *P(0, 3)->m_pPos = JqP3D(3000, 0, 0);
        *P(1, 0)->m_pPos = JqP3D(0, c.keeper1, 0);
        *P(1, 4)->m_pPos = JqP3D(0, 2000, 0);
        board->CheckTeamInfo();
        EXPECT_EQ(board->m_GameTeam[0].m_nNearIdx, c.near0) << c.keeper0 << " " << c.keeper1;
        EXPECT_EQ(board->m_GameTeam[1].m_nNearIdx, c.near1) << c.keeper0 << " " << c.keeper1;
    }
}

TEST_F(GameBoardTest, AnalysisCountsPlayersAheadAndBehindAndTheLines) {
    Ball().m_nTouchTeam = 0;  // team 0 attacks +x
    *P(0, 9)->m_pPos = JqP3D(4000, 0, 0);
    *P(0, 10)->m_pPos = JqP3D(5000, 0, 0);
    *P(1, 2)->m_pPos = JqP3D(3000, 0, 0);
    *P(1, 3)->m_pPos = JqP3D(6000, 0, 0);
    P(1, 3)->SetSentOff(true);  // still counted where he left
    P(1, 3)->SetVisible(false);
    board->CheckTeamInfo();
    // ClearPitch puts the others at x -30000 + 2000 s: team 0 slots 10 and up, team 1 slots 10 and up ahead.
    int ahead = 0, behind = 0;
    for (int s = 0; s < 11; ++s) {
        ahead += P(0, s)->m_pPos->x > 0 ? 1 : 0;
        behind += P(1, s)->m_pPos->x > 0 ? 1 : 0;
    }
    EXPECT_EQ(board->m_Process.m_nAheadCount, ahead);
    EXPECT_EQ(board->m_Process.m_nBehindCount, behind);
    EXPECT_EQ(board->m_Process.m_nBallGoalDist, static_cast<int>(JqP3D(0, 0, 0).GetRange(Jq3DPermil(1000, 0))));
    // Offside lines: the rearmost active outfield player, the keeper and the sent-off player not counted.
    EXPECT_EQ(board->m_GameTeam[0].m_nLastLineX, -28000);
    EXPECT_EQ(board->m_GameTeam[1].m_nLastLineX, 3000);
}

TEST_F(GameBoardTest, ThrowInHoldsEveryBallUntilStep119) {
    auto table = matchtest::Table(matchtest::MotionTableText({{MOTION_STAND, 2, {C, C, C}, {100, 100, 100}}}));
    board->LoadMotionTable(table.get());
    QuietPlayers();
    CJqPlayer* p = P(0, 5);
    *p->m_pPos = JqP3D(0, 0, 0);
    p->InitMotion(MOTION_STAND, true);
    *Ball().m_pPos = JqP3D(0, 200, 0);
    Ball().m_nSpeed = 100;
    Ball().m_nTouchTeam = 1;
    board->m_eState = GAME_THROWIN;
    view().StateFrm() = 119;
    board->UpdatePlayer(false);
    EXPECT_EQ(Ball().m_nTouchTeam, 1);
    EXPECT_EQ(Ball().m_nSpeed, 100);
    // In open play the same ball is controlled (low draws: the roll succeeds, the standing player plays it).
    board->m_eState = GAME_INPLAY;
    CRandScript draws({0, 0, 0, 0, 0, 0, 0, 0});
    board->UpdatePlayer(false);
    EXPECT_EQ(Ball().m_nTouchTeam, 0);
}

TEST_F(GameBoardTest, PassIsCreditedWhenATeamMatePlaysTheBallNext) {
    auto table = matchtest::Table(matchtest::MotionTableText({{14, 2, {C, C, C}, {100, 100, 100}}}));
    board->LoadMotionTable(table.get());
    QuietPlayers();
    CJqPlayer* passer = P(0, 4);
    CJqPlayer* mate = P(0, 7);
    passer->InitMotion(14, true);
    mate->InitMotion(14, true);
    Ball().m_nTouchTeam = 0;
    Ball().m_nTouchIdx = 4;
    Ball().m_nSpeed = 0;
    board->RecordPass(0, 4);
    EXPECT_EQ(players[0][4].m_nPass, 1);
    EXPECT_EQ(board->m_Process.m_nAssistCode, 204);
    // The passer playing the ball again is not a completed pass.
    *passer->m_pPos = JqP3D(0, 0, 0);
    *Ball().m_pPos = JqP3D(0, 100, 0);
    board->UpdatePlayer(false);
    EXPECT_EQ(players[0][4].m_nPassSuccess, 0);
    // The team-mate's touch is.
    *passer->m_pPos = JqP3D(-10000, 0, 0);
    *mate->m_pPos = JqP3D(0, 0, 0);
    board->UpdatePlayer(false);
    EXPECT_EQ(players[0][4].m_nPassSuccess, 1);
    EXPECT_EQ(board->m_Process.m_nPassIdx, -1);
}

TEST_F(GameBoardTest, PlayersAfterATouchInThePassReadTheBallAsTheTouchingSides) {
    auto table = matchtest::Table(matchtest::MotionTableText({{MOTION_STAND, 2, {C, C, C}, {100, 100, 100}}}));
    board->LoadMotionTable(table.get());
    QuietPlayers();
    // Side 0 played the ball last; side 1's slot 5 stands at it and controls it in his step (low draws).
    CJqPlayer* p = P(1, 5);
    *p->m_pPos = JqP3D(0, 0, 0);
    p->InitMotion(MOTION_STAND, true);
    *Ball().m_pPos = JqP3D(0, 200, 0);
    Ball().m_nSpeed = 100;
    Ball().m_nTouchTeam = 0;
    Ball().m_nTouchIdx = 2;
    board->m_eState = GAME_INPLAY;
    CRandScript draws({0, 0, 0, 0, 0, 0, 0, 0});
    board->UpdatePlayer(false);
    ASSERT_EQ(Ball().m_nTouchTeam, 1);
    ASSERT_EQ(Ball().m_nTouchIdx, 5);
    // The side's players after him (the last is slot 10) read the ball as their own side's.
    EXPECT_TRUE(board->m_Process.m_bOwnBall);
}

TEST_F(GameBoardTest, NameTagsFollowTheCarrierAndTheOtherSidesNearestKeepsHis) {
    QuietPlayers();
    board->m_eState = GAME_INPLAY;
    // Every outfield player wears a tag.
    stage::TextLabel* tags[2][11] = {};
    for (int t = 0; t < 2; ++t)
        for (int s = 1; s < 11; ++s) {
            tags[t][s] = stage::TextLabel::create("name", "font", 16);
            tags[t][s]->retain();
            P(t, s)->m_pNameTag = tags[t][s];
        }
    struct Case {
        int touchTeam, touchIdx, near0, near1;
        int shown[2];  // the one tag left shown on each side, 0 none
    };
    const Case cases[] = {
        {0, 4, 2, 7, {4, 7}},     // the carrier's shows, the nearest opponent keeps his
        {1, 0, 5, 3, {5, 0}},     // a keeper on the ball: his team-mates' tags all hide
        {1, 8, 0, 8, {0, 8}},     // a keeper nearest: his side's tags all hide
        {-1, 4, 2, 7, {-1, -1}},  // neither side on the ball: every tag stays as it is
    };
    for (const Case& c : cases) {
        // All shown but the carrier's, who shows his in the step.
        for (int t = 0; t < 2; ++t)
            for (int s = 1; s < 11; ++s) tags[t][s]->setVisible(!(t == c.touchTeam && s == c.touchIdx));
        Ball().m_nTouchTeam = c.touchTeam;
        Ball().m_nTouchIdx = c.touchIdx;
        board->m_GameTeam[0].m_nNearIdx = c.near0;
        board->m_GameTeam[1].m_nNearIdx = c.near1;
        board->UpdatePlayer(false);
        for (int t = 0; t < 2; ++t)
            for (int s = 1; s < 11; ++s)
                EXPECT_EQ(tags[t][s]->isVisible(), c.shown[t] < 0 || s == c.shown[t])
                    << c.touchTeam << " " << c.touchIdx << ": " << t << " " << s;
    }
    for (int t = 0; t < 2; ++t)
        for (int s = 1; s < 11; ++s) {
            P(t, s)->m_pNameTag = nullptr;
            tags[t][s]->release();
        }
}

TEST_F(GameBoardTest, ShotCutSceneChanceBySideAndScore) {
    QuietPlayers();
    struct Case {
        int shooterTeam;
        int own, opp;  // goals of team 0 and team 1
        long draw;     // the Rand(100) drawn, when one is
        bool shown;
    };
    const Case cases[] = {
        {1, 0, 0, 29, true}, {1, 0, 0, 30, false},  // the opponent's shots: 30 in 100
        {0, 0, 2, 49, true}, {0, 0, 2, 50, false},  // 2 down: half of them
        {0, 1, 2, -1, true}, {0, 1, 1, -1, true},   // level or one behind: always, no draw
    };
    for (const Case& c : cases) {
        records[0].m_nGoal = c.own;
        records[1].m_nGoal = c.opp;
        board->m_Process.m_bKeeperAni = 2;
        board->m_Process.m_bKeeperAniHeader = false;
        board->m_Process.m_nKeeperAniTeam = c.shooterTeam;
        board->m_Process.m_nKeeperAniIdx = 9;
        board->m_Process.m_ShotGoalPos = JqP3D(33601, 500, 600);
        Ball().m_nTouchTeam = c.shooterTeam;
        Ball().m_nTouchIdx = 9;
        *Ball().m_pPos = JqP3D(20000, 0, 800);
        const int before = play->m_pAniLayer->m_nShootRequests;
        CRandScript draws;
        if (c.draw >= 0) draws.Add(c.draw);
        board->UpdatePlayer(false);
        EXPECT_EQ(play->m_pAniLayer->m_nShootRequests - before, c.shown ? 1 : 0) << c.shooterTeam << " " << c.draw;
        EXPECT_EQ(board->m_Process.m_bKeeperAni, c.shown ? 1 : 0);
        if (!c.shown) {
            EXPECT_EQ(board->m_Process.m_nKeeperAniTeam, -1);
        }
    }
}

TEST_F(GameBoardTest, InPlayStepFindsGoalsAndBallsOutOfPlay) {
    struct Case {
        JqP3D ball;
        int touchTeam;
        int period;
        int state;
    };
    const Case cases[] = {
        {JqP3D(33700, 0, 0), 1, 0, GAME_GOAL},           {JqP3D(33700, 3100, 2000), 0, 0, GAME_GOAL},
        {JqP3D(33700, 0, 2240), 0, 0, GAME_GOALKICK},    // over the bar, the attackers' touch
        {JqP3D(33700, 0, 2240), 1, 0, GAME_CORNERKICK},  // the defenders' touch
        {JqP3D(33700, 5000, 0), 1, 1, GAME_GOALKICK},    // second half: team 0 defends +x
        {JqP3D(-33700, 5000, 0), 1, 1, GAME_CORNERKICK}, {JqP3D(0, 21800, 0), 0, 0, GAME_THROWIN},
        {JqP3D(33700, 21800, 0), 0, 0, GAME_THROWIN},  // over both lines
        {JqP3D(33600, 0, 0), 0, 0, GAME_INPLAY},       // on the line is in play
    };
    QuietPlayers();
    for (const Case& c : cases) {
        board->m_eState = GAME_INPLAY;
        board->m_nPeriod = c.period;
        board->m_GameTeam[0].m_bDirection = c.period == 0;
        board->m_GameTeam[1].m_bDirection = c.period != 0;
        board->InitSetPiece();
        Ball().Init();
        *Ball().m_pPos = c.ball;
        Ball().m_nTouchTeam = c.touchTeam;
        Ball().m_nTouchIdx = 7;
        records[0] = records[1] = tagRecordTeam{};
        board->DoLogicInGame();
        EXPECT_EQ(board->m_eState, c.state) << c.ball.x << "," << c.ball.y << "," << c.ball.z;
    }
}

TEST_F(GameBoardTest, GoalCreditsTheScoringSideAndOwnGoalsItsNearestPlayer) {
    QuietPlayers();
    struct Case {
        int touchTeam, touchIdx;
        int x;
        int scoring, scorer;
    };
    const Case cases[] = {
        {0, 9, 33700, 0, 9},   // team 0 attacks +x in the first half
        {1, 4, 33700, 0, -2},  // an own goal: team 0's nearest player
        {1, 9, -33700, 1, 9},
    };
    for (const Case& c : cases) {
        records[0] = records[1] = tagRecordTeam{};
        for (auto& side : players)
            for (tagRecordPlayer& r : side) r = tagRecordPlayer{};
        board->m_GameTeam[0].m_nNearIdx = 6;
        board->m_GameTeam[1].m_nNearIdx = 8;
        *Ball().m_pPos = JqP3D(c.x, 0, 100);
        Ball().m_nTouchTeam = c.touchTeam;
        Ball().m_nTouchIdx = c.touchIdx;
        view().PeriodFrm() = 800;  // 1000 seconds into the half
        board->SetState(GAME_GOAL);
        const int scorer = c.scorer == -2 ? board->m_GameTeam[c.scoring].m_nNearIdx : c.scorer;
        EXPECT_EQ(board->m_nGoalTeam, c.scoring);
        EXPECT_EQ(board->m_nGoalScorer, scorer);
        EXPECT_EQ(records[c.scoring].m_nGoal, 1);
        EXPECT_EQ(records[c.scoring].m_nPeriodGoal[0], 1);
        EXPECT_EQ(records[c.scoring].m_nGoalTime[0], 1000);
        EXPECT_EQ(records[c.scoring].m_nGoalScorer[0], scorer);
        EXPECT_EQ(players[c.scoring][scorer].m_nGoal, 1);
        EXPECT_EQ(play->m_nScore[c.scoring], 1);  // team 0 attacks +x: its goals come first
    }
}

TEST_F(GameBoardTest, PeriodEndsInAddedTimeOnceTheBallIsQuiet) {
    // One added minute; 2760 match seconds have gone (over 60).
    struct Case {
        int touchTeam;
        JqP3D ball;
        int over;  // seconds beyond 45:00
        bool counts;
    };
    const Case cases[] = {
        {1, JqP3D(20000, 0, 0), 61, true},    // in the opponent's own half (area >= 4)
        {1, JqP3D(-20000, 0, 0), 61, false},  // in its attacking half, one minute over
        {1, JqP3D(-20000, 0, 0), 181, true},  // three minutes over, no shot on its way
        {0, JqP3D(20000, 0, 0), 181, false},  // the own club attacking keeps the half open up to 50:00
        {0, JqP3D(20000, 0, 0), 301, true},
    };
    for (const Case& c : cases) {
        board->m_eState = GAME_INPLAY;
        board->m_nPeriod = 0;
        view().EndGrace() = 0;
        view().AddedSound() = false;
        view().PeriodFrm() = static_cast<int>((2700 + c.over) * 0.8f) + 1;
        Ball().m_nTouchTeam = c.touchTeam;
        *Ball().m_pPos = c.ball;
        board->ProcessPeriodEnd();
        EXPECT_EQ(view().EndGrace(), c.counts ? 1 : 0) << c.touchTeam << " " << c.ball.x << " " << c.over;
        EXPECT_TRUE(view().AddedSound());
    }
    // Sixteen ticks of counting end the period.
    view().EndGrace() = 15;
    *Ball().m_pPos = JqP3D(20000, 0, 0);
    Ball().m_nTouchTeam = 1;
    board->ProcessPeriodEnd();
    EXPECT_EQ(board->m_eState, GAME_PERIODEND);
}

// ---- the set-up on entering the stage --------------------------------------------------------------------

// The set-up draws the opponent's four strategies, then the ground kind and its shadow.
TEST(BoardSetUp, GroundKindTwoNeverGetsTheShadowLayer) {
    struct Case {
        std::vector<long> draws;  // after the four strategy draws
        int kind;
        bool shadow;
    };
    const Case cases[] = {
        {{1}, 2, false},
        {{0, 1, 0}, 1, true},
        {{0, 0, 1}, 0, false},
        {{0, 0, 0}, 0, true},
    };
    for (const Case& c : cases) {
        std::unique_ptr<CRandScript> draws;
        CMatchDriver::Options o;
        o.beforeEnter = [&]() {
            draws = std::make_unique<CRandScript>(std::initializer_list<long>{0, 0, 0, 0});
            for (long d : c.draws) draws->Add(d);
        };
        CMatchDriver driver(o);
        ASSERT_TRUE(driver.SetUp());
        draws.reset();
        EXPECT_EQ(GameBoardTestView(driver.board()).Ground(), c.kind);
        int shadows = 0;
        for (const stage::Node* child : driver.board()->children()) shadows += child->zOrder() == 100 ? 1 : 0;
        EXPECT_EQ(shadows, c.shadow ? 1 : 0) << "kind " << c.kind;
    }
}

TEST(BoardSetUp, SpeedBandNeedsEighteenCardsOfTheOwnClub) {
    for (int cards : {18, 17}) {
        CMatchDriver::Options o;
        o.beforeEnter = [cards]() { CGameData::sharedGameData()->my_match_team.squad.resize(cards); };
        CMatchDriver driver(o);
        ASSERT_TRUE(driver.SetUp());
        const CGameBoard& b = *driver.board();
        if (cards == 17) {
            EXPECT_EQ(b.m_nSpeedAvg, 0);
            EXPECT_EQ(b.m_fSpeedMid, 0.0f);
            // Without the band a player's speed ability is his stat times ten.
            const int stat = b.m_GameTeam[1].m_Info.GetPlayerStat(5, STAT_SPEED, STAT_TYPE_TEAMWORK, -1);
            EXPECT_EQ(b.GetPlayer(1, 5)->m_nSpeedAbility, stat * 10);
        } else {
            EXPECT_GT(b.m_nSpeedAvg, 0);
            EXPECT_EQ(b.m_fSpeedMid, static_cast<float>(static_cast<int>(b.m_nSpeedAvg * 0.5) + 50));
            EXPECT_EQ(b.m_fSpeedLow, b.m_fSpeedMid - 20);
            EXPECT_EQ(b.m_fSpeedHigh, b.m_fSpeedMid + 20);
            EXPECT_LE(b.m_nSpeedMin, b.m_nSpeedAvg);
            EXPECT_GE(b.m_nSpeedMax, b.m_nSpeedAvg);
        }
    }
}

TEST(BoardSetUp, CameraStopsAtThePitchEdge) {
    CMatchDriver driver{CMatchDriver::Options()};
    ASSERT_TRUE(driver.SetUp());
    CGameBoard* board = driver.board();
    board->m_eState = GAME_PSO;  // nothing moves the ball
    const GameBoardTestView view(board);
    view.CamSmooth() = false;
    for (int x : {33000, -33000, 0}) {
        *board->GetBall()->m_pPos = JqP3D(x, 0, 0);
        board->Update(0.02f);
        const int edge = JqDDPermil(1000, 1000).x;
        const int focus = JqP3D(x, 0, 0).GetDD(false).x;
        const int cam = std::abs(focus) + 216 > edge ? (x > 0 ? 1 : -1) * (edge - 216) : focus;
        EXPECT_EQ(view.PitchEdgeX(), edge);
        EXPECT_FLOAT_EQ(board->positionX(), 569.0f / 2 - static_cast<float>(cam)) << x;
        EXPECT_FLOAT_EQ(board->positionY(), 853.0f / 2 + 110);
    }
}

}  // namespace
