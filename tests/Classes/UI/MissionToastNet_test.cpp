// The mission banner on the shared screen stage: the mission replies of the scripted game server queue its
// messages through the product's wiring, each shows 0.5 s after the previous animation ended with its texts and
// animation, normal missions' markers record the announcement, the queue holds at most 30, messages wait while no
// screen holds the banner, and a move between screens mid-animation starts again on the new screen.
#include <gtest/gtest.h>

#include <string>

#include "CGameData.h"
#include "CPopupMissionNoticeUI.h"
#include "CYvNet.h"
#include "PacketsIds.h"
#include "ScreenStage.h"
#include "stage/Layer.h"
#include "stage/Scene.h"
#include "stage/Settings.h"
#include "stage/TextLabel.h"
#include "stage/TimelineReader.h"

namespace {

using gameserver::Bytes;
using Toast = CPopupMissionNoticeUI;
constexpr double kTimeline = 1.5;  // the fixture's "Default Timeline"

class MissionToastTest : public ScreenStage {
protected:
    void SetUp() override {
        ScreenStage::SetUp();
        for (int id : {3001, 3002, 3101}) stage::Settings::shared().setInt("MS_" + std::to_string(id), 0);
        CGameData::sharedGameData()->fx_on = 1;
        // Two plain screens on a plain scene: the banner moves between them.
        stage::Scene* scene = stage::Scene::create();
        d->runScene(scene);
        d->frames(1);
        screen = stage::Layer::create();
        other = stage::Layer::create();
        scene->addChild(screen);
        scene->addChild(other);
    }
    static Toast* Banner() { return Toast::GetInstance(); }
    static int Marker(int id) { return stage::Settings::shared().getInt("MS_" + std::to_string(id)); }
    // The index of the shown animation, -1 when none shows.
    static int Shown() {
        for (int i = 0; i < Toast::ANI_COUNT; ++i)
            if (Banner()->AnimationNode(i) && Banner()->AnimationNode(i)->isVisible()) return i;
        return -1;
    }
    int Sounds() const {
        int n = 0;
        for (const stage::SoundRecord& r : d->soundLog()) n += r.op == "playEffect" && r.file == "sound/2005.ogg";
        return n;
    }
    stage::Layer* screen = nullptr;
    stage::Layer* other = nullptr;
};

TEST_F(MissionToastTest, MissionRepliesAreAnnouncedOneAfterAnotherWithTheirTextsAndMarkers) {
    ConnectAndLogin();
    Banner()->AttachMissionPopup(screen, Toast::kBannerZ);
    EXPECT_EQ(Banner()->parent(), screen);
    EXPECT_EQ(Banner()->zOrder(), 500);
    stage::Settings::shared().setInt("MS_3002", 0);
    // 3001 appears (status 0), 3002 is cleared (status 1).
    server->expect(API_JQ_CS_INFO_MISSION)
        .body("")
        .reply(API_JQ_CS_INFO_MISSION + 1, 0, Bytes().s32(2).s8(0).s32(3001).s32(0).s8(1).s32(3002).s32(7));
    net->Send(API_JQ_CS_INFO_MISSION);
    d->settle();
    ASSERT_EQ(Banner()->QueuedCount(), 2u);
    EXPECT_EQ(Marker(3001), 1);
    EXPECT_EQ(Marker(3002), 3);
    EXPECT_EQ(Shown(), -1);

    d->seconds(Toast::kDelay + 0.05);
    EXPECT_EQ(Shown(), Toast::ANI_NEW);
    EXPECT_EQ(d->text(Banner()->TitleLabel(Toast::ANI_NEW)), "First wins");
    EXPECT_EQ(d->text(Banner()->ContentLabel(Toast::ANI_NEW)), "Win 5 matches");
    EXPECT_EQ(Marker(3001), 1);
    EXPECT_EQ(Banner()->QueuedCount(), 1u);
    Screenshot("home", "mission_banner_new");

    // The next one 0.5 s after the timeline's end, not before.
    d->seconds(kTimeline + 0.3);
    EXPECT_EQ(Shown(), Toast::ANI_NEW);
    d->seconds(0.3);
    EXPECT_EQ(Shown(), Toast::ANI_COMPLETE);
    // Condition 240 keeps its mark; the text is shown as stored.
    EXPECT_EQ(d->text(Banner()->ContentLabel(Toast::ANI_COMPLETE)), "Hold #[] cards\\nin the squad");
    EXPECT_EQ(Marker(3002), 4);
    EXPECT_EQ(Banner()->QueuedCount(), 0u);
    d->seconds(kTimeline + 0.1);
    EXPECT_FALSE(Banner()->IsShowPending());
    EXPECT_EQ(Sounds(), 2);
}

TEST_F(MissionToastTest, ADailyClearShowsItsOwnAnimationAndLeavesItsMarker) {
    stage::Settings::shared().setInt("MS_3101", 3);
    Banner()->AttachMissionPopup(screen, Toast::kBannerZ);
    Banner()->AddMessage(true, 3101, true);
    d->seconds(Toast::kDelay + 0.05);
    EXPECT_EQ(Shown(), Toast::ANI_COMPLETE_DAILY);
    EXPECT_EQ(d->text(Banner()->ContentLabel(Toast::ANI_COMPLETE_DAILY)), "Train 3 times");
    EXPECT_EQ(Marker(3101), 3);
}

TEST_F(MissionToastTest, AtMostThirtyWaitAndTheyWaitForAScreen) {
    stage::TimelineLibrary::shared().setDurationOverride(0);
    for (int i = 0; i < 31; ++i) Banner()->AddMessage(false, 3001, false);
    EXPECT_EQ(Banner()->QueuedCount(), 30u);
    d->seconds(2);
    EXPECT_EQ(Banner()->QueuedCount(), 30u);  // no screen holds the banner
    Banner()->AttachMissionPopup(screen, Toast::kBannerZ);
    for (int i = 0; i < 60 && Banner()->QueuedCount() > 0; ++i) d->seconds(0.55);
    EXPECT_EQ(Banner()->QueuedCount(), 0u);
    d->seconds(1);
    EXPECT_EQ(Sounds(), 30);
    EXPECT_FALSE(Banner()->IsShowPending());
}

TEST_F(MissionToastTest, MovingToAnotherScreenMidAnimationStartsAgainThere) {
    Banner()->AttachMissionPopup(screen, Toast::kBannerZ);
    Banner()->AddMessage(false, 3001, false);
    Banner()->AddMessage(true, 3002, false);
    d->seconds(Toast::kDelay + 0.05);
    ASSERT_EQ(Shown(), Toast::ANI_NEW);

    Banner()->AttachMissionPopup(other, Toast::kBannerZ);
    EXPECT_EQ(Banner()->parent(), other);
    EXPECT_EQ(Shown(), -1);  // rebuilt, nothing shown yet
    d->seconds(Toast::kDelay - 0.1);
    EXPECT_EQ(Shown(), -1);
    d->seconds(0.2);
    EXPECT_EQ(Shown(), Toast::ANI_COMPLETE);
    EXPECT_EQ(Banner()->QueuedCount(), 0u);
}

}  // namespace
