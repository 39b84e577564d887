// The whole tutorial from club creation to the mailbox on the test screens, on the test clock: the highlighted
// control's button item is touched where a row is reached by a press, the full-screen item where it is reached by
// a touch; every scene switch passes the product's loading scene.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "CGameData.h"
#include "JQSceneState.h"
#include "TutorialStage.h"
#include "stage/Sprite.h"

namespace {

// Where a screenshot is taken: right after the staging of (level, sub-step) has run, or later for the talks.
struct Shot {
    int level, step;
    double after;  // seconds after the touch lock cleared
    const char* name;
};
const Shot kShots[] = {
    {1, 0, 1.3, "balloon_home_intro"},    // level 0's talk, staged into level 1
    {2, 0, 0.1, "hole_level1_to_2"},      // the mode button
    {3, 3, 0.1, "hole_level3_mirrored"},  // the first stage, mirrored arrow
    {19, 9, 0.1, "hole_level19_8_to_9"},  // the larger dimming copy
    {19, 8, 0.3, "talk_row_level19"},     // the staging's own talk, its balloon up
    {27, 1, 0.1, "hole_level27_0_to_1"},  // the help tab, 1700 x 1700
};

}  // namespace

TEST_F(TutorialStage, TheWholeRunFromClubCreationToTheMailboxOnTestScreens) {
    CTutorialManagerUI* t = Overlay();
    CGameData* data = CGameData::sharedGameData();
    const auto began = std::chrono::steady_clock::now();
    t->ResetTutorial();
    EnterAt(JQSCENE_LOGIN, -3, 0);
    TakeLog();

    int presses = 0, touches = 0, frames = 0;
    int handledDetach = 99;
    std::set<std::string> taken;
    double unlockedAt = -1;
    int unlockedLevel = -99, unlockedStep = -99;
    while (!data->tutorial_finished && frames < 60 * 400) {
        tutorialtest::TestScreen* screen = Screen();
        if (!t->parent()) {
            // Club creation: the login screen attaches the overlay at each of its stages, then goes home.
            if (screen && screen->Name() == "login" && !d->isTransition() && t->Level() != handledDetach) {
                handledDetach = t->Level();
                if (t->Level() < 0)
                    screen->Attach();
                else
                    screen->GoTo(JQSCENE_HOME);
            }
        } else if (!t->IsTouchLocked() && t->parent()->isRunning() && screen && !d->isTransition()) {
            if (unlockedLevel != t->Level() || unlockedStep != t->Step()) {
                unlockedLevel = t->Level();
                unlockedStep = t->Step();
                unlockedAt = d->now();
            }
            bool shooting = false;
            for (const Shot& shot : kShots) {
                if (shot.level != t->Level() || shot.step != t->Step() || taken.count(shot.name)) continue;
                shooting = true;
                if (d->now() >= unlockedAt + shot.after - 1e-6) {
                    taken.insert(shot.name);
                    EXPECT_FALSE(Screenshot("tutorial", shot.name).empty()) << shot.name;
                }
            }
            const tutorial::ScriptRow* row = tutorial::FindScriptRow(t->Level(), t->Step());
            if (!shooting && row && row->reached == tutorial::Reached::Press) {
                EXPECT_TRUE(t->ArrowNode() && t->ArrowNode()->isVisible())
                    << "a pressed row has its control highlighted: " << t->Level() << "/" << t->Step();
                EXPECT_TRUE(TouchButton());
                ++presses;
            } else if (!shooting && row && row->reached == tutorial::Reached::Touch) {
                EXPECT_FALSE(t->ArrowNode() && t->ArrowNode()->isVisible());
                EXPECT_TRUE(TouchFade());
                ++touches;
            }
        }
        if (!screen) d->waitWorkers(1);  // the loading scene's preloading
        d->frames(1);
        ++frames;
    }
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count();
    std::printf("[ whole run ] %d frames (%.1f s on the test clock), %d presses, %d touches, %.0f ms\n", frames,
                frames / 60.0, presses, touches, ms);

    ASSERT_EQ(data->tutorial_finished, 1);
    EXPECT_EQ(t->parent(), nullptr);
    EXPECT_EQ(taken.size(), std::size(kShots));
    const std::vector<std::string> hooks = TakeHooks();
    std::vector<std::string> expected = {
        "home.TutorialFunc0",          "challenge.TutorialFunc0",
        "entrance.TutorialFunc0",      "result.back",
        "home.TutorialFunc1",          "mission.ShowSubPopup(0)",
        "home.TutorialFunc2",          "home.reply 535",
        "mission.DisablePopUp(false)", "home.TutorialFunc3",
        "items.TutorialFunc0",         "pack.back",
        "management.TutorialFunc0",    "players.TutorialFunc0",
        "players.TutorialFunc1",       "management.TutorialFunc1",
        "board.TutorialFunc0",         "pack.TutorialFunc0",
        "board.TutorialFunc1",         "board.TutorialFunc2",
        "strengthen.TutorialFunc0",    "strengthen.TutorialFunc1",
        "strengthen.TutorialFunc2",    "strengthen.GetTutoLatencyCardIDX",
    };
    for (int n = 3; n <= 13; ++n) expected.push_back("strengthen.TutorialFunc" + std::to_string(n));
    for (const char* tail :
         {"home.TutorialFunc3", "settings.TutorialFunc0", "home.TutorialFunc4", "home.TutorialFunc5"})
        expected.push_back(tail);
    EXPECT_EQ(hooks, expected);
    // Every press and touch row of the script was reached once (3, 0 and 19, 7 by press and schedule).
    int pressRows = 0, touchRows = 0;
    for (const tutorial::ScriptRow& row : tutorial::kScript) {
        if (row.reached == tutorial::Reached::Press) ++pressRows;
        if (row.reached == tutorial::Reached::Touch) ++touchRows;
    }
    EXPECT_EQ(presses, pressRows);
    EXPECT_EQ(touches, touchRows);
    // After the end no screen attaches the overlay.
    Screen()->GoTo(JQSCENE_MANAGEMENT);
    FollowSwitch();
    d->frames(2);
    EXPECT_EQ(t->parent(), nullptr);
}
