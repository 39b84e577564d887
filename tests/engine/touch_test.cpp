/*
 * Drives touches and the back key through a running scene and checks who receives them and in what
 * order. Most tests place logging pads in the scene, send input through the test driver and
 * compare the shared log, or read the router's walk order directly. The later tests cover the
 * driver's lookup by name, input during a transition and the conversion from device pixels to
 * design coordinates.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "stage/Engine.h"
#include "stage/Layer.h"
#include "stage/Scene.h"
#include "stage/TestDriver.h"
#include "stage/Touch.h"
#include "stage/TouchRouter.h"
#include "stage/Transition.h"

using namespace stage;

namespace {

// A targeted layer that logs its phases and claims what lies inside its bounding box.
struct Pad : Layer {
    Pad(std::string n, int prio, bool swallow, std::vector<std::string>* lines) : log(lines) {
        setName(n);
        setTouchMode(TouchMode::OneByOne);
        setTouchPriority(prio);
        setSwallowsTouches(swallow);
        setTouchEnabled(true);
        // With the default position this covers (50, 50), the point most tests tap, and leaves
        // (300, 300) outside.
        setContentSize(Size(100, 100));
    }
    static Pad* make(std::string n, int prio, bool swallow, std::vector<std::string>* log) {
        auto* p = new Pad(std::move(n), prio, swallow, log);
        p->autorelease();
        return p;
    }
    bool touchBegan(Touch* t) override {
        // Logged before the decision to claim, so a pad that refuses the touch still shows up as
        // "began". The callback also runs first, which lets a test change the registrations while
        // the walk is under way.
        log->push_back("began " + name());
        if (onBegan) onBegan();
        return claims && boundingBox().containsPoint(t->location());
    }
    // Moved and ended do not look at the box: whether they arrive depends only on the claim made
    // at the start.
    void touchMoved(Touch*) override { log->push_back("moved " + name()); }
    void touchEnded(Touch*) override { log->push_back("ended " + name()); }
    void backPressed() override { log->push_back("back " + name()); }
    std::vector<std::string>* log;
    bool claims = true;
    std::function<void()> onBegan;
};

class TouchTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene = Scene::create();
        d.runScene(scene);
    }
    // Members are destroyed in reverse order, so the log is declared first: pads keep a raw
    // pointer to it.
    std::vector<std::string> log;  // outlives the driver
    TestDriver d;
    Scene* scene = nullptr;
};

TEST_F(TouchTest, PriorityThenLaterRegisteredFirstAndSwallowStopsTheWalk) {
    struct Case {
        const char* what;
        bool swallowB;
        std::vector<std::string> expect;
    };
    // Claiming alone does not stop the walk. With b swallowing, a sees neither began nor ended;
    // without it, all three claim and each gets its own ended.
    const Case cases[] = {
        {"b swallows", true, {"began c", "began b", "ended c", "ended b"}},
        {"b passes on", false, {"began c", "began b", "began a", "ended c", "ended b", "ended a"}},
    };
    for (const Case& c : cases) {
        log.clear();
        Layer* holder = Layer::create();
        holder->addChild(Pad::make("a", 0, false, &log));
        holder->addChild(Pad::make("b", 0, c.swallowB, &log));  // same priority, registered later: served first
        holder->addChild(Pad::make("c", -1, false, &log));      // lower number: first of all
        scene->addChild(holder);
        EXPECT_TRUE(d.tap(GlPt{50, 50})) << c.what;
        EXPECT_EQ(log, c.expect) << c.what;
        // Takes all three pads out of the walk together, so the next case starts without them.
        holder->removeFromParent();
    }
}

TEST_F(TouchTest, ReRegisterMovesToFrontAndPriorityChangeResorts) {
    Pad* a = Pad::make("a", 0, true, &log);
    Pad* b = Pad::make("b", 0, true, &log);
    scene->addChild(a);
    scene->addChild(b);
    auto& router = TouchRouter::shared();
    auto order = [&] {
        std::string s;
        // The router knows only handlers; the cast to Layer gives the name and relies on each
        // registered handler here being a pad.
        for (TouchHandler* h : router.targetedOrder()) s += dynamic_cast<Layer*>(h)->name();
        return s;
    };
    EXPECT_EQ(order(), "ba");
    router.addTargeted(a, 0, true);  // already registered: nothing changes
    EXPECT_EQ(order(), "ba");
    // Switching off and on registers the pad anew, which makes it the newest of its priority. The
    // repeated addTargeted() above does not.
    a->setTouchEnabled(false);
    a->setTouchEnabled(true);
    EXPECT_EQ(order(), "ab");
    // After this a stands behind b, which is still at 0. When b follows to 5 it goes in front of
    // a, so "ab" turns into "ba".
    a->setTouchPriority(5);
    b->setTouchPriority(5);  // front of its new priority
    EXPECT_EQ(order(), "ba");
    EXPECT_EQ(router.priorityOf(a), 5);
}

// Registrations, removals and priority changes in a mixed order: the walk stays by priority, then newest first.
TEST_F(TouchTest, MixedRegistrationsKeepTheWalkByPriorityThenNewestFirst) {
    struct Step {
        char name;
        int priority;
    };
    const Step steps[] = {{'a', 0}, {'b', -1}, {'c', 0}, {'d', 2}, {'e', -1}, {'f', 0}, {'g', 2}, {'h', 1}};
    std::map<char, Pad*> pads;
    for (const Step& s : steps) {
        pads[s.name] = Pad::make(std::string(1, s.name), s.priority, true, &log);
        scene->addChild(pads[s.name]);
    }
    auto& router = TouchRouter::shared();
    auto order = [&] {
        std::string out;
        for (TouchHandler* h : router.targetedOrder()) out += dynamic_cast<Layer*>(h)->name();
        return out;
    };
    // By priority: e, b at -1; f, c, a at 0; h at 1; g, d at 2. Within each group the later
    // registered comes first.
    EXPECT_EQ(order(), "ebfcahgd");
    pads['c']->setTouchPriority(-1);  // the front of its new priority
    EXPECT_EQ(order(), "cebfahgd");
    pads['h']->setTouchPriority(3);  // past every other
    EXPECT_EQ(order(), "cebfagdh");
    pads['a']->setTouchEnabled(false);
    pads['a']->setTouchEnabled(true);  // again: the front of priority 0
    EXPECT_EQ(order(), "cebafgdh");
    router.setPriority(static_cast<TouchHandler*>(pads['e']),
                       -1);  // the same priority given again: now the newest there
    EXPECT_EQ(order(), "ecbafgdh");
    // A tap walks that order: every pad sits under the point and swallows, so the first one takes it.
    EXPECT_TRUE(d.tap(GlPt{50, 50}));
    EXPECT_EQ(log, (std::vector<std::string>{"began e", "ended e"}));
}

TEST_F(TouchTest, ClaimBindsLaterPhasesAndRemovalDuringDispatchIsImmediate) {
    Pad* a = Pad::make("a", 0, false, &log);
    Pad* b = Pad::make("b", 0, false, &log);
    Pad* c = Pad::make("c", 0, false, &log);
    scene->addChild(a);
    scene->addChild(b);
    scene->addChild(c);
    // As the newest of equal priority, c is served first, so its callback runs before the walk
    // reaches b and a.
    c->onBegan = [&] {
        a->setTouchEnabled(false);                           // removed while the walk runs: not called in this pass
        scene->addChild(Pad::make("late", 0, false, &log));  // added: waits for the next event
    };
    // b is asked and logs "began", but without a claim it gets neither the move nor the end.
    b->claims = false;
    EXPECT_TRUE(d.touchBegan(GlPt{50, 50}));
    EXPECT_EQ(log, (std::vector<std::string>{"began c", "began b"}));
    log.clear();
    // The move takes the touch from x 50 to 250, beyond the 100-wide pad. "late" is registered by
    // now but stays silent, as it had no part in the start of this touch.
    d.touchMoved(0, Delta{200, 0});  // ended and moved go to the claimer even outside it
    EXPECT_TRUE(d.touchEnded(0));
    EXPECT_EQ(log, (std::vector<std::string>{"moved c", "ended c"}));
}

TEST_F(TouchTest, MultiTouchLayersGetWhatIsNotSwallowed) {
    struct Multi : Layer {
        std::vector<std::size_t> counts;
        // Keeps the size of each batch, so the final list tells both how many calls came and how
        // many touches each carried.
        void touchesBegan(const std::vector<Touch*>& t) override { counts.push_back(t.size()); }
    };
    auto* m = new Multi();
    m->autorelease();
    m->setTouchEnabled(true);
    scene->addChild(m);
    Pad* p = Pad::make("p", 0, true, &log);
    scene->addChild(p);
    EXPECT_TRUE(d.tap(GlPt{50, 50}));    // swallowed by the pad
    EXPECT_TRUE(d.tap(GlPt{300, 300}));  // outside the pad: the multi-touch layer gets it
    // A single entry of 1 proves that only the second tap arrived, although both taps report
    // success.
    EXPECT_EQ(m->counts, std::vector<std::size_t>{1});
}

// Unlike touches, the key is not stopped by the first receiver and does not go to the newest
// first: the popup, added last, is called second.
TEST_F(TouchTest, BackKeyGoesToEveryDelegateInRegistrationOrder) {
    Pad* screen = Pad::make("screen", 0, false, &log);
    screen->setKeypadEnabled(true);
    scene->addChild(screen);
    Pad* popup = Pad::make("popup", 0, false, &log);
    popup->setKeypadEnabled(true);
    scene->addChild(popup);
    EXPECT_TRUE(d.back());
    EXPECT_EQ(log, (std::vector<std::string>{"back screen", "back popup"}));
    log.clear();
    popup->removeFromParent();
    d.back();
    EXPECT_EQ(log, std::vector<std::string>{"back screen"});
}

TEST_F(TouchTest, DriverNameLookupPrefersVisibleOnScreenAndReportsAmbiguity) {
    std::string failure;
    // The handler is static and captures a local string by reference, so it has to be taken out
    // again before this test returns.
    TestDriver::setFailureHandler([&](const std::string& m) { failure = m; });
    Pad* shown = Pad::make("Button", 0, true, &log);
    shown->setPosition(0, 0);
    Pad* off = Pad::make("Button", 0, true, &log);
    off->setPosition(2000, 0);
    scene->addChild(shown);
    scene->addChild(off);
    EXPECT_EQ(d.find("Button"), shown);
    // The point is the middle of the pad: half of its 100 x 100 size from the origin.
    EXPECT_EQ(d.pointOf("Button"), Point(50, 50));
    off->setPosition(300, 300);  // both on screen and visible now
    // Two equally good matches give null and a message instead of an arbitrary pick.
    EXPECT_EQ(d.find("Button"), nullptr);
    EXPECT_NE(failure.find("ambiguous"), std::string::npos);
    EXPECT_EQ(d.find("Missing"), nullptr);
    EXPECT_NE(failure.find("Missing"), std::string::npos);
    // The name alone is still ambiguous here; the added scene and index give the tap a definite
    // target.
    EXPECT_TRUE(d.tap(TouchTarget::named("Button", scene, 1)));
    EXPECT_EQ(log.back(), "ended Button");
    TestDriver::setFailureHandler(nullptr);
}

TEST_F(TouchTest, TouchesDuringATransitionAreDroppedBackKeyIsDelivered) {
    Pad* p = Pad::make("p", 0, true, &log);
    p->setKeypadEnabled(true);
    scene->addChild(p);
    Engine::shared().replaceScene(Transition::fade(0.5, Scene::create()));
    // One frame gets the transition going, and its 0.5 s is long enough that it is still running
    // for the checks below.
    d.frames(1);
    ASSERT_TRUE(d.isTransition());
    EXPECT_FALSE(d.tap(GlPt{50, 50}));
    EXPECT_TRUE(d.back());
    // No "began p" appears, so the tap never reached the pad, while the back key still found the
    // outgoing scene's layer.
    EXPECT_EQ(log, std::vector<std::string>{"back p"});
}

TEST_F(TouchTest, ViewConvertsDevicePixelsThroughTheLetterbox) {
    View* v = d.view();
    v->setFrameSize(1080, 1920);
    // Crop takes the larger of the two ratios, 1920/853 (about 2.25) over 1080/569 (about 1.90).
    // The design is then about 1281 pixels wide on a 1080 frame, which puts the x offset near
    // -100.4.
    v->setDesignResolution(569, 853, Letterbox::Crop);
    // scale 1920/853; x offset (1080 − 569·scale)/2 < 0
    const float scale = 1920.0f / 853.0f;
    const Point p = v->toDesign(Point(540, 960));
    EXPECT_NEAR(p.x, 284.5f, 1e-3);
    EXPECT_NEAR(p.y, 426.5f, 1e-3);
    EXPECT_NEAR(v->viewportOffset().x, (1080 - 569 * scale) / 2, 1e-3);
    Pad* pad = Pad::make("p", 0, true, &log);
    // Half of the pad's 100 added to each coordinate gives (284.5, 426.5), so the device point
    // (540, 960) lands in its middle.
    pad->setPosition(234.5f, 376.5f);  // centred on the design centre
    scene->addChild(pad);
    const int id = 7;
    const float x = 540, y = 960;
    // The touch is found under the caller's id 7 from this call until the one with 2, after which
    // the lookup gives null.
    EXPECT_TRUE(v->handleTouches(0, 1, &id, &x, &y));
    ASSERT_NE(v->touch(7), nullptr);
    EXPECT_NEAR(v->touch(7)->location().y, 853 - 426.5f, 1e-3);
    EXPECT_TRUE(v->handleTouches(2, 1, &id, &x, &y));
    EXPECT_EQ(v->touch(7), nullptr);
}

}  // namespace
