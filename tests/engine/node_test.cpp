/*
 * Exercises the node tree: child order, enter, exit and cleanup, timers tied to the stage,
 * drawing, ownership and geometry. Order and life-cycle tests compare strings: Probe nodes write
 * their events into the fixture's list, which a test clears between steps to look at one step
 * alone. Running a scene through the driver enters its nodes and draws a first frame, and later
 * frames advance timers and draw again. The geometry tests need no running scene and check tables
 * of worked values.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "stage/Engine.h"
#include "stage/Layer.h"
#include "stage/Node.h"
#include "stage/Scene.h"
#include "stage/Sprite.h"
#include "stage/TestDriver.h"
#include "stage/TextLabel.h"
#include "stage/TouchRouter.h"

using namespace stage;

namespace {

// Logs enter / exit / cleanup / draw of named nodes into one shared list.
struct Probe : Node {
    // Keeps just a pointer to the list, so the list has to outlive the probe.
    Probe(std::string n, std::vector<std::string>* lines) : log(lines) { setName(n); }
    // The returned probe belongs to the autorelease pool, so callers add it to a parent and never
    // release it themselves.
    static Probe* make(const std::string& n, std::vector<std::string>* log) {
        auto* p = new Probe(n, log);
        p->autorelease();
        return p;
    }
    // Writes its line before calling the base, which enters the children; that is why a parent is
    // listed ahead of them. onExit and cleanup follow the same pattern.
    void onEnter() override {
        log->push_back("enter " + name());
        Node::onEnter();
    }
    void onExit() override {
        log->push_back("exit " + name());
        Node::onExit();
    }
    void cleanup() override {
        log->push_back("cleanup " + name());
        Node::cleanup();
    }
    // Children are drawn without any help from this override, so it has no need to call the base.
    void draw() override { log->push_back("draw " + name()); }
    std::vector<std::string>* log;
};

class NodeTest : public ::testing::Test {
protected:
    std::vector<std::string> log;  // outlives the driver, whose reset still logs
    TestDriver d;
};

TEST_F(NodeTest, ChildrenSortByZThenArrivalAndReorderIsANewArrival) {
    Ref<Node> p = Node::create();
    // By z this gives b and e at -1, a and c at 0, then d at 2, with ties in the order of adding:
    // "beacd".
    const struct {
        const char* name;
        int z;
    } adds[] = {{"a", 0}, {"b", -1}, {"c", 0}, {"d", 2}, {"e", -1}};
    for (auto& a : adds) {
        Node* n = Node::create();
        n->setName(a.name);
        p->addChild(n, a.z);
    }
    auto names = [&] {
        std::string s;
        for (Node* c : p->children()) s += c->name();
        return s;
    };
    EXPECT_EQ(names(), "beacd");
    p->reorderChild(p->childAt(2), 0);  // "a" goes last among z 0
    EXPECT_EQ(names(), "becad");
    // Index 4 is d, the last child; z -5 brings it to the front.
    p->childAt(4)->setZOrder(-5);
    EXPECT_EQ(names(), "dbeca");
    // A node that was given no tag reports -1.
    EXPECT_EQ(p->childAt(0)->tag(), -1);
}

// Every kind of move (left, right, none, within equal z, to the ends) against a model: the children sorted by
// z, ties by the order of their last add or reorder.
TEST_F(NodeTest, ReorderMatchesASortByZThenLatestArrival) {
    Ref<Node> p = Node::create();
    const int startZ[] = {0, 2, -1, 2, 0, 5, 0, -1};
    // The model's record of one child. The arrival number is renewed on every add or reorder, so a
    // higher one means later among equal z.
    struct Row {
        std::string name;
        int z;
        int arrival;
    };
    std::vector<Row> model;
    int arrivals = 0;
    for (int i = 0; i < 8; ++i) {
        Node* n = Node::create();
        n->setName(std::string(1, static_cast<char>('a' + i)));
        p->addChild(n, startZ[i]);
        model.push_back({n->name(), startZ[i], arrivals++});
    }
    // The start order is c h a e g b d f. The first move keeps c at -1 but puts it behind h; the
    // second takes f from the end to the front; the third sends a behind e and g within z 0.
    const struct {
        int index;  // child index at the time of the move
        int z;
    } moves[] = {{0, -1}, {7, -3}, {3, 0}, {3, 0}, {0, 9}, {7, 9}, {2, -1}, {5, 1}, {4, 2}, {1, -1}, {6, 0}, {0, 0}};
    // The z values are part of the string, so a right order with a wrong stored z fails too.
    auto actual = [&] {
        std::string s;
        for (Node* c : p->children()) s += c->name() + std::to_string(c->zOrder()) + " ";
        return s;
    };
    auto expected = [&] {
        std::vector<Row> sorted = model;
        // Arrival numbers are unique, so no two rows compare equal and the unstable std::sort can
        // give just one result.
        std::sort(sorted.begin(), sorted.end(),
                  [](const Row& x, const Row& y) { return x.z != y.z ? x.z < y.z : x.arrival < y.arrival; });
        std::string s;
        for (const Row& r : sorted) s += r.name + std::to_string(r.z) + " ";
        return s;
    };
    for (const auto& m : moves) {
        // The index refers to the order after the earlier moves, so the model row is found by name
        // and not by index.
        Node* c = p->childAt(m.index);
        ASSERT_NE(c, nullptr);
        for (Row& r : model)
            if (r.name == c->name()) r = {r.name, m.z, arrivals++};
        p->reorderChild(c, m.z);
        ASSERT_EQ(actual(), expected()) << "moving child " << m.index << " to z " << m.z;
    }
    // Removal finds each child in the re-sorted list.
    for (int index : {3, 0, 5, 2, 3, 0, 1, 0}) {
        // The eight indices empty the list of eight and include the first, a middle and the last
        // child: 5 is the last of six, 3 the last of four.
        Node* c = p->childAt(static_cast<std::size_t>(index));
        ASSERT_NE(c, nullptr);
        // Copied first, because the removal may drop the last reference to the child.
        const std::string name = c->name();
        model.erase(std::find_if(model.begin(), model.end(), [&](const Row& r) { return r.name == name; }));
        p->removeChild(c, true);
        ASSERT_EQ(actual(), expected()) << "removing " << name;
    }
    EXPECT_EQ(p->childCount(), 0u);
}

TEST_F(NodeTest, EnterExitAndCleanupOrder) {
    Scene* scene = Scene::create();
    Probe* parent = Probe::make("p", &log);
    parent->addChild(Probe::make("c1", &log));
    parent->addChild(Probe::make("c2", &log), -1);
    scene->addChild(parent);
    d.runScene(scene);
    // Entering goes from the parent to its children in z order. Drawing differs: c2 at z -1 comes
    // before its parent, c1 at z 0 after it.
    EXPECT_EQ(log, (std::vector<std::string>{"enter p", "enter c2", "enter c1", "draw c2", "draw p", "draw c1"}));

    log.clear();
    parent->addChild(Probe::make("late", &log));  // a running parent: enters at once
    EXPECT_EQ(log, std::vector<std::string>{"enter late"});

    log.clear();
    parent->removeFromParent(true);
    // The whole subtree exits before the first cleanup, so no node is cleaned up while another is
    // still on stage.
    EXPECT_EQ(log, (std::vector<std::string>{"exit p", "exit c2", "exit c1", "exit late", "cleanup p", "cleanup c2",
                                             "cleanup c1", "cleanup late"}));
}

TEST_F(NodeTest, RemovalWithoutCleanupKeepsTimersPausedForReattach) {
    Scene* scene = Scene::create();
    d.runScene(scene);
    // The Ref keeps the popup alive while it has no parent.
    Ref<Node> popup = Node::create();
    int ticks = 0;
    popup->schedule(
        "step", [&](float) { ++ticks; }, 0);
    d.frames(2);
    EXPECT_EQ(ticks, 0);  // waits until a screen attaches it
    scene->addChild(popup.get());
    d.frames(2);
    EXPECT_EQ(ticks, 2);
    popup->removeFromParent(false);
    d.frames(3);
    EXPECT_EQ(ticks, 2);
    EXPECT_TRUE(popup->isScheduled("step"));
    scene->addChild(popup.get());
    d.frames(1);
    // The three detached frames are not made up for: one frame after the return adds one tick.
    EXPECT_EQ(ticks, 3);
    popup->removeFromParent(true);
    EXPECT_FALSE(popup->isScheduled("step"));
}

TEST_F(NodeTest, InvisibleSubtreeIsNotDrawnAndFarAwayNodesAre) {
    Scene* scene = Scene::create();
    Probe* page = Probe::make("page", &log);
    page->addChild(Probe::make("row", &log));
    Probe* hidden = Probe::make("hidden", &log);
    hidden->addChild(Probe::make("inside", &log));
    // The child stays visible itself, but an invisible parent keeps it from being drawn.
    hidden->setVisible(false);
    // Far outside the 569-wide stage, yet still drawn: position alone skips nothing.
    page->setPosition(2000, 0);
    scene->addChild(page);
    scene->addChild(hidden);
    d.runScene(scene);
    // Drops the enter lines and the first frame, leaving one frame to compare.
    log.clear();
    d.frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"draw page", "draw row"}));
}

TEST_F(NodeTest, DestroyedParentDetachesSurvivingChildren) {
    Ref<Node> child = Node::create();
    // Baseline for the end of the test: the destroyed parent must give back exactly the reference
    // it took.
    const int before = child->refCount();
    {
        auto* parent = new Node();
        parent->addChild(child.get());
        EXPECT_EQ(child->parent(), parent);
        // Drops the sole reference to the parent and so destroys it, while the child lives on
        // through its Ref.
        parent->release();
    }
    // A pointer left in place would refer to a destroyed parent.
    EXPECT_EQ(child->parent(), nullptr);
    EXPECT_EQ(child->refCount(), before);
}

TEST_F(NodeTest, TransformsBoundingBoxAndSpaceConversions) {
    struct Case {
        Point pos, anchor;
        Size size;
        float sx, sy, rot;
        Rect box;
    };
    // The box starts at the position less anchor times scaled size. In the first row 100 - 0.5 x
    // 40 = 80 and 50 - 0.5 x 20 = 40; in the last 10 - 1 x 20 = -10 and 10 - 1 x 10 = 0.
    const Case cases[] = {
        {{100, 50}, {0.5f, 0.5f}, {40, 20}, 1, 1, 0, {80, 40, 40, 20}},
        {{100, 50}, {0, 0}, {40, 20}, 2, 1, 0, {100, 50, 80, 20}},
        {{100, 50}, {0.5f, 0.5f}, {40, 20}, -1, 1, 0, {80, 40, 40, 20}},  // negative scale mirrors in place
        {{0, 0}, {0, 0}, {40, 20}, 1, 1, 90, {0, -40, 20, 40}},           // clockwise: +x goes to −y
        {{10, 10}, {1, 1}, {40, 20}, 0.5f, 0.5f, 0, {-10, 0, 20, 10}},
    };
    for (const Case& c : cases) {
        Ref<Node> n = Node::create();
        n->setPosition(c.pos);
        n->setAnchorPoint(c.anchor);
        n->setContentSize(c.size);
        n->setScaleX(c.sx);
        n->setScaleY(c.sy);
        n->setRotation(c.rot);
        const Rect b = n->boundingBox();
        EXPECT_NEAR(b.origin.x, c.box.origin.x, 1e-3) << c.rot;
        EXPECT_NEAR(b.origin.y, c.box.origin.y, 1e-3) << c.rot;
        EXPECT_NEAR(b.size.width, c.box.size.width, 1e-3) << c.rot;
        EXPECT_NEAR(b.size.height, c.box.size.height, 1e-3) << c.rot;
    }
    // Nested: a layer (bottom-left positioned) holding a scaled node; world and node space round-trip.
    Layer* layer = Layer::create();
    layer->setPosition(100, 200);
    Node* n = Node::create();
    n->setContentSize(Size(10, 10));
    n->setAnchorPoint(Point(0.5f, 0.5f));
    n->setPosition(50, 50);
    n->setScale(2);
    layer->addChild(n);
    const Point w = n->convertToWorldSpace(Point(0, 0));
    // Layer 100 plus node 50, less half of the doubled width of 10: 150 - 10 = 140. In y, 200 + 50
    // - 10 = 240.
    EXPECT_FLOAT_EQ(w.x, 140);
    EXPECT_FLOAT_EQ(w.y, 240);
    const Point back = n->convertToNodeSpace(w);
    EXPECT_NEAR(back.x, 0, 1e-4);
    EXPECT_NEAR(back.y, 0, 1e-4);
    // World (150, 250) is the node's anchor, the origin of this space; convertToNodeSpace would
    // give 5 here, half the unscaled width.
    EXPECT_FLOAT_EQ(n->convertToNodeSpaceAR(Point(150, 250)).x, 0);
    EXPECT_EQ(layer->contentSize(), Size(569, 853));
}

TEST_F(NodeTest, SpriteAndLabelSizes) {
    Sprite* s = Sprite::create("Images/none.png");  // placeholder
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->contentSize(), Size(64, 64));
    EXPECT_EQ(s->anchorPoint(), Point(0.5f, 0.5f));
    // The size follows the rectangle as given: neither the negative origin nor a width beyond the
    // 64-pixel placeholder is cut.
    s->setTextureRect(Rect(-4, 0, 100, 10));
    EXPECT_EQ(s->contentSize(), Size(100, 10));
    s->setBlendFunc(BlendFunc{772, 1});
    EXPECT_EQ(s->blendFunc(), (BlendFunc{772, 1}));

    struct Case {
        const char* text;
        float size;
        Size dims;
        Size content;
        std::size_t lines;
    };
    const Case cases[] = {
        {"abc", 20, {0, 0}, {30, 25}, 1},
        {"ab\nabcd", 15, {0, 0}, {32, 38}, 2},        // ceil(7.5) = 8 per letter, ceil(18.75) = 19 per line
        {"\xea\xb0\x80 a", 20, {0, 0}, {40, 25}, 1},  // a Hangul syllable counts the full size
        {"aaaa bbbb", 10, {30, 0}, {30, 26}, 2},      // wraps at the space
        {"abc", 20, {100, 50}, {100, 50}, 1},
    };
    for (const Case& c : cases) {
        TextLabel* l = TextLabel::create(c.text, "fonts/DFYuanW7-GBK.ttfBD", c.size, c.dims);
        EXPECT_EQ(l->contentSize(), c.content) << c.text;
        EXPECT_EQ(l->lines().size(), c.lines) << c.text;
    }
    TextLabel* l = TextLabel::create("abc", "Arial", 20);
    l->setName("label");
    Scene* scene = Scene::create();
    scene->addChild(l);
    d.runScene(scene);
    EXPECT_EQ(d.text("label"), "abc");
    l->setString("abcdef");
    // The new text is measured at once: six letters of 10.
    EXPECT_EQ(l->contentSize(), Size(60, 25));
}

}  // namespace
