// Bitmap-font labels: metrics from the fixture or the default, one glyph sprite per character.
#include <gtest/gtest.h>

#include "stage/Fixture.h"
#include "stage/GlyphLabel.h"
#include "stage/Scene.h"
#include "stage/Sprite.h"
#include "stage/TestDriver.h"
#include "stage/TouchableLabel.h"

using namespace stage;

namespace {

class GlyphLabelTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(Fixture::loadText(R"({ "fonts": { "fonts/Ranknum.fnt": { "advance": 20, "height": 28 } } })"));
        scene = Scene::create();
        d.runScene(scene);
    }
    TestDriver d;
    Scene* scene = nullptr;
};

TEST_F(GlyphLabelTest, MetricsAndGlyphPlaces) {
    struct Case {
        const char* font;
        std::string text;
        Size size;
        int glyphs;
    };
    const Case cases[] = {
        {"fonts/Ranknum.fnt", "1234", {80, 28}, 4}, {"fonts/Absent.fnt", "1234", {64, 24}, 4},  // default 16 x 24
        {"fonts/Ranknum.fnt", "", {0, 0}, 0},       {"fonts/Ranknum.fnt", "12\n345", {60, 56}, 5},
        {"fonts/Absent.fnt", "가나", {32, 24}, 2},  // one glyph per character, not per byte
    };
    for (const Case& c : cases) {
        GlyphLabel* l = GlyphLabel::create(c.text, c.font);
        EXPECT_EQ(l->contentSize(), c.size) << c.text;
        EXPECT_EQ(static_cast<int>(l->childCount()), c.glyphs) << c.text;
        EXPECT_EQ(l->anchorPoint(), Point(0.5f, 0.5f));
    }

    GlyphLabel* l = GlyphLabel::create("12\n345", "fonts/Ranknum.fnt");
    // Tags are character indices (the line feed has none); glyphs sit at the centres of their cells.
    const struct {
        int tag;
        Point at;
    } glyphs[] = {{0, {10, 42}}, {1, {30, 42}}, {3, {10, 14}}, {5, {50, 14}}};
    for (const auto& g : glyphs) {
        Sprite* s = l->glyph(g.tag);
        ASSERT_NE(s, nullptr) << g.tag;
        EXPECT_EQ(s->position(), g.at) << g.tag;
        EXPECT_EQ(s->contentSize(), Size(20, 28)) << g.tag;
        EXPECT_EQ(s->anchorPoint(), Point(0.5f, 0.5f));
    }
    EXPECT_EQ(l->glyph(2), nullptr);
    // The glyph rectangle of '1' (0x31) in a 16-column page.
    EXPECT_EQ(l->glyph(0)->textureRect(), Rect(20, 84, 20, 28));

    // Scale applies to the node; colour and opacity reach the glyphs; the driver reads the text.
    scene->addChild(l);
    l->setPosition(100, 100);
    l->setScale(2);
    EXPECT_EQ(l->worldBoundingBox(), Rect(40, 44, 120, 112));
    l->setOpacity(100);
    l->setColor(Color3{255, 0, 0});
    EXPECT_EQ(l->glyph(5)->opacity(), 100);
    EXPECT_EQ(l->glyph(5)->color(), (Color3{255, 0, 0}));
    l->setString("7");
    EXPECT_EQ(l->childCount(), 1u);
    EXPECT_EQ(l->glyph(0)->opacity(), 100);
    EXPECT_EQ(d.text(l), "7");
}

TEST_F(GlyphLabelTest, LabelsTakeTouchObserversLikeKitSprites) {
    struct Chat : Object {
        std::vector<std::string> seen;
        void began(TouchRecord* r) { seen.push_back("began " + static_cast<TextLabel*>(r->sprite)->string()); }
        void ended(TouchRecord* r) { seen.push_back("ended " + static_cast<TextLabel*>(r->sprite)->string()); }
    } chat;
    TouchableLabel* name = TouchableLabel::create("Guest", "fonts/DFYuanW7-GBK.ttfBD", 16);
    name->setUnderline(true);
    name->setPosition(100, 100);  // 40 x 20 around it
    name->onTouchBegan(&chat, &Chat::began);
    name->onTouchEnded(&chat, &Chat::ended);
    scene->addChild(name);
    EXPECT_TRUE(d.tap(GlPt{110, 105}));
    EXPECT_FALSE(d.tap(GlPt{130, 100}));
    EXPECT_EQ(chat.seen, (std::vector<std::string>{"began Guest", "ended Guest"}));
    EXPECT_EQ(d.text(name), "Guest");
    // Leaving the stage forgets the observers.
    name->retain();
    name->removeFromParent(false);
    scene->addChild(name);
    name->release();
    EXPECT_FALSE(d.tap(GlPt{110, 105}));

    GlyphLabel* rank = GlyphLabel::create("12", "fonts/Ranknum.fnt");
    rank->setPosition(300, 300);
    scene->addChild(rank);
    rank->touchObservers().onTouchBegan(&chat, [&](TouchRecord*) { chat.seen.push_back("rank"); });
    EXPECT_TRUE(d.tap(GlPt{300, 300}));
    EXPECT_EQ(chat.seen.back(), "rank");
}

}  // namespace
