// The half-time and full-time panel on the shared screen stage: the eight lines of both columns from the two match
// records (possession share, cards, goals per shot), the sides and title of each period, and the OK button's touch
// end closing it wherever the finger is.
#include <gtest/gtest.h>

#include <string>

#include "CResultAlarmLayer.h"
#include "ScreenStage.h"
#include "XBPushAndPurchaseManager.h"
#include "stage/Scene.h"
#include "tagRecordTeam.h"
#include "tagTeamInfo.h"

namespace {

tagRecordTeam Record(int goals, int shots, int onTarget, int yellow, int red, int fouls, int corners, int offsides,
                     int third) {
    tagRecordTeam r{};
    r.m_nGoal = goals;
    r.m_nShoot = shots;
    r.m_nShootOnTarget = onTarget;
    r.m_nYellow = yellow;
    r.m_nRed = red;
    r.m_nFoul = fouls;
    r.m_nCorner = corners;
    r.m_nOffside = offsides;
    for (int32_t& t : r.m_nThird) t = third;
    return r;
}

TEST(PeriodPanel, TheEightLinesOfBothColumns) {
    struct Case {
        tagRecordTeam own, other;
        const char* ownLines[8];
        const char* otherLines[8];
    };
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
        CResultAlarmLayer::MakeColumns(c.own, c.other, own, other);
        for (int i = 0; i < 8; ++i) {
            EXPECT_EQ(own.line[i], c.ownLines[i]) << "line " << i + 1;
            EXPECT_EQ(other.line[i], c.otherLines[i]) << "line " << i + 1;
        }
    }
}

class PeriodPanelStage : public ScreenStage {
protected:
    void SetUp() override {
        ScreenStage::SetUp();
        stage::Scene* scene = stage::Scene::create();
        panel = CResultAlarmLayer::create();
        scene->addChild(panel, 7);
        d->runScene(scene);
        d->frames(1);
        std::snprintf(own.team_name, sizeof own.team_name, "%s", "My Club");
        std::snprintf(other.team_name, sizeof other.team_name, "%s", "Valley Athletic");
    }
    CResultAlarmLayer* panel = nullptr;
    tagTeamInfo own{}, other{};
};

TEST_F(PeriodPanelStage, EachPeriodPutsTheUsersClubOnItsSideAndOkClosesOnTheTouchEnd) {
    struct Case {
        int period, ownColumn, title;
    };
    const Case cases[] = {{0, 0, 0}, {1, 1, 1}};
    tagRecordTeam ownRecord = Record(2, 4, 3, 0, 0, 0, 0, 0, 40);
    tagRecordTeam otherRecord = Record(1, 2, 1, 0, 0, 0, 0, 0, 40);
    for (const Case& c : cases) {
        panel->ShowPeriodPanel(c.period, &own, &other, &ownRecord, &otherRecord);
        ASSERT_TRUE(panel->IsPeriodPanelVisible());
        EXPECT_EQ(panel->m_nOwnColumn, c.ownColumn);
        EXPECT_EQ(panel->m_nTitleFrame, c.title);
        EXPECT_EQ(panel->m_strName[c.ownColumn], "My Club");
        EXPECT_EQ(panel->m_strName[1 - c.ownColumn], "Valley Athletic");
        EXPECT_EQ(panel->m_Column[c.ownColumn].line[0], "2");
        EXPECT_EQ(panel->m_Column[1 - c.ownColumn].line[0], "1");
        d->seconds(3);
        // The touch end closes it wherever the finger is; the auto-close then never fires.
        panel->OnOkTouchEnded();
        EXPECT_FALSE(panel->IsPeriodPanelVisible());
        d->seconds(10);
        EXPECT_EQ(panel->m_nClicks, 0);
    }
}

TEST_F(PeriodPanelStage, TheRankEmblemMarkerHidesOnlyTheUsersEmblem) {
    struct Case {
        int period;
        bool marker;
        bool ownShown, otherShown;
    };
    const Case cases[] = {{0, false, true, true}, {0, true, false, true}, {1, true, false, true}};
    own.rank_league_emblem = 4;
    own.vip_grade = 3;
    other.rank_league_emblem = 2;
    other.vip_grade = 0;
    tagRecordTeam record = Record(0, 0, 0, 0, 0, 0, 0, 0, 40);
    XBPushAndPurchaseManager* markers = XBPushAndPurchaseManager::getInstance();
    for (const Case& c : cases) {
        if (c.marker) markers->AddDBAlarmSetData(XBPushAndPurchaseManager::kRankEmblem, -1);
        panel->ShowPeriodPanel(c.period, &own, &other, &record, &record);
        const int ownSide = c.period % 2;
        EXPECT_EQ(panel->m_bRankEmblem[ownSide], c.ownShown) << c.period << c.marker;
        EXPECT_EQ(panel->m_bRankEmblem[1 - ownSide], c.otherShown) << c.period << c.marker;
        EXPECT_EQ(panel->m_nRankFrame[1 - ownSide], 2);
        EXPECT_EQ(panel->m_nVipFrame[ownSide], 2);
        EXPECT_EQ(panel->m_nVipFrame[1 - ownSide], -1);
        panel->closeLayer();
        if (c.marker) markers->RemoveDBAlarmSetData(XBPushAndPurchaseManager::kRankEmblem);
    }
    // An opponent without a rank emblem (-1) shows none.
    other.rank_league_emblem = -1;
    panel->ShowPeriodPanel(0, &own, &other, &record, &record);
    EXPECT_FALSE(panel->m_bRankEmblem[1]);
}

}  // namespace
