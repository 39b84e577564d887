// The strategy panel on the light stage, with its level from the match fixture and real touches: change
// times by match speed, a speed change halfway, two kinds changing at once, touching the current choice, the
// slide-away timer and the title, buttons switched off (period panel, hidden holder), and the strategy page's form
// with its fade-in.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "CStrategyLayer.h"
#include "LightStage.h"
#include "stage/LevelSprite.h"
#include "stage/Scene.h"

namespace {

struct Observer {
    void Changed(int kind, int choice) { calls.emplace_back(kind, choice); }
    std::vector<std::pair<int, int>> calls;
};

class StrategyPanelTest : public LightStage {
protected:
    void SetUp() override {
        LightStage::SetUp();
        scene = stage::Scene::create();
        holder = stage::Node::create();
        scene->addChild(holder);
        d->runScene(scene);
        d->frames(1);
    }
    void TearDown() override {
        panel = nullptr;
        LightStage::TearDown();
    }
    // A panel with every kind on its default choice 1 (or the given ones), observed.
    CStrategyLayer* Build(bool slide, int match = 1, int attack = 1, int defense = 1, int pass = 1) {
        panel = CStrategyLayer::create();
        holder->addChild(panel);
        EXPECT_TRUE(panel->InitStrategy(match, attack, defense, pass, slide, 4));
        panel->registerSetStrategyObserver(&seen, &Observer::Changed);
        d->frames(1);
        return panel;
    }
    int Frame(int kind, int choice) const { return panel->Caption(kind, choice)->frame(); }

    stage::Scene* scene = nullptr;
    stage::Node* holder = nullptr;
    CStrategyLayer* panel = nullptr;
    Observer seen;
};

TEST_F(StrategyPanelTest, BuildingPlacesEachKindsMarkerOnItsChoiceOnce) {
    Build(true, 0, 1, 2, 1);
    const int choice[4] = {0, 1, 2, 1};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(panel->ChoiceMarker(k)->position(), panel->Button(k, choice[k])->position()) << k;
        EXPECT_EQ(panel->ChoiceMarker(k)->tag(), 100 + k);
        EXPECT_EQ(panel->PendingMarker(k)->tag(), 116 + k);
        EXPECT_FALSE(panel->PendingMarker(k)->isVisible());
        for (int c = 0; c < 3; ++c) {
            EXPECT_EQ(panel->Button(k, c)->tag(), 104 + 3 * k + c);
            EXPECT_EQ(Frame(k, c), c == choice[k] ? 1 : 0) << k << c;
        }
    }
    ASSERT_NE(panel->TitleArrow(), nullptr);
    EXPECT_TRUE(panel->TitleArrow()->isVisible());
    EXPECT_FALSE(panel->InitStrategy(2, 2, 2, 2, true, 4));
    EXPECT_EQ(panel->Current(0), 0);
}

TEST_F(StrategyPanelTest, ChangeTimeFollowsTheMatchSpeed) {
    struct Case {
        int speed;
        double seconds;
    };
    const Case cases[] = {{0, 3.7}, {1, 0.925}, {2, 0.4625}};
    for (const Case& c : cases) {
        seen.calls.clear();
        Build(true);
        panel->SetActTimeRate(c.speed);
        ASSERT_TRUE(d->tap(panel->Button(1, 2)));
        EXPECT_FALSE(panel->IsReady(1));
        EXPECT_TRUE(panel->PendingMarker(1)->isVisible());
        EXPECT_FLOAT_EQ(panel->PendingMarker(1)->scaleX(), 0.0f);
        d->seconds(c.seconds - 0.05);
        EXPECT_TRUE(seen.calls.empty()) << c.speed;
        d->seconds(0.1);
        ASSERT_EQ(seen.calls.size(), 1u) << c.speed;
        EXPECT_EQ(seen.calls[0], std::make_pair(1, 2));
        EXPECT_TRUE(panel->IsReady(1));
        EXPECT_EQ(panel->Current(1), 2);
        EXPECT_FALSE(panel->PendingMarker(1)->isVisible());
        EXPECT_EQ(panel->ChoiceMarker(1)->position(), panel->Button(1, 2)->position());
        EXPECT_EQ(panel->ChoiceMarker(1)->opacity(), 255);
        holder->removeChild(panel, true);
    }
}

TEST_F(StrategyPanelTest, SkipSpeedHalfwayFinishesTheRestAtTheNewRate) {
    Build(true);
    ASSERT_TRUE(d->tap(panel->Button(0, 0)));
    d->seconds(1.85);
    EXPECT_NEAR(panel->PendingMarker(0)->scaleX(), 0.5f, 0.02f);
    panel->SetActTimeRate(2);
    EXPECT_FLOAT_EQ(panel->TimeRate(), 0.125f);
    d->seconds(0.2);
    EXPECT_TRUE(seen.calls.empty());
    d->seconds(0.06);  // (1 - 0.5) x 3.7 x 0.125 = 0.23 s
    ASSERT_EQ(seen.calls.size(), 1u);
    EXPECT_EQ(seen.calls[0], std::make_pair(0, 0));
    panel->SetActTimeRate(7);  // not a speed: the rate stays
    EXPECT_FLOAT_EQ(panel->TimeRate(), 0.125f);
}

TEST_F(StrategyPanelTest, TwoKindsChangeTogetherAndEachTellsTheObserverOnce) {
    Build(true);
    ASSERT_TRUE(d->tap(panel->Button(0, 0)));
    d->seconds(1.0);
    ASSERT_TRUE(d->tap(panel->Button(3, 2)));
    // The changing kind takes no new choice meanwhile.
    ASSERT_TRUE(d->tap(panel->Button(0, 2)));
    EXPECT_EQ(panel->Pending(0), 0);
    d->seconds(2.8);
    ASSERT_EQ(seen.calls.size(), 1u);
    EXPECT_EQ(seen.calls[0], std::make_pair(0, 0));
    d->seconds(1.0);
    ASSERT_EQ(seen.calls.size(), 2u);
    EXPECT_EQ(seen.calls[1], std::make_pair(3, 2));
    d->seconds(5.0);
    EXPECT_EQ(seen.calls.size(), 2u);
}

TEST_F(StrategyPanelTest, TheCurrentChoiceOrNoButtonOnlyRestoresTheCaptions) {
    Build(true);
    // The captions follow the finger over the kind's buttons.
    ASSERT_TRUE(d->touchBegan(panel->Button(2, 1), 1));
    ASSERT_TRUE(d->touchMoved(1, panel->Button(2, 0)));
    EXPECT_EQ(Frame(2, 0), 1);
    EXPECT_EQ(Frame(2, 1), 0);
    ASSERT_TRUE(d->touchEnded(1, panel->Button(2, 1)));
    EXPECT_EQ(Frame(2, 0), 0);
    EXPECT_EQ(Frame(2, 1), 1);
    // Released off every button of the kind.
    ASSERT_TRUE(d->touchBegan(panel->Button(2, 2), 1));
    ASSERT_TRUE(d->touchEnded(1, stage::GlPt{284, 600}));
    EXPECT_EQ(Frame(2, 2), 0);
    EXPECT_EQ(Frame(2, 1), 1);
    d->seconds(5.0);
    EXPECT_TRUE(seen.calls.empty());
    EXPECT_TRUE(panel->IsReady(2));
    EXPECT_FALSE(panel->PendingMarker(2)->isVisible());
}

TEST_F(StrategyPanelTest, SlidesAwayAfterTheLastTouchAndComesBackByItsTitle) {
    Build(true);
    d->seconds(5.0);
    ASSERT_TRUE(d->touchBegan(panel->Button(1, 1), 1));  // a touch on a button disarms the timer
    d->seconds(3.0);
    ASSERT_TRUE(d->touchEnded(1, panel->Button(1, 1)));  // ... and its end arms it again
    d->seconds(5.4);
    EXPECT_FALSE(panel->IsHidden());
    EXPECT_FLOAT_EQ(panel->positionY(), 0.0f);
    d->seconds(0.7);
    EXPECT_TRUE(panel->IsHidden());
    EXPECT_FLOAT_EQ(panel->positionY(), -244) << "slid away";
    EXPECT_TRUE(panel->TitleArrow()->isFlipY());
    // Slid away: the buttons are off.
    EXPECT_FALSE(d->tap(panel->Button(0, 0)));
    EXPECT_TRUE(panel->IsReady(0));

    ASSERT_TRUE(d->tap(panel->Title()));
    d->seconds(0.6);
    EXPECT_FALSE(panel->IsHidden());
    EXPECT_FLOAT_EQ(panel->positionY(), 0.0f);
    EXPECT_FALSE(panel->TitleArrow()->isFlipY());
    ASSERT_TRUE(d->tap(panel->Button(0, 0)));
    EXPECT_FALSE(panel->IsReady(0));
    // The title slides it away at once too.
    ASSERT_TRUE(d->tap(panel->Title()));
    d->seconds(0.6);
    EXPECT_TRUE(panel->IsHidden());
}

TEST_F(StrategyPanelTest, ButtonsAreOffWhileSwitchedOffOrWhileTheHolderIsHidden) {
    Build(true);
    // The board's calls while a period panel shows.
    panel->SetDisable(false);
    panel->SetDisableHideBtn(false);
    EXPECT_FALSE(d->tap(panel->Button(0, 0)));
    EXPECT_FALSE(d->tap(panel->Title()));
    EXPECT_FALSE(panel->IsHidden());
    panel->SetDisable(true);
    panel->SetDisableHideBtn(true);
    // A hidden holder (the formation board is open over the pitch): touches are taken and do nothing.
    holder->setVisible(false);
    d->tap(panel->Button(0, 0));
    d->tap(panel->Title());
    EXPECT_TRUE(panel->IsReady(0));
    EXPECT_FALSE(panel->IsHidden());
    holder->setVisible(true);
    ASSERT_TRUE(d->tap(panel->Button(0, 0)));
    EXPECT_FALSE(panel->IsReady(0));
}

TEST_F(StrategyPanelTest, ThePagesFormFadesInWithoutTitleOrTimer) {
    Build(false, 1, 1, 1, 0);
    EXPECT_EQ(panel->TitleArrow(), nullptr);
    EXPECT_EQ(panel->Title(), nullptr);
    ASSERT_TRUE(d->tap(panel->Button(3, 2)));
    stage::LevelSprite* pending = panel->PendingMarker(3);
    EXPECT_EQ(pending->position(), panel->Button(3, 2)->position());
    d->seconds(0.25);
    EXPECT_GT(pending->opacity(), 60);
    EXPECT_LT(pending->opacity(), 200);
    EXPECT_TRUE(seen.calls.empty());
    d->seconds(0.3);
    ASSERT_EQ(seen.calls.size(), 1u);
    EXPECT_EQ(seen.calls[0], std::make_pair(3, 2));
    EXPECT_EQ(panel->ChoiceMarker(3)->position(), panel->Button(3, 2)->position());
    d->seconds(10);
    EXPECT_FALSE(panel->IsHidden());
    EXPECT_FLOAT_EQ(panel->positionY(), 0.0f);
}

TEST_F(StrategyPanelTest, MidChangeScreenshot) {
    // Halfway through a change of the attack to its first choice at normal speed (1.85 s of 3.7): the old choice's
    // marker has faded out where it stood, the pending marker has grown to half its width on the new choice's row,
    // halfway from half a marker left of it to its x, and the other kinds stand on their choices.
    Build(true, 0, 1, 2, 1);
    const stage::Point button = panel->Button(1, 0)->position();
    const float markerWidth = panel->ChoiceMarker(1)->contentSize().width;
    ASSERT_GT(markerWidth, 0.0f);
    ASSERT_TRUE(d->tap(panel->Button(1, 0)));
    d->seconds(1.85);
    stage::LevelSprite* pending = panel->PendingMarker(1);
    EXPECT_TRUE(pending->isVisible());
    EXPECT_NEAR(pending->scaleX(), 0.5f, 0.02f);
    EXPECT_FLOAT_EQ(pending->positionY(), button.y);
    EXPECT_NEAR(pending->positionX(), button.x - markerWidth / 4, 0.02f * markerWidth);
    EXPECT_EQ(panel->ChoiceMarker(1)->opacity(), 0);
    EXPECT_EQ(panel->ChoiceMarker(1)->position(), panel->Button(1, 1)->position());
    EXPECT_EQ(Frame(1, 0), 1) << "the caption of the tapped choice";
    EXPECT_EQ(Frame(1, 1), 0);
    EXPECT_FALSE(panel->IsReady(1));
    const int choice[4] = {0, 1, 2, 1};
    for (int k : {0, 2, 3}) {
        EXPECT_EQ(panel->ChoiceMarker(k)->opacity(), 255) << k;
        EXPECT_EQ(panel->ChoiceMarker(k)->position(), panel->Button(k, choice[k])->position()) << k;
        EXPECT_FALSE(panel->PendingMarker(k)->isVisible()) << k;
    }
    EXPECT_TRUE(seen.calls.empty());
    EXPECT_FALSE(Screenshot("match", "strategy_panel_mid_change").empty());
}

}  // namespace
