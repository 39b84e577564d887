// The overlay panels over the pitch on the shared screen stage, timed by the engine clock: the goal panel's 2.0 s
// that ends the other panels and the substitution queue, the queue shown 1.4 s per pair in order, the side
// notices' frames, sides and names, and a hidden overlay that shows and queues nothing.
#include <gtest/gtest.h>

#include <string>

#include "CResultLayer.h"
#include "ScreenStage.h"
#include "stage/Scene.h"
#include "tagPlayerInfo.h"
#include "tagTeamInfo.h"

namespace {

class OverlayTest : public ScreenStage {
protected:
    void SetUp() override {
        ScreenStage::SetUp();
        stage::Scene* scene = stage::Scene::create();
        overlay = CResultLayer::create();
        scene->addChild(overlay, 1);
        d->runScene(scene);
        d->frames(1);
        scorer.player_seq = 4711;
    }
    CResultLayer* overlay = nullptr;
    tagTeamInfo club{};
    tagPlayerInfo scorer{};
};

TEST_F(OverlayTest, AGoalPanelEndsTheOtherPanelsAndTheQueueForTwoSeconds) {
    overlay->ShowChangePanel("Out A", "In A");
    overlay->ShowChangePanel("Out B", "In B");
    overlay->ShowNoticePanel(true, 3, "Booked");
    ASSERT_EQ(overlay->ChangeQueue().size(), 2u);
    overlay->ShowGoalPanel(&club, &scorer, 3, nullptr);
    EXPECT_TRUE(overlay->IsGoalPanelShown());
    EXPECT_FALSE(overlay->IsChangePanelShown());
    EXPECT_FALSE(overlay->IsReservePanelShown());
    EXPECT_TRUE(overlay->ChangeQueue().empty());
    EXPECT_EQ(overlay->m_strNoticeName, "") << "the notice's name does not stay under the goal panel";
    EXPECT_EQ(overlay->m_nLastScorer, 4711u);
    d->seconds(CResultLayer::kGoalSeconds - 0.05);
    EXPECT_TRUE(overlay->IsGoalPanelShown());
    d->seconds(0.1);
    EXPECT_FALSE(overlay->IsGoalPanelShown());
    // The dropped pairs never show afterwards.
    d->seconds(3);
    EXPECT_EQ(overlay->m_nChangeDisplays, 1);
}

TEST_F(OverlayTest, QueuedSubstitutionsShowOneAfterAnotherInOrder) {
    const char* names[3][2] = {{"Out A", "In A"}, {"Out B", "In B"}, {"Out C", "In C"}};
    for (auto& pair : names) overlay->ShowChangePanel(pair[0], pair[1]);
    const double each = CResultLayer::kChangeRise + CResultLayer::kChangeHold + CResultLayer::kChangeRise;
    EXPECT_DOUBLE_EQ(each, 1.4);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(overlay->m_strChangeOut, names[i][0]) << i;
        EXPECT_EQ(overlay->m_strChangeIn, names[i][1]) << i;
        EXPECT_EQ(overlay->m_nChangeDisplays, i + 1);
        d->seconds(each - 0.05);
        EXPECT_EQ(overlay->m_strChangeOut, names[i][0]) << "still the pair of " << i;
        d->seconds(0.05);
    }
    d->seconds(0.1);
    EXPECT_TRUE(overlay->ChangeQueue().empty());
    EXPECT_EQ(overlay->m_nChangeDisplays, 3);
    // The reserve notice waits until it is closed; a substitution display ends it.
    overlay->ShowReservePanel();
    EXPECT_TRUE(overlay->IsReservePanelShown());
    overlay->ShowChangePanel("Out D", "In D");
    EXPECT_FALSE(overlay->IsReservePanelShown());
}

TEST_F(OverlayTest, NoticesTakeTheirFramesSidesAndOnlyTheirOwnNames) {
    struct Case {
        bool left;
        int kind;
        const char* name;
        int side, frame, textFrame;
        const char* shown;
    };
    const Case cases[] = {
        {true, 3, "Booked", 0, 3, -1, "Booked"},  {false, 1, "Booked", 1, 1, -1, ""},  // offside: no name, none stale
        {false, 2, "Fouler", 1, 2, -1, "Fouler"}, {true, 4, "Sent", 0, 4, -1, "Sent"},
        {true, 5, "Thrower", 0, 5, -1, ""},       {true, 10, nullptr, 0, 7, 1, ""},
        {false, 15, "x", 1, 12, 6, ""},           {true, 21, nullptr, 0, 18, 12, ""},
    };
    for (const Case& c : cases) {
        overlay->ShowNoticePanel(c.left, c.kind, c.name);
        EXPECT_EQ(overlay->m_nNoticeSide, c.side) << c.kind;
        EXPECT_EQ(overlay->m_nLastNotice, c.kind);
        EXPECT_EQ(overlay->m_strNoticeName, c.shown) << c.kind;
        EXPECT_EQ(CResultLayer::NoticeFrame(c.kind), c.frame) << c.kind;
        EXPECT_EQ(CResultLayer::NoticeTextFrame(c.kind), c.textFrame) << c.kind;
    }
    // Every strategy value 10..21 maps to picture value - 3 and text value - 9.
    for (int kind = 10; kind <= 21; ++kind) {
        EXPECT_EQ(CResultLayer::NoticeFrame(kind), kind - 3);
        EXPECT_EQ(CResultLayer::NoticeTextFrame(kind), kind - 9);
    }
    EXPECT_EQ(CResultLayer::NoticeFrame(6), -1);
    EXPECT_EQ(CResultLayer::NoticeFrame(22), -1);
}

TEST_F(OverlayTest, AHiddenOverlayShowsAndQueuesNothing) {
    overlay->setVisible(false);
    overlay->ShowGoalPanel(&club, &scorer, 3, nullptr);
    overlay->ShowNoticePanel(true, 3, "Booked");
    overlay->ShowChangePanel("Out", "In");
    overlay->ShowReservePanel();
    EXPECT_FALSE(overlay->IsGoalPanelShown());
    EXPECT_FALSE(overlay->IsChangePanelShown());
    EXPECT_FALSE(overlay->IsReservePanelShown());
    EXPECT_TRUE(overlay->ChangeQueue().empty());
    EXPECT_EQ(overlay->m_nGoalPanels, 0);
    EXPECT_EQ(overlay->m_nNotices, 0);
    EXPECT_EQ(overlay->m_nChangeDisplays, 0);
}

}  // namespace
