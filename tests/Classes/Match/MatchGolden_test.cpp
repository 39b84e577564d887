// Whole seeded matches between the sample clubs through the headless driver: a golden match whose score and
// statistics are pinned, reproducibility, football in every seeded match, the degenerate match without a
// motion table, the 0.02 s tick and the running score of a rank-league match.
//
// The golden figures change whenever the match rules, the players' decisions or the sample tables change; a
// change that alters them says why in its commit.
#include <gtest/gtest.h>

#include <cstring>

#include "CGameBoard.h"
#include "GameBoardTestView.h"
#include "CGameData.h"
#include "CGamePlayLayer.h"
#include "CMatchDriver.h"
#include "GLVCrypto.h"
#include "GVXLLoader.h"
#include "stage/Scheduler.h"
#include "stage/Settings.h"

namespace {

CMatchDriver::Result Play(long seed, int speed, int mode = MATCH_FRIEND, int maxTicks = 400000) {
    CMatchDriver::Options o;
    o.seed = seed;
    o.speed = speed;
    o.mode = mode;
    o.maxTicks = maxTicks;
    o.requireTables = false;
    CMatchDriver driver(o);
    EXPECT_TRUE(driver.SetUp());
    return driver.Run();
}

TEST(MatchGolden, SeedFiveAtNormalSpeed) {
    // Re-pinned after the rules, the players' decisions and the restarts were completed; the match moved
    // because of, in order of the changes:
    // - the home spot and the position forecast are worked out once per step;
    // - commentary clips pass a gate (one clip at a time, cooldown, thinning at the fast speeds, quiet-moment and
    //   pass comments), so the random draws of the commentary changed;
    // - the action step looks for the nearest opponent in front only for the player on the ball;
    // - restarts are placed by the formation tables of both sides after fifty warm-up steps (free kick and wall,
    //   throw-in receivers and markers, corner roles, penalty), and the players keep away from the spot, run
    //   their throw-in routes and celebrate goals by the restart rules;
    // - fouls and offsides are replayed (the replay ticks run no logic), and at normal speed the shot and keeper
    //   cut-scenes hold the board (their variants draw from the same random stream);
    // - a keeper answering a shot by running runs instead of walking;
    // - corners count corners (not penalty kicks) and an offside counts for the side that stood offside.
    // - a pass in open play from the attacked half draws its lane and flank comment (random draws of the
    //   comment's chance and clip, made at every speed; at skip speed the clip itself is dropped);
    // - the commentary panel draws its line's row from the match's stream (one draw for each line that passes
    //   the speed filter), no longer from a generator of its own.
    const CMatchDriver::Result r = Play(5, 0);
    ASSERT_TRUE(r.finished);
    EXPECT_EQ(r.panels, 2);  // half time and full time
    EXPECT_EQ(r.ticks, 5465);
    EXPECT_EQ(r.steps, 4858u);
    // Ticks without logic: foul and offside replays (the two offsides), and the shot and keeper cut-scenes
    // (1 s a sequence).
    EXPECT_EQ(r.replayTicks, 360);
    EXPECT_EQ(r.cutSceneTicks, 247);
    EXPECT_EQ(r.shotCutScenes, 2);
    EXPECT_EQ(r.keeperCutScenes, 1);
    EXPECT_EQ(r.goals[0], 1);
    EXPECT_EQ(r.team[0].m_nGoalTime[0], 4821);
    EXPECT_EQ(r.team[0].m_nGoalScorer[0], 7);
    EXPECT_EQ(r.team[0].m_nGoalTime[1], 0);
    EXPECT_EQ(r.team[0].m_nGoalScorer[1], 0);
    EXPECT_EQ(r.shots[0], 2);
    EXPECT_EQ(r.shotsOnTarget[0], 2);
    EXPECT_EQ(r.passes[0], 27);
    EXPECT_EQ(r.passesCompleted[0], 4);
    EXPECT_EQ(r.team[0].m_nPossession, 2329);
    EXPECT_EQ(r.team[0].m_nThird[0], 956);
    EXPECT_EQ(r.team[0].m_nThird[1], 1031);
    EXPECT_EQ(r.team[0].m_nThird[2], 342);
    EXPECT_EQ(r.team[0].m_nFoul, 0);
    EXPECT_EQ(r.team[0].m_nYellow, 0);
    EXPECT_EQ(r.team[0].m_nRed, 0);
    EXPECT_EQ(r.team[0].m_nCorner, 2);
    EXPECT_EQ(r.team[0].m_nOffside, 0);
    EXPECT_EQ(r.goals[1], 2);
    EXPECT_EQ(r.team[1].m_nGoalTime[0], 907);
    EXPECT_EQ(r.team[1].m_nGoalScorer[0], 10);
    EXPECT_EQ(r.team[1].m_nGoalTime[1], 2301);
    EXPECT_EQ(r.team[1].m_nGoalScorer[1], 7);
    EXPECT_EQ(r.shots[1], 2);
    EXPECT_EQ(r.shotsOnTarget[1], 2);
    EXPECT_EQ(r.passes[1], 24);
    EXPECT_EQ(r.passesCompleted[1], 5);
    EXPECT_EQ(r.team[1].m_nPossession, 2406);
    EXPECT_EQ(r.team[1].m_nThird[0], 1225);
    EXPECT_EQ(r.team[1].m_nThird[1], 921);
    EXPECT_EQ(r.team[1].m_nThird[2], 260);
    EXPECT_EQ(r.team[1].m_nFoul, 0);
    EXPECT_EQ(r.team[1].m_nYellow, 0);
    EXPECT_EQ(r.team[1].m_nRed, 0);
    EXPECT_EQ(r.team[1].m_nCorner, 0);
    EXPECT_EQ(r.team[1].m_nOffside, 2);
    // Possession in per cent of the ticks either side had the ball.
    const int own = 100 * r.team[0].m_nPossession / (r.team[0].m_nPossession + r.team[1].m_nPossession);
    EXPECT_EQ(own, 49);
    for (int t = 0; t < 2; ++t) {
        EXPECT_LE(r.passesCompleted[t], r.passes[t]);
        EXPECT_LE(r.shotsOnTarget[t], r.shots[t]);
        EXPECT_EQ(r.team[t].m_nThird[0] + r.team[t].m_nThird[1] + r.team[t].m_nThird[2], r.team[t].m_nPossession);
    }
}

TEST(MatchGolden, SameSeedPlaysTheSameMatch) {
    const CMatchDriver::Result a = Play(3, 2);
    tagRecordPlayer playersA[2][18];
    std::memcpy(playersA, CGameData::sharedGameData()->player_record, sizeof(playersA));
    const CMatchDriver::Result b = Play(3, 2);
    EXPECT_EQ(a.steps, b.steps);
    EXPECT_EQ(a.ticks, b.ticks);
    EXPECT_EQ(std::memcmp(a.team, b.team, sizeof(a.team)), 0);
    EXPECT_EQ(std::memcmp(playersA, CGameData::sharedGameData()->player_record, sizeof(playersA)), 0);
    // Another seed is another match.
    const CMatchDriver::Result c = Play(4, 2);
    EXPECT_NE(std::memcmp(a.team, c.team, sizeof(a.team)), 0);
}

TEST(MatchGolden, SampleClubsPassShootAndScore) {
    int shots = 0, goals = 0;
    for (long seed = 1; seed <= 5; ++seed) {
        const CMatchDriver::Result r = Play(seed, 2);
        ASSERT_TRUE(r.finished) << seed;
        EXPECT_EQ(r.panels, 2);
        // Two halves of 2160 steps and their kick-offs and added time.
        EXPECT_GT(r.steps, 4400u);
        EXPECT_LT(r.steps, 6000u);
        for (int t = 0; t < 2; ++t) {
            EXPECT_GE(r.passes[t], 10) << "seed " << seed << " side " << t;
            EXPECT_LE(r.passesCompleted[t], r.passes[t]);
            EXPECT_LE(r.shotsOnTarget[t], r.shots[t]);
            EXPECT_GT(r.team[t].m_nPossession, 120);
            shots += r.shots[t];
            goals += r.goals[t];
        }
    }
    EXPECT_GE(shots, 10);
    EXPECT_GE(goals, 5);
}

TEST(MatchGolden, WithoutMotionsTheMatchNeverGetsGoing) {
    CGameData* data = CGameData::sharedGameData();
    std::unique_ptr<GVXLLoader> saved = std::move(data->ani_table);
    data->ani_table = std::make_unique<GVXLLoader>();  // loaded, but empty
    CMatchDriver::Options o;
    o.maxTicks = 3000;
    o.requireTables = false;
    {
        CMatchDriver driver(o);
        ASSERT_TRUE(driver.SetUp());
        const CMatchDriver::Result r = driver.Run();
        // Every motion ends as it starts: the kick-off pass is never played and the clock never runs.
        EXPECT_FALSE(r.finished);
        EXPECT_EQ(driver.board()->GetState(), GAME_KICKOFF);
        EXPECT_EQ(GameBoardTestView(driver.board()).PeriodFrm(), 0);
        EXPECT_EQ(r.passes[0] + r.passes[1], 0);
        EXPECT_EQ(r.shots[0] + r.shots[1], 0);
    }
    // The driver itself refuses to play without the tables. A table that failed is not kept (the next load tries
    // the file again), so the empty one is put back first.
    data->ani_table = std::make_unique<GVXLLoader>();
    o.requireTables = true;
    {
        CMatchDriver refused(o);
        EXPECT_FALSE(refused.SetUp());
    }
    data->ani_table = std::move(saved);
}

TEST(MatchGolden, BoardTicksEveryTwentiethOfASecond) {
    CMatchDriver::Options o;
    o.speed = 0;
    CMatchDriver driver(o);
    ASSERT_TRUE(driver.SetUp());
    const uint32_t start = GameBoardTestView(driver.board()).LogicSteps();
    stage::Scheduler& scheduler = stage::Scheduler::shared();
    scheduler.tick(10000);
    EXPECT_EQ(GameBoardTestView(driver.board()).LogicSteps(), start);
    scheduler.tick(10000);
    EXPECT_EQ(GameBoardTestView(driver.board()).LogicSteps(), start + 1);
    scheduler.tick(20000);
    EXPECT_EQ(GameBoardTestView(driver.board()).LogicSteps(), start + 2);
    // A hidden play layer freezes the match.
    driver.playLayer()->setVisible(false);
    scheduler.tick(20000);
    EXPECT_EQ(GameBoardTestView(driver.board()).LogicSteps(), start + 2);
}

TEST(MatchGolden, RankLeagueKeepsTheRunningScoreInTheSettings) {
    const CMatchDriver::Result r = Play(2, 2, MATCH_RANK_LEAGUE);
    ASSERT_TRUE(r.finished);
    char text[64];
    std::snprintf(text, sizeof(text), CGameBoard::kRunningScoreFormat, r.goals[0], r.goals[1]);
    EXPECT_EQ(stage::Settings::shared().getString("grvd_d"), GLVCrypto::encrypt(text));
    // Two logic steps per tick whatever the speed (a tick that runs a replay runs none).
    EXPECT_EQ(r.steps % 2, 0u);
    EXPECT_LE(r.steps, 2u * static_cast<uint32_t>(r.ticks - r.replayTicks));
    EXPECT_GE(r.steps + 20, 2u * static_cast<uint32_t>(r.ticks - r.replayTicks));
}

}  // namespace
