// The tutorial overlay: building and attaching, the device offsets, the touch routing through the engine's router,
// the resets, BlackScreenOut and the masked sprite of the hole.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "CGameData.h"
#include "CTouchSwallowLayer.h"
#include "GameStrings.h"
#include "JQSceneState.h"
#include "TutorialStage.h"
#include "stage/Canvas.h"
#include "stage/Image.h"
#include "stage/Menu.h"
#include "stage/Sprite.h"
#include "stage/TextLabel.h"
#include "stage/TimelineReader.h"

using tutorialtest::TestScreen;

namespace {

constexpr int kRowlessLevel = 9;

stage::Point Pos(const stage::Node* n) {
    return n->position();
}

}  // namespace

TEST_F(TutorialStage, TheFirstAttachBuildsThePartsAndDecidesTheOffsetsOnce) {
    struct Case {
        const char* device;  // "" none
        float ox, oy;
    };
    const Case cases[] = {{"iPad", 31, 33}, {"ipad", 0, 0}, {"Pixel 7", 0, 0}, {"", 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.device);
        Restart(c.device);
        CTutorialManagerUI* t = Overlay();
        EXPECT_FALSE(t->IsBuilt());
        EXPECT_EQ(t->Level(), -3);
        EXPECT_EQ(t->Step(), 0);
        EXPECT_EQ(t->FadeOpacity(), 0);
        TestScreen* screen = EnterAt(JQSCENE_FRIEND, kRowlessLevel, 0);
        ASSERT_TRUE(t->IsBuilt());
        EXPECT_EQ(t->parent(), screen);
        EXPECT_EQ(t->zOrder(), 510);
        EXPECT_EQ(t->FadeOpacity(), 102);
        EXPECT_EQ(t->OffsetX(), c.ox);
        EXPECT_EQ(t->OffsetY(), c.oy);
        // The parts: one touch layer holding the rest, at their z orders and places.
        ASSERT_EQ(t->childCount(), 1u);
        CTouchSwallowLayer* layer = t->TouchLayer();
        EXPECT_EQ(t->childAt(0), layer);
        EXPECT_EQ(layer->zOrder(), 0);
        EXPECT_EQ(t->FadeMenu()->parent(), layer);
        EXPECT_EQ(t->FadeMenu()->zOrder(), 0);
        EXPECT_EQ(Pos(t->FadeMenu()), stage::Point(285, 426));
        EXPECT_EQ(t->FadeItem()->opacity(), 0);
        EXPECT_EQ(t->FadeItem()->scale(), 20);
        EXPECT_EQ(t->ButtonMenu()->zOrder(), 10);
        EXPECT_EQ(Pos(t->ButtonMenu()), stage::Point(320, -500));
        EXPECT_EQ(t->ButtonItem()->opacity(), 0);
        EXPECT_EQ(t->ButtonItem()->scale(), 1);
        EXPECT_EQ(Pos(t->FadeSprite()), stage::Point(285, 426));
        EXPECT_EQ(t->FadeSprite()->textureRect(), stage::Rect(0, 0, 1280, 1280));
        EXPECT_EQ(t->FadeSprite()->opacity(), 102);
        EXPECT_EQ(Pos(t->ManagerSprite()), stage::Point(412, -500));
        EXPECT_EQ(Pos(t->BalloonSprite()), stage::Point(285, 450));
        EXPECT_EQ(Pos(t->BalloonLabel()), stage::Point(285, 460));
        EXPECT_EQ(t->BalloonLabel()->string(), "");
        EXPECT_EQ(t->BalloonLabel()->fontSize(), 20);
        ASSERT_NE(t->ArrowNode(), nullptr);
        EXPECT_EQ(t->ArrowNode()->parent(), layer);
        EXPECT_EQ(t->ArrowNode()->zOrder(), 1);
        EXPECT_EQ(Pos(t->ArrowNode()), stage::Point(254, -500));
        EXPECT_FALSE(t->ArrowNode()->isVisible());
        EXPECT_TRUE(t->IsTouchLocked());
        // A later attach on another device name keeps the offsets.
        SetDeviceName(c.ox == 0 ? "iPad" : "Nexus");
        EnterAt(JQSCENE_FRIEND, kRowlessLevel, 0);
        EXPECT_EQ(t->OffsetX(), c.ox);
        EXPECT_EQ(t->OffsetY(), c.oy);
    }
}

TEST_F(TutorialStage, EveryAttachLoadsAFreshArrowLocksTouchesAndReplaysTheStepAtTheNextFrame) {
    CTutorialManagerUI* t = Overlay();
    Overlay()->SetLevelAndStep(4, 0);
    Enter(JQSCENE_CHALLENGE);
    TestScreen* screen = Screen();
    EXPECT_EQ(t->parent(), screen);
    EXPECT_EQ(t->BalloonLabel()->string(), "") << "the step waits for the next frame";
    d->frames(1);
    EXPECT_EQ(t->BalloonLabel()->string(), GetStringData(3000002));
    const stage::Node* firstArrow = t->ArrowNode();
    const auto reads = stage::TimelineLibrary::shared().readLog().size();
    EXPECT_EQ(stage::TimelineLibrary::shared().readLog().back(), "ccb/Tutorial/arrowani.ccbi");

    // The staging has run (the talk's Stage(1.5)); attaching again to the same screen re-adds the overlay.
    d->seconds(1.6);
    EXPECT_FALSE(t->IsTouchLocked());
    EXPECT_EQ(t->Step(), 1);
    t->SetLevelAndStep(4, 0);
    screen->Attach();
    EXPECT_EQ(t->parent(), screen);
    EXPECT_TRUE(t->IsTouchLocked());
    EXPECT_EQ(stage::TimelineLibrary::shared().readLog().size(), reads + 1);
    EXPECT_NE(t->ArrowNode(), nullptr);
    EXPECT_EQ(t->ArrowNode()->parent(), t->TouchLayer());
    EXPECT_FALSE(t->ArrowNode()->isVisible());
    (void)firstArrow;
    t->BalloonLabel()->setString("x");
    d->frames(1);
    EXPECT_EQ(t->BalloonLabel()->string(), GetStringData(3000002)) << "the step is shown again";
}

TEST_F(TutorialStage, DetachingCancelsPendingRunsAndRunningActions) {
    CTutorialManagerUI* t = Overlay();
    EnterAt(JQSCENE_CHALLENGE, 4, 0);  // the talk: fades and moves run, the staging is pending
    d->frames(1);
    EXPECT_TRUE(t->isScheduled(&CTutorialManagerUI::NextStepReady));
    EXPECT_GT(t->ManagerSprite()->numberOfRunningActions(), 0u);
    EXPECT_GT(t->FadeSprite()->numberOfRunningActions(), 0u);
    t->DisableTutorialLayer();
    EXPECT_EQ(t->parent(), nullptr);
    EXPECT_FALSE(t->isScheduled(&CTutorialManagerUI::NextStepReady));
    EXPECT_EQ(t->ManagerSprite()->numberOfRunningActions(), 0u);
    EXPECT_EQ(t->FadeSprite()->numberOfRunningActions(), 0u);
    EXPECT_EQ(t->BalloonLabel()->numberOfRunningActions(), 0u);
    EXPECT_EQ(t->ArrowNode(), nullptr) << "an overlay off the stage holds no arrow";
    d->seconds(3);
    EXPECT_EQ(t->Step(), 0) << "no staging ran";
    t->DisableTutorialLayer();  // without a parent: nothing
    EXPECT_EQ(t->parent(), nullptr);
}

TEST_F(TutorialStage, TouchesGoToTheButtonThenTheFadeItemThenTheSwallowLayer) {
    CTutorialManagerUI* t = Overlay();
    TestScreen* screen = EnterAt(JQSCENE_FRIEND, kRowlessLevel, 0);
    // A control of the screen itself, built before the overlay comes, as the screens do.
    int screenTaps = 0;
    stage::Menu* own = stage::Menu::create();
    own->setPosition(100, 100);
    own->addItem(stage::ImageItem::create("Images/Tutorial/FadeScreen.png", "", "", nullptr,
                                          [&screenTaps](stage::Object*) { ++screenTaps; }));
    t->DisableTutorialLayer();
    screen->addChild(own, 5);
    screen->Attach();
    d->frames(1);

    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round == 0 ? "after the first build" : "after a re-attach");
        t->SetNextStep(0);  // a level without rows: the staging only clears the lock
        d->frames(1);
        ASSERT_FALSE(t->IsTouchLocked());
        // The highlight over the screen's control, the arrow showing.
        t->ButtonMenu()->setPosition(100, 100);
        t->ArrowNode()->setVisible(true);
        const int clicks = Clicks();
        EXPECT_TRUE(TouchFade());
        EXPECT_FALSE(t->IsTouchLocked()) << "the full-screen item is ignored while the arrow shows";
        EXPECT_EQ(Clicks(), clicks);
        EXPECT_TRUE(d->tap(stage::TouchTarget(stage::GlPt{100, 100})));
        EXPECT_TRUE(t->IsTouchLocked()) << "the button item took it";
        EXPECT_EQ(Clicks(), clicks + 1);
        EXPECT_TRUE(t->isScheduled(&CTutorialManagerUI::ShowNextTutorialStep));
        // A second touch before the staging: ignored, without the sound.
        EXPECT_TRUE(d->tap(stage::TouchTarget(stage::GlPt{100, 100})));
        EXPECT_EQ(Clicks(), clicks + 1);
        d->frames(1);

        // Without the arrow the full-screen item takes a touch anywhere.
        t->SetNextStep(0);
        d->frames(1);
        t->ArrowNode()->setVisible(false);
        t->ButtonMenu()->setPosition(478, -1000);
        EXPECT_TRUE(TouchFade());
        EXPECT_TRUE(t->IsTouchLocked());
        EXPECT_EQ(Clicks(), clicks + 2);
        d->frames(1);

        // With both items out of reach the swallow layer still takes the touch: the screen gets nothing.
        t->SetNextStep(0);
        d->frames(1);
        t->FadeMenu()->setVisible(false);
        EXPECT_TRUE(d->tap(stage::TouchTarget(stage::GlPt{100, 100})));
        EXPECT_FALSE(t->IsTouchLocked());
        t->FadeMenu()->setVisible(true);
        EXPECT_EQ(screenTaps, 0);

        t->SetLevelAndStep(kRowlessLevel, 0);
        screen->Attach();
        d->frames(1);
    }
    // Off the overlay, the screen's control answers again.
    t->DisableTutorialLayer();
    EXPECT_TRUE(d->tap(stage::TouchTarget(stage::GlPt{100, 100})));
    EXPECT_EQ(screenTaps, 1);
}

TEST_F(TutorialStage, TheResetsDropPendingRunsAndParkTheManagerKeepingTheRest) {
    CTutorialManagerUI* t = Overlay();
    // Before the first build only the level and the sub-step change.
    t->SetLevelAndStep(12, 4);
    t->ResetTutorialLevel0();
    EXPECT_EQ(t->Level(), 0);
    EXPECT_EQ(t->Step(), 0);
    EXPECT_FALSE(t->IsBuilt());
    t->ResetTutorial();
    EXPECT_EQ(t->Level(), -3);

    struct Case {
        bool level0;
        int level;
    };
    for (const Case c : {Case{false, -3}, Case{true, 0}}) {
        SCOPED_TRACE(c.level);
        TestScreen* screen = EnterAt(JQSCENE_CHALLENGE, 4, 1);  // touch row: Bye and the staging after 1.5
        d->frames(1);
        t->NextStepReady(0);  // a hole from the 4, 1 -> 2 row now
        ASSERT_NE(t->HoleSprite(), nullptr);
        t->SetLevelAndStep(4, 0);
        screen->Attach();  // the talk: lock, fades, moves and the staging pending
        d->frames(1);
        ASSERT_TRUE(t->isScheduled(&CTutorialManagerUI::NextStepReady));
        stage::Sprite* hole = t->HoleSprite();
        const bool fadeVisible = t->FadeSprite()->isVisible();
        const auto balloon = t->BalloonSprite()->opacity();
        const std::string text = t->BalloonLabel()->string();
        if (c.level0)
            t->ResetTutorialLevel0();
        else
            t->ResetTutorial();
        EXPECT_EQ(t->Level(), c.level);
        EXPECT_EQ(t->Step(), 0);
        EXPECT_FALSE(t->isScheduled(&CTutorialManagerUI::NextStepReady));
        EXPECT_FALSE(t->isScheduled(&CTutorialManagerUI::ShowNextTutorialStep));
        EXPECT_EQ(t->ManagerSprite()->numberOfRunningActions(), 0u);
        EXPECT_EQ(Pos(t->ManagerSprite()), stage::Point(419, -500));
        EXPECT_NE(t->parent(), nullptr) << "the reset does not detach";
        EXPECT_TRUE(t->IsTouchLocked());
        EXPECT_EQ(t->FadeSprite()->isVisible(), fadeVisible);
        EXPECT_EQ(t->BalloonSprite()->opacity(), balloon);
        EXPECT_EQ(t->BalloonLabel()->string(), text);
        EXPECT_EQ(t->HoleSprite(), hole);
        d->seconds(2);
        EXPECT_EQ(t->Step(), 0);
        EXPECT_TRUE(t->IsTouchLocked());
    }
}

TEST_F(TutorialStage, BlackScreenOutHidesTheHoleAndTheArrowWhereTheyExist) {
    CTutorialManagerUI* t = Overlay();
    t->BlackScreenOut();  // nothing built: nothing to hide
    EnterAt(JQSCENE_FRIEND, kRowlessLevel, 0);
    t->BlackScreenOut();  // an arrow, no hole
    EXPECT_FALSE(t->ArrowNode()->isVisible());
    t->SetLevelAndStep(5, 0);
    t->NextStepReady(0);  // the 5, 0 -> 1 row: hole and arrow shown
    ASSERT_NE(t->HoleSprite(), nullptr);
    EXPECT_TRUE(t->ArrowNode()->isVisible());
    EXPECT_TRUE(t->HoleSprite()->isVisible());
    t->BlackScreenOut();
    EXPECT_FALSE(t->ArrowNode()->isVisible());
    EXPECT_FALSE(t->HoleSprite()->isVisible());
    t->DisableTutorialLayer();  // no arrow any more
    t->BlackScreenOut();
    EXPECT_FALSE(t->HoleSprite()->isVisible());
}

namespace {

// A picture of w x h from a function of (x, y) (top row first) to 0xRRGGBBAA, saved under the writable path.
template <class F>
std::string Picture(const std::string& dir, const std::string& name, int w, int h, F colour) {
    std::vector<std::uint8_t> rgba;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const std::uint32_t c = colour(x, y);
            for (int k = 0; k < 4; ++k) rgba.push_back(static_cast<std::uint8_t>(c >> (24 - 8 * k)));
        }
    stage::Image image;
    image.initWithPixels(w, h, std::move(rgba), true);
    const std::string path = dir + "/" + name;
    image.save(path, true);
    return path;
}

}  // namespace

TEST_F(TutorialStage, TheMaskedSpriteShowsTheTextureWhereTheMaskIsOpaqueUpright) {
    const std::string dir = d->writablePath();
    // The mask: clear in its top-left pixel and its whole bottom row, opaque elsewhere.
    const std::string mask = Picture(dir, "mask.png", 4, 4, [](int x, int y) -> std::uint32_t {
        return (x == 0 && y == 0) || y == 3 ? 0xFFFFFF00u : 0xFFFFFFFFu;
    });
    // The texture: red in its top half, blue in its bottom half.
    const std::string texture = Picture(dir, "texture.png", 4, 4,
                                        [](int, int y) -> std::uint32_t { return y < 2 ? 0xFF0000FFu : 0x0000FFFFu; });
    stage::Sprite* maskSprite = stage::Sprite::create(mask);
    stage::Sprite* textureSprite = stage::Sprite::create(texture);
    ASSERT_TRUE(maskSprite && textureSprite);
    textureSprite->setPosition(2, 2);
    stage::Sprite* result = Overlay()->MaskedSpriteWithSprite(textureSprite, maskSprite);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(Pos(maskSprite), stage::Point(2, 2));
    EXPECT_EQ(maskSprite->blendFunc(), (stage::BlendFunc{1, 0}));
    EXPECT_FALSE(maskSprite->texture()->isSmooth());
    EXPECT_EQ(textureSprite->blendFunc(), (stage::BlendFunc{772, 0}));
    EXPECT_EQ(result->contentSize(), stage::Size(4, 4));
    EXPECT_TRUE(result->isFlipY());

    // The result drawn on a canvas of its size: (0, 0) is the bottom-left pixel.
    stage::Canvas* canvas = stage::Canvas::create(4, 4);
    result->setPosition(2, 2);
    canvas->beginWithClear(0, 0, 0, 0);
    canvas->drawNode(result);
    canvas->end();
    EXPECT_EQ(canvas->pixel(0, 3) & 0xFF, 0u) << "top-left: clear through the mask";
    EXPECT_EQ(canvas->pixel(1, 3), 0xFF0000FFu) << "top row: the texture's red";
    EXPECT_EQ(canvas->pixel(3, 2), 0xFF0000FFu);
    EXPECT_EQ(canvas->pixel(2, 1), 0x0000FFFFu) << "lower half: the texture's blue";
    for (int x = 0; x < 4; ++x) EXPECT_EQ(canvas->pixel(x, 0) & 0xFF, 0u) << "bottom row: clear, x " << x;

    // A mask opaque everywhere gives the texture as drawn.
    const std::string full = Picture(dir, "full.png", 4, 4, [](int, int) -> std::uint32_t { return 0xFFFFFFFFu; });
    stage::Sprite* plain = Overlay()->MaskedSpriteWithSprite(textureSprite, stage::Sprite::create(full));
    ASSERT_NE(plain, nullptr);
    plain->setPosition(2, 2);
    canvas->beginWithClear(0, 0, 0, 0);
    canvas->drawNode(plain);
    canvas->end();
    EXPECT_EQ(canvas->pixel(0, 3), 0xFF0000FFu);
    EXPECT_EQ(canvas->pixel(0, 0), 0x0000FFFFu);
}
