// The render texture: real pixels drawn in software, stamps, snapshots written as PNG and read back, its own
// upside-down texture, and the mask blend.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <limits>
#include <vector>

#include "stage/Canvas.h"
#include "stage/ClipArea.h"
#include "stage/ColorLayer.h"
#include "stage/FileUtils.h"
#include "stage/Fixture.h"
#include "stage/GlyphLabel.h"
#include "stage/Image.h"
#include "stage/LevelLoader.h"
#include "stage/LevelSprite.h"
#include "stage/Scene.h"
#include "stage/ScrollPane.h"
#include "stage/Sprite.h"
#include "stage/TestDriver.h"
#include "stage/TextLabel.h"
#include "stage/Texture.h"

using namespace stage;

namespace {

constexpr std::uint32_t kRed = 0xFF0000FF, kGreen = 0x00FF00FF, kBlue = 0x0000FFFF, kWhite = 0xFFFFFFFF;

// Draws the tree into the canvas's pass, ends it with the shortcuts back on (the default) and reads its pixels.
Ref<Image> DrawAndRead(Canvas* cv, Node* root) {
    cv->drawNode(root);
    cv->end();
    Canvas::setShortcuts(true);
    return Ref<Image>(cv->newImage());
}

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

// Counts the pixels of a box [x0, x1) x [y0, y1) that differ from `background`.
int Ink(const Canvas* c, int x0, int y0, int x1, int y1, std::uint32_t background) {
    int ink = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) ink += c->pixel(x, y) != background;
    return ink;
}

// The brightness of a pixel (sum of its colour channels).
int Light(std::uint32_t rgba) {
    return static_cast<int>((rgba >> 24) + ((rgba >> 16) & 0xFF) + ((rgba >> 8) & 0xFF));
}

// A missing picture is a panel over its on-screen box: an opaque fill of its name's colour inside a one-pixel
// border, its opacity and tint kept, nothing stretched with the node's scale, and its name only where it fits,
// never over real text or another name, and not at all with names off.
TEST_F(CanvasTest, MissingImagesDrawAWireframePanelAtTheirScreenSize) {
    constexpr std::uint32_t kBack = 0x000000FF;
    struct Case {
        const char* what;
        const char* name;
        Size size;
        float scaleX, scaleY;
        std::uint8_t opacity;
        Color3 tint;
        bool label;  // a real label over the panel's centre
        bool names;
    };
    const Color3 white{255, 255, 255};
    const Case cases[] = {
        {"plain", "Close", {80, 40}, 1, 1, 255, white, false, true},
        {"stretched band", "pop_win_line", {1, 2}, 60, 1, 255, white, false, true},
        {"scaled up", "Close", {8, 4}, 10, 10, 255, white, false, true},
        {"dimming", "FadeScreen", {80, 40}, 1, 1, 102, white, false, true},
        {"tinted black", "FadeScreen", {80, 40}, 1, 1, 255, Color3{0, 0, 0}, false, true},
        {"under a label", "Close", {80, 40}, 1, 1, 255, white, true, true},
        {"names off", "Close", {80, 40}, 1, 1, 255, white, false, false},
        {"too small for its name", "AVeryLongPlaceholderName", {80, 40}, 1, 1, 255, white, false, true},
    };
    auto draw = [](const Case& k, bool names) {
        Canvas::setPlaceholderNames(names);
        Canvas* c = Canvas::create(200, 100);
        c->beginWithClear(0, 0, 0, 1);
        Node* root = Node::create();
        // A dimming or darkened panel shows over something light.
        if (k.opacity < 255 || k.tint.r == 0) root->addChild(ColorLayer::create({255, 255, 255, 255}, 200, 100));
        LevelSprite* s = LevelSprite::create(k.name, k.size);
        s->setPosition(100, 50);
        s->setScaleX(k.scaleX);
        s->setScaleY(k.scaleY);
        s->setOpacity(k.opacity);
        s->setColor(k.tint);
        root->addChild(s);
        if (k.label) {
            TextLabel* l = TextLabel::create("OK", "font", 12);
            l->setPosition(100, 50);
            root->addChild(l);
        }
        c->drawNode(root);
        c->end();
        Canvas::setPlaceholderNames(true);
        return c;
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        const Canvas* c = draw(k, k.names);
        if (k.label) {
            // The name gives way to the label: the picture is the one without names.
            const Canvas* bare = draw(k, false);
            EXPECT_EQ(Ref<Image>(c->newImage())->pixels(), Ref<Image>(bare->newImage())->pixels());
        }
        const int w = static_cast<int>(std::lround(k.size.width * k.scaleX));
        const int h = static_cast<int>(std::lround(k.size.height * k.scaleY));
        const int x0 = 100 - w / 2, y0 = 50 - h / 2;
        const std::uint32_t back = k.opacity < 255 || k.tint.r == 0 ? kWhite : kBack;
        // Exactly the on-screen box is covered: nothing spills a pixel out of it, its corners are in.
        EXPECT_EQ(Ink(c, 0, 0, 200, 100, back), w * h);
        EXPECT_NE(c->pixel(x0, y0), back);
        EXPECT_NE(c->pixel(x0 + w - 1, y0 + h - 1), back);
        if (h <= 2) continue;  // a thin band: all border
        const std::uint32_t edge = c->pixel(x0, y0 + h / 2), inside = c->pixel(x0 + 2, y0 + 2);
        if (k.tint.r != 0) {
            EXPECT_EQ(c->pixel(x0 + w - 1, y0 + 1), edge) << "the border is one screen pixel all round";
            EXPECT_NE(c->pixel(x0 + 1, y0 + 2), edge) << "and no wider, at any scale";
        }
        EXPECT_EQ(inside & 0xFF, 0xFFu) << "the fill is opaque";
        if (k.opacity < 255) {
            EXPECT_LT(Light(inside), Light(kWhite) * 8 / 10) << "a dimming piece still dims";
        }
        if (k.tint.r == 0) {
            EXPECT_EQ(inside, kBack) << "the tint applies to the fill";
        }
        // The name: ink in the centre row band other than the fill, only when it fits and nothing covers it.
        int nameInk = 0;
        for (int y = 44; y < 56; ++y)
            for (int x = x0 + 2; x < x0 + w - 2; ++x) nameInk += c->pixel(x, y) != inside && c->pixel(x, y) != edge;
        const bool named =
            k.names && !k.label && std::string(k.name).size() * 6 + 4 <= static_cast<std::size_t>(w) && k.tint.r != 0;
        if (named) {
            EXPECT_GT(nameInk, 20);
        } else if (!k.label) {
            EXPECT_EQ(nameInk, 0);
        }
    }
    // A sprite that never asked for a picture (no texture, no name) shows nothing.
    {
        Canvas* c = Canvas::create(20, 20);
        c->beginWithClear(0, 0, 0, 1);
        Sprite* empty = Sprite::create();
        empty->setContentSize(Size(20, 20));
        empty->setPosition(10, 10);
        c->drawNode(empty);
        c->end();
        EXPECT_EQ(Ink(c, 0, 0, 20, 20, kBack), 0);
    }
    // Neighbouring pieces of other names differ in colour.
    Canvas* c = Canvas::create(200, 100);
    c->beginWithClear(0, 0, 0, 1);
    for (int i = 0; i < 2; ++i) {
        LevelSprite* s = LevelSprite::create(i ? "Mission" : "Mail", Size(40, 40));
        s->setPosition(50 + 60 * i, 50);
        c->drawNode(s);
    }
    c->end();
    EXPECT_NE(c->pixel(40, 40), c->pixel(100, 40));
}

// A sheet animation whose pictures are see-through (a glow, a selection frame, a dimming frame) draws its panel
// see-through at any node opacity: a fade-in to full opacity leaves what lies under it readable. The alpha is the
// picture's and goes with its frame; the node's opacity still works on top of it.
TEST_F(CanvasTest, SeeThroughSheetPicturesLetWhatLiesUnderThemShow) {
    ASSERT_TRUE(Fixture::loadText(R"({ "sheets": { "FX.pshs": { "anims": {
        "Solid": { "frames": 2, "size": [40, 40] },
        "Glow": { "frames": 2, "size": [40, 40], "alpha": 128 },
        "Panel": { "frames": 3, "size": [40, 40], "alpha": [255, 128] } } } } })"));
    Canvas::setPlaceholderNames(false);
    auto draw = [](const char* anim, int frame, std::uint8_t opacity, bool duplicate = false) {
        Canvas* c = Canvas::create(60, 60);
        c->beginWithClear(0, 0, 0, 1);
        Node* root = Node::create();
        root->addChild(ColorLayer::create({255, 255, 255, 255}, 60, 60));
        LevelSprite* s = LevelSprite::create("Piece", Size(10, 10));
        s->prepareAnimation(anim, "FX.pshs");
        s->setFrame(frame);
        s->setPosition(30, 30);
        s->setOpacity(opacity);
        root->addChild(duplicate ? s->duplicate() : s);
        c->drawNode(root);
        c->end();
        return c->pixel(30, 30);
    };
    const std::uint32_t solid = draw("Solid", 1, 255);
    // The panel's fill at `alpha` (0..255) over white, channel by channel.
    auto over = [solid](double alpha) {
        std::uint32_t p = 0xFF;
        for (int k = 0; k < 3; ++k) {
            const double c = ((solid >> (24 - 8 * k)) & 0xFF) * alpha / 255 + 255 * (1 - alpha / 255);
            p |= static_cast<std::uint32_t>(std::lround(c)) << (24 - 8 * k);
        }
        return p;
    };
    auto near = [](std::uint32_t a, std::uint32_t b) {
        for (int k = 0; k < 4; ++k)
            if (std::abs(static_cast<int>((a >> (8 * k)) & 0xFF) - static_cast<int>((b >> (8 * k)) & 0xFF)) > 2)
                return false;
        return true;
    };
    ASSERT_NE(solid, kWhite);
    EXPECT_TRUE(near(draw("Glow", 0, 255), over(128))) << std::hex << draw("Glow", 0, 255);
    EXPECT_TRUE(near(draw("Glow", 1, 255), over(128))) << "one alpha serves every frame";
    EXPECT_EQ(draw("Panel", 0, 255), solid) << "the normal frame is solid";
    EXPECT_TRUE(near(draw("Panel", 1, 255), over(128))) << "the dimming frame is see-through";
    EXPECT_TRUE(near(draw("Panel", 2, 255), over(128))) << "a frame past the list takes its last alpha";
    EXPECT_TRUE(near(draw("Panel", 1, 255, true), over(128))) << "a copy keeps its frames' alpha";
    EXPECT_TRUE(near(draw("Glow", 0, 128), over(128.0 * 128 / 255))) << "the node's opacity works on top";
    EXPECT_EQ(draw("Glow", 0, 0), kWhite);
    Canvas::setPlaceholderNames(true);
}

// A missing picture that the sample captions name (Captions/<name>.png under the resource root) shows its words in
// place of the panel: centred in the sprite's box at the largest whole scale that fits (at most two), with
// nothing around them (a button whose picture carries its word: the word on its panel). A caption given for the name
// with its animation serves that animation only, one given for a frame ("#1") that frame only; a sheet sprite the game
// renames keeps the caption of the sheet's sprite; a placeholder's name never lies over a caption.
TEST_F(CanvasTest, CaptionPicturesShowTheirWordsInPlaceOfMissingPictures) {
    const std::string folder = FileUtils::shared().resourceRoot() + "Captions/";
    auto picture = [&folder](const std::string& name, std::uint32_t rgba) {
        std::vector<std::uint8_t> px;
        for (int i = 0; i < 4 * 2; ++i)
            for (int k = 0; k < 4; ++k) px.push_back(static_cast<std::uint8_t>(rgba >> (24 - 8 * k)));
        Image img;
        ASSERT_TRUE(img.initWithPixels(4, 2, px, true));
        ASSERT_TRUE(img.save(folder + name + ".png", true));
    };
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    ASSERT_FALSE(ec);
    picture("OKText", kRed);
    picture("Tab0Text@FR_TabText", kGreen);
    picture("ts_regi_txt01_dis", kBlue);
    picture("Period#0", kRed);
    picture("Period#1", kGreen);
    picture("Tab0Text@FR_TabText#1", kBlue);
    std::filesystem::create_directories(folder + "OnPanel", ec);
    picture("OnPanel/Team", kRed);
    constexpr std::uint32_t kBack = 0x000000FF;
    auto draw = [](Node* piece, bool names = true, Node* under = nullptr) {
        Canvas::setPlaceholderNames(names);
        Canvas* c = Canvas::create(60, 60);
        c->beginWithClear(0, 0, 0, 1);
        Node* root = Node::create();
        if (under) root->addChild(under);
        piece->setPosition(30, 30);
        root->addChild(piece);
        c->drawNode(root);
        c->end();
        Canvas::setPlaceholderNames(true);
        return c;
    };
    {
        // A 40 x 20 box: the 4 x 2 picture at scale 2 (the largest), 8 x 4 in its middle.
        const Canvas* c = draw(LevelSprite::create("OKText", Size(40, 20)));
        EXPECT_EQ(c->pixel(30, 30), kRed);
        EXPECT_EQ(c->pixel(26, 28), kRed);
        EXPECT_EQ(c->pixel(33, 31), kRed);
        EXPECT_EQ(Ink(c, 0, 0, 60, 60, kBack), 8 * 4) << "the words alone, no panel";
    }
    {
        // Scaled down to a box smaller than the picture: whole in it.
        const Canvas* c = draw(LevelSprite::create("OKText", Size(2, 1)));
        EXPECT_GT(Ink(c, 0, 0, 60, 60, kBack), 0);
        EXPECT_EQ(Ink(c, 0, 0, 29, 60, kBack) + Ink(c, 31, 0, 60, 60, kBack), 0);
    }
    {
        LevelSprite* tab = LevelSprite::create("Tab0Text", Size(40, 20));
        tab->prepareAnimation("FR_TabText", "Friend.pshs");
        EXPECT_EQ(draw(tab)->pixel(30, 30), kGreen);
        LevelSprite* other = LevelSprite::create("Tab0Text", Size(40, 20));
        other->prepareAnimation("IV_TabText0", "ItemEquip.pshs");
        const Canvas* c = draw(other);
        EXPECT_NE(c->pixel(11, 21), kBack) << "another animation's Tab0Text keeps its panel";
        EXPECT_NE(c->pixel(30, 30), kGreen);
    }
    {
        // One picture whose frames mean different words: the shown frame picks its caption, with the animation
        // before without it; a frame without a row of its own takes the picture's word for all frames.
        LevelSprite* period = LevelSprite::create("Period", Size(40, 20));
        period->prepareAnimation("AL_Title", "Alarm.pshs");
        ASSERT_GT(period->frameCount(), 1);
        period->retain();
        EXPECT_EQ(draw(period)->pixel(30, 30), kRed);
        period->removeFromParent();
        period->setFrame(1);
        EXPECT_EQ(draw(period)->pixel(30, 30), kGreen) << "frame 1 reads its own word";
        period->release();
        LevelSprite* tab = LevelSprite::create("Tab0Text", Size(40, 20));
        tab->prepareAnimation("FR_TabText", "Friend.pshs");
        tab->retain();
        tab->setFrame(1);
        EXPECT_EQ(draw(tab)->pixel(30, 30), kBlue) << "the animation's frame row first";
        tab->removeFromParent();
        tab->setFrame(0);
        EXPECT_EQ(draw(tab)->pixel(30, 30), kGreen) << "no row for frame 0: the animation's row";
        tab->release();
    }
    {
        LevelLoader* loader = LevelLoader::create("Levels/Market.plhs");
        LevelSprite* step = loader->newSprite("ts_regi_txt01_dis", "M_Image0", "Market.pshs", nullptr);
        step->setTextureRect(Rect(0, 0, 40, 20));
        step->setUniqueName("Step0");
        step->retain();
        loader->release();
        EXPECT_EQ(draw(step)->pixel(30, 30), kBlue);
        step->release();
    }
    {
        LevelSprite* caption = LevelSprite::create("OKText", Size(40, 20));
        caption->setOpacity(0);
        EXPECT_EQ(Ink(draw(caption), 0, 0, 60, 60, kBack), 0);
    }
    {
        // A button whose own picture carries its word: the word on its panel, in place of its name.
        const Canvas* named = draw(LevelSprite::create("Team", Size(40, 20)));
        EXPECT_EQ(named->pixel(30, 30), kRed);
        EXPECT_NE(named->pixel(11, 21), kBack) << "the panel is drawn";
        EXPECT_GT(Ink(named, 0, 0, 60, 60, kBack), 8 * 4);
        const Canvas* bare = draw(LevelSprite::create("Team", Size(40, 20)), false);
        EXPECT_EQ(Ref<Image>(named->newImage())->pixels(), Ref<Image>(bare->newImage())->pixels());
    }
    {
        // The button's name would lie over its caption: it gives way, the picture is the one without names.
        auto button = [] {
            LevelSprite* b = LevelSprite::create("Close", Size(56, 20));
            b->setPosition(30, 30);
            return b;
        };
        const Canvas* named = draw(LevelSprite::create("OKText", Size(40, 20)), true, button());
        const Canvas* bare = draw(LevelSprite::create("OKText", Size(40, 20)), false, button());
        EXPECT_EQ(Ref<Image>(named->newImage())->pixels(), Ref<Image>(bare->newImage())->pixels());
        EXPECT_EQ(named->pixel(30, 30), kRed);
    }
}

// The words of one row of captions (siblings whose boxes have the same height at the same height, a row of tabs or
// buttons) take one scale: the smallest whole scale that fits each of them, so a short word does not stand out
// larger than its neighbours. A caption elsewhere keeps its own scale; a row member too long for its box shrinks
// alone and leaves the others at scale 1; a hidden member still counts, so the row's size does not change as it
// shows.
TEST_F(CanvasTest, TheCaptionsOfOneRowShareTheSmallestScaleThatFitsThemAll) {
    const std::string folder = FileUtils::shared().resourceRoot() + "Captions/";
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    ASSERT_FALSE(ec);
    auto picture = [&folder](const std::string& name, int width) {
        std::vector<std::uint8_t> px;
        for (int i = 0; i < width * 2; ++i)
            for (std::uint8_t v : {0xFF, 0x00, 0x00, 0xFF}) px.push_back(v);
        Image img;
        ASSERT_TRUE(img.initWithPixels(width, 2, px, true));
        ASSERT_TRUE(img.save(folder + name + ".png", true));
    };
    picture("RowShort", 4);     // 40 x 20 box: fits at scale 2 (at most), 8 x 4
    picture("RowLong", 30);     // fits at scale 1 alone
    picture("RowTooLong", 50);  // fits only shrunk
    constexpr std::uint32_t kBack = 0x000000FF;
    struct Sibling {
        const char* name;
        float x, y, height;
        bool shown;
    };
    struct Case {
        const char* what;
        std::vector<Sibling> siblings;  // beside the short caption, a 40 x 20 box at (30, 40)
        int shortInk;                   // the short caption's pixels: 8 at scale 1, 32 at scale 2
    };
    const Case cases[] = {
        {"alone", {}, 32},
        {"beside a long word in its row", {{"RowLong", 90, 40, 20, true}}, 8},
        {"beside a word that must shrink", {{"RowTooLong", 90, 40, 20, true}}, 8},
        {"beside a hidden long word", {{"RowLong", 90, 40, 20, false}}, 8},
        {"a long word lower down", {{"RowLong", 90, 15, 20, true}}, 32},
        {"a long word in a taller box", {{"RowLong", 90, 40, 24, true}}, 32},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Canvas* c = Canvas::create(160, 60);
        c->beginWithClear(0, 0, 0, 1);
        Node* root = Node::create();
        LevelSprite* word = LevelSprite::create("RowShort", Size(40, 20));
        word->setPosition(30, 40);
        root->addChild(word);
        for (const Sibling& s : k.siblings) {
            LevelSprite* other = LevelSprite::create(s.name, Size(40, s.height));
            other->setPosition(s.x, s.y);
            other->setVisible(s.shown);
            root->addChild(other);
        }
        c->drawNode(root);
        c->end();
        EXPECT_EQ(Ink(c, 10, 30, 50, 50, kBack), k.shortInk);
    }
    {
        // The long word itself is not shrunk by its row: whole at scale 1.
        Canvas* c = Canvas::create(160, 60);
        c->beginWithClear(0, 0, 0, 1);
        Node* root = Node::create();
        for (const char* name : {"RowShort", "RowLong"}) {
            LevelSprite* word = LevelSprite::create(name, Size(40, 20));
            word->setPosition(name[3] == 'S' ? 30 : 90, 40);
            root->addChild(word);
        }
        c->drawNode(root);
        c->end();
        EXPECT_EQ(Ink(c, 70, 30, 110, 50, kBack), 30 * 2);
    }
}

// A sprite drawn again takes the caption of what it is at that pass: of its present name, animation and frame,
// under the present resource root; a plain sprite of a sheet sprite's name has no frame rows.
TEST_F(CanvasTest, ASpriteDrawnAgainTakesTheCaptionOfWhatItIsNow) {
    ASSERT_TRUE(Fixture::loadText(R"({ "sheets": { "Signs.pshs": { "anims": {
        "Lit": { "frames": 2, "size": [40, 20] } } } } })"));
    const std::string root = FileUtils::shared().resourceRoot();
    const std::string other = FileUtils::shared().writablePath() + "other/";
    constexpr std::uint32_t kYellow = 0xFFFF00FF, kCyan = 0x00FFFFFF, kBack = 0x000000FF;
    auto picture = [](const std::string& folder, const std::string& name, std::uint32_t rgba) {
        std::error_code ec;
        std::filesystem::create_directories(folder + "Captions", ec);
        ASSERT_FALSE(ec);
        std::vector<std::uint8_t> px;
        for (int i = 0; i < 4 * 2; ++i)
            for (int k = 0; k < 4; ++k) px.push_back(static_cast<std::uint8_t>(rgba >> (24 - 8 * k)));
        Image img;
        ASSERT_TRUE(img.initWithPixels(4, 2, px, true));
        ASSERT_TRUE(img.save(folder + "Captions/" + name + ".png", true));
    };
    picture(root, "Sign#0", kWhite);
    picture(root, "Sign", kRed);
    picture(root, "Sign@Lit", kGreen);
    picture(root, "Sign@Lit#1", kBlue);
    picture(root, "Board", kYellow);
    picture(other, "Sign@Lit#1", kCyan);
    auto draw = [](Sprite* s) {
        Canvas* c = Canvas::create(60, 60);
        c->beginWithClear(0, 0, 0, 1);
        s->removeFromParent();
        s->setPosition(30, 30);
        c->drawNode(s);
        c->end();
        return c;
    };
    // A 40 x 20 box: a caption is its 8 x 4 words alone, a panel fills the whole box.
    constexpr int kWords = 8 * 4, kPanel = 40 * 20;
    // The middle of a sprite of a name without a caption, drawn in a pass of its own.
    LevelSprite* fresh = LevelSprite::create("Plain", Size(40, 20));
    fresh->prepareAnimation("Lit", "Signs.pshs");
    fresh->setFrame(1);
    const std::uint32_t panelMiddle = draw(fresh)->pixel(30, 30);
    LevelSprite* sign = LevelSprite::create("Sign", Size(40, 20));
    sign->retain();
    Sprite* plain = Sprite::create();
    plain->setName("Sign");
    plain->setTextureRect(Rect(0, 0, 40, 20));
    plain->retain();
    struct Step {
        const char* what;
        std::function<void()> change;
        Sprite* sprite;
        std::uint32_t middle;
        int ink;
    };
    const Step steps[] = {
        {"a sheet sprite's frame 0", [] {}, sign, kWhite, kWords},
        {"a plain sprite of its name", [] {}, plain, kRed, kWords},
        {"an animation given", [&] { sign->prepareAnimation("Lit", "Signs.pshs"); }, sign, kGreen, kWords},
        {"its frame 1", [&] { sign->setFrame(1); }, sign, kBlue, kWords},
        {"renamed", [&] { sign->setUniqueName("Board"); }, sign, kYellow, kWords},
        {"renamed to a name without a caption", [&] { sign->setUniqueName("Plain"); }, sign, panelMiddle, kPanel},
        {"its first name again", [&] { sign->setUniqueName("Sign"); }, sign, kBlue, kWords},
        {"another resource root", [&] { FileUtils::shared().setResourceRoot(other); }, sign, kCyan, kWords},
        {"the first root again", [&] { FileUtils::shared().setResourceRoot(root); }, sign, kBlue, kWords},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.change();
        const Canvas* c = draw(step.sprite);
        EXPECT_EQ(c->pixel(30, 30), step.middle);
        EXPECT_EQ(Ink(c, 0, 0, 60, 60, kBack), step.ink);
    }
    sign->release();
    plain->release();
}

// The contrast ratio of two pixels (0xRRGGBBAA) by their relative luminance: 1 for the same, 21 for black on white.
double Contrast(std::uint32_t a, std::uint32_t b) {
    auto lum = [](std::uint32_t p) {
        double l = 0;
        const double weights[3] = {0.2126, 0.7152, 0.0722};
        for (int k = 0; k < 3; ++k) {
            const double c = ((p >> (24 - 8 * k)) & 0xFF) / 255.0;
            l += weights[k] * (c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4));
        }
        return l;
    };
    const double la = lum(a), lb = lum(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A panel's fill stands out from the texts that read on it: dark under light text as ever, pale under black, deep
// under a mid blue; its border and name change with it. A text that reads on another piece laid over the panel
// leaves the panel as it is.
TEST_F(CanvasTest, PlaceholderFillsStandOutFromTheTextsThatReadOnThem) {
    struct Case {
        const char* what;
        const char* name;
        std::vector<Color3> texts;  // labels over the panel, each on a line of its own
        bool covered;               // an opaque picture between the panel and the texts
        bool changed;               // the fill differs from the panel's alone
        bool glyphs = false;        // bitmap-font labels instead of TTF ones
    };
    const Case cases[] = {
        {"white text", "cs_pop_panel_normal", {{255, 255, 255}}, false, false},
        {"pale yellow text", "Strength", {{255, 234, 0}}, false, false},
        {"black text", "Strength", {{0, 0, 0}}, false, true},
        {"dark blue text", "cs_pop_panel_normal", {{27, 65, 98}}, false, true},
        {"dark grey text", "PriceBox", {{60, 60, 60}}, false, true},
        {"mid blue text", "FeeBox", {{69, 94, 154}}, false, true},
        {"bright blue text", "Bar3", {{0, 162, 255}}, false, true},
        {"white and black text", "Panel", {{255, 255, 255}, {0, 0, 0}}, false, true},
        {"black text over a picture on the panel", "Strength", {{0, 0, 0}}, true, false},
        {"black bitmap-font text", "Strength", {{0, 0, 0}}, false, true, true},
        {"white bitmap-font text", "Strength", {{255, 255, 255}}, false, false, true},
    };
    auto draw = [this](const Case& k, bool texts) {
        Canvas* c = Canvas::create(200, 100);
        c->beginWithClear(0, 0, 0, 1);
        Node* root = Node::create();
        LevelSprite* panel = LevelSprite::create(k.name, Size(160, 80));
        panel->setPosition(100, 50);
        root->addChild(panel);
        if (k.covered) {
            Sprite* q = quads();  // stretched over (30..170, 30..70), under every text
            q->setPosition(100, 50);
            q->setScaleX(35);
            root->addChild(q);
        }
        for (std::size_t i = 0; texts && i < k.texts.size(); ++i) {
            const float y = 60 - 20 * static_cast<float>(i);
            if (k.glyphs) {
                GlyphLabel* g = GlyphLabel::create("X12", "fonts/Absent.fnt");  // 16 x 24 per glyph
                g->setColor(k.texts[i]);
                g->setPosition(100, y);
                root->addChild(g);
                continue;
            }
            TextLabel* l = TextLabel::create("READ ME 123", "font", 14);
            l->setColor(k.texts[i]);
            l->setPosition(100, y);
            root->addChild(l);
        }
        c->drawNode(root);
        c->end();
        return c;
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        const Canvas* c = draw(k, true);
        const Canvas* alone = draw(k, false);
        const std::uint32_t fill = c->pixel(24, 15), edge = c->pixel(20, 50);
        EXPECT_EQ(fill != alone->pixel(24, 15), k.changed) << std::hex << fill << " " << alone->pixel(24, 15);
        EXPECT_EQ(edge, c->pixel(179, 50)) << "the border is one colour all round";
        EXPECT_GE(Contrast(edge, fill), 3.0) << "the border stands out from the fill";
        if (k.covered) continue;
        // Every text's glyphs are painted in its colour, and that colour stands out from the fill.
        for (std::size_t i = 0; i < k.texts.size(); ++i) {
            const Color3 t = k.texts[i];
            const std::uint32_t colour =
                (std::uint32_t{t.r} << 24) | (std::uint32_t{t.g} << 16) | (std::uint32_t{t.b} << 8) | 0xFFu;
            const int y = 60 - 20 * static_cast<int>(i);
            int glyphs = 0;
            for (int yy = y - 6; yy <= y + 6; ++yy)
                for (int x = 40; x < 160; ++x) glyphs += c->pixel(x, yy) == colour;
            EXPECT_GT(glyphs, 20) << "text " << i;
            EXPECT_GE(Contrast(colour, fill), 3.0) << "text " << i << std::hex << " on " << fill;
        }
    }
}

// Every kind of node whose visit records a scissor cuts the canvas's drawing to the same rectangle: a child drawn
// across the clip's edge leaves ink inside it and none outside.
TEST_F(CanvasTest, NodesThatRecordAScissorCutTheirSubtreeOnTheCanvas) {
    struct Case {
        const char* what;
        std::function<Node*(Node* child)> clip;  // the clipping node over (20..120, 20..70), holding the child
    };
    const Case cases[] = {
        {"clip area",
         [](Node* child) {
             ClipArea* clip = ClipArea::create(Rect(0, 0, 100, 50));
             clip->setPosition(20, 20);
             child->setPosition(child->positionX() - 20, child->positionY() - 20);
             clip->addChild(child);
             return static_cast<Node*>(clip);
         }},
        {"scroll pane",
         [](Node* child) {
             ScrollPane* pane = ScrollPane::create(Size(100, 50), nullptr);
             pane->setPosition(20, 20);
             child->setPosition(child->positionX() - 20, child->positionY() - 20);
             pane->addChild(child);
             return static_cast<Node*>(pane);
         }},
        {"nested: the inner clip inside the outer",
         [](Node* child) {
             ClipArea* outer = ClipArea::create(Rect(20, 20, 100, 50));
             ClipArea* inner = ClipArea::create(Rect(0, 0, 300, 300));
             inner->addChild(child);
             outer->addChild(inner);
             return static_cast<Node*>(outer);
         }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Canvas* c = Canvas::create(200, 100);
        c->beginWithClear(0, 0, 0, 1);
        // A red bar from x 0 to 200 across the clip, and a label that starts inside and runs out of it.
        ColorLayer* bar = ColorLayer::create({255, 0, 0, 255}, 200, 10);
        bar->setPosition(0, 40);
        Node* holder = Node::create();
        holder->addChild(bar);
        TextLabel* l = TextLabel::create("WWWWWWWWWWWW", "font", 20);
        l->setAnchorPoint(Point(0, 0));
        l->setPosition(60, 60);
        holder->addChild(l);
        c->drawNode(k.clip(holder));
        c->end();
        EXPECT_EQ(c->pixel(20, 45), kRed);
        EXPECT_EQ(c->pixel(119, 45), kRed);
        EXPECT_EQ(c->pixel(19, 45), 0x000000FFu);
        EXPECT_EQ(c->pixel(120, 45), 0x000000FFu);
        EXPECT_GT(Ink(c, 60, 60, 120, 70, 0x000000FFu), 20) << "the label inside the clip";
        EXPECT_EQ(Ink(c, 120, 50, 200, 100, 0x000000FFu), 0) << "and nothing of it outside";
        EXPECT_EQ(Ink(c, 0, 70, 200, 100, 0x000000FFu), 0);
    }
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

// Every blend a node can carry paints what GL's blend of the node's quad gives: fragment times source factor
// plus canvas times destination factor, only on the pixels the quad covers. A pair whose source factor weighs by
// the source's alpha blends the straight colour; every other pair the premultiplied one.
TEST_F(CanvasTest, BlendsPaintGlsArithmeticOnTheQuadsPixels) {
    constexpr std::uint32_t kBack = 0x643214FF;  // (100, 50, 20)
    enum Kind { Layer, Picture, Panel, Label };
    struct Case {
        const char* what;
        BlendFunc blend;
        Kind kind;
        Color4 colour;  // the layer's colour and opacity, the picture's, panel's or label's opacity in .a
        std::uint32_t back;
        std::uint32_t inside;  // at (15, 15); at (15, 35) for a picture (its red quadrant)
    };
    const Case cases[] = {
        // (60, 100, 200) at opacity 128: straight colour times 128/255, plus the canvas.
        {"additive, source alpha", {770, 1}, Layer, {60, 100, 200, 128}, kBack, 0x826478FF},
        // The premultiplied colour (30, 50, 100) plus the canvas: the same sum.
        {"additive, one", {1, 1}, Layer, {60, 100, 200, 128}, kBack, 0x826478FF},
        {"additive saturates", {1, 1}, Layer, {255, 255, 255, 255}, kBack, 0xFFFFFFFF},
        {"additive of nothing", {770, 1}, Layer, {255, 255, 255, 0}, kBack, kBack},
        // Canvas colour times the fragment: (100 * 128, 50 * 255, 20 * 64) / 255.
        {"multiply", {774, 0}, Layer, {128, 255, 64, 255}, kBack, 0x323205FF},
        // The canvas times the fragment's colour: (200 * 1, 200 * 0, 200 * 128 / 255).
        {"source colour", {0, 768}, Layer, {255, 0, 128, 255}, 0xC8C8C8FF, 0xC80064FF},
        // The canvas times one minus the fragment's colour and alpha: (0, 200, 100) with alpha 0, which the canvas
        // keeps as that colour at alpha 200 (straight (0, 255, 128)).
        {"one minus source colour", {0, 769}, Layer, {255, 0, 128, 255}, 0xC8C8C8FF, 0x00FF80C8},
        // The fragment times one minus the canvas colour, plus the canvas: a screen.
        {"screen", {775, 1}, Layer, {255, 0, 128, 255}, kBack, 0xFF328AFF},
        {"zero, zero clears the quad", {0, 0}, Layer, {255, 255, 255, 255}, kBack, 0},
        // Scaled by the canvas's alpha: over a clear canvas nothing shows.
        {"destination alpha, one", {772, 1}, Layer, {255, 255, 255, 255}, 0, 0},
        {"factors GL does not know blend as the default", {5, 9}, Layer, {60, 100, 200, 255}, kBack, 0x3C64C8FF},
        // The picture's red quadrant added to the canvas.
        {"additive picture", {770, 1}, Picture, {0, 0, 0, 255}, kBack, 0xFF3214FF},
        {"additive picture at half opacity", {770, 1}, Picture, {0, 0, 0, 128}, kBack, 0xE43214FF},
    };
    auto canvasOf = [](std::uint32_t back) {
        Canvas* c = Canvas::create(60, 60);
        c->beginWithClear(static_cast<float>(back >> 24) / 255, static_cast<float>((back >> 16) & 0xFF) / 255,
                          static_cast<float>((back >> 8) & 0xFF) / 255, static_cast<float>(back & 0xFF) / 255);
        return c;
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Canvas* c = canvasOf(k.back);
        Point probe(15, 15);
        if (k.kind == Layer) {
            ColorLayer* l = ColorLayer::create(k.colour, 20, 20);  // (10..30, 10..30)
            l->setPosition(10, 10);
            l->setBlendFunc(k.blend);
            c->drawNode(l);
        } else {
            Sprite* s = quads();  // (0..40, 0..40)
            s->texture()->setAliasTexParameters();
            s->setOpacity(k.colour.a);
            s->setBlendFunc(k.blend);
            c->drawNode(s);
            probe = Point(15, 35);
        }
        c->end();
        const std::uint32_t got = c->pixel(static_cast<int>(probe.x), static_cast<int>(probe.y));
        for (int shift : {24, 16, 8, 0})
            EXPECT_NEAR(static_cast<int>((got >> shift) & 0xFF), static_cast<int>((k.inside >> shift) & 0xFF), 1)
                << std::hex << got << " for " << k.inside;
        // Outside the quad the canvas is as it was.
        EXPECT_EQ(c->pixel(55, 55), k.back);
        if (k.kind == Layer) {
            EXPECT_EQ(c->pixel(5, 15), k.back);
            EXPECT_EQ(c->pixel(35, 15), k.back);
        }
    }

    // A missing picture and a label under an additive blend add their own drawing to the canvas: the pixel over
    // the canvas's colour is that colour plus the pixel over black, so what lies under them shows through.
    const Kind kinds[] = {Panel, Label};
    for (Kind kind : kinds) {
        SCOPED_TRACE(kind == Panel ? "panel" : "label");
        auto draw = [&](std::uint32_t back, BlendFunc blend) {
            Canvas* c = canvasOf(back);
            Sprite* s = kind == Panel ? static_cast<Sprite*>(LevelSprite::create("BannerGlow", Size(40, 30)))
                                      : static_cast<Sprite*>(TextLabel::create("HI", "font", 24));
            if (kind == Label) s->setColor({60, 100, 200});
            s->setPosition(30, 30);
            s->setBlendFunc(blend);
            c->drawNode(s);
            c->end();
            return c;
        };
        const Canvas* onBlack = draw(0x000000FF, {770, 1});
        const Canvas* onBack = draw(kBack, {770, 1});
        const Canvas* plain = draw(kBack, {1, 771});
        int lit = 0, covered = 0;
        for (int y = 0; y < 60; ++y)
            for (int x = 0; x < 60; ++x) {
                const std::uint32_t add = onBlack->pixel(x, y), got = onBack->pixel(x, y);
                for (int shift : {24, 16, 8}) {
                    const int want =
                        std::min(255, static_cast<int>(((add >> shift) & 0xFF) + ((kBack >> shift) & 0xFF)));
                    ASSERT_NEAR(static_cast<int>((got >> shift) & 0xFF), want, 1) << x << "," << y;
                }
                if (add != 0x000000FF) ++lit;
                if (plain->pixel(x, y) != kBack && got != plain->pixel(x, y)) ++covered;
            }
        EXPECT_GT(lit, 0) << "the drawing shows";
        EXPECT_GT(covered, 0) << "and differs from the same drawing over the canvas";
    }
}

// Text painted from its kept coverage masks gives the very pixels of filling its glyph shapes one by one: for
// every size, fractional place, scale, turn, opacity, colour and blend, over a background with partly clear
// pixels, on first drawing and when the same line comes back moved by whole pixels (the kept mask reused).
TEST_F(CanvasTest, TextFromMasksHasThePixelsOfItsGlyphShapes) {
    // A background picture: a gradient with alpha falling off to the right.
    std::vector<std::uint8_t> px(64 * 64 * 4);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            std::uint8_t* p = &px[(y * 64 + x) * 4];
            p[0] = static_cast<std::uint8_t>(x * 4), p[1] = static_cast<std::uint8_t>(y * 4), p[2] = 90;
            p[3] = static_cast<std::uint8_t>(255 - x * 4);
        }
    Image img;
    ASSERT_TRUE(img.initWithPixels(64, 64, px, true));
    ASSERT_TRUE(img.save(FileUtils::shared().resourceRoot() + "masks_back.png", true));

    enum class Kind { Label, Glyphs, Placeholder, Clipped };
    struct Case {
        const char* what;
        Kind kind;
        const char* text;
        float size, x, y, scale, rotation;
        std::uint8_t opacity;
        Color3 colour;
        BlendFunc blend;
    };
    const BlendFunc over{770, 771}, premultiplied{1, 771}, add{770, 1}, addOne{1, 1}, dstIn{0, 770}, dstOut{0, 771},
        multiply{774, 0}, copy{1, 0}, masked{772, 0};
    const Color3 white{255, 255, 255}, gold{230, 180, 20}, dark{10, 20, 30};
    const Case cases[] = {
        {"plain 14", Kind::Label, "Stat line 7: 47", 14, 100, 60, 1, 0, 255, white, over},
        {"odd size, half pixel", Kind::Label, "Player 19", 13, 100.5f, 60.5f, 1, 0, 255, gold, over},
        {"small, quarter pixels", Kind::Label, "Lv. 12 +9", 10, 80.25f, 40.75f, 1, 0, 255, white, over},
        {"large", Kind::Label, "SQUAD", 24, 100, 60, 1, 0, 255, dark, over},
        {"outside the font", Kind::Label, "A\xea\xb0\x80Z~", 16, 90, 50, 1, 0, 255, white, over},
        {"half opaque", Kind::Label, "Rating 88", 14, 101.3f, 59.6f, 1, 0, 128, gold, over},
        {"nearly clear", Kind::Label, "Rating 88", 14, 100, 60, 1, 0, 3, white, over},
        {"scaled down", Kind::Label, "2014 MF", 20, 99.7f, 61.1f, 0.3f, 0, 255, white, over},
        {"scaled up", Kind::Label, "MF", 12, 100, 60, 3.5f, 0, 200, gold, over},
        {"turned", Kind::Label, "Turned text", 14, 100, 60, 1, 30, 255, white, over},
        {"turned and scaled", Kind::Label, "Aa", 18, 100.4f, 60.2f, 1.7f, -75, 180, gold, over},
        {"premultiplied", Kind::Label, "over 1", 14, 100, 60, 1, 0, 200, gold, premultiplied},
        {"additive", Kind::Label, "glow", 16, 100.5f, 60, 1, 0, 160, gold, add},
        {"additive one", Kind::Label, "glow", 16, 100, 60.5f, 1, 0, 255, dark, addOne},
        {"keep where opaque", Kind::Label, "keep", 16, 100, 60, 1, 0, 200, white, dstIn},
        {"cut out", Kind::Label, "cut", 16, 100.5f, 60.5f, 1, 0, 255, white, dstOut},
        {"multiply", Kind::Label, "dim", 16, 100, 60, 1, 0, 255, gold, multiply},
        {"copy", Kind::Label, "copy", 16, 100.25f, 60, 1, 0, 140, gold, copy},
        {"only where opaque", Kind::Label, "mask", 16, 100, 60, 1, 0, 255, white, masked},
        {"bitmap font", Kind::Glyphs, "1234\n56", 0, 100, 60, 1, 0, 255, white, over},
        {"bitmap font, moved and scaled", Kind::Glyphs, "789", 0, 100.5f, 60.25f, 0.6f, 10, 190, gold, over},
        {"placeholder name", Kind::Placeholder, "Close", 0, 100, 60, 1, 0, 255, white, over},
        {"in a clip", Kind::Clipped, "Clipped line", 14, 100.5f, 60, 1, 0, 255, white, over},
    };
    auto paint = [&](const Case& c, float dx, float dy, bool masks) {
        Canvas::setShortcuts(masks);
        Canvas* cv = Canvas::create(200, 120);
        cv->beginWithClear(0.2f, 0.3f, 0.4f, 0.5f);
        Sprite* back = Sprite::create("masks_back.png");
        back->setPosition(100, 60);
        back->setScaleX(200.0f / 64);
        back->setScaleY(120.0f / 64);
        cv->drawNode(back);
        Node* text = nullptr;
        if (c.kind == Kind::Label || c.kind == Kind::Clipped) {
            TextLabel* l = TextLabel::create(c.text, "font", c.size);
            l->setColor(c.colour);
            l->setOpacity(c.opacity);
            l->setBlendFunc(c.blend);
            text = l;
        } else if (c.kind == Kind::Glyphs) {
            GlyphLabel* g = GlyphLabel::create(c.text, "fonts/Absent.fnt");
            g->setColor(c.colour);
            g->setOpacity(c.opacity);
            text = g;
        } else {
            text = LevelSprite::create(c.text, Size(60, 30));
        }
        text->setPosition(c.x + dx, c.y + dy);
        text->setScale(c.scale);
        text->setRotation(c.rotation);
        if (c.kind == Kind::Clipped) {
            // The clip moves with the line.
            ClipArea* clip = ClipArea::create(Rect(60.3f, 50.5f, 70, 12));
            text->setPosition(c.x, c.y);
            clip->setPosition(dx, dy);
            clip->addChild(text);
            text = clip;
        }
        cv->drawNode(text);
        cv->end();
        Canvas::setShortcuts(true);
        return Ref<Image>(cv->newImage());
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const Point shift : {Point(0, 0), Point(-37, 21), Point(0, 0)}) {
            const Ref<Image> shapes = paint(c, shift.x, shift.y, false);
            const Ref<Image> masks = paint(c, shift.x, shift.y, true);
            std::size_t differ = 0, ink = 0;
            for (std::size_t i = 0; i < shapes->pixels().size(); ++i)
                differ += shapes->pixels()[i] != masks->pixels()[i];
            EXPECT_EQ(differ, 0u) << "shifted by " << shift.x << ", " << shift.y;
            // The line left ink (the case tests something).
            const Ref<Image> bare = paint(Case{c.what, Kind::Label, "", 1, 0, 0, 1, 0, 255, white, over}, 0, 0, true);
            for (std::size_t i = 0; i < bare->pixels().size(); ++i) ink += bare->pixels()[i] != masks->pixels()[i];
            EXPECT_GT(ink, 20u);
        }
    }
}

// A large sprite drawn scaled from its kept resampled pixels gives the pixels of resampling it afresh: for scales
// up and down, flips, both filters and boxes partly off the canvas, over a background with partly clear pixels,
// drawn twice; a picture that changes between passes (a canvas's own) shows its new pixels.
TEST_F(CanvasTest, ScaledPicturesFromKeptPixelsMatchResamplingAfresh) {
    std::vector<std::uint8_t> px(40 * 44 * 4);
    for (int y = 0; y < 44; ++y)
        for (int x = 0; x < 40; ++x) {
            std::uint8_t* p = &px[(y * 40 + x) * 4];
            p[0] = static_cast<std::uint8_t>(x * 6), p[1] = static_cast<std::uint8_t>(255 - y * 5);
            p[2] = static_cast<std::uint8_t>((x * y) & 0xFF);
            p[3] = x < 2 || y < 2 ? 0 : x < 5 ? 120 : 255;
        }
    Image img;
    ASSERT_TRUE(img.initWithPixels(40, 44, px, true));
    ASSERT_TRUE(img.save(FileUtils::shared().resourceRoot() + "scaled_panel.png", true));

    struct Case {
        const char* what;
        float x, y, scaleX, scaleY;
        bool flipX, flipY, smooth;
        float rotation = 0;
        int copies = 1;  // overlapping each other, a few pixels apart
    };
    const Case cases[] = {
        {"up 3.5", 100, 80, 3.5f, 3.5f, false, false, true},
        {"up 5, down 4", 100, 80, 5, 4, false, false, true},
        {"flipped", 100, 80, 3.5f, 3.5f, true, true, true},
        {"pixelated", 100, 80, 3.5f, 3.5f, false, false, false},
        {"off the left and bottom", 20, 10, 5, 5, false, false, true},
        {"off the right and top", 190, 150, 4, 4.5f, false, false, true},
        {"larger than the canvas", 100, 80, 10, 10, false, false, true},
        {"small, at a fractional place", 50.3f, 40.7f, 0.3f, 0.35f, false, false, true},
        {"turned", 100.5f, 80.25f, 2, 2, false, false, true, 30},
        {"turned and pixelated", 90, 70, 1.5f, 2.5f, true, false, false, -100},
        {"overlapping copies", 60.4f, 50.6f, 0.6f, 0.6f, false, false, true, 0, 6},
    };
    auto paint = [&](const Case& c, bool reuse) {
        Canvas::setShortcuts(reuse);
        Canvas* cv = Canvas::create(200, 160);
        cv->beginWithClear(0.1f, 0.4f, 0.2f, 0.6f);
        ColorLayer* half = ColorLayer::create(Color4{200, 30, 60, 90}, 100, 160);
        cv->drawNode(half);
        Node* root = Node::create();
        for (int i = 0; i < c.copies; ++i) {
            Sprite* s = Sprite::create("scaled_panel.png");
            s->setPosition(c.x + 7.3f * static_cast<float>(i), c.y + 3.1f * static_cast<float>(i));
            s->setScaleX(c.scaleX);
            s->setScaleY(c.scaleY);
            s->setRotation(c.rotation);
            s->setFlipX(c.flipX);
            s->setFlipY(c.flipY);
            if (c.smooth)
                s->texture()->setAntiAliasTexParameters();
            else
                s->texture()->setAliasTexParameters();
            root->addChild(s);
        }
        return DrawAndRead(cv, root);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Ref<Image> afresh = paint(c, false);
        for (int pass = 0; pass < 2; ++pass) {
            const Ref<Image> kept = paint(c, true);
            std::size_t differ = 0;
            for (std::size_t i = 0; i < afresh->pixels().size(); ++i)
                differ += afresh->pixels()[i] != kept->pixels()[i];
            EXPECT_EQ(differ, 0u) << "pass " << pass;
        }
    }

    // A canvas's picture, shown scaled up on another canvas, changes colour (partly clear) between passes: the
    // new picture's pixels take the place of the old ones, nothing of them left.
    Canvas* source = Canvas::create(40, 40);
    Sprite* big = Sprite::createWithTexture(source->texture());
    big->setPosition(100.5f, 80);
    big->setScale(3.5f);
    auto show = [&](bool shortcuts) {
        Canvas::setShortcuts(shortcuts);
        Canvas* shown = Canvas::create(200, 160);
        shown->beginWithClear(0, 0, 0.5f, 1);
        shown->drawNode(big);
        shown->end();
        Canvas::setShortcuts(true);
        return Ref<Image>(shown->newImage());
    };
    const float colours[][4] = {{1, 0, 0, 0.5f}, {0, 1, 0, 0.25f}, {0, 0, 1, 0.75f}};
    for (const auto& colour : colours) {
        source->beginWithClear(colour[0], colour[1], colour[2], colour[3]);
        source->end();
        const Ref<Image> kept = show(true);
        EXPECT_EQ(kept->pixels(), show(false)->pixels()) << colour[0] << colour[1] << colour[2];
    }
}

// A colour layer over a canvas of one colour gives the pixels of filling it the plain way: for clear colours with
// and without alpha, layer colours, opacities and blends, layers larger than the canvas or short of an edge, and
// layers after something else was drawn (the canvas no longer of one colour).
TEST_F(CanvasTest, ColourLayersOverACanvasOfOneColourMatchThePlainFill) {
    struct Case {
        const char* what;
        float clear[4];
        Color4 layer;
        BlendFunc blend;
        float x, y, w, h;
        bool spriteFirst;
    };
    const BlendFunc over{770, 771}, add{770, 1}, dstOut{0, 771}, multiply{774, 0}, copy{1, 0}, masked{772, 0};
    const Case cases[] = {
        {"dimmed back", {15 / 255.0f, 32 / 255.0f, 66 / 255.0f, 1}, {0, 0, 0, 160}, over, 0, 0, 60, 50, false},
        {"over a half clear canvas", {0.3f, 0.6f, 0.9f, 0.4f}, {200, 100, 50, 77}, over, 0, 0, 60, 50, false},
        {"over a clear canvas", {0, 0, 0, 0}, {200, 100, 50, 201}, over, 0, 0, 60, 50, false},
        {"opaque", {0.1f, 0.2f, 0.3f, 1}, {250, 240, 230, 255}, over, 0, 0, 60, 50, false},
        {"larger than the canvas", {0.5f, 0.5f, 0.5f, 0.7f}, {20, 40, 60, 99}, over, -10.5f, -3.25f, 90, 70, false},
        {"additive", {0.2f, 0.1f, 0.4f, 0.8f}, {90, 200, 10, 130}, add, 0, 0, 60, 50, false},
        {"cut out", {0.2f, 0.1f, 0.4f, 0.8f}, {90, 200, 10, 130}, dstOut, 0, 0, 60, 50, false},
        {"multiply", {0.7f, 0.6f, 0.4f, 1}, {90, 200, 10, 255}, multiply, 0, 0, 60, 50, false},
        {"copy", {0.7f, 0.6f, 0.4f, 1}, {90, 200, 10, 90}, copy, 0, 0, 60, 50, false},
        {"only where opaque", {0.7f, 0.6f, 0.4f, 0.5f}, {90, 200, 10, 200}, masked, 0, 0, 60, 50, false},
        {"short of the right edge", {0.3f, 0.6f, 0.9f, 1}, {200, 100, 50, 77}, over, 0, 0, 59.5f, 50, false},
        {"after a sprite", {0.3f, 0.6f, 0.9f, 1}, {200, 100, 50, 77}, over, 0, 0, 60, 50, true},
    };
    auto paint = [&](const Case& c, bool shortcuts) {
        Canvas::setShortcuts(shortcuts);
        Canvas* cv = Canvas::create(60, 50);
        cv->beginWithClear(c.clear[0], c.clear[1], c.clear[2], c.clear[3]);
        Node* root = Node::create();
        if (c.spriteFirst) {
            Sprite* s = quads();
            s->setScale(0.5f);
            root->addChild(s);
        }
        // Twice: the first fill leaves the canvas of one colour for the second.
        for (int i = 0; i < 2; ++i) {
            ColorLayer* l = ColorLayer::create(c.layer, c.w, c.h);
            l->setPosition(c.x, c.y);
            l->setBlendFunc(c.blend);
            root->addChild(l);
        }
        return DrawAndRead(cv, root);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Ref<Image> plain = paint(c, false), shortcut = paint(c, true);
        std::size_t differ = 0;
        for (std::size_t i = 0; i < plain->pixels().size(); ++i) differ += plain->pixels()[i] != shortcut->pixels()[i];
        EXPECT_EQ(differ, 0u);
    }
}

}  // namespace
