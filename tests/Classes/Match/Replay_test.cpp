// Replay frames: the 400 frames made once and reused, recording, the slow-motion playback timing, cutting a
// replay short, players sent off meanwhile, and the quick result of the result-only mode.
#include "GameBoardTestView.h"
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "CAnimationLayer.h"
#include "CGamePlayLayer.h"
#include "CMatchDriver.h"
#include "MatchTestSupport.h"
#include "Rand.h"

namespace {

using matchtest::BoardTest;

class ReplayTest : public BoardTest {
protected:
    void SetUp() override {
        BoardTest::SetUp();
        play = CGamePlayLayer::create();
        play->retain();
        view().PlayLayer() = play;
        board->InitReplayData();
        CGameBoard::s_nReplayStep = 0;
    }
    void TearDown() override {
        play->release();
        BoardTest::TearDown();
    }
    // n recorded ticks; in tick i the ball stands at x = first + i.
    void Record(int n, int first = 0) {
        for (int i = 0; i < n; ++i) {
            Ball().m_pPos->x = first + i;
            board->ProcessReplayData();
            board->WriteReplayFrame();
        }
    }
    // Replay steps of a foul until the replay ends; the steps at which a frame was shown.
    std::vector<int> Replay(int maxSteps = 2000) {
        board->m_eState = GAME_FOUL;
        view().StateFrm() = 40;
        std::vector<int> shown;
        for (int step = 0; step < maxSteps && view().StateFrm() != 120; ++step) {
            const int before = board->GetReplayFrameCount();
            board->DoReplayLogic();
            if (board->GetReplayFrameCount() < before) shown.push_back(step);
        }
        return shown;
    }
    CGamePlayLayer* play = nullptr;
};

TEST_F(ReplayTest, KeepsTheLastFourHundredTicksInFramesMadeOnce) {
    std::set<const CGameBoard::stReplayData*> pool;
    Record(400);
    for (int i = 0; i < 400; ++i) pool.insert(board->GetReplayFrame(i));
    EXPECT_EQ(pool.size(), 400u);
    Record(650, 400);
    ASSERT_EQ(board->GetReplayFrameCount(), 400);
    EXPECT_EQ(board->GetReplayFrame(0)->m_Pos[22].x, 650);  // ticks 650-1049 remain, oldest first
    EXPECT_EQ(board->GetReplayFrame(399)->m_Pos[22].x, 1049);
    for (int i = 0; i < 400; ++i)
        EXPECT_EQ(pool.count(board->GetReplayFrame(i)), 1u) << i;  // the same 400 frames, reused
}

TEST_F(ReplayTest, FrameHoldsPositionsOrdersAndTheIncidentFlag) {
    *P(1, 3)->m_pPos = JqP3D(1234, -567, 89);
    board->m_eState = GAME_OFFSIDE;
    Record(1, 77);
    const CGameBoard::stReplayData* f = board->GetReplayFrame(0);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->m_Pos[11 + 3], JqP3D(1234, -567, 89));
    EXPECT_EQ(f->m_Pos[22].x, 77);
    EXPECT_EQ(f->m_bIncident, 1);
    EXPECT_EQ(f->m_nCamY, 0);
    // Without a current frame (a tick that records nothing) the frame is left alone.
    view().CurFrame() = nullptr;
    Ball().m_pPos->x = 5;
    board->WriteReplayFrame();
    EXPECT_EQ(board->GetReplayFrame(0)->m_Pos[22].x, 77);
    // The first recorded tick after such a pause overwrites the newest frame.
    Record(1, 99);
    EXPECT_EQ(board->GetReplayFrameCount(), 1);
    EXPECT_EQ(board->GetReplayFrame(0)->m_Pos[22].x, 99);
}

TEST_F(ReplayTest, PlaybackTiming) {
    struct Case {
        int frames;
        std::vector<int> shownAt;  // replay steps that show a frame
    };
    const Case cases[] = {
        {8, {0, 5, 10, 15, 20, 25, 30, 35}},
        {10, {0, 5, 10, 15, 20, 25, 30, 35, 40, 42}},  // from the ninth frame on, one every two steps
        {1, {0}},
    };
    for (const Case& c : cases) {
        board->InitReplayFrms();
        Record(c.frames);
        EXPECT_EQ(Replay(), c.shownAt) << c.frames;
        EXPECT_EQ(view().StateFrm(), 120) << c.frames;  // the step that showed the last frame ended the replay
        EXPECT_EQ(CGameBoard::s_nReplayStep, 0);
        EXPECT_FALSE(play->m_pReplayMarker->isVisible());
    }
    // No frames: the replay ends at once.
    board->InitReplayFrms();
    EXPECT_EQ(Replay(), std::vector<int>{});
    EXPECT_EQ(view().StateFrm(), 120);
}

TEST_F(ReplayTest, MarkerBlinksWhileFramesAreShown) {
    Record(3);
    board->m_eState = GAME_FOUL;
    board->DoReplayLogic();
    EXPECT_TRUE(play->m_pReplayMarker->isVisible());
    EXPECT_GT(play->m_pReplayMarker->numberOfRunningActions(), 0u);
    Replay();
    EXPECT_FALSE(play->m_pReplayMarker->isVisible());
    EXPECT_EQ(play->m_pReplayMarker->numberOfRunningActions(), 0u);
}

TEST_F(ReplayTest, ATapLeavesOneFrameShownAtTheNextMultipleOfTen) {
    Record(30);
    board->m_eState = GAME_FOUL;
    view().StateFrm() = 40;
    for (int i = 0; i < 3; ++i)  // steps 0 (shown), 2, 4
        board->DoReplayLogic();
    board->StopReplayState();
    EXPECT_EQ(board->GetReplayFrameCount(), 1);
    board->DoReplayLogic();  // s = 6
    board->DoReplayLogic();  // s = 8
    EXPECT_EQ(view().StateFrm(), 40);
    board->DoReplayLogic();  // s = 10: the last frame, and the end
    EXPECT_EQ(board->GetReplayFrameCount(), 0);
    EXPECT_EQ(view().StateFrm(), 120);
}

TEST(ReplayMatch, PlayersSentOffMeanwhileStayWhereTheyAre) {
    // A board on the stage (its players have pictures) that has recorded some open play.
    CMatchDriver::Options o;
    o.seed = 3;
    CMatchDriver driver(o);
    ASSERT_TRUE(driver.SetUp());
    CGameBoard* b = driver.board();
    for (int i = 0; i < 400 && !(b->GetState() == GAME_INPLAY && b->GetReplayFrameCount() >= 5); ++i) driver.Tick();
    ASSERT_GE(b->GetReplayFrameCount(), 5);
    const JqP3D recorded = b->GetReplayFrame(0)->m_Pos[4];
    CJqPlayer* kept = b->GetPlayer(0, 4);
    CJqPlayer* off = b->GetPlayer(1, 4);
    kept->GetNode()->setPosition(-999, -999);
    off->GetNode()->setPosition(-999, -999);
    off->SetSentOff(true);
    b->m_eState = GAME_FOUL;
    GameBoardTestView(b).StateFrm() = 40;
    CGameBoard::s_nReplayStep = 0;
    b->DoReplayLogic();
    const tagJqP2D at = recorded.GetDD(true);
    EXPECT_EQ(kept->GetNode()->positionX(), static_cast<float>(at.x));
    EXPECT_EQ(kept->GetNode()->positionY(), static_cast<float>(at.y));
    EXPECT_EQ(off->GetNode()->positionX(), -999.0f);
    EXPECT_EQ(off->GetNode()->positionY(), -999.0f);
    // The step counter is shared by every board: left mid-replay it would shift the replays of the matches the
    // later suites play (the golden match's by one tick, when this suite runs before it).
    CGameBoard::s_nReplayStep = 0;
}

TEST(ReplayMatch, DrawingOrdersByPitchYWithTiesInIndexOrder) {
    CMatchDriver::Options o;
    o.seed = 4;
    o.speed = 2;
    CMatchDriver driver(o);
    ASSERT_TRUE(driver.SetUp());
    for (int i = 0; i < 20; ++i) driver.Tick();
    CGameBoard* b = driver.board();
    // A cut-scene holds the logic, so only the once-per-tick work runs and nobody moves.
    b->m_pAniLayer->m_nAniState = 0;
    b->GetBall()->m_pPos->y = 0;
    for (int t = 0; t < 2; ++t)
        for (int s = 0; s < 11; ++s) b->GetPlayer(t, s)->m_pPos->y = (t == 1 && s == 5) ? 500 : 0;
    b->Update(0.02f);
    // Largest y first (team 1's slot 5), then the ball and the players in index order.
    EXPECT_EQ(b->GetPlayer(1, 5)->GetNode()->zOrder(), 32);
    EXPECT_EQ(GameBoardTestView(b).BallNode()->zOrder(), 31);
    int z = 30;
    for (int t = 0; t < 2; ++t) {
        for (int s = 0; s < 11; ++s) {
            if (!(t == 1 && s == 5)) {
                EXPECT_EQ(b->GetPlayer(t, s)->GetNode()->zOrder(), z--) << t << " " << s;
            }
        }
    }
    // The next tick sorts from that order: all y reversed (the last index furthest down the pitch, in front), so
    // every player has to move past all the others.
    for (int t = 0; t < 2; ++t)
        for (int s = 0; s < 11; ++s) b->GetPlayer(t, s)->m_pPos->y = 100 * (t * 11 + s) - 1000;
    b->GetBall()->m_pPos->y = 2200;
    b->Update(0.02f);
    EXPECT_EQ(GameBoardTestView(b).BallNode()->zOrder(), 32);
    for (int t = 0; t < 2; ++t)
        for (int s = 0; s < 11; ++s)
            EXPECT_EQ(b->GetPlayer(t, s)->GetNode()->zOrder(), 10 + t * 11 + s) << t << " " << s;
    b->m_pAniLayer->m_nAniState = -1;
}

TEST_F(ReplayTest, QuickResultBetweenEqualSides) {
    for (long seed = 1; seed <= 20; ++seed) {
        SeedRand(seed);
        board->m_nPeriod = 0;
        records[0] = records[1] = tagRecordTeam{};
        board->MakeSimulationData();
        const int h = records[0].m_nPossession / 10;
        EXPECT_GE(h, 45) << seed;
        EXPECT_LE(h, 55) << seed;
        EXPECT_EQ(records[0].m_nPossession + records[1].m_nPossession, 1000) << seed;
        for (int t = 0; t < 2; ++t) {
            EXPECT_EQ(records[t].m_nFlank[0] + records[t].m_nFlank[1] + records[t].m_nFlank[2], 100) << seed;
            EXPECT_EQ(players[t][3].m_nPass, 200) << seed;  // first half: 100 set, then one rating's 100
        }
    }
    // The second half adds to the passes and leaves the team figures alone.
    const tagRecordTeam before = records[0];
    board->m_nPeriod = 1;
    board->MakeSimulationData();
    EXPECT_EQ(players[0][3].m_nPass, 300);
    EXPECT_EQ(records[0].m_nPossession, before.m_nPossession);
}

}  // namespace
