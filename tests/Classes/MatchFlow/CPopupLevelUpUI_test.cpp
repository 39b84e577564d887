// The level-up popup on a running scene: the reel from the old level to the next, the missing balls popping in,
// the teamwork counting to 100 with the caller's callback, the close and the touch lock; a second make does
// nothing; without a callback it still closes.
#include <gtest/gtest.h>

#include <algorithm>

#include "BesideTheWindow.h"
#include "CGameData.h"
#include "CPopupLevelUpUI.h"
#include "JQSceneState.h"
#include "ScreenStage.h"
#include "stage/Engine.h"
#include "stage/LevelSprite.h"
#include "stage/Scene.h"
#include "stage/TextLabel.h"

namespace {

// The screen under the popup: counts the callback.
class Host : public stage::Layer {
public:
    static Host* create() {
        auto* h = new Host();
        h->autorelease();
        return h;
    }
    void Done(float) { ++calls; }
    int calls = 0;
};

class LevelUpPopup : public ScreenStage {
public:
    void SetUp() override {
        ScreenStage::SetUp();
        CGameData::sharedGameData()->touch_lock = 0;
        ASSERT_NE(Enter(JQSCENE_ITEMEQUIP), nullptr);
        host = Host::create();
        stage::Engine::shared().runningScene()->addChild(host);
        popup = stage::Ref<CPopupLevelUpUI>(CPopupLevelUpUI::create());
    }
    void TearDown() override {
        popup = nullptr;
        ScreenStage::TearDown();
    }
    float ReelOffset() const { return popup->m_pLevelReel->contentOffset().y; }

    Host* host = nullptr;
    stage::Ref<CPopupLevelUpUI> popup;
};

TEST_F(LevelUpPopup, RollsTheLevelFillsTheBallsAndCountsTheTeamwork) {
    ASSERT_TRUE(popup->MakePopup(host, nullptr, 5, 2, 97, &Host::Done));
    EXPECT_EQ(popup->parent(), host);
    EXPECT_TRUE(CGameData::sharedGameData()->touch_lock) << "the screens below stay still";
    EXPECT_FLOAT_EQ(ReelOffset(), 80 * 5 - 4800) << "level 5 shows";
    EXPECT_EQ(popup->m_pTeamworkLabel->string(), "97");
    EXPECT_FLOAT_EQ(popup->m_pGauge->textureRect().size.width, 0.97f * 136);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(popup->m_pBall[i]->isVisible(), i < 2) << i;
    d->seconds(0.5);
    Screenshot("result", "levelup_popup");

    d->seconds(1.0);  // 1.5 s: the roll
    EXPECT_EQ(popup->m_eStep, LEVELUP_ROLLED);
    d->seconds(0.5);
    EXPECT_FLOAT_EQ(ReelOffset(), 80 * 6 - 4800) << "level 6 shows";
    ASSERT_NE(popup->m_pBackground, nullptr);

    d->seconds(1.51);  // 3.5 s: balls 2, 3 and 4 pop in 0.2 s apart
    EXPECT_EQ(popup->m_eStep, LEVELUP_BALLS);
    for (int i = 2; i < 5; ++i) EXPECT_TRUE(popup->m_pBall[i]->isVisible()) << i;
    EXPECT_GT(popup->m_pBall[2]->scale(), 0.0f);
    EXPECT_FLOAT_EQ(popup->m_pBall[4]->scale(), 0.0f) << "the last ball waits 0.4 s";
    d->seconds(1.1);  // 4.6 s: the teamwork has not started (it starts at 4.7 s)
    EXPECT_EQ(popup->m_nTeamwork, 97);
    d->seconds(0.15);
    EXPECT_GT(popup->m_nTeamwork, 97);
    d->frames(4);  // one point per frame: 97 -> 100 in three ticks
    EXPECT_EQ(popup->m_nTeamwork, 100);
    EXPECT_EQ(popup->m_pTeamworkLabel->string(), "100");
    EXPECT_FLOAT_EQ(popup->m_pGauge->textureRect().size.width, 136) << "full at 100";
    EXPECT_EQ(host->calls, 1) << "called back while the popup is still up";
    EXPECT_EQ(popup->parent(), host);

    d->seconds(1.25);
    EXPECT_EQ(popup->m_eStep, LEVELUP_CLOSED);
    EXPECT_EQ(popup->parent(), nullptr);
    EXPECT_FALSE(CGameData::sharedGameData()->touch_lock);
    EXPECT_EQ(host->calls, 1);
}

TEST_F(LevelUpPopup, FullBallsStartTheCountAtOnceAndFullTeamworkClosesOnTheFirstTick) {
    ASSERT_TRUE(popup->MakePopup(host, nullptr, 20, 5, 100, nullptr));
    EXPECT_FALSE(popup->MakePopup(host, nullptr, 3, 0, 10, &Host::Done)) << "made already";
    EXPECT_EQ(popup->m_nOldLevel, 20);
    d->seconds(3.45);
    EXPECT_NE(popup->m_eStep, LEVELUP_COUNTING);
    d->seconds(0.1);
    EXPECT_EQ(popup->m_nTeamwork, 100);
    EXPECT_EQ(popup->m_eStep, LEVELUP_FULL);
    d->seconds(1.3);
    EXPECT_EQ(popup->parent(), nullptr) << "without a callback it closes by itself";
    EXPECT_EQ(host->calls, 0);
    EXPECT_FALSE(CGameData::sharedGameData()->touch_lock);
}

}  // namespace

// The level-up popup sets the touch lock while it shows, and the screen under it obeys it: a tap or a drag on what
// shows of the item screen's tabs beside the window switches no tab and leaves no scene; once the popup has closed,
// the same tap switches the tab.
TEST_F(LevelUpPopup, TouchesBesideTheWindowReachNothingWhileItShows) {
    // The item screen on its second tab, so that a touch on the first one would switch.
    ASSERT_TRUE(d->tap(stage::TouchTarget("Tab1")));
    d->frames(2);
    ASSERT_TRUE(popup->MakePopup(host, nullptr, 5, 2, 97, &Host::Done));
    d->seconds(0.5);
    ASSERT_EQ(CGameData::sharedGameData()->touch_lock, 1);
    const auto frames = [this] {
        std::vector<int> shown;
        for (int k = 0; k < 4; ++k)
            for (const std::string& name : {"Tab" + std::to_string(k), "Tab" + std::to_string(k) + "Text"})
                for (stage::Node* node : d->findAll(name))
                    if (auto* sprite = dynamic_cast<stage::LevelSprite*>(node)) shown.push_back(sprite->frame());
        return shown;
    };
    const std::vector<int> before = frames();
    ASSERT_GE(before.size(), 4u);
    // The unchosen tabs take touches though only the chosen one is drawn: the first tab's top-left corner, left of
    // the window and above it, and what shows of the chosen tab and the top bar.
    const std::vector<stage::Rect> window = beside::WindowOf(popup->m_pContentLayer);
    const stage::Rect first = d->find("Tab0")->worldBoundingBox();
    const stage::Point corner(first.minX() + 2, first.maxY() - 2);
    ASSERT_TRUE(
        std::none_of(window.begin(), window.end(), [&](const stage::Rect& r) { return r.containsPoint(corner); }));
    std::vector<beside::Place> places = {{"Tab0", corner}};
    for (const beside::Place& p :
         beside::PlacesBeside(*d, {"Tab1", "Tab2", "BallPlus", "Emblem", "common_up_shadow"}, window))
        places.push_back(p);
    const int scene = CGameData::sharedGameData()->next_scene;
    beside::TouchEach(*d, places, [&](const beside::Place&) {
        EXPECT_EQ(frames(), before);
        EXPECT_EQ(popup->parent(), host);
        EXPECT_EQ(CGameData::sharedGameData()->next_scene, scene);
    });
    d->seconds(8);
    ASSERT_EQ(popup->parent(), nullptr);
    ASSERT_EQ(CGameData::sharedGameData()->touch_lock, 0);
    beside::Tap(*d, places.front().at);
    d->frames(2);
    EXPECT_NE(frames(), before) << "the tab answers once the popup has closed";
}
