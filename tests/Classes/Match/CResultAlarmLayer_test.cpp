// The half-time and full-time panel on the light stage, built from its level: the eight lines of both
// columns from the two match records (possession share, cards, goals per shot), the sides, title, emblems and
// entrances of each period, the OK button through the engine's touch routing (a touch that begins on it presses
// it, its end closes the panel wherever the finger is) and the auto-close 10 s after opening.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CResultAlarmLayer.h"
#include "CaptionInk.h"
#include "LightStage.h"
#include "MatchSoundEar.h"
#include "XBPushAndPurchaseManager.h"
#include "stage/FileUtils.h"
#include "stage/LevelSprite.h"
#include "stage/Scene.h"
#include "stage/TextLabel.h"
#include "stage/TestDriver.h"
#include "tagRecordTeam.h"
#include "tagTeamInfo.h"

namespace {

// Builds a match record from plain counters. The arguments are nine ints in a row, so two swapped
// ones still compile; the order is goals, shots, shots on target, yellow, red, fouls, corners,
// offsides, possession.
tagRecordTeam Record(int goals, int shots, int onTarget, int yellow, int red, int fouls, int corners, int offsides,
                     int third) {
    // Zeroed first, so a field the arguments do not cover reads 0 instead of leftover memory.
    tagRecordTeam r{};
    r.m_nGoal = goals;
    r.m_nShoot = shots;
    r.m_nShootOnTarget = onTarget;
    r.m_nYellow = yellow;
    r.m_nRed = red;
    r.m_nFoul = fouls;
    r.m_nCorner = corners;
    r.m_nOffside = offsides;
    // The entries of m_nThird all get the same value, so the possession share depends only on the
    // ratio between the two records: 60 against 20 gives 75 to 25.
    for (int32_t& t : r.m_nThird) t = third;
    return r;
}

// MakeColumns needs no panel object, so the texts are checked here without a stage. From top to
// bottom the lines are goals, shots on target, possession share, yellow/red cards, fouls, corners,
// offsides and goals per shot in percent.
TEST(PeriodPanel, TheEightLinesOfBothColumns) {
    struct Case {
        tagRecordTeam own, other;
        const char* ownLines[8];
        const char* otherLines[8];
    };
    // In the last case the possession is 50 of 150, or 33.3, which gives 33; the opponent's 67 is
    // 100 - 33, so the two shares add up to 100. Goals per shot also drop the fraction: 1 of 3 and
    // 2 of 6 both read 33.
    const Case cases[] = {
        // The kick-off's counters: an even share.
        {Record(0, 0, 0, 0, 0, 0, 0, 0, 40),
         Record(0, 0, 0, 0, 0, 0, 0, 0, 40),
         {"0", "0", "50", "0/0", "0", "0", "0", "0"},
         {"0", "0", "50", "0/0", "0", "0", "0", "0"}},
        // 3 goals of 4 shots -> 75; no shot -> 0; cards "%d/%d".
        {Record(3, 4, 3, 2, 1, 7, 5, 1, 60),
         Record(0, 0, 0, 1, 0, 4, 2, 3, 20),
         {"3", "3", "75", "2/1", "7", "5", "1", "75"},
         {"0", "0", "25", "1/0", "4", "2", "3", "0"}},
        // The share is rounded down for the user's club, the opponent has the rest.
        {Record(1, 3, 1, 0, 0, 0, 0, 0, 50),
         Record(2, 6, 4, 0, 0, 0, 0, 0, 100),
         {"1", "1", "33", "0/0", "0", "0", "0", "33"},
         {"2", "4", "67", "0/0", "0", "0", "0", "33"}},
    };
    for (const Case& c : cases) {
        CResultAlarmLayer::Column own, other;
        // The user's record goes first. The order matters even with equal counters, because the
        // rounding of the share favours the second side.
        CResultAlarmLayer::MakeColumns(c.own, c.other, own, other);
        for (int i = 0; i < 8; ++i) {
            EXPECT_EQ(own.line[i], c.ownLines[i]) << "line " << i + 1;
            EXPECT_EQ(other.line[i], c.otherLines[i]) << "line " << i + 1;
        }
    }
}

// Puts a closed panel into a running scene for each test. The tests open it themselves with
// ShowPeriodPanel and move time on through the driver d.
class PeriodPanelStage : public LightStage {
protected:
    void SetUp() override {
        LightStage::SetUp();
        stage::Scene* scene = stage::Scene::create();
        panel = CResultAlarmLayer::create();
        scene->addChild(panel, 7);
        d->runScene(scene);
        // One frame runs before the tests touch the panel, so they start from a scene that is
        // already on.
        d->frames(1);
        // snprintf cuts a name that is too long at the size of the field and still ends it with a
        // zero.
        std::snprintf(own.team_name, sizeof own.team_name, "%s", "My Club");
        std::snprintf(other.team_name, sizeof other.team_name, "%s", "Valley Athletic");
    }
    CResultAlarmLayer* panel = nullptr;
    // own is the user's club and other the opponent, whichever column they land in. Both start
    // zeroed, so a test sets only the fields it checks.
    tagTeamInfo own{}, other{};
};

TEST_F(PeriodPanelStage, TheLevelBuildsThePanelClosed) {
    ASSERT_NE(panel->OkButton(), nullptr);
    EXPECT_EQ(panel->OkButton()->uniqueName(), "pop_btn04");
    EXPECT_EQ(panel->OkCaption()->uniqueName(), "pop_btn_confirm_txt");
    EXPECT_FALSE(panel->IsPeriodPanelVisible());
    for (const char* name :
         {"FadeScreen", "game_infopanel", "game_infopanel_title01", "game_infopanel_txt01", "game_infopanel_txt08",
          "pop_btn04", "pop_btn_confirm_txt", "game_infopanel_line", "infopanel_emblem_left", "infopanel_emblem_right"})
        EXPECT_FALSE(panel->Sprite(name)->isVisible()) << name;
    // The labels sit on their markers: the score row in the bold face, the names and values in the text face.
    struct Case {
        stage::TextLabel* label;
        const char* marker;
        const char* text;
        float size;
        // The anchor decides which way a text grows from its marker: 1.0 keeps the right edge
        // fixed, so the left score grows to the left, 0.0 lets the right score grow to the right,
        // and 0.5 centres names and values.
        float anchorX;
    };
    const Case cases[] = {
        {panel->ScoreLabel(0), "infopanel_score_left", "0", 55, 1.0f},
        {panel->ScoreLabel(1), "infopanel_score_right", "0", 55, 0.0f},
        {panel->NameLabel(0), "infopanel_name_left", "TeamA", 16, 0.5f},
        {panel->NameLabel(1), "infopanel_name_right", "TeamB", 16, 0.5f},
        {panel->ValueLabel(0, 0), "infopanel_txt1", "0", 16, 0.5f},
        {panel->ValueLabel(0, 7), "infopanel_txt8", "0", 16, 0.5f},
        {panel->ValueLabel(1, 0), "infopanel_txt9", "0", 16, 0.5f},
        {panel->ValueLabel(1, 7), "infopanel_txt16", "0", 16, 0.5f},
    };
    for (const Case& c : cases) {
        // An assertion that stops the test, because the checks below dereference the label.
        ASSERT_NE(c.label, nullptr) << c.marker;
        EXPECT_EQ(c.label->position(), d->find(c.marker)->position()) << c.marker;
        EXPECT_EQ(c.label->string(), c.text) << c.marker;
        EXPECT_EQ(c.label->fontSize(), c.size) << c.marker;
        EXPECT_EQ(c.label->anchorPoint().x, c.anchorX) << c.marker;
        EXPECT_EQ(c.label->color(), (stage::Color3{255, 255, 255})) << c.marker;
        EXPECT_FALSE(c.label->isVisible()) << c.marker;
    }
}

// Both periods run on the same panel, so whatever the first showing leaves behind (frames,
// visibility, opacity, timers) would upset the second one.
TEST_F(PeriodPanelStage, EachPeriodPutsTheUsersClubOnItsSideAndOkClosesOnTheTouchEnd) {
    struct Case {
        int period, ownColumn, title;
        const char* shot;
    };
    // In period 0 the user's club stands in the left column, in period 1 in the right one; the
    // title's frame follows the period as well.
    const Case cases[] = {{0, 0, 0, "half_time_panel_ok"}, {1, 1, 1, "full_time_panel_ok"}};
    // The title's two frames are two words: the picture reads the period's, never the other one.
    const std::string captions = stage::FileUtils::shared().resourceRoot() + "Captions/game_infopanel_title01#";
    own.team_emblem = 12;
    other.team_emblem = 40;
    // The two records differ in all eight lines, so values put in the wrong column cannot pass
    // unnoticed.
    tagRecordTeam ownRecord = Record(3, 4, 3, 2, 1, 7, 5, 1, 60);
    tagRecordTeam otherRecord = Record(1, 2, 1, 1, 0, 4, 2, 3, 20);
    const char* ownLines[8] = {"3", "3", "75", "2/1", "7", "5", "1", "75"};
    const char* otherLines[8] = {"1", "1", "25", "1/0", "4", "2", "3", "50"};
    for (const Case& c : cases) {
        panel->ShowPeriodPanel(c.period, &own, &other, &ownRecord, &otherRecord);
        ASSERT_TRUE(panel->IsPeriodPanelVisible());
        EXPECT_EQ(panel->m_nOwnColumn, c.ownColumn);
        EXPECT_EQ(panel->Title()->frame(), c.title);
        const int mine = c.ownColumn, theirs = 1 - c.ownColumn;
        EXPECT_EQ(panel->NameLabel(mine)->string(), "My Club");
        EXPECT_EQ(panel->NameLabel(theirs)->string(), "Valley Athletic");
        EXPECT_EQ(panel->Emblem(mine)->frame(), 12);
        EXPECT_EQ(panel->Emblem(theirs)->frame(), 40);
        EXPECT_EQ(panel->ScoreLabel(mine)->string(), "3");
        EXPECT_EQ(panel->ScoreLabel(theirs)->string(), "1");
        for (int k = 0; k < 8; ++k) {
            EXPECT_EQ(panel->ValueLabel(mine, k)->string(), ownLines[k]) << c.period << " line " << k + 1;
            EXPECT_EQ(panel->ValueLabel(theirs, k)->string(), otherLines[k]) << c.period << " line " << k + 1;
        }
        // The frame unfolds in 0.15 s; the lines come in one after another, the last settled by 1.35 s.
        EXPECT_FLOAT_EQ(panel->Sprite("game_infopanel")->scaleY(), 0.0f);
        EXPECT_EQ(panel->ValueLabel(mine, 7)->opacity(), 0);
        d->seconds(0.2);
        EXPECT_FLOAT_EQ(panel->Sprite("game_infopanel")->scaleY(), 1.0f);
        EXPECT_EQ(panel->ValueLabel(mine, 7)->opacity(), 0) << "line 8 waits 0.85 s";
        // Brings the time since opening to 1.4 s, just past the 1.35 s at which the last line
        // settles. Positions, opacity and the screenshot are only final from here on.
        d->seconds(1.2);
        for (int k = 0; k < 8; ++k) {
            EXPECT_EQ(panel->ValueLabel(mine, k)->position(),
                      d->find("infopanel_txt" + std::to_string(k + 1 + 8 * mine))->position());
            EXPECT_EQ(panel->ValueLabel(mine, k)->opacity(), 255);
        }
        EXPECT_TRUE(panel->OkButton()->isVisible());
        EXPECT_EQ(panel->OkButton()->frame(), 0);
        const std::string shot = Screenshot("match", c.shot);
        ASSERT_FALSE(shot.empty());
        EXPECT_TRUE(screenpaint::ShowsCaption(shot, panel->Title(), captions + std::to_string(c.title) + ".png"))
            << c.shot << " shows its period's title";
        // The counter-check: a comparison that accepted any caption would pass the line above but
        // fail here.
        EXPECT_FALSE(screenpaint::ShowsCaption(shot, panel->Title(), captions + std::to_string(1 - c.title) + ".png"))
            << c.shot << " shows the other period's title";

        // A touch that begins on the OK button presses it; its end closes the panel wherever the finger is.
        ASSERT_TRUE(d->touchBegan(stage::TouchTarget(panel->OkButton())));
        EXPECT_EQ(panel->OkButton()->frame(), 1);
        EXPECT_EQ(panel->OkCaption()->frame(), 1);
        EXPECT_EQ(panel->m_nClicks, 1);
        EXPECT_TRUE(panel->IsPeriodPanelVisible()) << "pressed, not yet closed";
        d->touchMoved(0, stage::GlPt{20, 20});
        d->touchEnded(0);
        EXPECT_FALSE(panel->IsPeriodPanelVisible());
        EXPECT_EQ(panel->OkButton()->frame(), 0);
        EXPECT_FALSE(panel->OkButton()->isVisible());
        EXPECT_FALSE(panel->Sprite("game_infopanel")->isVisible());
        EXPECT_FALSE(panel->ValueLabel(mine, 0)->isVisible());
        // The auto-close never fires after a manual close.
        d->seconds(11);
        // The 11 s pass the 10 s limit of the auto-close; a timer left running would have pressed
        // once more and made this 2.
        EXPECT_EQ(panel->m_nClicks, 1);
        // Back to zero by hand, since the next period again expects a count of exactly 1 after its
        // press.
        panel->m_nClicks = 0;
    }
}

// The end of a touch closes the panel only once the button has been pressed: the first touch,
// beside the button, leaves the panel open, the second one presses and closes it.
TEST_F(PeriodPanelStage, ATouchBeganBesideTheButtonPressesNothingAndTheEndStillCloses) {
    tagRecordTeam record = Record(0, 0, 0, 0, 0, 0, 0, 0, 40);
    panel->ShowPeriodPanel(0, &own, &other, &record, &record);
    // The entrances are over by 1.35 s, so the button's box read next is its final one.
    d->seconds(1.5);
    const stage::Rect box = panel->OkButton()->worldBoundingBox();
    // Just outside the button's right edge: the button does not claim the touch, so nothing is pressed.
    d->touchBegan(stage::GlPt{box.origin.x + box.size.width + 2, box.origin.y + box.size.height / 2});
    d->touchEnded(0);
    EXPECT_EQ(panel->m_nClicks, 0);
    EXPECT_EQ(panel->OkButton()->frame(), 0);
    EXPECT_TRUE(panel->IsPeriodPanelVisible());
    // Inside, then released far away: pressed, then closed.
    d->touchBegan(stage::GlPt{box.origin.x + 2, box.origin.y + 2});
    EXPECT_EQ(panel->m_nClicks, 1);
    d->touchEnded(0, stage::GlPt{500, 800});
    EXPECT_FALSE(panel->IsPeriodPanelVisible());
    // A closed panel's button takes no touch that does anything.
    d->touchBegan(stage::TouchTarget(panel->OkButton()));
    d->touchEnded(0);
    // Still the one press from before: a touch on the hidden button neither counts nor changes its
    // frame.
    EXPECT_EQ(panel->m_nClicks, 1);
    EXPECT_EQ(panel->OkButton()->frame(), 0);
}

TEST_F(PeriodPanelStage, LeftAloneItPressesItsButtonAfterTenSecondsAndClosesAfterTenPointTwo) {
    matchtest::SoundEar ear;
    tagRecordTeam record = Record(0, 0, 0, 0, 0, 0, 0, 0, 40);
    panel->ShowPeriodPanel(0, &own, &other, &record, &record);
    // The waits below go frame by frame and give up after 20 s, so a panel that never presses or
    // closes fails the time check instead of hanging the test.
    const double opened = d->now();
    while (panel->m_nClicks == 0 && d->now() - opened < 20) d->frames(1);
    // Time moves in frames, so the press may be seen up to one frame of 1/60 s away from the
    // limit; the 1e-9 absorbs the rounding of the summed frame times.
    EXPECT_NEAR(d->now() - opened, 10.0, 1.0 / 60 + 1e-9) << "pressed 10 s after opening";
    EXPECT_EQ(panel->OkButton()->frame(), 1);
    EXPECT_EQ(panel->OkCaption()->frame(), 1);
    EXPECT_EQ(ear.Ids(), std::vector<int>{2000}) << "the click, played once";
    EXPECT_TRUE(panel->IsPeriodPanelVisible());
    while (panel->IsPeriodPanelVisible() && d->now() - opened < 20) d->frames(1);
    // Measured from the opening again, not from the press, so a frame of delay in the press is not
    // added to the tolerance.
    EXPECT_NEAR(d->now() - opened, 10.2, 1.0 / 60 + 1e-9) << "closed 0.2 s later";
    EXPECT_EQ(panel->OkButton()->frame(), 0);
}

// The marker suppresses the rank emblem of the user's club in either column; its VIP emblem and
// the opponent's rank emblem stay.
TEST_F(PeriodPanelStage, TheRankEmblemMarkerHidesOnlyTheUsersEmblem) {
    struct Case {
        int period;
        bool marker;
        bool ownShown, otherShown;
    };
    // The third case repeats the marker in period 1, where the user's club is on the right, so
    // hiding by column instead of by club would fail.
    const Case cases[] = {{0, false, true, true}, {0, true, false, true}, {1, true, false, true}};
    own.rank_league_emblem = 4;
    own.vip_grade = 3;
    other.rank_league_emblem = 2;
    other.vip_grade = 0;
    tagRecordTeam record = Record(0, 0, 0, 0, 0, 0, 0, 0, 40);
    XBPushAndPurchaseManager* markers = XBPushAndPurchaseManager::getInstance();
    for (const Case& c : cases) {
        // The manager is a shared instance and the marker outlives the showing, so the loop takes
        // it away again at its end. The checks between are EXPECTs, which carry on after a
        // failure; an ASSERT would return early and leave the marker set for later tests.
        if (c.marker) markers->AddDBAlarmSetData(XBPushAndPurchaseManager::kRankEmblem, -1);
        panel->ShowPeriodPanel(c.period, &own, &other, &record, &record);
        const int ownSide = c.period % 2;
        EXPECT_EQ(panel->m_bRankEmblem[ownSide], c.ownShown) << c.period << c.marker;
        EXPECT_EQ(panel->m_bRankEmblem[1 - ownSide], c.otherShown) << c.period << c.marker;
        // The rank emblem's frame is the stored value itself, 2 for 2, while the VIP frame is the
        // grade less one: grade 3 shows frame 2, and grade 0 gives -1, which means no emblem.
        EXPECT_EQ(panel->m_nRankFrame[1 - ownSide], 2);
        EXPECT_EQ(panel->m_nVipFrame[ownSide], 2);
        EXPECT_EQ(panel->m_nVipFrame[1 - ownSide], -1);
        EXPECT_EQ(panel->RankEmblem(ownSide)->isVisible(), c.ownShown);
        EXPECT_TRUE(panel->RankEmblem(1 - ownSide)->isVisible());
        EXPECT_EQ(panel->RankEmblem(1 - ownSide)->frame(), 2);
        EXPECT_TRUE(panel->VipEmblem(ownSide)->isVisible());
        EXPECT_EQ(panel->VipEmblem(ownSide)->frame(), 2);
        EXPECT_FALSE(panel->VipEmblem(1 - ownSide)->isVisible());
        // The emblems go left of the name, which moves right to make room: 9 for one emblem, 21 for two.
        const std::string suffix = ownSide == 0 ? "left" : "right";
        const stage::Point marker = d->find("infopanel_name_" + suffix)->position();
        // The name is centred on its position, so half its width leads to its left edge, from
        // which the emblems are placed.
        const float half = panel->NameLabel(ownSide)->contentSize().width / 2;
        d->seconds(1.5);
        const float nameX = panel->NameLabel(ownSide)->positionX();
        const float vipX = panel->VipEmblem(ownSide)->positionX();
        if (c.ownShown) {
            // With two emblems the name moves 21, which is 12 more than with one, and the VIP
            // emblem moves by the same 12. It therefore stays 12 left of the name's left edge in
            // both cases, and the rank emblem goes another 13 further left.
            EXPECT_FLOAT_EQ(nameX, marker.x + 21);
            EXPECT_FLOAT_EQ(vipX, marker.x - half - 3 + 12);
            EXPECT_FLOAT_EQ(panel->RankEmblem(ownSide)->positionX(), vipX - 13);
        } else {
            EXPECT_FLOAT_EQ(nameX, marker.x + 9);
            EXPECT_FLOAT_EQ(vipX, marker.x - half - 3);
        }
        const std::string otherSuffix = ownSide == 0 ? "right" : "left";
        const stage::Point otherMarker = d->find("infopanel_name_" + otherSuffix)->position();
        // The opponent has VIP grade 0, so its rank emblem stands alone and takes the place next
        // to the name that the VIP emblem has on the other side.
        EXPECT_FLOAT_EQ(panel->NameLabel(1 - ownSide)->positionX(), otherMarker.x + 9) << "rank emblem only";
        EXPECT_FLOAT_EQ(panel->RankEmblem(1 - ownSide)->positionX(),
                        otherMarker.x - panel->NameLabel(1 - ownSide)->contentSize().width / 2 - 3);
        if (c.period == 0 && !c.marker) {
            EXPECT_FALSE(Screenshot("match", "half_time_panel_emblems").empty());
        }
        // Closes directly, without a touch; the emblems have to go with the panel.
        panel->closeLayer();
        EXPECT_FALSE(panel->RankEmblem(0)->isVisible());
        EXPECT_FALSE(panel->VipEmblem(ownSide)->isVisible());
        if (c.marker) markers->RemoveDBAlarmSetData(XBPushAndPurchaseManager::kRankEmblem);
    }
    // An opponent without a rank emblem (-1) shows none.
    other.rank_league_emblem = -1;
    panel->ShowPeriodPanel(0, &own, &other, &record, &record);
    // Index 1 is the opponent's column, because period 0 puts the user's club on the left.
    EXPECT_FALSE(panel->m_bRankEmblem[1]);
}

}  // namespace
