// The cut-scene layer: the shot, ball and keeper animations chained by their end calls through the engine's
// scheduler, the sound sink each one reserves (told apart by their delays), the variants each start may pick, the
// spoken save clip, and whole matches: cut-scenes hold the board at normal speed and resume it, and never play at
// the fast speeds.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "CAnimationLayer.h"
#include "CGameBoard.h"
#include "CMatchDriver.h"
#include "MatchSoundEar.h"
#include "Rand.h"
#include "stage/Object.h"
#include "stage/Scheduler.h"
#include "stage/TimelineReader.h"

namespace {

constexpr double kSequenceSeconds = 0.1;  // every sequence 5 ticks long
constexpr int kStepsPerTick = 20;         // a tick of 0.02 s run in steps of 1 ms, so the sink delays tell apart

using matchtest::SinkDelays;
using matchtest::SoundEar;

class CutSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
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
        stage::AutoreleasePool::drain();
    }
    // Ticks of 0.02 s until the state changes (at most n ticks); the ticks it took. changedAt: the ear's clock
    // at the step the state changed.
    int RunUntilChange(int n = 100) {
        const int from = layer->m_nAniState;
        changedAt = -1;
        for (int i = 1; i <= n; ++i) {
            for (int k = 0; k < kStepsPerTick; ++k) {
                ear.Tick(0.001);
                if (layer->m_nAniState != from && changedAt < 0) changedAt = ear.Now();
            }
            if (layer->m_nAniState != from) return i;
        }
        return -1;
    }
    // Ticks on while the reserved sounds come in (the longest sink delay is 0.27 s).
    void HearTheSinks() {
        for (int k = 0; k < 300; ++k) ear.Tick(0.001);
    }
    // The sink of the first sound `id` heard after `reservedAt`.
    int Sink(int id, double reservedAt) const { return SinkDelays::Heard(ear, id, reservedAt); }
    // The animation now in the animation holder.
    stage::Node* Shown() const {
        const auto& c = layer->m_pAniHolder->children();
        return c.empty() ? nullptr : c.front();
    }
    SoundEar ear;
    SinkDelays delays;
    CAnimationLayer* layer = nullptr;
    std::vector<matchtest::HeardSound>& played = ear.played;
    double changedAt = -1;
};

TEST_F(CutSceneTest, ShotThenBallThenWaitThenKeeperThenIdle) {
    EXPECT_EQ(layer->m_nAniState, -1);
    EXPECT_TRUE(layer->IsIdle());
    layer->StartAnimationShoot(1, true, false, 4);
    EXPECT_EQ(layer->m_nAniState, 0);
    EXPECT_FALSE(layer->IsIdle());
    EXPECT_EQ(Shown(), layer->m_Shoot[1][1][4].node);
    EXPECT_GT(RunUntilChange(), 0);
    EXPECT_EQ(layer->m_nAniState, 1);  // the ball animation of the shot's side
    const double ballAt = changedAt;
    EXPECT_FALSE(layer->IsIdle());
    const bool firstBall = Shown() == layer->m_Ball[1][0].node;
    EXPECT_TRUE(firstBall || Shown() == layer->m_Ball[1][1].node);
    EXPECT_GT(RunUntilChange(), 0);
    EXPECT_EQ(layer->m_nAniState, 20);  // the board plays on to the keeper's moment
    EXPECT_TRUE(layer->IsIdle());
    EXPECT_EQ(RunUntilChange(20), -1);  // and the layer waits
    HearTheSinks();
    // The shot reserved the sink of its variant (shot sinks from 6), the ball the sink of its file (from 4).
    EXPECT_EQ(Sink(2013, 0), 6 + 4);
    EXPECT_EQ(Sink(2015, ballAt), firstBall ? 4 : 5);
    // The save clip is a voice clip: with only the voice option on it is heard.
    SoundEar::SetOptions(false, true, false);
    played.clear();
    layer->StartAnimationKeeper(0, true, true, -1);
    EXPECT_EQ(layer->m_nAniState, 3);
    EXPECT_FALSE(layer->IsIdle());
    EXPECT_GT(RunUntilChange(), 0);
    EXPECT_EQ(layer->m_nAniState, -1);
    // A save ends with one of the spoken clips 10075-10077.
    ASSERT_EQ(played.size(), 1u);
    EXPECT_GE(played.back().id, 10075);
    EXPECT_LE(played.back().id, 10077);
}

TEST_F(CutSceneTest, AGoalEndsWithoutTheSaveClipAndEveryFileWasRead) {
    layer->StartAnimationShoot(0, false, false, -1);
    RunUntilChange();
    RunUntilChange();
    ASSERT_EQ(layer->m_nAniState, 20);
    const double keeperAt = ear.Now();
    layer->StartAnimationKeeper(0, false, false, -1);
    EXPECT_EQ(Shown(), layer->m_Keeper[0][0][1].node);  // goal, no dive: file 002
    RunUntilChange();
    EXPECT_EQ(layer->m_nAniState, -1);
    HearTheSinks();
    EXPECT_EQ(Sink(2027, keeperAt), 17 + 1);  // the goal sinks from 17, by the keeper's file
    for (const matchtest::HeardSound& h : played) EXPECT_LT(h.id, 10000) << "a goal speaks no save clip";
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
