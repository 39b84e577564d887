// The scroll view: drag threshold, following the finger, bounce, claim rules, offsets and the delegate.
#include "StepHarness.h"

#include "stage/Layer.h"
#include "stage/ScrollPane.h"
#include "stage/Touch.h"

using namespace stage;

namespace {

struct Counter : ScrollPaneDelegate {
    int scrolls = 0;
    int zooms = 0;
    void scrollViewDidScroll(ScrollPane*) override { ++scrolls; }
    void scrollViewDidZoom(ScrollPane*) override { ++zooms; }
};

// Claims everything it sees; counts its begans.
struct Spy : TouchHandler {
    int began = 0;
    bool touchBegan(Touch*) override {
        ++began;
        return true;
    }
};

class ScrollPaneTest : public StepHarness {
protected:
    void SetUp() override {
        StepHarness::SetUp();
        pane = ScrollPane::create(Size(300, 400));
        pane->setDirection(ScrollDirection::Vertical);
        pane->setContentSize(Size(300, 1000));
        pane->setPosition(100, 100);
        pane->setDelegate(&counter);
        scene()->addChild(pane);
        pane->setContentOffset(Point(0, -600));  // the top of the content at the top of the view
        counter.scrolls = 0;
    }
    ScrollPane* pane = nullptr;
    Counter counter;
};

TEST_F(ScrollPaneTest, DragStartsAfterSevenPointsAndFollowsTheFinger) {
    struct Case {
        Point by;
        int steps;
        bool drags;
        Point offset;  // after the release, before any bounce
    };
    const Case cases[] = {
        {{0, 7}, 1, false, {0, -600}},   // not more than 7 points: a tap
        {{0, 100}, 4, true, {0, -500}},  // up by 100: the content follows
        {{0, -60}, 3, true, {0, -660}},  // beyond the minimum (bounces later)
        {{80, 80}, 2, true, {0, -520}},  // only the vertical part counts
    };
    for (const Case& c : cases) {
        pane->setContentOffset(Point(0, -600));
        pane->setMoveOffset(Point());
        const Point from(250, 300);
        ASSERT_TRUE(began(from));
        for (int i = 1; i <= c.steps; ++i) moved(from + c.by * (static_cast<float>(i) / static_cast<float>(c.steps)));
        EXPECT_EQ(pane->isDragging(), c.drags);
        EXPECT_EQ(pane->contentOffset(), c.offset) << c.by.x << "," << c.by.y;
        EXPECT_EQ(pane->moveOffset(), c.drags ? Point(0, c.by.y) : Point());
        ended(from + c.by);
        EXPECT_FALSE(pane->isDragging());
        frames(12);
    }
}

TEST_F(ScrollPaneTest, ReleaseBeyondTheLimitsBouncesBackOverFifteenHundredths) {
    pane->setContentOffset(Point(0, 0));  // bottom of the content
    drag(Point(250, 300), Point(0, 50));
    EXPECT_EQ(pane->contentOffset(), Point(0, 50));
    counter.scrolls = 0;
    frames(8);
    EXPECT_GT(pane->contentOffset().y, 0.0f);
    frames(1);  // 9 frames ≥ 0.15 s
    EXPECT_EQ(pane->contentOffset(), Point(0, 0));
    EXPECT_EQ(counter.scrolls, 9);  // every step of the move is reported
    frames(3);
    EXPECT_EQ(counter.scrolls, 9);

    // Not bounceable: the drag stops at the limit.
    pane->setBounceable(false);
    drag(Point(250, 300), Point(0, 50));
    EXPECT_EQ(pane->contentOffset(), Point(0, 0));
    EXPECT_EQ(pane->moveOffset(), Point(0, 100));  // the finger's moves still add up
}

TEST_F(ScrollPaneTest, ClaimsOnlyInsideItsViewWhileShownAndEnabled) {
    Spy below;
    TouchRouter::shared().addTargeted(&below, 5, true);
    struct Case {
        const char* what;
        Point at;
        bool hideParent;
        bool touchOff;
        bool claims;
    };
    const Case cases[] = {
        {"inside", {200, 300}, false, false, true},    {"outside", {50, 300}, false, false, false},
        {"edge", {100, 500}, false, false, true},      {"hidden parent", {200, 300}, true, false, false},
        {"touch off", {200, 300}, false, true, false},
    };
    Node* holder = Node::create();
    scene()->addChild(holder);
    pane->removeFromParent(false);
    holder->addChild(pane);
    for (const Case& c : cases) {
        holder->setVisible(!c.hideParent);
        pane->setTouchEnabled(!c.touchOff);
        below.began = 0;
        EXPECT_TRUE(began(c.at)) << c.what;  // the spy below claims everything
        ended(c.at);
        // The pane never swallows, so the handler below always sees the touch too.
        EXPECT_EQ(below.began, 1) << c.what;
        EXPECT_EQ(TouchRouter::shared().isRegistered(static_cast<TouchHandler*>(pane)), !c.touchOff) << c.what;
        // Claimed touches make the pane follow a drag.
        const Point before = pane->contentOffset();
        drag(c.at, Point(0, 40));
        EXPECT_EQ(pane->contentOffset() != before, c.claims) << c.what;
        pane->setContentOffset(Point(0, -600));
        frames(12);
    }
    TouchRouter::shared().remove(&below);
}

TEST_F(ScrollPaneTest, OffsetsSetAnimatedAndReset) {
    pane->setContentOffset(Point(0, 250));  // never clamped when set
    EXPECT_EQ(pane->contentOffset(), Point(0, 250));
    EXPECT_EQ(counter.scrolls, 1);
    EXPECT_EQ(pane->minContainerOffset(), Point(0, -600));

    pane->setContentOffsetInDuration(Point(0, -100), 0.5);
    frames(15);
    EXPECT_NEAR(pane->contentOffset().y, 75.0f, 1.0f);
    frames(15);
    EXPECT_EQ(pane->contentOffset(), Point(0, -100));
    EXPECT_EQ(counter.scrolls, 31);

    // A touch in progress is dropped: later moves do nothing.
    began(Point(250, 300));
    moved(Point(250, 320));
    EXPECT_TRUE(pane->isDragging());
    pane->resetTouches();
    EXPECT_FALSE(pane->isDragging());
    moved(Point(250, 400));
    ended(Point(250, 400));
    EXPECT_EQ(pane->contentOffset(), Point(0, -80));

    pane->setZoomScale(2);
    EXPECT_EQ(counter.zooms, 1);
    EXPECT_EQ(pane->contentSize(), Size(600, 2000));
}

TEST_F(ScrollPaneTest, ChildrenLiveInTheContainerAndClippingRecordsAScissor) {
    Node* row = Node::create();
    pane->addChild(row, 3, 7);
    EXPECT_EQ(row->parent(), pane->container());
    EXPECT_EQ(pane->container()->childByTag(7), row);
    GlRecord::shared().clearLog();
    frames(1);
    const auto& log = GlRecord::shared().scissorLog();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_TRUE(log[0].on);
    EXPECT_EQ(log[0].rect, Rect(100, 100, 300, 400));
    EXPECT_FALSE(log[1].on);
    pane->removeAllChildren();
    EXPECT_EQ(pane->container()->childCount(), 0u);
    EXPECT_EQ(pane->container()->parent(), pane);
}

}  // namespace
