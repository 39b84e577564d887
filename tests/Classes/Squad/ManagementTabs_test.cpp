// The hub's five tabs as a player meets them on every page: the tab's middle and its lower part show the tab (its
// button, its caption or, on the current tab, the highlight behind the caption), never a piece of the page drawn
// over it, on each page and on both views of the strategy page.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PaintedAt.h"
#include "CManagement.h"
#include "CStrategy.h"
#include "RestClock.h"
#include "Screenshot.h"
#include "SquadPagesStage.h"
#include "stage/LevelSprite.h"
#include "stage/Sprite.h"
#include "stage/TestDriver.h"

namespace {

using screenpaint::DrawnLastAt;

class ManagementTabStage : public SquadPagesStage {
public:
    // Writes the page's picture and checks every tab on it; `current` is the page's tab.
    void ExpectTabsShown(const std::string& shot, int current) {
        SCOPED_TRACE(shot);
        shots::RunToRest(*d);
        std::vector<stage::CanvasStamp> stamps;
        shots::ShotOptions options;
        options.stamps = &stamps;
        ASSERT_NE(shots::Write("squad", shot, options), "");
        for (int n = 0; n < 5; ++n) {
            stage::LevelSprite* button = HubSprite("TabButton" + std::to_string(n));
            const stage::Node* caption = HubSprite("TabText" + std::to_string(n));
            const stage::Node* back = HubSprite("TabBack");
            ASSERT_TRUE(button && caption && back);
            const stage::Rect box = button->worldBoundingBox();
            // The middle, and the lower corners and lower middle a few points in (the bar above the screen reaches
            // over the tabs' top edge).
            const std::vector<stage::Point> points = {box.center(),
                                                      {box.minX() + 3, box.minY() + 3},
                                                      {box.midX(), box.minY() + 3},
                                                      {box.maxX() - 3, box.minY() + 3}};
            for (const stage::Point& at : points) {
                const stage::Node* top = DrawnLastAt(stamps, at);
                const bool own = top == button || top == caption || (n == current && top == back);
                EXPECT_TRUE(own) << "tab " << n << " at (" << at.x << ", " << at.y << ") drawn over by "
                                 << (top ? top->name() : "nothing");
            }
        }
    }
};

TEST_F(ManagementTabStage, EveryTabShowsItselfOnEveryPage) {
    // Each page's picture under the name its page's pictures take.
    const std::vector<std::string> shots = {"management_board_hub_tabs", "own_players_hub_tabs", "items_hub_tabs",
                                            "training_hub_tabs", "strategy_hub_tabs"};
    CManagement* hub = EnterHub(0);
    ASSERT_NE(hub, nullptr);
    ExpectTabsShown(shots[0], 0);
    for (int tab = 1; tab < 5; ++tab) {
        HubPress("TabButton" + std::to_string(tab));
        Pump();
        ASSERT_EQ(hub->CurrentTab(), tab);
        ExpectTabsShown(shots[tab], tab);
    }
    // The strategy page's takers view, and the toggle that leads back to the first view.
    ASSERT_TRUE(HubSprite("OwnPlayer")->isVisible());
    HubPress("OwnPlayer");
    ASSERT_TRUE(HubSprite("Strategy")->isVisible());
    ExpectTabsShown("strategy_takers_hub_tabs", 4);
}

}  // namespace
