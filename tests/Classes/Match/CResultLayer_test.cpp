// The overlay panels over the pitch on the light stage, built from their level and timed by the engine
// clock: the goal panel's labels, line colours and streak for 2.0 s, ending the other panels and the substitution
// queue; the queue shown 1.4 s per pair in order; the side notices' frames, names, sides and slides (swapped at
// half time); the reserve notice; and a hidden overlay that shows and queues nothing. Screenshots of each panel.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "CResultLayer.h"
#include "LightStage.h"
#include "stage/LevelSprite.h"
#include "stage/Scene.h"
#include "stage/Sprite.h"
#include "stage/TextLabel.h"
#include "tagPlayerInfo.h"
#include "tagRecordPlayer.h"
#include "tagTeamInfo.h"

namespace {

class OverlayTest : public LightStage {
protected:
    void SetUp() override {
        LightStage::SetUp();
        stage::Scene* scene = stage::Scene::create();
        overlay = CResultLayer::create();
        scene->addChild(overlay, 1);
        d->runScene(scene);
        d->frames(1);
        scorer.player_seq = 4711;
        scorer.UniformNum = 9;
        std::snprintf(scorer.Tran_CN, sizeof scorer.Tran_CN, "%s", "Nine Striker");
        std::snprintf(club.team_name, sizeof club.team_name, "%s", "My Club");
        club.team_emblem = 23;
        record.m_nGoal = 1;
    }
    // Seconds until the element's actions have all ended, on the engine clock (frame by frame).
    double SecondsUntilStill(stage::Node* node, double guard = 5) {
        const double start = d->now();
        while (node->numberOfRunningActions() > 0 && d->now() - start < guard) d->frames(1);
        return d->now() - start;
    }
    CResultLayer* overlay = nullptr;
    tagTeamInfo club{};
    tagPlayerInfo scorer{};
    tagRecordPlayer record{};
};

TEST_F(OverlayTest, TheLevelBuildsEveryPanelHidden) {
    ASSERT_NE(overlay->GoalPanel(), nullptr);
    EXPECT_EQ(overlay->GoalPanel()->uniqueName(), "game_goalpanel");
    EXPECT_EQ(overlay->GoalEmblem()->uniqueName(), "teamemblem_001");
    EXPECT_FALSE(overlay->GoalPanel()->isVisible());
    EXPECT_FALSE(overlay->Streak()->isVisible());
    EXPECT_FALSE(overlay->ReservePanel()->isVisible());
    EXPECT_EQ(overlay->ReservePanel()->uniqueName(), "notipanel_2");
    for (int s = 0; s < 2; ++s) {
        EXPECT_FALSE(overlay->NoticePanel(s)->isVisible()) << s;
        EXPECT_FALSE(overlay->NoticeName(s)->isVisible()) << s;
        EXPECT_EQ(overlay->NoticePicture(s)->uniqueName(), "noti_icon_" + std::to_string(s));
        EXPECT_EQ(overlay->NoticeText(s)->uniqueName(), "notipanel_txt" + std::to_string(s));
    }
    for (int k = 0; k < CResultLayer::CHANGE_PICTURES; ++k) EXPECT_FALSE(overlay->ChangePictureAt(k)->isVisible());
    // The labels sit on their markers, with the initial texts and colours.
    struct Case {
        int label;
        const char* marker;
        const char* text;
        stage::Color3 colour;
    };
    const Case cases[] = {
        {CResultLayer::GOAL_CLUB, "goalpanel_teamname", "teamname", {255, 255, 255}},
        {CResultLayer::GOAL_PLAYER, "goalpanel_playername", "playername", {255, 255, 255}},
        {CResultLayer::GOAL_NUMBER, "goalpanel_playernum", "playernum", {0, 144, 255}},
        {CResultLayer::GOAL_LINE, "goalpanel_playerpos", "playerpos", {255, 255, 255}},
        {CResultLayer::GOAL_COUNT, "goalpanel_playergoals", "0 Goal", {255, 156, 0}},
    };
    for (const Case& c : cases) {
        stage::TextLabel* label = overlay->GoalText(c.label);
        EXPECT_EQ(label->position(), d->find(c.marker)->position()) << c.marker;
        EXPECT_EQ(label->string(), c.text);
        EXPECT_EQ(label->color(), c.colour) << c.marker;
        EXPECT_EQ(label->fontSize(), 14);
    }
    EXPECT_EQ(overlay->ChangeText(CResultLayer::CHANGE_IN)->position(), d->find("changein_name")->position());
    EXPECT_EQ(overlay->ChangeText(CResultLayer::CHANGE_OUT)->position(), d->find("changeout_name")->position());
    EXPECT_EQ(overlay->Streak()->blendFunc(), (stage::BlendFunc{770, 1}));
    EXPECT_FLOAT_EQ(overlay->Streak()->scale(), 0.5f);
    EXPECT_EQ(overlay->StreakStart(), d->find("goalpanel_eff_start")->position());
}

TEST_F(OverlayTest, AGoalPanelEndsTheOtherPanelsAndTheQueueForTwoSeconds) {
    overlay->ShowChangePanel("Out A", "In A");
    overlay->ShowChangePanel("Out B", "In B");
    overlay->ShowNoticePanel(true, 3, "Booked");
    ASSERT_EQ(overlay->ChangeQueue().size(), 2u);
    overlay->ShowGoalPanel(&club, &scorer, 3, &record);
    EXPECT_TRUE(overlay->IsGoalPanelShown());
    EXPECT_TRUE(overlay->GoalPanel()->isVisible());
    EXPECT_FALSE(overlay->IsChangePanelShown());
    EXPECT_FALSE(overlay->ChangePictureAt(CResultLayer::CHANGE_PANEL)->isVisible());
    EXPECT_FALSE(overlay->NoticePanel(0)->isVisible()) << "the notice goes under the goal panel";
    EXPECT_FALSE(overlay->NoticeName(0)->isVisible());
    EXPECT_FALSE(overlay->IsReservePanelShown());
    EXPECT_TRUE(overlay->ChangeQueue().empty());
    EXPECT_EQ(overlay->m_strNoticeName, "");
    EXPECT_EQ(overlay->m_nLastScorer, 4711u);
    // What the panel shows of the scorer.
    EXPECT_EQ(overlay->GoalText(CResultLayer::GOAL_CLUB)->string(), "My Club");
    EXPECT_EQ(overlay->GoalText(CResultLayer::GOAL_PLAYER)->string(), "Nine Striker");
    EXPECT_EQ(overlay->GoalText(CResultLayer::GOAL_NUMBER)->string(), "9");
    EXPECT_EQ(overlay->GoalText(CResultLayer::GOAL_COUNT)->string(), "1 Goal");
    EXPECT_EQ(overlay->GoalEmblem()->frame(), 23);
    // The streak starts transparent on its start marker and crosses to the end marker.
    EXPECT_TRUE(overlay->Streak()->isVisible());
    EXPECT_EQ(overlay->Streak()->position(), overlay->StreakStart());
    EXPECT_EQ(overlay->Streak()->opacity(), 0);
    d->seconds(1.0);
    EXPECT_GT(overlay->Streak()->opacity(), 240) << "faded in after a second";
    d->seconds(0.9);
    EXPECT_TRUE(overlay->IsGoalPanelShown()) << "still up at 1.9 s";
    d->seconds(0.15);
    EXPECT_FALSE(overlay->IsGoalPanelShown());
    EXPECT_FALSE(overlay->GoalPanel()->isVisible());
    EXPECT_FALSE(overlay->GoalText(CResultLayer::GOAL_PLAYER)->isVisible());
    EXPECT_EQ(overlay->Streak()->position(), overlay->StreakEnd());
    // The dropped pairs never show afterwards.
    d->seconds(3);
    EXPECT_EQ(overlay->m_nChangeDisplays, 1);
}

TEST_F(OverlayTest, TheGoalPanelsLineLabelAndGoalCount) {
    struct Case {
        int line, goals;
        const char* lineText;
        stage::Color3 colour;
        const char* count;
    };
    const Case cases[] = {
        {0, 1, "GK", {180, 72, 255}, "1 Goal"}, {1, 2, "DF", {255, 210, 0}, "2 Goal"},  // one word for every count
        {2, 3, "MF", {0, 255, 234}, "3 Goal"},  {3, 11, "FW", {255, 73, 1}, "11 Goal"},
        {7, 2, "FW", {255, 73, 1}, "2 Goal"},  // an unknown line leaves the label as it was
    };
    for (const Case& c : cases) {
        record.m_nGoal = c.goals;
        overlay->ShowGoalPanel(&club, &scorer, c.line, &record);
        stage::TextLabel* line = overlay->GoalText(CResultLayer::GOAL_LINE);
        EXPECT_EQ(line->string(), c.lineText) << c.line;
        EXPECT_EQ(line->color(), c.colour) << c.line;
        EXPECT_EQ(overlay->GoalText(CResultLayer::GOAL_COUNT)->string(), c.count) << c.goals;
    }
    record.m_nGoal = 2;
    overlay->ShowGoalPanel(&club, &scorer, 3, &record);
    d->seconds(1.0);
    const std::string shot = Screenshot("match", "overlay_goal_panel");
    EXPECT_FALSE(shot.empty());
}

TEST_F(OverlayTest, QueuedSubstitutionsShowOneAfterAnotherInOrder) {
    const char* names[3][2] = {{"Out A", "In A"}, {"Out B", "In B"}, {"Out C", "In C"}};
    stage::LevelSprite* panel = overlay->ChangePictureAt(CResultLayer::CHANGE_PANEL);
    stage::TextLabel* in = overlay->ChangeText(CResultLayer::CHANGE_IN);
    stage::TextLabel* out = overlay->ChangeText(CResultLayer::CHANGE_OUT);
    const stage::Point home = panel->position();
    const stage::Point inHome = in->position();
    for (auto& pair : names) overlay->ShowChangePanel(pair[0], pair[1]);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(out->string(), names[i][0]) << i;
        EXPECT_EQ(in->string(), names[i][1]) << i;
        EXPECT_TRUE(panel->isVisible());
        EXPECT_EQ(panel->position().y, home.y - 100) << "each display rises from 100 points below home";
        EXPECT_EQ(in->position().y, inHome.y - 100);
        EXPECT_EQ(overlay->m_nChangeDisplays, i + 1);
        d->seconds(0.5);
        EXPECT_EQ(panel->position(), home) << "held at home";
        EXPECT_EQ(in->position(), inHome);
        if (i == 1) {
            EXPECT_FALSE(Screenshot("match", "overlay_substitution_panel").empty());
        }
        // The display's own length, measured on the engine clock: the next pair starts 1.4 s after this one.
        const double start = d->now() - 0.5;
        while (overlay->m_nChangeDisplays == i + 1 && panel->numberOfRunningActions() > 0 && d->now() - start < 5)
            d->frames(1);
        EXPECT_NEAR(d->now() - start, 1.4, 1.0 / 60 + 1e-9) << i;
    }
    EXPECT_TRUE(overlay->ChangeQueue().empty());
    EXPECT_EQ(overlay->m_nChangeDisplays, 3);
    // With the queue empty the elements stay where the display left them, 100 points below home.
    d->seconds(0.5);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(panel->position().y, home.y - 100);
    // The reserve notice waits until it is closed; a substitution display ends it.
    overlay->ShowReservePanel();
    EXPECT_TRUE(overlay->IsReservePanelShown());
    EXPECT_TRUE(overlay->ReservePanel()->isVisible());
    EXPECT_FALSE(panel->isVisible()) << "the reserve notice hides the substitution panel";
    d->seconds(5);
    EXPECT_TRUE(overlay->ReservePanel()->isVisible());
    EXPECT_FALSE(Screenshot("match", "overlay_reserve_notice").empty());
    overlay->ShowChangePanel("Out D", "In D");
    EXPECT_FALSE(overlay->IsReservePanelShown());
    EXPECT_FALSE(overlay->ReservePanel()->isVisible());
    overlay->ShowReservePanel();
    EXPECT_TRUE(overlay->ChangeQueue().empty()) << "the reserve notice drops the queue";
    overlay->closeReservePanel();
    EXPECT_FALSE(overlay->ReservePanel()->isVisible());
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
        // What is drawn: this side's panel and picture frame, the strategy text only for strategies, the name
        // label only with its own name; the other side hidden.
        EXPECT_TRUE(overlay->NoticePanel(c.side)->isVisible()) << c.kind;
        EXPECT_FALSE(overlay->NoticePanel(1 - c.side)->isVisible()) << c.kind;
        EXPECT_FALSE(overlay->NoticePicture(1 - c.side)->isVisible()) << c.kind;
        EXPECT_EQ(overlay->NoticePicture(c.side)->frame(), c.frame) << c.kind;
        EXPECT_EQ(overlay->NoticeText(c.side)->isVisible(), c.textFrame >= 0) << c.kind;
        if (c.textFrame >= 0) {
            EXPECT_EQ(overlay->NoticeText(c.side)->frame(), c.textFrame) << c.kind;
        }
        EXPECT_EQ(overlay->NoticeName(c.side)->isVisible(), *c.shown != 0) << c.kind;
        if (*c.shown) {
            EXPECT_EQ(overlay->NoticeName(c.side)->string(), c.shown);
        }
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

TEST_F(OverlayTest, NoticesSlideInFromTheirSidesEdgeAndTheSidesSwapAtHalfTime) {
    // The user's club is on the left in the first half (flag true) and on the right in the second (flag false).
    struct Case {
        const char* half;
        bool userLeft;
        const char* shot;
    };
    const Case cases[] = {{"first half", true, "overlay_notice_first_half"},
                          {"second half", false, "overlay_notice_second_half"}};
    const float w = 200;  // the event picture's width in the level
    for (const Case& c : cases) {
        // The user's strategy notice slides; the opponent's foul then takes over at once from the other edge.
        overlay->ShowNoticePanel(c.userLeft, 13, nullptr);
        const int user = c.userLeft ? 0 : 1;
        stage::LevelSprite* userPanel = overlay->NoticePanel(user);
        d->seconds(0.1);
        overlay->ShowNoticePanel(!c.userLeft, 2, "Fouler");
        const int other = 1 - user;
        stage::LevelSprite* panel = overlay->NoticePanel(other);
        EXPECT_FALSE(userPanel->isVisible()) << c.half;
        EXPECT_EQ(userPanel->numberOfRunningActions(), 0u) << c.half;
        const stage::Point home = panel->position();
        // Home lies outside the screen on the side's own edge; the notice comes in by the picture's width + 4.
        if (other == 0)
            EXPECT_LE(home.x + panel->contentSize().width / 2, 0.0f) << c.half;
        else
            EXPECT_GE(home.x - panel->contentSize().width / 2, 569.0f) << c.half;
        const float dx = (other == 0 ? 1 : -1) * (w + 4);
        d->seconds(0.4);
        EXPECT_FLOAT_EQ(panel->position().x, home.x + dx) << c.half;
        EXPECT_FLOAT_EQ(overlay->NoticeName(other)->position().x,
                        d->find(other == 0 ? "notipanel_name_0_0" : "notipanel_name_1_0")->position().x + dx);
        EXPECT_EQ(overlay->NoticeName(other)->string(), "Fouler");
        const float left = panel->position().x - panel->contentSize().width / 2;
        const float right = panel->position().x + panel->contentSize().width / 2;
        EXPECT_GE(left, 0.0f) << c.half;
        EXPECT_LE(right, 569.0f) << c.half;
        EXPECT_FALSE(Screenshot("match", c.shot).empty());
        // In for 0.2 s, held 2.0 s, out 0.2 s: back home about 2.4 s after it started.
        const double rest = SecondsUntilStill(panel);
        EXPECT_NEAR(0.4 + rest, 2.4, 1.0 / 60 + 1e-9) << c.half;
        EXPECT_EQ(panel->position(), home) << c.half;
        EXPECT_TRUE(panel->isVisible()) << "it stays where the layout puts it, off screen";
    }
}

TEST_F(OverlayTest, AHiddenOverlayShowsAndQueuesNothing) {
    overlay->setVisible(false);
    overlay->ShowGoalPanel(&club, &scorer, 3, &record);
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
    // Nothing was drawn either.
    overlay->setVisible(true);
    EXPECT_FALSE(overlay->GoalPanel()->isVisible());
    EXPECT_EQ(overlay->GoalText(CResultLayer::GOAL_PLAYER)->string(), "playername");
    EXPECT_FALSE(overlay->NoticePanel(0)->isVisible());
    EXPECT_FALSE(overlay->ChangePictureAt(CResultLayer::CHANGE_PANEL)->isVisible());
    EXPECT_FALSE(overlay->ReservePanel()->isVisible());
    EXPECT_EQ(overlay->Streak()->numberOfRunningActions(), 0u);
}

}  // namespace
