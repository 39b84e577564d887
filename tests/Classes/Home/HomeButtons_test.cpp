// Where the home screen's buttons stand, as a player meets them on a quiet entry: each one on the screen, below the
// top bar, beside every other button, and drawn last at its middle, so what a player sees there is what a tap does.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "PaintedAt.h"
#include "CHome.h"
#include "HomeTestStage.h"
#include "HomeTestView.h"
#include "Screenshot.h"
#include "ShownWords.h"
#include "RestClock.h"
#include "stage/LevelLoader.h"
#include "stage/LevelSprite.h"
#include "stage/Scene.h"
#include "stage/Settings.h"
#include "stage/Sprite.h"
#include "stage/TestDriver.h"

namespace {

using screenpaint::DrawnLastAt;

constexpr int kVipIconTag = 7777777;  // the VIP emblem drawn in the hidden VIP button's place

class HomeButtonStage : public HomeTestStage {
public:
    void SetUp() override {
        HomeTestStage::SetUp();
        if (HasFatalFailure()) return;
        HomeTestView::FirstAttendanceShown() = true;
        net->today_attend_status = 0;  // no attendance board opens over the screen
        stage::Settings::shared().setInt("Event_Popup", 0);
    }
};

bool Shown(const stage::Node* node) {
    for (; node; node = node->parent())
        if (!node->isVisible()) return false;
    return true;
}

bool Touchable(stage::LevelSprite* sprite) {
    return sprite->touchObservers().hasObservers() && !sprite->isTouchDisabled();
}

TEST_F(HomeButtonStage, EveryButtonStandsInSightBelowTheTopBarBesideTheOthersAndIsDrawnAtItsMiddle) {
    Login();
    net->notice_list.clear();
    ASSERT_NE(EnterHome(), nullptr);
    d->seconds(1.0);
    stage::LevelLoader* loader = view().HomeLoader();
    stage::Node* bar = d->find("TopBack");
    ASSERT_TRUE(loader && bar);
    ASSERT_TRUE(Shown(bar));
    const float barFoot = bar->worldBoundingBox().minY();

    // The buttons the home screen wires: the main buttons, the menu list and the VIP button, which is a hidden touch
    // area under the club's VIP emblem.
    const std::vector<std::string> buttons = {
        "Button0", "Button1",    "Button2",  "Menu", "home_event_icon", "chat_minichat", "VIP_Menu", "Mode",
        "Team",    "Enhance",    "Friend",   "Shop", "home_guild_btn",  "Market",        "Mission",  "Mail",
        "GiftBox", "Attendance", "FreeTimer"};
    // What the screen shows that takes touches (the top bar's own controls aside), and the hidden VIP button.
    stage::Node* barRoot = bar->parent();
    std::vector<stage::LevelSprite*> wired;
    std::function<void(stage::Node*)> walk = [&](stage::Node* node) {
        if (node == barRoot || !node->isVisible()) return;
        auto* sprite = dynamic_cast<stage::LevelSprite*>(node);
        if (sprite && Touchable(sprite)) wired.push_back(sprite);
        for (stage::Node* child : node->children()) walk(child);
    };
    walk(d->runningScene());
    stage::LevelSprite* vip = loader->sprite("VIP_Menu");
    ASSERT_NE(vip, nullptr);
    EXPECT_TRUE(Touchable(vip));
    EXPECT_FALSE(Shown(vip));
    wired.push_back(vip);
    stage::Node* emblem = vip->parent()->childByTag(kVipIconTag);
    ASSERT_NE(emblem, nullptr);
    EXPECT_TRUE(Shown(emblem));
    std::vector<std::string> names;
    for (stage::LevelSprite* button : wired) names.push_back(button->name());
    std::vector<std::string> wanted = buttons;
    std::sort(names.begin(), names.end());
    std::sort(wanted.begin(), wanted.end());
    EXPECT_EQ(names, wanted);

    shots::RunToRest(*d);
    std::vector<stage::CanvasStamp> stamps;
    shots::ShotOptions options;
    options.stamps = &stamps;
    const std::string png = shots::Write("home", "buttons", options);
    ASSERT_NE(png, "");
    EXPECT_TRUE(screenpaint::ShowsWords(png, emblem, "VIP"));

    for (stage::LevelSprite* button : wired) {
        SCOPED_TRACE(button->name());
        const stage::Rect box = button->worldBoundingBox();
        EXPECT_TRUE(box.minX() >= 0 && box.maxX() <= 569 && box.minY() >= 0) << "on the screen";
        EXPECT_LE(box.maxY(), barFoot) << "below the top bar";
        for (stage::LevelSprite* other : wired)
            EXPECT_TRUE(other == button || !box.intersects(other->worldBoundingBox())) << other->name();
        // What a player sees of the hidden VIP button is the emblem in its place.
        const stage::Node* seen = button == vip ? emblem : button;
        const stage::Node* top = DrawnLastAt(stamps, box.center());
        EXPECT_EQ(top, seen) << "drawn over it: " << (top ? top->name() : "nothing");
    }
}

}  // namespace
