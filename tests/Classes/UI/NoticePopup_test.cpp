// The touch-swallowing layer, the notice popup's four variants and its handlers, and the OK handler that quits.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CGameData.h"
#include "CPopupNoticeUI.h"
#include "CTouchSwallowLayer.h"
#include "UiTestStage.h"
#include "stage/Engine.h"
#include "stage/Layer.h"
#include "stage/LevelSprite.h"
#include "stage/TextLabel.h"
#include "stage/Touch.h"

namespace {

// A screen that gives the notice its handlers and records which button reached them.
class NoticeCaller : public stage::Layer {
public:
    // The returned layer is autoreleased, so the fixture's raw pointer to it stays good only while
    // a scene or a kept reference holds the layer.
    static NoticeCaller* create() {
        auto* l = new NoticeCaller();
        l->autorelease();
        return l;
    }
    // Follows the handler contract: restores the picture, acts only inside, closes and plays the click.
    void EventNoticeUp(stage::TouchRecord* record) {
        // The pressed look is undone before the inside check, so a release away from the button
        // also restores frame 0. OK has a separate caption sprite, OKText, which must be set back
        // with it.
        stage::LevelSprite* button = record->levelSprite();
        button->setFrame(0);
        if (button->uniqueName() == "OK") CPopupNoticeUI::GetInstance()->GetLHSprite("OKText")->setFrame(0);
        ended.push_back(button->uniqueName());
        if (!button->isTouchedAt(record->touch->location())) return;
        // The argument ends up in CGameData's touch_lock: false leaves it at 0 after the close.
        // The return above skips this for a release outside, so the notice then stays open and
        // locked.
        CPopupNoticeUI::GetInstance()->DisablePopUp(false);
        acted.push_back(button->uniqueName());
    }
    // A name in ended but not in acted means the button got its release, but the finger was no
    // longer on it. The tests tell a slide-off from a real tap by comparing the two lists.
    std::vector<std::string> ended;
    std::vector<std::string> acted;
};

class NoticePopupTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene = stage.EnterScene();
        caller = NoticeCaller::create();
        scene->addChild(caller, 1);
    }
    CPopupNoticeUI* notice() { return CPopupNoticeUI::GetInstance(); }
    stage::LevelSprite* sprite(const char* name) { return notice()->GetLHSprite(name); }
    bool shown(const char* name) { return sprite(name)->isVisible(); }
    int clicks() const {
        int n = 0;
        // Each comparison adds 0 or 1, so n is the number of click sounds among the effects logged
        // so far, not just those since the last check.
        for (const stage::SoundRecord& r : stage.d->soundLog()) n += r.op == "playEffect" && r.file == "sound/2000.ogg";
        return n;
    }
    // Presses a button and lets go away from it.
    void PressAndSlideOff(const char* name) {
        // ASSERT_TRUE leaves only this helper when the press is not taken, and it needs a void
        // function. The release at (5, 5) then goes to the button that claimed the press, as the
        // handlers' records show.
        ASSERT_TRUE(stage.d->touchBegan(stage::TouchTarget::named(name, notice())));
        stage.d->touchEnded(0, stage::GlPt{5, 5});
    }
    bool Tap(const char* name) { return stage.d->tap(stage::TouchTarget::named(name, notice())); }
    // Quits through the platform bridge so far: each ends the engine and asks the Java shell to close.
    std::size_t quits() const { return stage.d->java().callsTo("appDestroy").size(); }
    static bool ended() { return stage::Engine::shared().isEnded(); }

    UiTestStage stage;
    PlainTestScene* scene = nullptr;
    NoticeCaller* caller = nullptr;
};

TEST_F(NoticePopupTest, SwallowLayerTakesEveryTouchOnlyOnceOnTheStage) {
    CountingScreen* screen = scene->screen();
    ASSERT_TRUE(stage.d->tap(stage::GlPt{100, 100}));
    EXPECT_EQ(screen->began, 1);

    CTouchSwallowLayer* modal = CTouchSwallowLayer::create();
    // The test's own reference keeps the layer alive while it has no parent, both before addChild
    // and after removeFromParent. The release at the end gives it back.
    modal->retain();
    stage.d->tap(stage::GlPt{100, 100});
    EXPECT_EQ(screen->began, 2) << "a layer not on the stage takes nothing";

    scene->addChild(modal, 10);
    EXPECT_TRUE(stage.d->tap(stage::GlPt{100, 100}));
    EXPECT_TRUE(stage.d->tap(stage::GlPt{500, 800}));
    // Still 2 after two taps at different places: the layer takes touches over the stage, not just
    // near one spot. Once it is removed, the next tap brings the count to 3.
    EXPECT_EQ(screen->began, 2) << "the screen below gets no touch";

    modal->removeFromParent();
    stage.d->tap(stage::GlPt{100, 100});
    EXPECT_EQ(screen->began, 3);
    modal->release();
}

TEST_F(NoticePopupTest, VariantsShowTheirButtonsAndPlaceTheText) {
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas below capture nothing; they
        // receive the notice and the caller as arguments instead.
        void (*show)(CPopupNoticeUI*, NoticeCaller*);
        // Sprites that are checked but not listed here must be hidden, so a new button has to be
        // added to the array of checked names as well as to its case.
        std::vector<const char*> visible;
        float labelY;
    };
    const Case cases[] = {
        {"close",
         [](CPopupNoticeUI* n, NoticeCaller* c) { n->ShowPopup(c, 900001, &NoticeCaller::EventNoticeUp, true, 50); },
         {"Close"},
         426},
        {"ok",
         [](CPopupNoticeUI* n, NoticeCaller* c) {
             // The last argument decides whether Close accompanies OK. This case and the next
             // differ in nothing else, and the text stays at 460 in both.
             n->ShowOKPopup(c, 900001, c, &NoticeCaller::EventNoticeUp, true, 50, false);
         },
         {"OK", "OKText"},
         460},
        {"ok+close",
         [](CPopupNoticeUI* n, NoticeCaller* c) {
             n->ShowOKPopup(c, 900001, c, &NoticeCaller::EventNoticeUp, true, 50, true);
         },
         {"OK", "OKText", "Close"},
         460},
        {"shop",
         [](CPopupNoticeUI* n, NoticeCaller* c) {
             n->ShowGotoShopPopup(c, 900001, &NoticeCaller::EventNoticeUp, true, 50);
         },
         {"Close", "Button", "ButtonText"},
         460},
        {"strengthen",
         [](CPopupNoticeUI* n, NoticeCaller* c) {
             n->ShowStrengthenPopup(c, 900001, &NoticeCaller::EventNoticeUp, true, 50);
         },
         {"Close", "Button", "StrengthenTxt"},
         460},
    };
    const char* all[] = {"Close", "OK", "OKText", "Button", "ButtonText", "StrengthenTxt"};
    // Nothing is closed between the cases, so leftovers show up: "shop" follows "ok+close" and
    // must hide OK and OKText again, and "ok" must hide the Close that the first case showed.
    for (const Case& c : cases) {
        // Each show replaces the last one at once.
        c.show(notice(), caller);
        EXPECT_TRUE(notice()->m_bShow) << c.name;
        EXPECT_EQ(notice()->parent(), caller) << c.name;
        EXPECT_EQ(notice()->zOrder(), 50);
        EXPECT_EQ(CGameData::sharedGameData()->touch_lock, 1) << c.name;
        for (const char* s : all) {
            bool expected = false;
            for (const char* v : c.visible) expected = expected || std::string(v) == s;
            EXPECT_EQ(shown(s), expected) << c.name << " " << s;
        }
        EXPECT_EQ(notice()->m_pLabel->string(), "Not enough GP.");
        EXPECT_EQ(notice()->m_pLabel->position().y, c.labelY) << c.name;
        EXPECT_EQ(notice()->m_pLabel->position().x, 285);
    }
    // The "ok" case hid Close, and hiding it also disables its touches. The last case shows Close
    // again, so this proves that a later show turns the touches back on.
    EXPECT_TRUE(sprite("Close")->isTouchDisabled() == false);
}

TEST_F(NoticePopupTest, ButtonsPressAndReleaseThroughTheCallersHandler) {
    notice()->ShowGotoShopPopup(caller, 900002, &NoticeCaller::EventNoticeUp, true, 50);
    EXPECT_EQ(notice()->m_pLabel->string(), "Saved.\nSee you soon.") << "the first row of the id, line breaks made";

    // Press and release are sent apart so that the pressed look can be seen in between: the button
    // and its caption both go to frame 1 before any handler of the caller runs.
    ASSERT_TRUE(stage.d->touchBegan(stage::TouchTarget::named("Button", notice())));
    EXPECT_EQ(sprite("Button")->frame(), 1);
    EXPECT_EQ(sprite("ButtonText")->frame(), 1);
    stage.d->touchEnded(0, stage::GlPt{5, 5});
    EXPECT_EQ(sprite("Button")->frame(), 0);
    EXPECT_EQ(caller->ended, std::vector<std::string>{"Button"});
    EXPECT_TRUE(caller->acted.empty()) << "a release outside the button leaves the notice open";
    EXPECT_TRUE(notice()->m_bShow);

    // A second, complete tap on the same notice: the earlier slide-off must not have used up the
    // handler or closed anything. Only this one removes the notice from its parent and frees
    // touch_lock.
    EXPECT_TRUE(Tap("Close"));
    EXPECT_EQ(caller->acted, std::vector<std::string>{"Close"});
    EXPECT_FALSE(notice()->m_bShow);
    EXPECT_EQ(notice()->parent(), nullptr);
    EXPECT_EQ(CGameData::sharedGameData()->touch_lock, 0);
    EXPECT_EQ(scene->screen()->began, 0) << "the notice's touches never reach the screen";
}

TEST_F(NoticePopupTest, StrengthenCaptionTakesThePressedLook) {
    // Passing a std::string instead of a number shows that text as it is, without a lookup by id.
    notice()->ShowStrengthenPopup(caller, std::string("Ready text"), &NoticeCaller::EventNoticeUp, true, 50);
    EXPECT_EQ(notice()->m_pLabel->string(), "Ready text");
    ASSERT_TRUE(stage.d->touchBegan(stage::TouchTarget::named("Button", notice())));
    EXPECT_EQ(sprite("StrengthenTxt")->frame(), 1);
    // Both captions belong to the same Button sprite. Only the one of the shown variant may
    // change; the shop caption is hidden here and keeps frame 0.
    EXPECT_EQ(sprite("ButtonText")->frame(), 0);
    stage.d->touchEnded(0);
    EXPECT_EQ(caller->acted, std::vector<std::string>{"Button"});
}

TEST_F(NoticePopupTest, OkWithoutTargetOrHandlerOnlyCloses) {
    // The second round shows the notice again after an OK closed it, so state left by the first
    // round, such as a pending quit, would be caught.
    for (int round = 0; round < 2; ++round) {
        notice()->ShowOKPopup(caller, 900001, nullptr, nullptr, true, 50, true);
        ASSERT_TRUE(stage.d->touchBegan(stage::TouchTarget::named("OK", notice())));
        EXPECT_EQ(sprite("OKText")->frame(), 1);
        stage.d->touchEnded(0);
        EXPECT_EQ(sprite("OKText")->frame(), 0);
        EXPECT_FALSE(notice()->m_bShow) << round;
        EXPECT_EQ(quits(), 0u) << "the application keeps running, round " << round;
    }
    // One click sound for each of the two rounds. The count is taken before the Close tap below,
    // so it covers the OK button alone.
    EXPECT_EQ(clicks(), 2);
    notice()->ShowOKPopup(caller, 900001, nullptr, nullptr, true, 50, true);
    EXPECT_TRUE(Tap("Close"));
    EXPECT_FALSE(notice()->m_bShow);
    EXPECT_EQ(quits(), 0u);
}

TEST_F(NoticePopupTest, OkWithoutTargetButWithHandlerQuits) {
    const stage::Ref<PlainTestScene> keep(scene);  // the quit ends the engine, which lets go of its scene
    // The null is typed as NoticeCaller*, so target and handler name the same class although there
    // is no object to call. The handler is therefore not run; its presence still makes OK quit.
    notice()->ShowOKPopup(caller, 900001, static_cast<NoticeCaller*>(nullptr), &NoticeCaller::EventNoticeUp, true, 50,
                          false);
    // A slide-off comes first because a quit cannot be taken back within the test: it has to leave
    // the notice open and the engine running before the real tap ends both.
    PressAndSlideOff("OK");
    EXPECT_TRUE(notice()->m_bShow);
    EXPECT_EQ(quits(), 0u);
    EXPECT_FALSE(ended());
    EXPECT_TRUE(Tap("OK"));
    EXPECT_FALSE(notice()->m_bShow);
    EXPECT_EQ(quits(), 1u);
    EXPECT_TRUE(ended());
    EXPECT_TRUE(caller->ended.empty()) << "without a target the built-in handler runs";
}

TEST_F(NoticePopupTest, ReadyTextOkWithoutTargetOrHandlerQuits) {
    // Unlike the text-id form, the ready-text form never clears the quit flag.
    notice()->ShowOKPopup(caller, std::string("Bye"), nullptr, nullptr, true, 50, false);
    // After this tap the engine has ended. The checks below ask the notice, the bridge and the
    // engine but never the scene or the caller, so no reference to the scene is kept here.
    EXPECT_TRUE(Tap("OK"));
    EXPECT_FALSE(notice()->m_bShow);
    EXPECT_EQ(quits(), 1u);
    EXPECT_TRUE(ended());
}

TEST_F(NoticePopupTest, HiddenCloseTakesNoTouch) {
    notice()->ShowOKPopup(caller, 900001, caller, &NoticeCaller::EventNoticeUp, true, 50, false);
    EXPECT_TRUE(sprite("Close")->isTouchDisabled());
    Tap("Close");  // the swallowing layer claims it; the button does not
    EXPECT_TRUE(caller->ended.empty());
    EXPECT_TRUE(notice()->m_bShow);
}

TEST_F(NoticePopupTest, ShowingReplacesAndPopsIn) {
    notice()->ShowPopup(caller, 900001, &NoticeCaller::EventNoticeUp, true, 50);
    NoticeCaller* other = NoticeCaller::create();
    scene->addChild(other, 2);
    stage.d->frames(3);
    // The new show passes false, other text, another parent and another z-order while the first
    // notice is still open. Each of them must win over the values of the first.
    notice()->ShowPopup(other, std::string("Second"), &NoticeCaller::EventNoticeUp, false, 70);
    EXPECT_EQ(notice()->parent(), other);
    EXPECT_EQ(notice()->zOrder(), 70);
    EXPECT_TRUE(notice()->m_bShow);
    EXPECT_EQ(CGameData::sharedGameData()->touch_lock, 0) << "the newest caller's value";
    // The pop-in starts afresh at 0.5 although the first notice already had three frames of its
    // own. It overshoots to 1.1 after 0.1 s and settles at 1.0 after 0.2 s.
    EXPECT_EQ(notice()->m_pSwallowLayer->scale(), 0.5f);
    stage.d->seconds(0.1);
    EXPECT_NEAR(notice()->m_pSwallowLayer->scale(), 1.1f, 1e-3);
    stage.d->seconds(0.1);
    EXPECT_FLOAT_EQ(notice()->m_pSwallowLayer->scale(), 1.0f);
    EXPECT_TRUE(Tap("Close"));
    EXPECT_TRUE(caller->ended.empty()) << "the handler of the replaced notice is gone";
    EXPECT_EQ(other->acted, std::vector<std::string>{"Close"});
}

TEST_F(NoticePopupTest, ShopNoticeWithoutHandlerClosesAndCallsNoEarlierHandler) {
    notice()->ShowGotoShopPopup(caller, 900001, &NoticeCaller::EventNoticeUp, true, 50);
    // The null handler must replace the one from the show just before. If the old one stayed, the
    // tap would put "Button" into caller->ended.
    notice()->ShowGotoShopPopup(caller, 900001, nullptr, true, 50);
    EXPECT_TRUE(Tap("Button"));
    EXPECT_TRUE(caller->ended.empty());
    EXPECT_FALSE(notice()->m_bShow);
    EXPECT_EQ(quits(), 0u);
}

TEST_F(NoticePopupTest, DisableBeforeAnyShowOnlyWritesTheFlags) {
    CGameData::sharedGameData()->touch_lock = 0;
    // The flag is set by hand, without a show, so the notice has no loader or sprites yet.
    // DisablePopUp must cope with that and still write m_bShow and touch_lock.
    notice()->m_bShow = true;
    notice()->DisablePopUp(true);
    EXPECT_FALSE(notice()->m_bShow);
    EXPECT_EQ(CGameData::sharedGameData()->touch_lock, 1);
    EXPECT_EQ(notice()->GetLoader(), nullptr);
}

TEST_F(NoticePopupTest, NullParentShowsOnTheRunningSceneAndGoesWithIt) {
    notice()->ShowOKPopup(nullptr, 900001, nullptr, nullptr, true, 50, false);
    EXPECT_EQ(notice()->parent(), scene);
    // Entering a new scene replaces the one that held the notice. The old scene pointer is not
    // used after this; only the notice itself is asked.
    stage.EnterScene();
    EXPECT_EQ(notice()->parent(), nullptr);
    EXPECT_FALSE(notice()->isRunning());
}

TEST_F(NoticePopupTest, ExitPopupQuitsOnlyWhenReleasedOnOk) {
    const stage::Ref<PlainTestScene> keep(scene);  // the quit ends the engine, which lets go of its scene
    CTouchSwallowLayer* modal = CTouchSwallowLayer::create();
    scene->addChild(modal, 10);
    // The layer is parent and target at once, so the popup leaves the stage with it and OK calls
    // the layer's own handler rather than the built-in one.
    notice()->ShowOKPopup(modal, 900001, modal, &CTouchSwallowLayer::GameExitPopupEvent, true, 100000, false);
    EXPECT_EQ(notice()->parent(), modal);

    PressAndSlideOff("OK");
    EXPECT_EQ(sprite("OK")->frame(), 0);
    EXPECT_EQ(sprite("OKText")->frame(), 0);
    EXPECT_TRUE(notice()->m_bShow);
    EXPECT_EQ(quits(), 0u);

    EXPECT_FALSE(ended());
    EXPECT_TRUE(Tap("OK"));
    EXPECT_FALSE(notice()->m_bShow);
    EXPECT_EQ(quits(), 1u);
    EXPECT_TRUE(ended());
    EXPECT_EQ(stage.d->runningScene(), nullptr) << "the scene left the stage with the engine's end";
    // One click for the tap, none for the slide-off before it.
    EXPECT_EQ(clicks(), 1);
    EXPECT_EQ(modal->parent(), scene) << "the swallowing layer stays with its scene";
    EXPECT_EQ(scene->screen()->began, 0) << "the screen below got no touch of the popup";
}

}  // namespace
