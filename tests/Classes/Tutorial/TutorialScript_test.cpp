// The tutorial's script: every row on its test screen (hooks, level and sub-step after, the staging it schedules,
// the scene it goes to), the talk, dim and bye timings on the test clock, the club-creation ending, the condition
// item, the end, and the decision for a screen that does not offer a row's role.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "CClubInfoManager.h"
#include "CGameData.h"
#include "CYvNet.h"
#include "GameStrings.h"
#include "JQSceneState.h"
#include "TutorialStage.h"
#include "stage/Menu.h"
#include "stage/Sprite.h"
#include "stage/TextLabel.h"

namespace {

constexpr float kNone = -1;   // no staging scheduled
constexpr float kClose = -2;  // the club-creation ending: SetNextStep after 0.5, the staging about 0.5 later

// One script row run by itself: where it starts, what it must log and leave behind. staging is
// either seconds from the row to its NextStepReady or one of the two negative markers, which are
// compared with ==, so the constants must be used as they are.
struct Expect {
    int level, step;
    int screen;
    std::vector<std::string> hooks;
    int levelAfter, stepAfter;
    float staging;
    int scene = -1;  // the next scene written by the row, -1 none
    // The scene argument the row must write; -1 means it must leave the argument alone. Row 12, 7
    // expects 2, while row 3, 0 expects the -7 put there beforehand.
    int tab = -1;
};

std::string S(int n) {
    return "strengthen.TutorialFunc" + std::to_string(n);
}

// clang-format off
const std::vector<Expect> kRows = {
    {-3, 0, JQSCENE_LOGIN, {}, -3, 0, 1.0f},
    {-3, 1, JQSCENE_LOGIN, {}, -3, 1, kClose},
    {-2, 0, JQSCENE_LOGIN, {}, -2, 0, 1.0f},
    {-2, 1, JQSCENE_LOGIN, {}, -2, 1, kClose},
    {-1, 0, JQSCENE_LOGIN, {}, -1, 0, 1.0f},
    {-1, 1, JQSCENE_LOGIN, {}, -1, 1, kClose},
    {0, 5, JQSCENE_HOME, {}, 0, 5, 6.0f},
    {1, 5, JQSCENE_HOME, {}, 1, 5, 0.9f},
    {2, 5, JQSCENE_HOME, {"home.TutorialFunc0"}, 2, 5, 0.5f},
    {3, 0, JQSCENE_HOME, {}, 3, 1, kNone, JQSCENE_EPISODE},
    {3, 1, JQSCENE_EPISODE, {}, 3, 1, 1.5f},
    {3, 2, JQSCENE_EPISODE, {}, 3, 2, 1.5f},
    {3, 3, JQSCENE_EPISODE, {}, 4, 0, kNone, JQSCENE_CHALLENGE},
    {4, 0, JQSCENE_CHALLENGE, {}, 4, 0, 1.5f},
    {4, 1, JQSCENE_CHALLENGE, {}, 4, 1, 1.5f},
    {4, 2, JQSCENE_CHALLENGE, {"challenge.TutorialFunc0"}, 5, 0, kNone, JQSCENE_ENTERANCE},
    {5, 0, JQSCENE_ENTERANCE, {}, 5, 0, 1.5f},
    {5, 1, JQSCENE_ENTERANCE, {"entrance.TutorialFunc0"}, 7, 0, kNone, JQSCENE_RESULT},
    {7, 0, JQSCENE_RESULT, {}, 7, 0, 1.5f},
    {7, 1, JQSCENE_RESULT, {}, 7, 1, 1.5f},
    {11, 0, JQSCENE_CHALLENGE, {}, 11, 0, 1.5f},
    {11, 1, JQSCENE_CHALLENGE, {}, 11, 1, 0.9f},
    {11, 2, JQSCENE_CHALLENGE, {}, 12, 0, kNone, JQSCENE_HOME},
    {12, 0, JQSCENE_HOME, {}, 12, 0, 1.0f},
    {12, 1, JQSCENE_HOME, {"home.TutorialFunc1"}, 12, 1, 0.5f},
    {12, 2, JQSCENE_HOME, {"mission.ShowSubPopup(0)"}, 12, 2, 0.5f},
    {12, 3, JQSCENE_HOME, {"home.TutorialFunc2"}, 12, 3, kNone},
    {12, 4, JQSCENE_HOME, {"mission.DisablePopUp(false)"}, 12, 4, 1.5f},
    {12, 5, JQSCENE_HOME, {}, 12, 5, 0.9f},
    {12, 6, JQSCENE_HOME, {"home.TutorialFunc3"}, 12, 6, 0.5f},
    {12, 7, JQSCENE_HOME, {}, 17, 0, kNone, JQSCENE_MANAGEMENT, 2},
    {17, 0, JQSCENE_MANAGEMENT, {}, 17, 0, 1.4f},
    {17, 1, JQSCENE_MANAGEMENT, {"items.TutorialFunc0"}, 19, 0, kNone, JQSCENE_CARDOPEN},
    {19, 0, JQSCENE_MANAGEMENT, {}, 19, 0, 1.5f},
    {19, 1, JQSCENE_MANAGEMENT, {}, 19, 1, 0.9f},
    {19, 2, JQSCENE_MANAGEMENT, {"management.TutorialFunc0"}, 19, 2, 0},
    {19, 3, JQSCENE_MANAGEMENT, {"players.TutorialFunc0"}, 19, 3, 0},
    {19, 4, JQSCENE_MANAGEMENT, {"players.TutorialFunc1"}, 19, 4, 1.5f},
    {19, 5, JQSCENE_MANAGEMENT, {}, 19, 5, 1.0f},
    {19, 6, JQSCENE_MANAGEMENT, {"management.TutorialFunc1"}, 19, 6, kNone},
    {19, 7, JQSCENE_MANAGEMENT, {}, 19, 7, 0},
    {19, 8, JQSCENE_MANAGEMENT, {}, 19, 8, 0.9f},
    {19, 9, JQSCENE_MANAGEMENT, {"board.TutorialFunc0"}, 19, 9, 0.5f},
    {19, 10, JQSCENE_MANAGEMENT, {}, 20, 0, kNone, JQSCENE_CARDOPEN},
    {20, 0, JQSCENE_CARDOPEN, {}, 20, 0, 0},
    {20, 1, JQSCENE_CARDOPEN, {"pack.TutorialFunc0"}, 20, 1, 5.0f},
    {20, 2, JQSCENE_CARDOPEN, {}, 20, 2, 0.9f},
    {20, 3, JQSCENE_CARDOPEN, {}, 21, 0, kNone, JQSCENE_MANAGEMENT, 0},
    {21, 0, JQSCENE_MANAGEMENT, {}, 21, 0, 0},
    {21, 1, JQSCENE_MANAGEMENT, {"board.TutorialFunc1"}, 21, 1, 3.5f},
    {21, 2, JQSCENE_MANAGEMENT, {}, 21, 2, 0.9f},
    {21, 3, JQSCENE_MANAGEMENT, {}, 22, 0, kNone, JQSCENE_HOME},
    {22, 0, JQSCENE_HOME, {}, 22, 0, 0},
    {22, 1, JQSCENE_HOME, {}, 23, 0, kNone, JQSCENE_STRENGTHEN},
    {23, 0, JQSCENE_STRENGTHEN, {}, 23, 0, 0},
    {23, 1, JQSCENE_STRENGTHEN, {S(0)}, 23, 1, 0.5f},
    {23, 2, JQSCENE_STRENGTHEN, {S(1)}, 23, 2, 0.5f},
    {23, 3, JQSCENE_STRENGTHEN, {S(2)}, 23, 3, 0.5f},
    {23, 4, JQSCENE_STRENGTHEN, {S(3)}, 23, 4, 0.5f},
    {23, 5, JQSCENE_STRENGTHEN, {S(4)}, 23, 5, 1.5f},
    {23, 6, JQSCENE_STRENGTHEN, {}, 23, 6, 0.9f},
    {23, 7, JQSCENE_STRENGTHEN, {S(5)}, 23, 7, 6.0f},
    {23, 8, JQSCENE_STRENGTHEN, {S(6)}, 23, 8, 1.5f},
    {23, 9, JQSCENE_STRENGTHEN, {}, 23, 9, 0.9f},
    {23, 10, JQSCENE_STRENGTHEN, {S(7)}, 23, 10, 0},
    {23, 11, JQSCENE_STRENGTHEN, {S(8)}, 23, 11, 0.5f},
    {23, 12, JQSCENE_STRENGTHEN, {S(9)}, 23, 12, 0},
    {23, 13, JQSCENE_STRENGTHEN, {S(10)}, 23, 13, 0.5f},
    {23, 14, JQSCENE_STRENGTHEN, {S(11)}, 23, 14, 1.5f},
    {23, 15, JQSCENE_STRENGTHEN, {}, 23, 15, 0.9f},
    {23, 16, JQSCENE_STRENGTHEN, {S(12)}, 23, 16, 6.0f},
    {23, 17, JQSCENE_STRENGTHEN, {S(13)}, 23, 17, 1.5f},
    {23, 18, JQSCENE_STRENGTHEN, {}, 23, 18, 0.9f},
    {23, 19, JQSCENE_STRENGTHEN, {}, 24, 0, kNone, JQSCENE_HOME},
    {24, 0, JQSCENE_HOME, {}, 24, 0, 0},
    {24, 1, JQSCENE_HOME, {"home.TutorialFunc3"}, 24, 1, 0.5f},
    {24, 2, JQSCENE_HOME, {}, 25, 0, kNone, JQSCENE_MANAGEMENT, 4},
    {25, 0, JQSCENE_MANAGEMENT, {}, 25, 0, 0},
    {25, 1, JQSCENE_MANAGEMENT, {}, 25, 1, 1.5f},
    {25, 2, JQSCENE_MANAGEMENT, {}, 25, 2, 0.9f},
    {25, 3, JQSCENE_MANAGEMENT, {}, 26, 0, kNone, JQSCENE_HOME},
    {26, 0, JQSCENE_HOME, {}, 26, 0, 0},
    {26, 1, JQSCENE_HOME, {}, 27, 0, kNone, JQSCENE_SETTING, 1},
    {27, 0, JQSCENE_SETTING, {}, 27, 0, 0},
    {27, 1, JQSCENE_SETTING, {"settings.TutorialFunc0"}, 27, 1, 1.5f},
    {27, 2, JQSCENE_SETTING, {}, 27, 2, 0.9f},
    {27, 3, JQSCENE_SETTING, {}, 28, 0, kNone, JQSCENE_HOME},
    {28, 0, JQSCENE_HOME, {}, 28, 0, 1.5f},
    {28, 1, JQSCENE_HOME, {}, 28, 1, 0.9f},
    {28, 2, JQSCENE_HOME, {"home.TutorialFunc4", "home.TutorialFunc5"}, 28, 2, kNone},
};
// clang-format on

}  // namespace

// Enters each row of kRows directly, runs one frame so the attach executes the row, then checks
// hooks, position, scene fields and finally the staging time. What follows depends on the kind of
// row: the end, no staging, the club-creation ending, or a timed staging.
TEST_F(TutorialStage, EveryScriptRowOnItsScreen) {
    CTutorialManagerUI* t = Overlay();
    CGameData* data = CGameData::sharedGameData();
    tutorialtest::ResultGoesBack() = false;  // each row enters its own screen
    std::size_t covered = 0;
    for (const Expect& e : kRows) {
        SCOPED_TRACE("level " + std::to_string(e.level) + " sub-step " + std::to_string(e.step));
        data->tutorial_finished = 0;
        data->card_open_class = 100;  // the pack screen's condition-item screen attaches the overlay
        data->next_scene = e.screen;
        // Odd values that no row writes: -7 still there afterwards shows that the row left the
        // argument alone, and the -5 below must turn up in prev_scene when a row switches.
        data->scene_arg = -7;
        EnterAt(e.screen, e.level, e.step);
        data->next_scene = -5;  // what the row writes shows
        TakeLog();
        ASSERT_EQ(t->parent(), Screen());
        const double ranAt = d->now();
        d->frames(1);  // the attach's script run
        (void)ranAt;
        EXPECT_EQ(TakeHooks(), e.hooks);
        EXPECT_EQ(t->Level(), e.levelAfter);
        EXPECT_EQ(t->Step(), e.stepAfter);
        // Counts the expectations that match a script row, for the comparison with kScriptRows at
        // the end. kRows must name a row once only: a double entry would count twice and could
        // hide a row left out.
        if (tutorial::FindScriptRow(e.level, e.step)) ++covered;
        if (e.scene >= 0) {
            EXPECT_EQ(data->next_scene, e.scene);
            EXPECT_EQ(data->prev_scene, -5) << "the previous scene is the one that was next";
            EXPECT_EQ(data->scene_arg, e.tab >= 0 ? e.tab : -7);
        }
        // Only row 28, 2 ends here. It has to be handled before the kNone branch, because that row
        // also has no staging and must in addition leave the overlay detached.
        if (e.levelAfter == 28 && e.stepAfter == 2) {
            EXPECT_EQ(data->tutorial_finished, 1);
            EXPECT_EQ(t->parent(), nullptr);
            EXPECT_FALSE(t->isScheduled(&CTutorialManagerUI::NextStepReady));
            continue;
        }
        if (e.staging == kNone) {
            EXPECT_FALSE(t->isScheduled(&CTutorialManagerUI::NextStepReady));
            if (e.scene >= 0) FollowSwitch();
            continue;
        }
        if (e.staging == kClose) {
            EXPECT_TRUE(t->IsTouchLocked());
            int frames = 0;
            // The ending first waits and only then schedules the staging, so isScheduled is no use
            // as the loop condition; the level going up is. The cap of 200 frames turns a level
            // that never changes into a failed check instead of an endless loop.
            while (t->Level() == e.level && frames < 200) {
                d->frames(1);
                ++frames;
            }
            EXPECT_NEAR(frames / 60.0, 1.0, 2.5 / 60) << "the staging about 1.0 s after the ending";
            EXPECT_EQ(t->Level(), e.level + 1);
            EXPECT_EQ(t->parent(), nullptr);
            continue;
        }
        ASSERT_TRUE(t->isScheduled(&CTutorialManagerUI::NextStepReady));
        int frames = 0;
        while (t->isScheduled(&CTutorialManagerUI::NextStepReady) && frames < 600) {
            d->frames(1);
            ++frames;
        }
        // Turns the delay into whole frames, rounded up, at least one. 0.9 s gives 54 frames; the
        // small amount taken off stops a float product just above 54 from becoming 55. A delay of
        // 0 gives 0 and is raised to 1, because the loop above runs at least one frame once the
        // call is known to be scheduled.
        const int wanted = std::max(1, static_cast<int>(std::ceil(e.staging * 60 - 1e-3)));
        EXPECT_NEAR(frames, wanted, 1) << "staging after " << e.staging << " s";
    }
    EXPECT_EQ(covered, tutorial::kScriptRows) << "every row of the script is covered";
}

// The first half starts level 0 at sub-steps 0, 3 and 9 and expects the same talk; the second
// starts levels that have no row and expects position and label to stay as they were.
TEST_F(TutorialStage, LevelsZeroToTwoIgnoreTheSubStepAndOthersWithoutRowsDoNothing) {
    CTutorialManagerUI* t = Overlay();
    for (int step : {0, 3, 9}) {
        EnterAt(JQSCENE_HOME, 0, step);
        d->frames(1);
        EXPECT_EQ(t->BalloonLabel()->string(), GetStringData(3000000)) << step;
        EXPECT_TRUE(t->isScheduled(&CTutorialManagerUI::NextStepReady));
    }
    for (int level : {-4, 6, 8, 9, 10, 13, 14, 15, 16, 18, 29}) {
        SCOPED_TRACE(level);
        t->BalloonLabel()->setString("unchanged");
        EnterAt(JQSCENE_FRIEND, level, 0);
        d->frames(1);
        EXPECT_EQ(t->BalloonLabel()->string(), "unchanged");
        EXPECT_FALSE(t->isScheduled(&CTutorialManagerUI::NextStepReady));
        EXPECT_EQ(t->Level(), level);
        EXPECT_EQ(t->Step(), 0);
        EXPECT_EQ(TakeHooks(), std::vector<std::string>());
    }
}

// Runs two talks that differ in delay and then a farewell, and samples opacity and position at
// chosen moments. With delay 0.5 the manager starts at 1.0, with delay 0 at 0.25, so the move time
// is listed apart and not derived from the delay.
TEST_F(TutorialStage, TalkDimAndByeOnTheTestClock) {
    CTutorialManagerUI* t = Overlay();
    struct Case {
        int level;
        float delay;      // the row's talk delay
        float moveDelay;  // when the manager starts moving
        bool fadeShown;   // the fade screen's visibility is set (not at levels -3 to 0)
    };
    for (const Case c : {Case{4, 0.5f, 1.0f, true}, Case{-3, 0, 0.25f, false}}) {
        SCOPED_TRACE(c.level);
        EnterAt(JQSCENE_CHALLENGE, c.level, 0);
        // Hidden by hand, so the check after the script's frame shows whether the row itself made
        // it visible. At level -3 it must stay hidden even though its opacity is still animated.
        t->FadeSprite()->setVisible(false);
        t->ManagerSprite()->setPosition(412, -500);
        TakeLog();
        // Taken before the script's frame, which is why the waits below add 1/60 s. The half-way
        // check of level 4 is due 0.5 + 0.25 after the script, so about 0.767 s after this point.
        const double start = d->now();
        d->frames(1);  // the script runs in this frame
        EXPECT_EQ(t->FadeSprite()->isVisible(), c.fadeShown);
        EXPECT_EQ(t->FadeSprite()->opacity(), 0);
        EXPECT_EQ(t->BalloonSprite()->opacity(), 0);
        EXPECT_EQ(t->BalloonLabel()->opacity(), 0);
        // The checks in time order (seconds after the script ran).
        std::vector<std::pair<double, std::function<void()>>> checks = {
            {c.delay + 0.25, [&] { EXPECT_NEAR(t->FadeSprite()->opacity(), 51, 3) << "half way to 102"; }},
            {c.moveDelay - 0.05, [&] { EXPECT_EQ(t->ManagerSprite()->position(), stage::Point(412, -500)); }},
            {c.moveDelay + 0.25, [&] { EXPECT_NEAR(t->ManagerSprite()->position().y, 187, 1); }},
            {c.moveDelay + 0.30, [&] { EXPECT_NEAR(t->ManagerSprite()->position().y, 197, 1); }},
            {c.delay + 0.65, [&] { EXPECT_EQ(t->BalloonSprite()->opacity(), 0); }},
            {c.delay + 0.51, [&] { EXPECT_EQ(t->FadeSprite()->opacity(), 102); }},
            {c.delay + 1.2,
             [&] {
                 EXPECT_EQ(t->BalloonSprite()->opacity(), 255);
                 EXPECT_EQ(t->BalloonLabel()->opacity(), 255);
                 EXPECT_EQ(t->ManagerSprite()->position(), stage::Point(412, 187));
             }},
        };
        // The clock only moves forward, so a check listed too late would be made after its moment.
        // For level 4 the list runs 0.75, 0.95, 1.25, 1.30, 1.15, 1.01, 1.7, and sorting puts 1.01
        // and 1.15 ahead of 1.25.
        std::stable_sort(checks.begin(), checks.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        for (const auto& check : checks) {
            SCOPED_TRACE(check.first);
            while (d->now() < start + 1.0 / 60 + check.first - 1e-6) d->frames(1);
            check.second();
        }
    }
    // Bye: the balloon goes at once, the manager after 0.5 in two moves of 0.2.
    EnterAt(JQSCENE_CHALLENGE, 4, 1);
    const double start = d->now();
    d->seconds(0.25);
    EXPECT_NEAR(t->BalloonSprite()->opacity(), 132, 12);
    EXPECT_EQ(t->ManagerSprite()->position(), stage::Point(412, 187));
    while (d->now() < start + 0.7) d->frames(1);
    // 0.7 is about the end of the first move, a small rise from 187 to 197; the second then drops
    // the manager to -500, and both are over by 0.95.
    EXPECT_NEAR(t->ManagerSprite()->position().y, 197, 1);
    d->seconds(0.25);
    EXPECT_EQ(t->ManagerSprite()->position(), stage::Point(412, -500));
    EXPECT_EQ(t->BalloonSprite()->opacity(), 0);
}

TEST_F(TutorialStage, TheClubCreationEndingLocksCancelsAndStagesAboutOneSecondLater) {
    CTutorialManagerUI* t = Overlay();
    tutorialtest::TestScreen* login = EnterAt(JQSCENE_LOGIN, -3, 0);
    d->seconds(1.1);
    ASSERT_EQ(t->Step(), 1);
    ASSERT_FALSE(t->IsTouchLocked());
    t->SetNextStep(3);  // something pending that the ending drops
    EXPECT_TRUE(TouchFade());
    d->frames(1);  // the ending
    EXPECT_TRUE(t->IsTouchLocked());
    // One action means that the ending stopped whatever the manager was still doing before it
    // started Bye; a leftover move would make the count 2.
    EXPECT_EQ(t->ManagerSprite()->numberOfRunningActions(), 1u) << "Bye's move only";
    EXPECT_FALSE(t->isScheduled(&CTutorialManagerUI::NextStepReady));
    const int clicks = Clicks();
    // The touch is still delivered, so TouchFade returns true; that nothing reacts to it shows in
    // the click count alone.
    EXPECT_TRUE(TouchFade());
    EXPECT_EQ(Clicks(), clicks) << "a touch before the staging is ignored";
    // Together these two waits bracket the 1.0 s: with the frame already run, the level must hold
    // at about 0.97 s and have changed by about 1.07 s.
    d->seconds(0.95);
    EXPECT_EQ(t->Level(), -3);
    d->seconds(0.1);
    EXPECT_EQ(t->Level(), -2);
    EXPECT_EQ(t->Step(), 0);
    EXPECT_EQ(t->parent(), nullptr);
    EXPECT_EQ(t->FadeSprite()->opacity(), 0) << "faded out";
    // The next club-creation stage shows the next balloon.
    login->Attach();
    d->frames(1);
    EXPECT_EQ(t->BalloonLabel()->string(), GetStringData(3000013));
}

TEST_F(TutorialStage, TheLevelTwoArrowAndTheStepBeforeTheStagesScreen) {
    struct Case {
        const char* device;
        stage::Point arrow;
    };
    for (const Case c : {Case{"Pixel", {89, 250}}, Case{"iPad", {58, 283}}}) {
        SCOPED_TRACE(c.device);
        Restart(c.device);
        CTutorialManagerUI* t = Overlay();
        EnterAt(JQSCENE_HOME, 2, 0);
        d->frames(1);
        EXPECT_EQ(t->ArrowNode()->position(), c.arrow);
        EXPECT_FALSE(t->ArrowNode()->isVisible());
        EXPECT_EQ(t->ButtonMenu()->position(), stage::Point(120, 192));
        EXPECT_EQ(t->ButtonItem()->scaleX(), 1.9f);
        EXPECT_EQ(t->ButtonItem()->scaleY(), 2.2f);
        d->seconds(0.55);
        EXPECT_EQ(t->Level(), 3);
        EXPECT_TRUE(t->ArrowNode()->isVisible());
        EXPECT_EQ(t->ArrowNode()->position(), c.arrow) << "the staging keeps the script's place";
    }
    // 3, 0: the sub-step is 1 before the switch, so the stages screen continues there.
    CTutorialManagerUI* t = Overlay();
    // Cleared so that the 2 found below can only come from the row.
    CClubInfoManager::sharedClubInfoManager()->match_mode = 0;
    EXPECT_TRUE(TouchButton());
    d->frames(1);
    // Entering the next screen attaches the overlay, which runs the row at the current position;
    // were the sub-step still 0, row 3, 0 would run again and start another switch.
    EXPECT_EQ(t->Step(), 1);
    EXPECT_EQ(CClubInfoManager::sharedClubInfoManager()->match_mode, 2);
    // Waits for the loading scene to give way, for up to 240 frames or 4 s. Screen() can be null
    // on the way, hence the test before Name().
    for (int i = 0; i < 240 && !(Screen() && Screen()->Name() == "episode"); ++i) {
        d->waitWorkers(1);
        d->frames(1);
    }
    ASSERT_TRUE(Screen() && Screen()->Name() == "episode");
    d->frames(1);
    EXPECT_EQ(t->parent(), Screen());
    EXPECT_EQ(t->BalloonLabel()->string(), GetStringData(3000001));
}

TEST_F(TutorialStage, TheConditionItemIsPreparedForSquadEntryTen) {
    CClubInfoManager* club = CClubInfoManager::sharedClubInfoManager();
    CGameData* data = CGameData::sharedGameData();
    // Twelve entries, so entry 10 exists, and numbers from 7000 up, so that the player taken tells
    // which entry was used: 7010 is entry 10.
    club->my_team.squad.resize(12);
    for (std::size_t i = 0; i < club->my_team.squad.size(); ++i)
        club->my_team.squad[i].player_seq = static_cast<uint32_t>(7000 + i);
    struct Case {
        bool hasItem;
        int index;
    };
    for (const Case c : {Case{false, -1}, Case{true, 1}}) {
        SCOPED_TRACE(c.hasItem);
        club->inventory[2].clear();
        if (c.hasItem) {
            // The two items differ only in item_seq, so the lookup has to go by it and cannot
            // succeed by taking the first entry.
            tagInvenItem other{};
            other.item_seq = 301000;
            tagInvenItem condition{};
            condition.item_seq = 302000;
            club->inventory[2] = {other, condition};
        }
        CYvNet::getInstance()->player_seq = 0;
        data->card_open_class = 0;
        data->card_open_target = 0;
        EnterAt(JQSCENE_MANAGEMENT, 19, 10);
        d->frames(1);
        EXPECT_EQ(club->GetConditionItemIndex(), c.index);
        EXPECT_EQ(club->selected_inven_list, 2);
        // Without the item the index is -1 and is still stored as the selection; the row goes on
        // to the pack screen just the same.
        EXPECT_EQ(club->selected_inven_index, c.index);
        EXPECT_EQ(data->card_open_target, 10);
        EXPECT_EQ(data->card_open_class, 100);
        EXPECT_EQ(CYvNet::getInstance()->player_seq, 7010);
        EXPECT_EQ(data->next_scene, JQSCENE_CARDOPEN);
        EXPECT_EQ(Overlay()->Level(), 20);
    }
}

TEST_F(TutorialStage, TheEndOpensTheMailboxOnTheKeptHomeSetsTheFlagDetachesThenHighlights) {
    CTutorialManagerUI* t = Overlay();
    tutorialtest::TestScreen* home = EnterAt(JQSCENE_HOME, 28, 2);
    TakeLog();
    t->ButtonMenu()->setPosition(90, 715);
    d->frames(1);
    EXPECT_EQ(TakeHooks(), (std::vector<std::string>{"home.TutorialFunc4", "home.TutorialFunc5"}));
    EXPECT_EQ(CGameData::sharedGameData()->tutorial_finished, 1);
    EXPECT_EQ(t->parent(), nullptr);
    EXPECT_EQ(t->ButtonMenu()->position(), stage::Point(478, -1000)) << "cleared first";
    d->seconds(5);
    EXPECT_EQ(t->parent(), nullptr) << "nothing is scheduled";
    // From now on the screens do not attach the overlay.
    home->GoTo(JQSCENE_SETTING);
    for (int i = 0; i < 240 && !(Screen() && Screen()->Name() == "settings"); ++i) {
        d->waitWorkers(1);
        d->frames(1);
    }
    // The settings screen attaches the overlay on entering only while the finished flag is clear,
    // so this shows the flag at work.
    EXPECT_EQ(t->parent(), nullptr);
}

// Puts each hook-calling row on a screen with no role and expects the row to be dropped whole: no
// hook called, nothing scheduled, the overlay taken off. Level and sub-step stay, so the tutorial
// keeps its place at that row.
TEST_F(TutorialStage, ARowWhoseRoleTheScreenDoesNotOfferRunsNothingAndDetaches) {
    CTutorialManagerUI* t = Overlay();
    int checked = 0;
    for (const tutorial::ScriptRow& row : tutorial::kScript) {
        bool hooked = false;
        for (const tutorial::Action& a : row.actions)
            hooked = hooked || a.op == tutorial::Op::Hook || a.op == tutorial::Op::MissionSubPopup ||
                     a.op == tutorial::Op::MissionDisable || a.op == tutorial::Op::End;
        if (!hooked) continue;
        const int step = row.step == tutorial::kAnyStep ? 0 : row.step;
        SCOPED_TRACE("level " + std::to_string(row.level) + " sub-step " + std::to_string(step));
        EnterAt(JQSCENE_FRIEND, row.level, step);  // a screen of no role
        TakeLog();
        // A mark on the menu: a row that moves the button would change it if its other actions ran
        // before the role was checked.
        t->ButtonMenu()->setPosition(1, 2);
        d->frames(1);
        EXPECT_EQ(TakeHooks(), std::vector<std::string>());
        EXPECT_EQ(t->parent(), nullptr);
        EXPECT_EQ(t->Level(), row.level);
        EXPECT_EQ(t->Step(), step);
        EXPECT_EQ(t->ButtonMenu()->position(), stage::Point(1, 2)) << "nothing of the row ran";
        EXPECT_FALSE(t->isScheduled(&CTutorialManagerUI::NextStepReady));
        EXPECT_EQ(CGameData::sharedGameData()->tutorial_finished, 0);
        ++checked;
    }
    // One for each kRows entry that lists hooks: 14 on the strengthen screen and 19 on the others.
    // Row 28, 2 calls two hooks but counts once. The number must be changed when a row gains or
    // loses its hook.
    EXPECT_EQ(checked, 33);
    // A row of another screen on a screen of the wrong role: the home's hook on the settings screen.
    EnterAt(JQSCENE_SETTING, 12, 1);
    // The settings screen offers a role, but not the one row 12, 1 asks for, which must be treated
    // like offering none.
    d->frames(1);
    EXPECT_EQ(t->parent(), nullptr);
    EXPECT_EQ(TakeHooks(), std::vector<std::string>());
    // Rows without a hook run on any screen.
    EnterAt(JQSCENE_FRIEND, 4, 0);
    d->frames(1);
    EXPECT_EQ(t->BalloonLabel()->string(), GetStringData(3000002));
    EXPECT_NE(t->parent(), nullptr);
}
