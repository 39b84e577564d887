#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "stage/Engine.h"
#include "stage/Node.h"
#include "stage/Scheduler.h"

using namespace stage;

namespace {

constexpr std::int64_t kFrame = Engine::kFrameMicros;

struct Target : Object {};

class SchedulerTest : public ::testing::Test {
protected:
    // Nodes made here go to the autorelease pool, which no engine frame drains in this suite.
    void TearDown() override {
        Scheduler::shared().clear();
        AutoreleasePool::drain();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) Scheduler::shared().tick(kFrame);
    }
    Scheduler& s = Scheduler::shared();
};

// Frames at 60 per second: which frames (1-based) does a timer fire in, over the first 12?
TEST_F(SchedulerTest, TimerPacingAtSixtyFramesPerSecond) {
    struct Case {
        double interval;
        unsigned repeat;
        double delay;
        std::vector<int> fires;  // frame numbers within the first 12
    };
    const Case cases[] = {
        {0.0, kRepeatForever, 0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
        {0.001, kRepeatForever, 0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
        {0.01, kRepeatForever, 0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
        {0.02, kRepeatForever, 0, {2, 4, 6, 8, 10, 12}},
        {0.1, kRepeatForever, 0, {6, 12}},
        {0.02, 2, 0, {2, 4, 6}},              // repeat n = n firings after the first
        {0.0, 0, 0, {1}},                     // one-shot, delay 0: the next phase
        {0.0, 0, 0.05, {3}},                  // one-shot after 0.05 s (3 × 16 667 µs ≥ 50 000)
        {0.1, kRepeatForever, 0.02, {2, 8}},  // first firing after the delay, then the interval
    };
    for (const Case& c : cases) {
        Target t;
        std::vector<int> fired;
        int frame = 0;
        s.schedule(
            &t, "t", [&](float) { fired.push_back(frame); }, c.interval, c.repeat, c.delay);
        for (frame = 1; frame <= 12; ++frame) s.tick(kFrame);
        EXPECT_EQ(fired, c.fires) << "interval " << c.interval << " repeat " << c.repeat << " delay " << c.delay;
        s.unscheduleAll(&t);
    }
}

TEST_F(SchedulerTest, CallbackGetsElapsedAndOneSecondIsSixtyFrames) {
    Target t;
    std::vector<float> args;
    s.schedule(
        &t, "sec", [&](float dt) { args.push_back(dt); }, 1.0);
    frames(59);
    EXPECT_TRUE(args.empty());
    frames(1);
    ASSERT_EQ(args.size(), 1u);
    EXPECT_NEAR(args[0], 1.00002, 1e-6);
    args.clear();
    s.schedule(
        &t, "twenty", [&](float dt) { args.push_back(dt); }, 0.02);
    frames(2);
    ASSERT_EQ(args.size(), 1u);
    EXPECT_NEAR(args[0], 0.033334, 1e-6);
}

TEST_F(SchedulerTest, RescheduleKeepsElapsedPlaceAndRepeat) {
    Target t;
    std::vector<std::string> order;
    s.schedule(
        &t, "a", [&](float) { order.push_back("a"); }, 0.1);
    s.schedule(
        &t, "b", [&](float) { order.push_back("b"); }, 0);
    frames(3);  // a has gathered 50 001 µs
    order.clear();
    s.schedule(
        &t, "a", [&](float) { order.push_back("x"); }, 0.05, 0, 5.0);  // only the interval changes
    frames(1);
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b"}));  // keeps its place before b, and its function
    order.clear();
    frames(3);  // 0.05 s again: frame 3
    EXPECT_EQ(order, (std::vector<std::string>{"b", "b", "a", "b"}));
    EXPECT_EQ(s.timerCount(), 2u);
}

TEST_F(SchedulerTest, AdditionsDuringThePhaseWaitRemovalsTakeEffectAtOnce) {
    Target t;
    std::vector<std::string> log;
    s.schedule(
        &t, "first",
        [&](float) {
            log.push_back("first");
            s.scheduleOnce(
                &t, "late", [&](float) { log.push_back("late"); }, 0);
            s.unschedule(&t, "second");
            s.unschedule(&t, "first");  // removes itself from its own callback
        },
        0);
    s.schedule(
        &t, "second", [&](float) { log.push_back("second"); }, 0);
    frames(1);
    EXPECT_EQ(log, std::vector<std::string>{"first"});
    frames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "late"}));
}

TEST_F(SchedulerTest, OneShotRearmedFromItsOwnCallbackRunsAgain) {
    Target t;
    int runs = 0;
    std::function<void(float)> step = [&](float) {
        if (++runs < 3) s.scheduleOnce(&t, "step", step, 0);
    };
    s.scheduleOnce(&t, "step", step, 0);
    frames(5);
    EXPECT_EQ(runs, 3);
    EXPECT_FALSE(s.isScheduled(&t, "step"));
}

TEST_F(SchedulerTest, PhaseOrderHooksByPriorityThenTimersInFirstScheduledOrder) {
    Target a, b, c;
    std::vector<std::string> log;
    s.schedule(
        &b, "tb", [&](float) { log.push_back("timer b"); }, 0);
    s.schedule(
        &a, "ta", [&](float) { log.push_back("timer a"); }, 0);
    s.scheduleUpdate(&a, 5, [&](float) { log.push_back("hook a5"); });
    s.scheduleUpdate(&b, -1, [&](float) { log.push_back("hook b-1"); });
    s.scheduleUpdate(&c, 5, [&](float) { log.push_back("hook c5"); });
    frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"hook b-1", "hook a5", "hook c5", "timer b", "timer a"}));
}

TEST_F(SchedulerTest, PausedTargetsGatherNoTime) {
    Target t;
    int fired = 0, hooks = 0;
    s.schedule(
        &t, "t", [&](float) { ++fired; }, 0.05);
    s.scheduleUpdate(&t, 0, [&](float) { ++hooks; });
    frames(2);
    s.pauseTarget(&t);
    frames(10);
    EXPECT_EQ(fired, 0);
    EXPECT_EQ(hooks, 2);
    s.resumeTarget(&t);
    frames(1);  // 3 frames gathered in all
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(hooks, 3);
}

TEST_F(SchedulerTest, DestroyedTargetTakesItsEntriesAlong) {
    auto* t = new Target();
    int fired = 0;
    s.schedule(
        t, "t", [&](float) { ++fired; }, 0);
    s.scheduleUpdate(t, 0, [&](float) { ++fired; });
    t->release();
    frames(1);
    EXPECT_EQ(fired, 0);
    EXPECT_EQ(s.timerCount(), 0u);
    EXPECT_EQ(s.hookCount(), 0u);
}

// The scheduler's place for a destroyed target goes to later targets: each starts as new (its own pause
// argument, none of the old timers), also when the old one is destroyed in the middle of a phase.
TEST_F(SchedulerTest, TargetsMadeAfterAnotherIsDestroyedStartAsNew) {
    auto* old = new Target();
    int oldFired = 0;
    s.schedule(
        old, "t", [&](float) { ++oldFired; }, 0);
    s.pauseTarget(old);
    old->release();

    Target fresh;
    EXPECT_FALSE(s.isTargetPaused(&fresh));
    int freshFired = 0;
    s.schedule(
        &fresh, "t", [&](float) { ++freshFired; }, 0, kRepeatForever, 0, true);
    EXPECT_TRUE(s.isTargetPaused(&fresh));  // new to the scheduler: the argument counts
    s.resumeTarget(&fresh);
    frames(2);
    EXPECT_EQ(freshFired, 2);
    EXPECT_EQ(oldFired, 0);
    EXPECT_EQ(s.timerCount(), 1u);

    // An earlier timer destroys a target whose timer comes later in the same phase and makes another one.
    auto* victim = new Target();
    Target* made = nullptr;
    int victimFired = 0, madeFired = 0;
    s.schedule(
        &fresh, "swap",
        [&](float) {
            if (!victim) return;
            victim->release();
            victim = nullptr;
            made = new Target();
            s.schedule(
                made, "m", [&](float) { ++madeFired; }, 0);
        },
        0);
    s.schedule(
        victim, "v", [&](float) { ++victimFired; }, 0);
    frames(1);
    EXPECT_EQ(victimFired, 0);
    EXPECT_EQ(madeFired, 0);  // added during the phase: waits for the next one
    ASSERT_NE(made, nullptr);
    EXPECT_FALSE(s.isTargetPaused(made));
    frames(1);
    EXPECT_EQ(victimFired, 0);
    EXPECT_EQ(madeFired, 1);
    made->release();

    s.pauseTarget(&fresh);
    s.clear();  // forgets pause marks too
    EXPECT_FALSE(s.isTargetPaused(&fresh));
    EXPECT_EQ(s.timerCount(), 0u);
}

// Node forms: schedules on a node off the stage wait until it enters.
TEST_F(SchedulerTest, NodeSchedulesWaitUntilEnterAndStopAtCleanup) {
    Ref<Node> n = Node::create();
    int fired = 0;
    n->schedule(
        "tick", [&](float) { ++fired; }, 0);
    frames(3);
    EXPECT_EQ(fired, 0);
    n->onEnter();  // the direct call has the full effect
    frames(2);
    EXPECT_EQ(fired, 2);
    n->onExit();
    frames(2);
    EXPECT_EQ(fired, 2);
    n->onEnter();
    frames(1);
    EXPECT_EQ(fired, 3);
    n->cleanup();
    frames(1);
    EXPECT_EQ(fired, 3);
    EXPECT_FALSE(n->isScheduled("tick"));
}

}  // namespace
