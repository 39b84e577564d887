// The manager room on the shared screen stage: owned and not-owned managers, the main-manager choice, the middle
// tabs and a drag across the manager list.
#include <gtest/gtest.h>

#include "CGameData.h"
#include "CManagerHome.h"
#include "ClubAccount.h"
#include "JQScene.h"
#include "JQSceneState.h"
#include "ScreenStage.h"
#include "stage/LevelLoader.h"
#include "stage/LevelSprite.h"
#include "stage/TextLabel.h"

// Drives the manager room the way a player does: a shared fixture fills the account, enters the
// scene and keeps the room object, and the tests then tap sprites by name and read the room's
// state back. A tap takes effect only once the stage has advanced, so time or a frame runs between
// a touch and the check after it. Selecting a manager and making one the main manager are separate
// states, and the tests check that one can change without the other.
class ManagerHomeStage : public ScreenStage {
public:
    void SetUp() override {
        ScreenStage::SetUp();
        // Cleared before the scene opens, because the lock lives in the shared game data and could
        // carry over from an earlier test.
        CGameData::sharedGameData()->touch_lock = 0;
        clubaccount::Fill();
        JQScene* scene = Enter(JQSCENE_MANAGER_HOME);
        ASSERT_NE(scene, nullptr);
        room = dynamic_cast<CManagerHome*>(scene->childAt(0));
        // A fatal failure in SetUp makes gtest skip the test body, so the tests use room without a
        // null check.
        ASSERT_NE(room, nullptr);
        d->seconds(1.6);
    }
    stage::LevelSprite* Sprite(const std::string& name) { return room->GetLoader()->findSprite(name); }
    stage::Node* Tab(int n) { return d->find("Select" + std::to_string(n)); }
    void TapTab(int n) {
        d->tap(stage::TouchTarget(Tab(n)));
        d->seconds(0.5);
    }
    CManagerHome* room = nullptr;
};

TEST_F(ManagerHomeStage, AnOwnedManagerOffersTheMainChoiceAndMovesTheMarker) {
    EXPECT_EQ(room->SelectedManager(), 0);
    TapTab(1);
    EXPECT_EQ(room->SelectedManager(), 1);
    EXPECT_TRUE(Sprite("SetMain")->isVisible());
    EXPECT_FALSE(Sprite("MainCheck")->isVisible());
    EXPECT_FALSE(Sprite("BuyManager")->isVisible());
    EXPECT_FALSE(room->Silhouette()->isVisible());
    EXPECT_EQ(room->SpeechLabel()->string(), "...");
    Screenshot("squad", "manager_room_owned");
    // Selecting tab 1 left manager 0 as the main one; only this tap moves the role, and the marker
    // with it.
    d->tap(stage::TouchTarget(Sprite("SetMain")));
    d->frames(1);
    EXPECT_EQ(room->MainManager(), 1);
    EXPECT_FLOAT_EQ(room->MainMarker()->positionX(), 126);
    EXPECT_TRUE(Sprite("MainCheck")->isVisible());
    EXPECT_FALSE(Sprite("SetMain")->isVisible());
    TapTab(0);
    EXPECT_TRUE(Sprite("SetMain")->isVisible()) << "manager 0 is no longer the main one";
}

TEST_F(ManagerHomeStage, AManagerNotOwnedShowsTheSilhouetteTheSpeechAndThePrice) {
    TapTab(3);
    EXPECT_EQ(room->SelectedManager(), 3);
    EXPECT_TRUE(room->Silhouette()->isVisible());
    EXPECT_TRUE(Sprite("BuyManager")->isVisible());
    EXPECT_TRUE(Sprite("Diamond")->isVisible());
    EXPECT_TRUE(room->PriceLabel()->isVisible());
    EXPECT_EQ(room->PriceLabel()->string(), "950");
    EXPECT_EQ(room->SpeechLabel()->string(), CManagerHome::kNotOwnedSpeech);
    EXPECT_FALSE(Sprite("SetMain")->isVisible());
    Screenshot("squad", "manager_room_locked");
    // Buying only clicks.
    d->tap(stage::TouchTarget(Sprite("BuyManager")));
    d->frames(1);
    EXPECT_EQ(room->SelectedManager(), 3);
    EXPECT_EQ(CGameData::sharedGameData()->next_scene, JQSCENE_MANAGER_HOME);
}

TEST_F(ManagerHomeStage, ADragOfTenPointsSelectsNothingAndTheSameTabChangesNothing) {
    // The finger goes down on tab 2, so a selection still at 0 afterwards shows that the ten-point
    // move turned the press into a drag.
    d->touchBegan(stage::TouchTarget(Tab(2)), 3);
    d->touchMoved(3, stage::Delta{0, 10});
    d->touchEnded(3);
    d->frames(1);
    EXPECT_EQ(room->SelectedManager(), 0);
    TapTab(0);
    EXPECT_EQ(room->SelectedManager(), 0);
}

TEST_F(ManagerHomeStage, TheMiddleTabsSwapTheWorkAndCostumeLayers) {
    // The layers are swapped by position: the inactive one is parked at x -2000, so the checks
    // read positionX and not visibility.
    EXPECT_FLOAT_EQ(room->WorkLayer()->positionX(), 0);
    EXPECT_FLOAT_EQ(room->CostumeLayer()->positionX(), -2000);
    d->tap(stage::TouchTarget(Sprite("Mid_Tab1")));
    d->frames(1);
    EXPECT_EQ(room->MidTab(), 1);
    EXPECT_FLOAT_EQ(room->WorkLayer()->positionX(), -2000);
    EXPECT_FLOAT_EQ(room->CostumeLayer()->positionX(), 0);
    EXPECT_TRUE(Sprite("Arrow0")->isVisible());
    EXPECT_FALSE(Sprite("Arrow0")->isTouchDisabled());
    EXPECT_TRUE(Sprite("Mid_RightClick")->isVisible());
    EXPECT_EQ(Sprite("Mid_Tab1")->frame(), 1);
    // The strip: slot 0 worn, slots 1 and 2 locked.
    stage::Node* strip = room->CostumeContainer();
    // A slot's marks are found by base tag plus slot number, so kCostumeLockTag + 1 is the lock of
    // slot 1.
    EXPECT_TRUE(strip->childByTag(CManagerHome::kCostumeUseTag)->isVisible());
    EXPECT_FALSE(strip->childByTag(CManagerHome::kCostumeUseTag + 1)->isVisible());
    EXPECT_FALSE(strip->childByTag(CManagerHome::kCostumeLockTag)->isVisible());
    EXPECT_TRUE(strip->childByTag(CManagerHome::kCostumeLockTag + 1)->isVisible());
    d->tap(stage::TouchTarget(Sprite("Mid_Tab0")));
    d->frames(1);
    EXPECT_EQ(room->MidTab(), 0);
    EXPECT_FALSE(Sprite("Arrow0")->isVisible());
}

TEST_F(ManagerHomeStage, BackGoesHome) {
    d->tap(stage::TouchTarget(Sprite("Back")));
    d->frames(1);
    EXPECT_EQ(CGameData::sharedGameData()->next_scene, JQSCENE_HOME);
    EXPECT_EQ(CGameData::sharedGameData()->prev_scene, JQSCENE_MANAGER_HOME);
}
