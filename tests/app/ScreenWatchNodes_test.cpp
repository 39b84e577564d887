// The host's nodes list and tap point: what a player sees of the running scene (a popup kept hidden by a zero scale,
// a node beyond the screen's edge, a transparent picture and what a popup covers are left out, --all lists them), and
// a tap by name that finds its node only once the scene has settled; the figure of what the scene shows changes with
// a text and not with a node that repeats an action for good.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "ScreenWatch.h"
#include "stage/Actions.h"
#include "stage/Engine.h"
#include "stage/Layer.h"
#include "stage/LevelSprite.h"
#include "stage/Scene.h"
#include "stage/TestDriver.h"
#include "stage/TextLabel.h"

// A popup as the game makes one: a layer class of its own, with a window.
class CPopupNodesSample : public stage::Layer {
public:
    static CPopupNodesSample* create() {
        auto* p = new CPopupNodesSample();
        p->autorelease();
        stage::LevelSprite* window = stage::LevelSprite::create("PopupWindow", stage::Size(300, 300));
        window->setPosition(284, 426);
        p->addChild(window);
        return p;
    }
};

namespace {

stage::TextLabel* Label(stage::Node* parent, const std::string& text, float x, float y) {
    stage::TextLabel* label = stage::TextLabel::create(text, "font", 20);
    label->setPosition(x, y);
    parent->addChild(label);
    return label;
}

bool Lists(const std::string& nodes, const std::string& text) {
    return nodes.find("\"" + text + "\"") != std::string::npos;
}

TEST(ScreenWatchNodes, ListsWhatAPlayerSeesAndAllTheRest) {
    stage::TestDriver d;
    ScreenWatch::Install();
    stage::Scene* scene = stage::Scene::create();
    stage::Layer* screen = stage::Layer::create();
    scene->addChild(screen);
    Label(screen, "On screen", 100, 700);
    Label(screen, "Beyond the edge", 2000, 700);  // a page of the screen beside this one
    // A popup kept hidden by a zero scale: its count and its card are shown, the popup is not.
    stage::Layer* shrunk = stage::Layer::create();
    shrunk->setScale(0);
    Label(shrunk, "X0", 284, 426);
    screen->addChild(shrunk);
    stage::LevelSprite* clear = stage::LevelSprite::create("ClearPicture", stage::Size(50, 50));
    clear->setPosition(100, 100);
    clear->setOpacity(0);
    screen->addChild(clear);
    Label(screen, "Under the popup", 284, 426);
    d.runScene(scene);
    d.frames(ScreenWatch::kSettleFrames + 5);
    // The popup opens over the screen once it has settled, and covers the middle of it; a label comes over it with
    // it (a toast).
    scene->addChild(CPopupNodesSample::create(), 10);
    Label(scene, "Over the popup", 284, 426)->setZOrder(20);
    d.frames(ScreenWatch::kSettleFrames + 5);

    const std::string seen = ScreenWatch::Nodes("", false);
    EXPECT_TRUE(Lists(seen, "On screen")) << seen;
    EXPECT_TRUE(Lists(seen, "Over the popup")) << seen;
    EXPECT_NE(seen.find("PopupWindow"), std::string::npos) << seen;
    EXPECT_FALSE(Lists(seen, "Beyond the edge")) << seen;
    EXPECT_FALSE(Lists(seen, "X0")) << "a zero scale on the chain hides it";
    EXPECT_EQ(seen.find("ClearPicture"), std::string::npos) << "a transparent picture shows nothing";
    EXPECT_FALSE(Lists(seen, "Under the popup")) << "wholly covered by the running popup";
    EXPECT_EQ(seen.find(" nodes shown on "), seen.find(' ')) << seen;

    const std::string all = ScreenWatch::Nodes("", true);
    for (const char* text : {"On screen", "Beyond the edge", "X0", "Under the popup", "Over the popup"})
        EXPECT_TRUE(Lists(all, text)) << text << "\n" << all;
    EXPECT_NE(all.find("ClearPicture"), std::string::npos) << all;
    EXPECT_NE(all.find(" nodes running on "), std::string::npos) << all;
}

TEST(ScreenWatchNodes, ATapFindsItsNodeOnceTheSceneHasSettled) {
    stage::TestDriver d;
    ScreenWatch::Install();
    stage::Scene* scene = stage::Scene::create();
    stage::Layer* screen = stage::Layer::create();
    scene->addChild(screen);
    stage::LevelSprite* button = stage::LevelSprite::create("StartButton", stage::Size(100, 40));
    button->setPosition(285, 300);  // 553 from the top
    screen->addChild(button);
    d.runScene(scene);
    d.frames(2);
    EXPECT_EQ(ScreenWatch::TapPoint("StartButton", -1, false), "") << "the scene has not settled";
    d.frames(ScreenWatch::kSettleFrames + 5);
    EXPECT_EQ(ScreenWatch::TapPoint("StartButton", -1, false), "285.0 553.0");
    EXPECT_EQ(ScreenWatch::TapPoint("StartButton", -1, true), "") << "no touch reaches it";
    EXPECT_EQ(ScreenWatch::TapPoint("NoSuchButton", -1, false), "");
    button->setScale(0);
    EXPECT_EQ(ScreenWatch::TapPoint("StartButton", -1, false), "") << "shrunk to nothing";
}

TEST(ScreenWatchNodes, TheFigureOfTheScreenChangesWithATextNotWithWhatRepeatsForGood) {
    stage::TestDriver d;
    ScreenWatch::Install();
    stage::Scene* scene = stage::Scene::create();
    stage::Layer* screen = stage::Layer::create();
    scene->addChild(screen);
    stage::TextLabel* count = Label(screen, "3 tickets", 100, 700);
    stage::TextLabel* clock = Label(screen, "14:59", 300, 700);
    stage::TextLabel* pulse = Label(screen, "Tap to start", 284, 200);
    pulse->runAction(stage::act::repeatForever(stage::act::sequence(
        {stage::act::moveBy(0.5f, stage::Point(0, 10)), stage::act::moveBy(0.5f, stage::Point(0, -10))})));
    d.runScene(scene);
    d.frames(ScreenWatch::kSettleFrames + 5);
    const std::uint64_t before = ScreenWatch::Look();
    d.frames(20);
    clock->setString("14:58");
    EXPECT_EQ(ScreenWatch::Look(), before) << "a pulsing hint and a running time change nothing";
    count->setString("2 tickets");
    EXPECT_NE(ScreenWatch::Look(), before);
}

}  // namespace
