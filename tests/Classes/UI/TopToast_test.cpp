// The top toast: its drop, rest and rise, the 3-second time-out, replacement by a newer toast, the colour kinds
// and the optional close button.
#include <gtest/gtest.h>

#include <vector>

#include "CPopupNoticeTopUI.h"
#include "UiTestStage.h"
#include "stage/Layer.h"
#include "stage/LevelSprite.h"
#include "stage/TextLabel.h"

namespace {

// The layer a toast is shown on, which also owns the close handler: ShowPopup gets both the layer
// and, optionally, a pointer to EventCloseUp.
class ToastCaller : public stage::Layer {
public:
    static ToastCaller* create() {
        auto* l = new ToastCaller();
        l->autorelease();
        return l;
    }
    // Runs when the touch on the close button ends. It puts the button back to frame 0 after the
    // press had set frame 1, and it takes the toast down itself through DisablePopUp.
    void EventCloseUp(stage::TouchRecord* record) {
        record->levelSprite()->setFrame(0);
        ++closes;
        CPopupNoticeTopUI::GetInstance()->DisablePopUp();
    }
    int closes = 0;
};

class TopToastTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene = stage.EnterScene();
        caller = ToastCaller::create();
        scene->addChild(caller, 1);
    }
    CPopupNoticeTopUI* toast() { return CPopupNoticeTopUI::GetInstance(); }
    // Reads the container and not the toast node, because the container is what the drop and the
    // rise move.
    float y() { return toast()->m_pContainer->positionY(); }
    // Attachment to a parent is checked apart from m_bShow, since the toast is a shared instance
    // that outlasts its time on a layer.
    bool up() { return toast()->parent() != nullptr; }

    // Built with the fixture object, so the driver and the databases exist before SetUp enters the
    // scene.
    UiTestStage stage;
    PlainTestScene* scene = nullptr;
    ToastCaller* caller = nullptr;
};

TEST_F(TopToastTest, DropsRestsRisesAndTimesOut) {
    toast()->ShowPopup(caller, 900001, nullptr, 50000, 2.0f);
    EXPECT_TRUE(toast()->m_bShow);
    EXPECT_EQ(toast()->parent(), caller);
    EXPECT_EQ(toast()->zOrder(), 50000);
    EXPECT_EQ(stage.d->soundLog().back().file, "sound/2004.ogg");
    EXPECT_EQ(toast()->m_pLabel->string(), "Not enough GP.");

    // The first toast bounces from y 0 through -7 and -3 to -5.
    struct Sample {
        double at;  // seconds since the show
        float y;
    };
    // With a rest of 2.0 s the drop ends by 0.3 s, the rest lasts until 2.3 s, and by 2.8 s the
    // container is back at 85. Times count from the show, so the loop advances only by the
    // difference, such as 0.7 s from 0.3 to 1.0.
    const Sample samples[] = {{0.1, -7}, {0.2, -3}, {0.3, -5}, {1.0, -5}, {2.3, -5}, {2.8, 85}};
    double t = 0;
    for (const Sample& s : samples) {
        stage.d->seconds(s.at - t);
        t = s.at;
        EXPECT_NEAR(y(), s.y, 0.01) << "at " << s.at;
        EXPECT_TRUE(up());
    }
    stage.d->seconds(0.15);
    EXPECT_TRUE(up()) << "still attached at 2.95 s";
    // Completes 2.8 + 0.15 + 0.05 = 3.0 s, when the time-out detaches the toast that had already
    // risen out of view.
    stage.d->seconds(0.05);
    EXPECT_FALSE(up());
    EXPECT_FALSE(toast()->m_bShow);
    EXPECT_EQ(y(), 85);
}

TEST_F(TopToastTest, NewerToastReplacesAtOnceAndKeepsItsOwnTimeOut) {
    toast()->ShowPopup(caller, 900001, nullptr, 50000, 2.0f);
    stage.d->seconds(1.0);
    toast()->ShowPopup(caller, std::string("Second"), 2, nullptr, 50000, 2.0f);
    EXPECT_TRUE(toast()->m_bShow);
    EXPECT_EQ(toast()->m_pLabel->string(), "Second");
    EXPECT_EQ(y(), 85) << "a later show starts from the hidden place";
    stage.d->seconds(0.1);
    EXPECT_NEAR(y(), -6, 0.01);
    stage.d->seconds(0.2);
    EXPECT_NEAR(y(), -5, 0.01);
    stage.d->seconds(2.45);  // 2.75 s after the second show; the first one's time-out has passed
    EXPECT_TRUE(up());
    // Brings the second toast to 3.05 s, past its own time-out.
    stage.d->seconds(0.3);
    EXPECT_FALSE(up());
}

TEST_F(TopToastTest, ColourKindsSetIconAndText) {
    struct Case {
        int textId;
        int frame;
        stage::Color3 color;
    };
    // The frame equals the colour kind stored with the text, while kind 7 shares its grey text
    // colour with kind 0. The loop overrides the 900002 row, because the stage's table lists that
    // id first with kind 3.
    const Case cases[] = {
        {900004, 0, {63, 63, 63}},
        {900001, 1, {84, 0, 0}},
        {900002, 2, {85, 50, 0}},
        {900003, 7, {63, 63, 63}},
    };
    // 900002 reads its first row (kind 3 would be green); the later row of kind 2 is never read.
    for (const Case& c : cases) {
        toast()->ShowPopup(caller, c.textId, nullptr, 50000, 2.0f);
        const int expectedFrame = c.textId == 900002 ? 3 : c.frame;
        const stage::Color3 expectedColor = c.textId == 900002 ? stage::Color3{30, 57, 0} : c.color;
        EXPECT_EQ(toast()->m_pIcon->frame(), expectedFrame) << c.textId;
        EXPECT_EQ(toast()->m_pLabel->color(), expectedColor) << c.textId;
    }
    // This overload takes the text and the kind directly; kind 1 must look the same as the stored
    // text 900001.
    toast()->ShowPopup(caller, std::string("Ready"), 1, nullptr, 50000, 2.0f);
    EXPECT_EQ(toast()->m_pIcon->frame(), 1);
    EXPECT_EQ(toast()->m_pLabel->color(), (stage::Color3{84, 0, 0}));
}

TEST_F(TopToastTest, LongRestIsCutByTheTimeOut) {
    // A 5 s rest would last until 5.3 s, so the time-out at 3 s ends the toast without a rise.
    toast()->ShowPopup(caller, 900001, nullptr, 50000, 5.0f);
    stage.d->seconds(2.95);
    EXPECT_TRUE(up());
    EXPECT_NEAR(y(), -5, 0.01) << "still resting";
    stage.d->seconds(0.05);
    EXPECT_FALSE(up());
}

TEST_F(TopToastTest, CloseButtonOnlyWithAHandler) {
    toast()->ShowPopup(caller, 900001, nullptr, 50000, 2.0f);
    EXPECT_FALSE(toast()->m_pClose->isVisible());
    // The button is hidden, so the tap falls through to the screen layer, which counts it.
    stage.d->tap(stage::TouchTarget::named("Close", toast()));
    EXPECT_TRUE(up()) << "a toast without a handler cannot be touched away";
    EXPECT_EQ(scene->screen()->began, 1) << "and it blocks nothing";

    // Shown over the toast that is still up: the handler of the newer call decides whether the
    // button is visible.
    toast()->ShowPopup(caller, 900001, &ToastCaller::EventCloseUp, 50000, 2.0f);
    EXPECT_TRUE(toast()->m_pClose->isVisible());
    ASSERT_TRUE(stage.d->touchBegan(stage::TouchTarget::named("Close", toast())));
    EXPECT_EQ(toast()->m_pClose->frame(), 1);
    stage.d->touchEnded(0);
    EXPECT_EQ(caller->closes, 1);
    EXPECT_EQ(toast()->m_pClose->frame(), 0);
    EXPECT_FALSE(up());
}

TEST_F(TopToastTest, LeavingTheStageEndsTheToast) {
    toast()->ShowPopup(caller, 900001, nullptr, 50000, 2.0f);
    stage.d->seconds(0.5);
    // Removed in mid-rest, so the flag, the position and the running actions must all be reset
    // without the rise or the time-out.
    caller->removeFromParent();
    EXPECT_FALSE(toast()->m_bShow);
    EXPECT_EQ(y(), 85);
    EXPECT_EQ(toast()->m_pContainer->numberOfRunningActions(), 0u);
}

}  // namespace
