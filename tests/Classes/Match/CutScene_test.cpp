// The cut-scene layer: the shot, ball and keeper animations chained by their end calls through the engine's
// scheduler, the variants each start may pick, the spoken save clip, and whole matches: cut-scenes hold the board
// at normal speed and resume it, and never play at the fast speeds.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "CAnimationLayer.h"
#include "CGameBoard.h"
#include "CMatchDriver.h"
#include "CMatchSeams.h"
#include "Rand.h"
#include "stage/Object.h"
#include "stage/Scheduler.h"
#include "stage/TimelineReader.h"

namespace {

constexpr double kSequenceSeconds = 0.1;  // every sequence 5 ticks long

class CutSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        CMatchSeams::Reset();
        CMatchSeams::hooks().PlaySound = [this](int id, bool, int type) {
            played.push_back({id, type});
            return 1;
        };
        CMatchSeams::hooks().ReserveSound = [this](int sink) { sinks.push_back(sink); };
        stage::TimelineLibrary::shared().setDurationOverride(kSequenceSeconds);
        SeedRand(5);
        layer = CAnimationLayer::create();
        layer->retain();
        layer->onEnter();
    }
    void TearDown() override {
        layer->onExit();
        layer->release();
        stage::TimelineLibrary::shared().setDurationOverride(-1);
        CMatchSeams::Reset();
        stage::AutoreleasePool::drain();
    }
    // Ticks of 0.02 s until the state changes (at most n ticks); the ticks it took.
    int RunUntilChange(int n = 100) {
        const int from = layer->m_nAniState;
        for (int i = 1; i <= n; ++i) {
            stage::Scheduler::shared().tick(20000);
            if (layer->m_nAniState != from) return i;
        }
        return -1;
    }
    // The animation now in the animation holder.
    stage::Node* Shown() const {
        const auto& c = layer->m_pAniHolder->children();
        return c.empty() ? nullptr : c.front();
    }
    struct Sound {
        int id, type;
    };
    CAnimationLayer* layer = nullptr;
    std::vector<Sound> played;
    std::vector<int> sinks;
};

TEST_F(CutSceneTest, ShotThenBallThenWaitThenKeeperThenIdle) {
    EXPECT_EQ(layer->m_nAniState, -1);
    EXPECT_TRUE(layer->IsIdle());
    layer->StartAnimationShoot(1, true, false, 4);
    EXPECT_EQ(layer->m_nAniState, 0);
    EXPECT_FALSE(layer->IsIdle());
    EXPECT_EQ(Shown(), layer->m_Shoot[1][1][4].node);
    EXPECT_EQ(sinks.back(), 6 + 4);
    EXPECT_GT(RunUntilChange(), 0);
    EXPECT_EQ(layer->m_nAniState, 1);  // the ball animation of the shot's side
    EXPECT_FALSE(layer->IsIdle());
    EXPECT_TRUE(Shown() == layer->m_Ball[1][0].node || Shown() == layer->m_Ball[1][1].node);
    EXPECT_TRUE(sinks.back() == 4 || sinks.back() == 5);
    EXPECT_GT(RunUntilChange(), 0);
    EXPECT_EQ(layer->m_nAniState, 20);  // the board plays on to the keeper's moment
    EXPECT_TRUE(layer->IsIdle());
    EXPECT_EQ(RunUntilChange(20), -1);  // and the layer waits
    layer->StartAnimationKeeper(0, true, true, -1);
    EXPECT_EQ(layer->m_nAniState, 3);
    EXPECT_FALSE(layer->IsIdle());
    EXPECT_GT(RunUntilChange(), 0);
    EXPECT_EQ(layer->m_nAniState, -1);
    // A save ends with one of the spoken clips 10075-10077 (type 2).
    ASSERT_FALSE(played.empty());
    EXPECT_GE(played.back().id, 10075);
    EXPECT_LE(played.back().id, 10077);
    EXPECT_EQ(played.back().type, 2);
}

TEST_F(CutSceneTest, AGoalEndsWithoutTheSaveClipAndEveryFileWasRead) {
    layer->StartAnimationShoot(0, false, false, -1);
    RunUntilChange();
    RunUntilChange();
    ASSERT_EQ(layer->m_nAniState, 20);
    layer->StartAnimationKeeper(0, false, false, -1);
    EXPECT_EQ(Shown(), layer->m_Keeper[0][0][1].node);  // goal, no dive: file 002
    EXPECT_EQ(sinks.back(), 17 + 1);
    RunUntilChange();
    EXPECT_EQ(layer->m_nAniState, -1);
    EXPECT_TRUE(played.empty());
    // 1 background, 4 ball, 28 shot and 16 keeper files, each a node of its own.
    std::set<stage::Node*> nodes = {layer->m_Background.node};
    for (auto& s : layer->m_Ball)
        for (auto& a : s) nodes.insert(a.node);
    for (auto& s : layer->m_Shoot)
        for (auto& k : s)
            for (auto& a : k) nodes.insert(a.node);
    for (auto& s : layer->m_Keeper)
        for (auto& o : s)
            for (auto& a : o) nodes.insert(a.node);
    nodes.erase(nullptr);
    EXPECT_EQ(nodes.size(), 49u);
}

TEST_F(CutSceneTest, VariantsOfShotsAndKeepers) {
    std::set<int> shots;
    std::set<int> dives;
    for (int i = 0; i < 300; ++i) {
        layer->StartAnimationShoot(0, false, false, -1);
        for (int v = 0; v < 7; ++v)
            if (Shown() == layer->m_Shoot[0][0][v].node) shots.insert(v);
        layer->m_nAniState = 20;
        layer->StartAnimationKeeper(1, true, true, -1);
        for (int w = 0; w < 4; ++w)
            if (Shown() == layer->m_Keeper[0][1][w].node)  // the shot's side, not the argument's
                dives.insert(w);
    }
    EXPECT_EQ(shots, (std::set<int>{0, 1, 3, 4, 5, 6}));  // file 003 only for special shots
    EXPECT_EQ(dives, (std::set<int>{0, 2, 3}));           // a dive never shows file 002
    layer->StartAnimationShoot(1, false, true, 5);
    EXPECT_EQ(Shown(), layer->m_Shoot[1][0][2].node);
    // A given keeper variant takes the argument's side.
    layer->m_nAniState = 20;
    layer->StartAnimationKeeper(0, true, false, 3);
    EXPECT_EQ(Shown(), layer->m_Keeper[0][0][3].node);
}

TEST_F(CutSceneTest, KeeperIgnoredWhileTheShotOrBallStillPlays) {
    layer->StartAnimationShoot(0, false, false, 0);
    layer->StartAnimationKeeper(0, true, true, -1);
    EXPECT_EQ(layer->m_nAniState, 0);
    RunUntilChange();
    ASSERT_EQ(layer->m_nAniState, 1);
    layer->StartAnimationKeeper(0, true, true, -1);
    EXPECT_EQ(layer->m_nAniState, 1);
    EXPECT_EQ(layer->m_nKeeperRequests, 0);
    // From idle it is ignored as well: a keeper cut-scene follows a shot cut-scene only.
    RunUntilChange();
    RunUntilChange(5);
    layer->m_nAniState = -1;
    layer->StartAnimationKeeper(0, true, true, -1);
    EXPECT_EQ(layer->m_nAniState, -1);
}

TEST_F(CutSceneTest, ANewShotReplacesOneInProgressAndStillEnds) {
    layer->StartAnimationShoot(0, false, false, 1);
    stage::Scheduler::shared().tick(20000);
    layer->StartAnimationShoot(0, false, false, 1);  // the same file again
    EXPECT_GT(RunUntilChange(), 0);
    EXPECT_EQ(layer->m_nAniState, 1);
    // And once more after it ended.
    RunUntilChange();
    layer->StartAnimationShoot(0, false, false, 1);
    EXPECT_GT(RunUntilChange(), 0);
    EXPECT_EQ(layer->m_nAniState, 1);
}

TEST(CutSceneMatch, NormalSpeedHoldsAndResumesTheBoardFastSpeedsShowNone) {
    struct Case {
        int speed;
        bool cutScenes;
    };
    for (const Case c : {Case{0, true}, Case{1, false}, Case{2, false}}) {
        CMatchDriver::Options o;
        o.seed = 6;
        o.speed = c.speed;
        o.timelineSeconds = 0.2;
        CMatchDriver driver(o);
        ASSERT_TRUE(driver.SetUp());
        const CMatchDriver::Result r = driver.Run();
        ASSERT_TRUE(r.finished) << c.speed;
        if (c.cutScenes) {
            // Each shot cut-scene held the board for the shot and ball animations (10 ticks each, the first
            // one starting in the tick after the shot).
            EXPECT_GT(r.shotCutScenes, 0);
            EXPECT_GT(r.keeperCutScenes, 0);
            EXPECT_GE(r.cutSceneTicks, 19 * r.shotCutScenes);
            // One logic step per tick at normal speed, none while a cut-scene or a replay holds the board.
            EXPECT_LE(static_cast<int>(r.steps), r.ticks - r.cutSceneTicks - r.replayTicks);
        } else {
            EXPECT_EQ(r.shotCutScenes, 0) << c.speed;
            EXPECT_EQ(r.keeperCutScenes, 0) << c.speed;
            EXPECT_EQ(r.cutSceneTicks, 0) << c.speed;
        }
    }
}

}  // namespace
