// The render texture: real pixels drawn in software, stamps, snapshots written as PNG and read back, its own
// upside-down texture, and the mask blend.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "stage/Canvas.h"
#include "stage/ColorLayer.h"
#include "stage/FileUtils.h"
#include "stage/Image.h"
#include "stage/LevelSprite.h"
#include "stage/Scene.h"
#include "stage/Sprite.h"
#include "stage/TestDriver.h"
#include "stage/TextLabel.h"
#include "stage/Texture.h"

using namespace stage;

namespace {

constexpr std::uint32_t kRed = 0xFF0000FF, kGreen = 0x00FF00FF, kBlue = 0x0000FFFF, kWhite = 0xFFFFFFFF;

class CanvasTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene = Scene::create();
        d.runScene(scene);
        // A real 4 x 4 PNG in the resource root: top-left red, top-right green, bottom-left blue, bottom-right white.
        std::vector<std::uint8_t> px(4 * 4 * 4);
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x) {
                const std::uint32_t c = y < 2 ? (x < 2 ? kRed : kGreen) : (x < 2 ? kBlue : kWhite);
                std::uint8_t* p = &px[(y * 4 + x) * 4];
                p[0] = c >> 24, p[1] = (c >> 16) & 0xFF, p[2] = (c >> 8) & 0xFF, p[3] = c & 0xFF;
            }
        Image img;
        ASSERT_TRUE(img.initWithPixels(4, 4, px, true));
        ASSERT_TRUE(img.save(FileUtils::shared().resourceRoot() + "quads.png", true));
    }
    // The quadrant picture scaled to 40 x 40 over (0..40, 0..40).
    Sprite* quads() {
        Sprite* s = Sprite::create("quads.png");
        EXPECT_NE(s, nullptr);
        s->setPosition(20, 20);
        s->setScale(10);
        return s;
    }
    TestDriver d;
    Scene* scene = nullptr;
};

TEST_F(CanvasTest, ClearAndColourLayersWithOrderAndVisibility) {
    Canvas* c = Canvas::create(100.7f, 50.2f);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->pixelWidth(), 100);
    EXPECT_EQ(c->pixelHeight(), 50);
    // Sizes below one pixel, past what a picture can hold, or not numbers at all make no canvas.
    for (float bad : {0.5f, -3.0f, 1e10f, std::numeric_limits<float>::infinity(), std::nanf("")}) {
        EXPECT_EQ(Canvas::create(bad, 10), nullptr) << bad;
        EXPECT_EQ(Canvas::create(10, bad), nullptr) << bad;
    }
    EXPECT_EQ(c->pixel(10, 10), 0u);  // transparent until cleared
    c->beginWithClear(1, 0, 0, 1);
    ColorLayer* back = ColorLayer::create(Color4{0, 0, 255, 255}, 20, 10);
    back->setPosition(10, 10);
    ColorLayer* under = ColorLayer::create(Color4{0, 255, 0, 255}, 5, 5);
    under->setPosition(2, 2);   // in back's space: (12..17, 12..17) in the canvas
    back->addChild(under, -1);  // z < 0: drawn before its parent, so hidden by it
    ColorLayer* over = ColorLayer::create(Color4{255, 255, 255, 255}, 5, 5);
    back->addChild(over, 1);  // (10..15, 10..15), on top
    ColorLayer* hidden = ColorLayer::create(Color4{0, 255, 0, 255}, 100, 50);
    hidden->setVisible(false);
    c->drawNode(back);
    c->drawNode(hidden);
    c->end();
    struct Probe {
        int x, y;
        std::uint32_t rgba;
    };
    const Probe probes[] = {{5, 5, kRed}, {25, 15, kBlue}, {16, 16, kBlue}, {12, 12, kWhite}, {50, 40, kRed}};
    for (const Probe& p : probes) EXPECT_EQ(c->pixel(p.x, p.y), p.rgba) << p.x << "," << p.y;
    // Stamps: every node drawn while open, with its world anchor point.
    ASSERT_EQ(c->stamps().size(), 3u);
    EXPECT_EQ(c->stamps()[0].node, back);
    EXPECT_EQ(c->stamps()[1].node, under);
    EXPECT_EQ(c->stamps()[2].world, Point(10, 10));
    // Closed: nothing more is drawn.
    c->drawNode(hidden);
    hidden->setVisible(true);
    c->drawNode(hidden);
    EXPECT_EQ(c->pixel(5, 5), kRed);
    EXPECT_EQ(c->stamps().size(), 3u);
}

// A node at scale 0 (a badge before its pop-in) paints nothing and leaves the rest of the pass painting.
TEST_F(CanvasTest, ANodeScaledToNothingDoesNotEndThePass) {
    Canvas* c = Canvas::create(40, 20);
    ASSERT_NE(c, nullptr);
    for (float sx : {0.0f, 1.0f}) {
        SCOPED_TRACE(sx);
        c->beginWithClear(1, 0, 0, 1);
        ColorLayer* root = ColorLayer::create(Color4{0, 0, 255, 255}, 10, 10);
        ColorLayer* flat = ColorLayer::create(Color4{0, 255, 0, 255}, 10, 10);
        flat->setPosition(10, 0);
        flat->setScaleX(sx);
        flat->addChild(ColorLayer::create(Color4{255, 255, 255, 255}, 5, 5));
        root->addChild(flat);
        ColorLayer* after = ColorLayer::create(Color4{255, 255, 255, 255}, 10, 10);
        after->setPosition(30, 0);
        root->addChild(after);
        c->drawNode(root);
        c->end();
        EXPECT_EQ(c->pixel(5, 5), kBlue);
        EXPECT_EQ(c->pixel(12, 3), sx == 0 ? kRed : kWhite);
        EXPECT_EQ(c->pixel(35, 5), kWhite);  // drawn after the flat node
    }
}

TEST_F(CanvasTest, SpritesDrawTheirImageWithTransformAndOpacity) {
    struct Case {
        const char* what;
        bool flipX;
        float rotation;
        std::uint8_t opacity;
        std::uint32_t topLeft, topRight, bottomLeft, bottomRight;
    };
    const Case cases[] = {
        {"plain", false, 0, 255, kRed, kGreen, kBlue, kWhite},
        {"flip x", true, 0, 255, kGreen, kRed, kWhite, kBlue},
        {"turned 90 clockwise", false, 90, 255, kBlue, kRed, kWhite, kGreen},
        {"transparent", false, 0, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        Canvas* cv = Canvas::create(40, 40);
        Sprite* s = quads();
        s->setFlipX(c.flipX);
        s->setRotation(c.rotation);
        s->setOpacity(c.opacity);
        cv->begin();
        cv->drawNode(s);
        cv->end();
        EXPECT_EQ(cv->pixel(5, 35), c.topLeft) << c.what;
        EXPECT_EQ(cv->pixel(35, 35), c.topRight) << c.what;
        EXPECT_EQ(cv->pixel(5, 5), c.bottomLeft) << c.what;
        EXPECT_EQ(cv->pixel(35, 5), c.bottomRight) << c.what;
    }
}

TEST_F(CanvasTest, MissingImagesDrawAFramedPlaceholderAndLabelsDrawText) {
    Canvas* c = Canvas::create(200, 100);
    c->beginWithClear(0, 0, 0, 1);
    LevelSprite* s = LevelSprite::create("Close", Size(80, 40));
    s->setPosition(50, 50);  // (10..90, 30..70)
    c->drawNode(s);
    TextLabel* l = TextLabel::create("WWWW", "font", 20);
    l->setPosition(150, 50);
    c->drawNode(l);
    c->end();
    EXPECT_EQ(c->pixel(10, 50), kWhite);  // the frame's left edge
    const std::uint32_t inside = c->pixel(20, 60);
    EXPECT_NE(inside, 0x000000FFu);  // filled, not background
    EXPECT_NE(inside, kWhite);
    // Some pixels of the label's box carry ink.
    int ink = 0;
    for (int y = 40; y < 60; ++y)
        for (int x = 130; x < 170; ++x)
            if (c->pixel(x, y) != 0x000000FFu) ++ink;
    EXPECT_GT(ink, 10);
}

// A reader of a canvas's texture sees the frame of its last end(), also while the next pass is being drawn (with or
// without a clear), and the new frame once that pass ends.
TEST_F(CanvasTest, TheTextureShowsTheLastEndedFrameWhileTheNextIsDrawn) {
    Canvas* a = Canvas::create(20, 20);
    Canvas* b = Canvas::create(20, 20);
    auto seen = [&] {
        b->beginWithClear(0, 0, 0, 1);
        b->drawNode(a->sprite());
        b->end();
        return b->pixel(5, 5);
    };
    a->beginWithClear(1, 0, 0, 1);
    a->end();
    EXPECT_EQ(seen(), kRed);
    a->beginWithClear(0, 1, 0, 1);  // unread frame swapped aside by the clear
    EXPECT_EQ(seen(), kRed);
    a->end();
    EXPECT_EQ(seen(), kGreen);
    a->beginWithClear(1, 1, 0, 1);
    a->end();
    a->begin();
    a->drawNode(ColorLayer::create(Color4{0, 0, 255, 255}, 20, 10));  // the unread yellow frame copied aside
    EXPECT_EQ(seen(), 0xFFFF00FFu);
    a->end();
    EXPECT_EQ(seen(), kBlue);
    EXPECT_EQ(b->pixel(5, 15), 0xFFFF00FFu);  // kept under the new layer's top
    a->begin();
    a->drawNode(ColorLayer::create(Color4{0, 0, 255, 255}, 20, 20));
    a->end();
    EXPECT_EQ(seen(), kBlue);
    a->clear(1, 1, 1, 1);  // a clear while closed is a frame of its own
    EXPECT_EQ(seen(), kWhite);
    EXPECT_EQ(a->pixel(5, 5), kWhite);
}

TEST_F(CanvasTest, SnapshotsAreWrittenAsPngAndTheTextureIsUpsideDown) {
    Canvas* a = Canvas::create(40, 40);
    a->beginWithClear(0, 0, 0, 0);
    a->drawNode(quads());
    a->end();
    ASSERT_TRUE(a->saveToFile("shot.png"));
    Image back;
    ASSERT_TRUE(back.initWithFile(d.writablePath() + "shot.png"));
    EXPECT_EQ(back.width(), 40);
    EXPECT_EQ(back.pixel(5, 5), kRed);  // image rows run top first
    EXPECT_EQ(back.pixel(35, 35), kWhite);
    Ref<Image> img(a->newImage());
    EXPECT_EQ(img->pixel(35, 5), kGreen);

    // The canvas's own sprite is flipped, so drawing it elsewhere shows the picture upright; a plain sprite of
    // the texture shows it upside down, as on a GPU.
    EXPECT_TRUE(a->sprite()->isFlipY());
    Canvas* b = Canvas::create(40, 40);
    b->begin();
    b->drawNode(a);
    b->end();
    EXPECT_EQ(b->pixel(5, 35), kRed);
    Canvas* e = Canvas::create(40, 40);
    Sprite* raw = Sprite::createWithTexture(a->texture());
    raw->setPosition(20, 20);
    e->begin();
    e->drawNode(raw);
    e->end();
    EXPECT_EQ(e->pixel(5, 35), kBlue);
}

TEST_F(CanvasTest, DestinationAlphaMaskKeepsTheSourceWhereTheCanvasIsOpaque) {
    Canvas* c = Canvas::create(40, 40);
    c->beginWithClear(0, 0, 0, 0);
    ColorLayer* mask = ColorLayer::create(Color4{0, 0, 0, 255}, 20, 40);  // the left half
    c->drawNode(mask);
    Sprite* s = quads();
    s->setBlendFunc(BlendFunc{772, 0});  // destination alpha, zero
    s->texture()->setAliasTexParameters();
    c->drawNode(s);
    c->end();
    EXPECT_EQ(c->pixel(5, 35), kRed);
    EXPECT_EQ(c->pixel(5, 5), kBlue);
    EXPECT_EQ(c->pixel(35, 35), 0u);  // outside the mask nothing remains
    EXPECT_EQ(c->stamps().back().blend, (BlendFunc{772, 0}));
    EXPECT_FALSE(s->texture()->isSmooth());
}

}  // namespace
