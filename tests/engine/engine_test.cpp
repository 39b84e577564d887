/*
 * Runs the engine frame by frame through TestDriver and checks what each frame does: when a
 * requested scene takes over, how a transition hands over, and what pause, end and reset leave
 * behind. LogScene writes its enter, exit, draw and destruction into a list owned by the test, so
 * the tests can compare the order of events. A scene request takes effect in a frame and not at
 * the call, so the tests run frames before they read the list. The later tests check the driver's
 * own duties: waiting for worker threads, needing a temporary folder, and the single launch of an
 * App.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <atomic>
#include <cstdlib>
#include <stdexcept>
#include <thread>

#include "stage/App.h"
#include "stage/Clock.h"
#include "stage/Engine.h"
#include "stage/Layer.h"
#include "stage/Scene.h"
#include "stage/Scheduler.h"
#include "stage/TestDriver.h"
#include "stage/Thread.h"
#include "stage/Transition.h"
#include "stage/View.h"

using namespace stage;

namespace {

// A scene that logs its stage hooks and draws, and counts frames of its own timer.
struct LogScene : Scene {
    LogScene(std::string n, std::vector<std::string>* lines) : log(lines) { setName(n); }
    static LogScene* make(const std::string& n, std::vector<std::string>* log) {
        auto* s = new LogScene(n, log);
        s->autorelease();
        return s;
    }
    // The destructor writes to the list too, and the pool or a driver reset can run it late, so
    // the list must outlive every scene.
    ~LogScene() override { log->push_back("gone " + name()); }
    void onEnter() override {
        // The line is written before the base class acts, so it comes ahead of anything the base
        // hook sets off.
        log->push_back("enter " + name());
        Scene::onEnter();
    }
    void onExit() override {
        log->push_back("exit " + name());
        Scene::onExit();
    }
    void draw() override { log->push_back("draw " + name()); }
    std::vector<std::string>* log;
};

class EngineTest : public ::testing::Test {
protected:
    // Members are destroyed in reverse order of declaration, so this must stay above the driver.
    std::vector<std::string> log;  // outlives the driver, whose reset still logs
    TestDriver d;
    Engine& engine = Engine::shared();
};

TEST_F(EngineTest, LaterRequestReplacesAnUnappliedOneWhichNeverEnters) {
    engine.runWithScene(LogScene::make("a", &log));
    // This frame also drops the pool's reference to a. The engine is then its only owner, which is
    // why "gone a" follows "exit a" at once, while b, made later, lives until its own frame's
    // drain.
    d.frames(1);
    log.clear();
    engine.replaceScene(LogScene::make("b", &log));
    engine.replaceScene(LogScene::make("c", &log));
    d.frames(1);
    // b is released at the frame's end without ever entering.
    EXPECT_EQ(log, (std::vector<std::string>{"exit a", "gone a", "enter c", "draw c", "gone b"}));
}

TEST_F(EngineTest, RequestFromTheSchedulerPhaseShowsInTheSameFrame) {
    LogScene* a = LogScene::make("a", &log);
    d.runScene(a);
    // With a delay of 0 the timer is due in the next frame. Timers run before the frame settles
    // which scene to draw, so a is not drawn again.
    a->scheduleOnce(
        "switch", [&](float) { engine.replaceScene(LogScene::make("b", &log)); }, 0);
    log.clear();
    d.frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"exit a", "gone a", "enter b", "draw b"}));
}

TEST_F(EngineTest, RequestWhileDrawingShowsInTheNextFrame) {
    struct Switcher : LogScene {
        using LogScene::LogScene;
        void draw() override {
            LogScene::draw();
            // The pointer is cleared in the same statement, so a later draw makes no second
            // request.
            if (next) Engine::shared().replaceScene(next), next = nullptr;
        }
        Scene* next = nullptr;
    };
    auto* a = new Switcher("a", &log);
    a->autorelease();
    // The next pointer in Switcher owns nothing, so this Ref keeps b alive until the engine takes
    // it, even if the pool drains first.
    Ref<Scene> b = LogScene::make("b", &log);
    a->next = b.get();
    // Scene a is already drawn in here, and that draw makes the request. The single frame below is
    // therefore the one after it.
    d.runScene(a);
    log.clear();
    d.frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"exit a", "gone a", "enter b", "draw b"}));
}

TEST_F(EngineTest, FadeRunsThirtyFramesHalfOldHalfNewThenOldLeavesAndNewEnters) {
    struct Case {
        double seconds;
        int framesAsTransition;
        int oldDraws;
    };
    // A frame lasts 16 667 µs, so 30 frames make 0.50001 s and 60 make 1.00002 s, each just past
    // the duration. The old scene is drawn in the first half of them.
    const Case cases[] = {{0.5, 30, 15}, {1.0, 60, 30}};
    int timerTicks = 0;  // outlives the scenes of every case
    for (const Case& c : cases) {
        log.clear();
        d.runScene(LogScene::make("old", &log));
        // Set back only after runScene, because the previous case's new scene may still tick while
        // it is being swapped out.
        timerTicks = 0;
        LogScene* next = LogScene::make("new", &log);
        next->schedule(
            "t", [&](float) { ++timerTicks; }, 0);
        engine.replaceScene(Transition::fade(c.seconds, next));
        log.clear();
        int asTransition = 0;
        while (true) {
            d.frames(1);
            if (!d.isTransition()) break;
            ++asTransition;
            // Keeps a transition that never ends from hanging the test; the longest case needs 60
            // frames.
            ASSERT_LT(asTransition, 200);
        }
        EXPECT_EQ(asTransition, c.framesAsTransition);
        EXPECT_EQ(std::count(log.begin(), log.end(), "draw old"), c.oldDraws);
        // For 0.5 s this is 30 - 15 + 1 = 16. The extra draw belongs to the frame that broke the
        // loop, in which the new scene already runs by itself.
        EXPECT_EQ(std::count(log.begin(), log.end(), "draw new"), c.framesAsTransition - c.oldDraws + 1);
        // The old scene leaves, then the new one enters, both at the end (in the update hooks of the phase), so
        // the new scene's timer waited until that frame's timers.
        auto exitOld = std::find(log.begin(), log.end(), "exit old");
        auto enterNew = std::find(log.begin(), log.end(), "enter new");
        ASSERT_NE(exitOld, log.end());
        // A missing line would give end(), which lies after exitOld and would let the order check
        // below pass.
        ASSERT_NE(enterNew, log.end());
        EXPECT_LT(exitOld, enterNew);
        EXPECT_EQ(std::count(log.begin(), log.end(), "enter new"), 1);
        EXPECT_EQ(d.runningScene(), next);
        // The timer was scheduled before the scene ran and stayed silent through the whole
        // transition; its one tick falls in the last frame.
        EXPECT_EQ(timerTicks, 1);
    }
}

TEST_F(EngineTest, TransitionKindsAndDurationsAreRecorded) {
    struct Case {
        Transition* t;
        TransitionKind kind;
        double seconds;
    };
    const Case cases[] = {
        {Transition::fade(0.5, Scene::create()), TransitionKind::Fade, 0.5},
        {Transition::fade(1.0, Scene::create()), TransitionKind::Fade, 1.0},
        {Transition::tiledFadeTopRight(0.5, Scene::create()), TransitionKind::TiledFadeTopRight, 0.5},
        {Transition::splitRows(0.5, Scene::create()), TransitionKind::SplitRows, 0.5},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.t->kind(), c.kind);
        EXPECT_DOUBLE_EQ(c.t->duration(), c.seconds);
    }
}

TEST_F(EngineTest, RequestDuringATransitionWaitsForItsEnd) {
    d.runScene(LogScene::make("a", &log));
    engine.replaceScene(Transition::fade(0.5, LogScene::make("b", &log)));
    d.frames(5);
    engine.replaceScene(LogScene::make("c", &log));
    // This is frame 15 of the 30 that the fade takes, so the request for c must still be waiting.
    // The 0.5 s below add 30 more frames and carry the engine past the end.
    d.frames(10);
    EXPECT_TRUE(d.isTransition());
    d.seconds(0.5);
    EXPECT_EQ(d.runningScene()->name(), "c");
    auto pos = [&](const char* s) { return std::find(log.begin(), log.end(), s) - log.begin(); };
    // Although c was requested in the middle of the fade, b still enters and leaves properly
    // before c enters.
    EXPECT_LT(pos("enter b"), pos("exit b"));
    EXPECT_LT(pos("exit b"), pos("enter c"));
}

TEST_F(EngineTest, PauseRunsOnlyTheDrawAndResumeGivesAZeroFrame) {
    LogScene* s = LogScene::make("s", &log);
    d.runScene(s);
    std::vector<float> dts;
    s->scheduleUpdate();
    struct Hook : Object {};
    s->schedule(
        "t", [&](float dt) { dts.push_back(dt); }, 0);
    engine.pause();
    log.clear();
    d.frames(3);
    EXPECT_TRUE(dts.empty());
    EXPECT_EQ(std::count(log.begin(), log.end(), "draw s"), 3);
    engine.resume();
    d.frames(2);
    ASSERT_EQ(dts.size(), 2u);
    // Time spent paused must not reach the timers as one long step, so the first frame after
    // resume() has a length of 0 and the second a normal one.
    EXPECT_EQ(dts[0], 0.0f);
    EXPECT_NEAR(dts[1], 0.016667, 1e-6);
    engine.stopAnimation();
    log.clear();
    // Stopping the animation goes further than a pause: the scene is not even drawn.
    d.frames(2);
    EXPECT_TRUE(log.empty());
    // The engine is one shared object, so the stop is undone before the test ends.
    engine.startAnimation();
}

TEST_F(EngineTest, EndReleasesEveryScene) {
    d.runScene(LogScene::make("a", &log));
    // No frame runs after b is made, so the pool still refers to it. For "gone b" to be logged,
    // end() has to drain the pool as well as drop the pending request.
    engine.replaceScene(LogScene::make("b", &log));
    log.clear();
    engine.end();
    EXPECT_TRUE(engine.isEnded());
    EXPECT_EQ(engine.runningScene(), nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"exit a", "gone a", "gone b"}));  // b never entered
    d.reset();
    EXPECT_FALSE(engine.isEnded());
}

TEST_F(EngineTest, ClockMovesWithFramesFromAFixedEpoch) {
    const std::int64_t start = Clock::nowSeconds();
    EXPECT_EQ(start, d.options().epochSeconds);
    d.seconds(2.0);
    EXPECT_EQ(Clock::nowSeconds(), start + 2);
    // The 40 µs beyond two seconds are cut off, so the milliseconds come out exact.
    EXPECT_EQ(Clock::nowMillis(), (start + 2) * 1000);  // 120 × 16 667 µs = 2.00004 s
    // 86400 s is one full day after the Unix epoch, hence day 2 of the month in UTC. Seoul is nine
    // hours ahead, so midnight reads as hour 9 there.
    d.setWallClock(86400);
    EXPECT_EQ(Clock::nowSeconds(), 86400);
    EXPECT_EQ(Clock::localTime().tm_mday, 2);
    d.setTimeZone("Asia/Seoul");
    EXPECT_EQ(Clock::localTime().tm_hour, 9);
    d.setTimeZone("UTC");
    d.reset();
    EXPECT_EQ(Clock::engineMicros(), 0);
}

TEST_F(EngineTest, LetterboxTable) {
    struct Case {
        float fw, fh;
        Letterbox policy;
        float visibleW, visibleH;
        float originX, originY;
    };
    // Crop scales by the larger ratio. For 1080 x 1920 that is 1920 / 853 = 2.2509, so 1080 /
    // 2.2509 = 479.8125 units of width stay visible and the origin moves in by (569 - 479.8125) /
    // 2 = 44.59375. A frame of the same shape as the design, such as 1138 x 1706, loses nothing,
    // and Fit shows the whole design.
    const Case cases[] = {
        {1080, 1920, Letterbox::Crop, 479.8125f, 853, 44.59375f, 0},
        {1536, 2048, Letterbox::Fit, 569, 853, 0, 0},
        {569, 853, Letterbox::Crop, 569, 853, 0, 0},
        {1138, 1706, Letterbox::Crop, 569, 853, 0, 0},
        {720, 1280, Letterbox::Crop, 479.8125f, 853, 44.59375f, 0},
    };
    for (const Case& c : cases) {
        View* v = d.view();
        v->setFrameSize(c.fw, c.fh);
        v->setDesignResolution(569, 853, c.policy);
        EXPECT_NEAR(engine.visibleSize().width, c.visibleW, 0.01) << c.fw << "x" << c.fh;
        EXPECT_NEAR(engine.visibleSize().height, c.visibleH, 0.01) << c.fw << "x" << c.fh;
        EXPECT_NEAR(engine.visibleOrigin().x, c.originX, 0.01) << c.fw << "x" << c.fh;
        EXPECT_NEAR(engine.visibleOrigin().y, c.originY, 0.01) << c.fw << "x" << c.fh;
        // The window size stays the design size even where part of it is cropped; only the visible
        // size and origin change.
        EXPECT_EQ(engine.windowSize(), Size(569, 853));
    }
    // The window is the frame until a design resolution is set.
    View* fresh = View::create(800, 600);
    EXPECT_EQ(fresh->windowSize(), Size(800, 600));
}

TEST_F(EngineTest, ContextLossRaisesCountersAndReloadsEveryTexture) {
    // This count is static and need not start at 0, so it is compared with its earlier value.
    const int gen = View::contextGeneration();
    d.view()->reloadAfterContextLoss();
    EXPECT_EQ(View::contextGeneration(), gen + 1);
    EXPECT_EQ(d.contextLossCounters().glStateInvalidated, 1);
    EXPECT_EQ(d.contextLossCounters().shadersReloaded, 1);
    EXPECT_EQ(d.contextLossCounters().primitivesReinitialised, 1);
    // The test loads no texture, so there is none to reload.
    EXPECT_EQ(d.contextLossCounters().texturesReloaded, 0);
}

TEST_F(EngineTest, ResetDetachesStaticNodesAndRunsGameHooks) {
    static Layer* popup = nullptr;  // like a game's m_Inst popup
    static int resets = 0;
    // Made once for the whole process, so a repeated run of this test registers no second hook and
    // resets still rises by one for each reset.
    if (!popup) {
        popup = new Layer();
        popup->markStatic();
        TestDriver::onReset([] {
            ++resets;
            popup->setTag(-1);
        });
    }
    Scene* s = Scene::create();
    d.runScene(s);
    popup->setTag(9);
    // Adding a node to a scene that already runs starts the node at once.
    s->addChild(popup);
    EXPECT_TRUE(popup->isRunning());
    const int before = resets;
    d.reset();
    EXPECT_EQ(resets, before + 1);
    // A static node outlives the scene it was added to, so a parent pointer left in place would
    // dangle.
    EXPECT_EQ(popup->parent(), nullptr);
    EXPECT_FALSE(popup->isRunning());
    EXPECT_EQ(popup->tag(), -1);
}

}  // namespace

namespace {

// A game worker's results, delivered one each frame by a scheduled pump; the driver sees the worker busy until
// `busy` drops, and a completion to deliver while results wait.
struct PumpedWorker {
    explicit PumpedWorker(TestDriver& d) : pump(Node::create()) {
        Scheduler::shared().schedule(
            pump.get(), "pump",
            [this](float) {
                // At most one result is taken in each frame, in the order pushed, so the number of
                // frames run equals the number of results delivered.
                if (auto r = results.pop()) delivered.push_back(*r);
            },
            0, kRepeatForever, 0, false);
        // The first function tells whether the worker is idle, the second whether a result still
        // waits. Both keep this, as the pump does, so the object must stay at the address where it
        // was built.
        d.registerWorker([this] { return !busy.load(); }, [this] { return !results.empty(); });
    }
    Handover<int> results;
    // Starts as true, before the thread exists, so a driver that asks early does not take the
    // worker for idle. It is atomic because the worker writes it while the driver reads it.
    std::atomic<bool> busy{true};
    std::vector<int> delivered;
    Ref<Node> pump;
};

// A game worker on a real thread hands results over one per frame; settle() runs exactly the frames needed.
TEST(DriverWorkers, SettleRunsFramesUntilEveryCompletionIsDelivered) {
    TestDriver d;
    PumpedWorker w(d);
    std::thread worker = startNamedThread("test-worker", [&] {
        for (int i = 0; i < 3; ++i) w.results.push(i);
        // Must come after the last push. If it came earlier, the driver could find the worker idle
        // with no result waiting and stop too soon.
        w.busy = false;
    });
    // The count is exactly 3 whatever the timing of the thread, so waiting for the worker must not
    // use up frames.
    EXPECT_EQ(d.settle(), 3);
    worker.join();
    EXPECT_EQ(w.delivered, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(d.settle(), 0);
}

// With workers before frames, a frame waits for the worker thread: three frames deliver its three results however
// slowly the thread runs.
TEST(DriverWorkers, FramesWaitForIdleWorkersWhenAsked) {
    DriverOptions options;
    options.workersBeforeFrames = true;
    TestDriver d(options);
    PumpedWorker w(d);
    // Holds the thread back until just before the frames, so that it cannot finish long before
    // them and leave nothing to wait for.
    std::atomic<bool> go{false};
    std::thread worker = startNamedThread("test-worker", [&] {
        while (!go.load()) std::this_thread::yield();  // started only once the frames run
        for (int i = 0; i < 3; ++i) w.results.push(i);
        w.busy = false;
    });
    go = true;
    d.frames(3);
    worker.join();
    EXPECT_EQ(w.delivered, (std::vector<int>{0, 1, 2}));
}

TEST(DriverFolder, NoTemporaryFolderIsAFailureNotTheRootFolder) {
    const char* saved = std::getenv("TMPDIR");
    // Copied because setenv below may invalidate the pointer that getenv returned.
    const std::string keep = saved ? saved : "";
    setenv("TMPDIR", "/nonexistent-stage-test", 1);
    // With no failure handler set, the failure comes out of the constructor as an exception.
    EXPECT_THROW(TestDriver d, std::runtime_error);
    std::vector<std::string> failures;
    TestDriver::setFailureHandler([&](const std::string& m) { failures.push_back(m); });
    {
        TestDriver d;  // a handler that returns: the driver runs with no folder at all
        EXPECT_EQ(d.writablePath(), "");
    }
    // The handler refers to a local vector, so it must be removed before the test returns.
    TestDriver::setFailureHandler(nullptr);
    // A variable that was not set before is removed again and not left as an empty string.
    if (saved)
        setenv("TMPDIR", keep.c_str(), 1);
    else
        unsetenv("TMPDIR");
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_NE(failures[0].find("/nonexistent-stage-test"), std::string::npos);
}

TEST(DriverApp, RunLaunchesOnce) {
    struct Game : App {
        int launches = 0;
        // A second launch would return false, so both the result of the second run() and the count
        // would show it.
        bool onLaunch() override { return ++launches == 1; }
    } game;
    // Constructing an App is enough to make it the shared one.
    EXPECT_EQ(App::shared(), &game);
    EXPECT_TRUE(game.run());
    EXPECT_TRUE(game.run());
    EXPECT_EQ(game.launches, 1);
}

}  // namespace
