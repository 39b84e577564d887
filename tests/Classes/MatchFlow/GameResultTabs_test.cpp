// The result screen's statistics tabs and the formation board in its result kind: possession by thirds (the
// worked example), lanes (with a club that never held the ball in open play), pass rates, the substitution list,
// bookings, touching the current tab, and switching the club; a screenshot of every tab for both clubs.
#include <gtest/gtest.h>

#include "stage/LevelLoader.h"
#include "CaptionInk.h"
#include "JQSceneState.h"
#include "CClubInfoManager.h"
#include "CGameData.h"
#include "CPlayerCard.h"
#include "CPopupPlayerInfo.h"
#include "CTeamManager.h"
#include "GameResultStage.h"
#include "JQSceneState.h"
#include <functional>

#include "ModelTypes.h"
#include "stage/Engine.h"
#include "stage/Scene.h"
#include "PacketsIds.h"
#include "stage/GlyphLabel.h"
#include "stage/LevelBatch.h"
#include "stage/LevelLoader.h"
#include "stage/LevelSprite.h"
#include "stage/TextLabel.h"

namespace {

using namespace resultstage;

class ResultTabs : public ResultStage {
public:
    // A won friend match (no help character) with the statistics below, run to the score state.
    void OpenWithStatistics() {
        HandOver(3, 1);
        CGameData* data = CGameData::sharedGameData();
        const int own[3] = {100, 60, 40};
        const int opp[3] = {30, 50, 20};
        for (int k = 0; k < 3; ++k) {
            data->team_record[0].m_nThird[k] = own[k];
            data->team_record[1].m_nThird[k] = opp[k];
            data->team_record[0].m_nFlank[k] = 1;
            data->team_record[1].m_nFlank[k] = 0;  // never in open play: every lane shows 0
        }
        data->player_record[0][3].m_nPass = 8;
        data->player_record[0][3].m_nPassSuccess = 6;
        data->player_record[0][9].m_nGoal = 2;
        data->player_record[0][2].m_nYellow = 1;
        data->player_record[0][4].m_nRed = 1;
        // The opponent took one player off: serial 2005 now sits on its bench at index 12.
        std::swap(data->opp_match_team.squad[5], data->opp_match_team.squad[12]);
        data->applied_changes[1] = {2005};
        data->player_record[1][12].m_nGoal = 1;
        data->player_record[1][12].m_nPass = 4;
        data->player_record[1][12].m_nPassSuccess = 2;
        data->player_record[1][12].m_nYellow = 1;
        server->expect(API_JQ_CS_END_MATCH_FRIEND).reply(API_JQ_CS_END_MATCH_FRIEND + 1, 0, FriendEnd({}));
        server->expect(API_JQ_CS_INFO_CHANCE_CARD_ITEM)
            .reply(API_JQ_SC_INFO_CHANCE_CARD_ITEM, 0,
                   ChanceTable(30, 20, 140042, false, {{1, 100101, 1}, {2, 101000, 250}, {2, 140042, 1}}));
        ASSERT_NE(Open(MATCH_FRIEND), nullptr);
        ASSERT_TRUE(RunToState(RESULT_CHANCE_READY));
    }
    bool TapTab(int n) { return TapSprite(screen->Sprite("Tab" + std::to_string(n))); }
    bool TapEmblem(int n) { return TapSprite(screen->Sprite("Emblem" + std::to_string(n))); }
    std::vector<std::string> ThirdLabels() const {
        std::vector<std::string> v;
        for (stage::GlyphLabel* l : view().ThirdLabels()) v.push_back(l->string());
        return v;
    }
    std::vector<std::string> LaneLabels() const {
        std::vector<std::string> v;
        for (stage::GlyphLabel* l : view().LaneLabels()) v.push_back(l->string());
        return v;
    }
};

TEST_F(ResultTabs, EveryTabForBothClubs) {
    OpenWithStatistics();
    CTeamManager* board = CTeamManager::m_Inst;
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->m_eTypeSquad, TYPE_SQUAD_RESULT);
    EXPECT_TRUE(board->m_bLockTouch);
    EXPECT_EQ(board->m_pTeamInfo, &CGameData::sharedGameData()->my_match_team);
    EXPECT_EQ(view().SquadLayer()->positionY(), -40);

    // Goals (tab 0): the user's club has no substitutions.
    EXPECT_EQ(view().StarterLabels()[9]->string(), "2");
    EXPECT_TRUE(view().StarterLabels()[9]->isVisible());
    EXPECT_FALSE(screen->Sprite("ChangeTitle")->isVisible());
    EXPECT_EQ(view().ScoreLabels()[0]->string(), "3");
    const std::string scoreTab = Screenshot("result", "score_tab0_own");
    // Each tab carries its word on its own picture, the current one as the others.
    for (int n = 0; n < 5; ++n)
        EXPECT_GE(screenpaint::CaptionInk(scoreTab, screen->Sprite("Tab" + std::to_string(n))), screenpaint::kWordInk)
            << "Tab" << n;

    // Pass rates (tab 1): 6 of 8 is 87 %, none tried 50 %.
    ASSERT_TRUE(TapTab(1));
    EXPECT_EQ(view().Tab(), 1);
    EXPECT_EQ(screen->Sprite("Tab1")->frame(), 1);
    EXPECT_EQ(screen->Sprite("Tab0")->frame(), 0);
    EXPECT_FLOAT_EQ(screen->Sprite("TabBack")->positionX(), 189);
    EXPECT_EQ(view().StarterLabels()[3]->string(), "87%");
    EXPECT_EQ(view().StarterLabels()[0]->string(), "50%");
    EXPECT_FALSE(screen->Sprite("ChangeTitle")->isVisible());
    Screenshot("result", "tab1_own");

    // The current tab touched again changes nothing.
    ASSERT_TRUE(TapTab(1));
    EXPECT_EQ(view().Tab(), 1);
    EXPECT_EQ(screen->Sprite("Tab1")->frame(), 1);
    EXPECT_TRUE(view().StarterLabels()[3]->isVisible());

    // Thirds (tab 2): the worked example; the cards are hidden.
    ASSERT_TRUE(TapTab(2));
    d->seconds(0.2);
    const std::vector<std::string> thirds = {"34%", "19%", "14%", "10%", "16%", "7%", "67%", "33%"};
    EXPECT_EQ(ThirdLabels(), thirds);
    EXPECT_TRUE(view().Loader()->batch("Tab_2")->isVisible());
    EXPECT_FALSE(board->CardLayer(0)->isVisible());
    EXPECT_FALSE(view().StarterLabels()[3]->isVisible());
    EXPECT_FLOAT_EQ(view().ThirdArrows()[0].head->positionX(), 108 + 2 * 34);
    EXPECT_FLOAT_EQ(view().ThirdArrows()[3].head->positionX(), 461 - 2 * 10);
    Screenshot("result", "tab2_own");

    // Lanes (tab 3): 1, 1, 1 -> 33, 33, 34.
    ASSERT_TRUE(TapTab(3));
    d->seconds(0.3);
    EXPECT_EQ(LaneLabels(), (std::vector<std::string>{"33%", "33%", "34%"}));
    EXPECT_FALSE(view().Loader()->batch("Tab_2")->isVisible());
    EXPECT_FLOAT_EQ(view().LaneArrows()[2].head->positionY(), 158 + 5 * 34);
    Screenshot("result", "tab3_own");

    // The opponent on tab 3: its lanes are redrawn (it never held the ball in open play).
    ASSERT_TRUE(TapEmblem(1));
    EXPECT_EQ(view().ShownClub(), 1);
    EXPECT_EQ(board->m_pTeamInfo, &CGameData::sharedGameData()->opp_match_team);
    EXPECT_FALSE(board->m_bEditable);
    EXPECT_TRUE(board->m_bLockTouch);
    d->seconds(0.3);
    EXPECT_EQ(LaneLabels(), (std::vector<std::string>{"0%", "0%", "0%"}));
    EXPECT_FLOAT_EQ(view().LaneArrows()[1].head->positionY(), 158);
    Screenshot("result", "tab3_opponent");
    ASSERT_TRUE(TapEmblem(1));  // the club already shown: nothing changes
    EXPECT_EQ(view().ShownClub(), 1);

    // Thirds for the opponent: the same arrows.
    ASSERT_TRUE(TapTab(2));
    d->seconds(0.2);
    EXPECT_EQ(ThirdLabels(), thirds);
    Screenshot("result", "tab2_opponent");

    // Bookings (tab 4) for the opponent: its substitute's mark; then goals and pass rates of its list.
    ASSERT_TRUE(TapTab(4));
    EXPECT_TRUE(screen->Sprite("ChangeTitle")->isVisible());
    EXPECT_FLOAT_EQ(screen->Sprite("ChangeTitle")->positionY(), 26 + 97);
    EXPECT_EQ(view().ChangeNames()[0]->string(), "P2005");
    EXPECT_TRUE(screen->Sprite("Card0")->isVisible());
    EXPECT_EQ(screen->Sprite("Card0")->frame(), 0);
    EXPECT_FALSE(screen->Sprite("CH_Panel1")->isVisible());
    Screenshot("result", "tab4_opponent");
    ASSERT_TRUE(TapTab(0));
    EXPECT_FALSE(screen->Sprite("Card0")->isVisible());
    EXPECT_EQ(view().ChangeValues()[0]->string(), "1");
    EXPECT_EQ(screen->Sprite("CH_Posi0")->frame(), POS_MF);
    Screenshot("result", "tab0_opponent");
    ASSERT_TRUE(TapTab(1));
    EXPECT_EQ(view().ChangeValues()[0]->string(), "75%");
    Screenshot("result", "tab1_opponent");

    // Back to the user's club on tab 1: its own (empty) list, not the opponent's.
    EXPECT_TRUE(CPopupPlayerInfo::m_Inst == nullptr || CPopupPlayerInfo::m_Inst->parent() == nullptr)
        << "the tabs take their touches alone, the cards below open nothing";
    ASSERT_TRUE(TapEmblem(0));
    EXPECT_EQ(view().ShownClub(), 0);
    EXPECT_TRUE(board->m_bEditable);
    EXPECT_FALSE(screen->Sprite("ChangeTitle")->isVisible());
    EXPECT_FALSE(view().ChangeNames()[0]->isVisible());
    ASSERT_TRUE(TapTab(4));
    stage::LevelSprite* yellow = board->m_pPlayerCard[2]->GetLHSprite("NotiCard");
    stage::LevelSprite* red = board->m_pPlayerCard[4]->GetLHSprite("NotiCard");
    EXPECT_TRUE(yellow->isVisible());
    EXPECT_EQ(yellow->frame(), 0);
    EXPECT_TRUE(red->isVisible());
    EXPECT_EQ(red->frame(), 1);
    EXPECT_FALSE(board->m_pPlayerCard[1]->GetLHSprite("NotiCard")->isVisible());
    Screenshot("result", "tab4_own");
}

// The names' places by the emblems shown, and the emblems' pictures small enough for them: room for a picture of
// 20 points at most beside another, and under 24 beside a name.
TEST_F(ResultTabs, ClubNamesMakeRoomForTheRankAndVipEmblems) {
    struct Row {
        int rank, vip;  // the club's rank-league emblem (-1 none) and VIP grade
        float nameX[2];
        bool rankShown, vipShown;
    };
    const Row rows[] = {
        {-1, 0, {128, 440}, false, false},
        {5, 0, {137, 449}, true, false},
        {-1, 3, {137, 449}, false, true},
        {5, 3, {149, 461}, true, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.rank * 10 + r.vip);
        CClubInfoManager* club = CClubInfoManager::sharedClubInfoManager();
        for (tagTeamInfo* team : {&club->my_team, &club->opp_team}) {
            team->rank_league_emblem = static_cast<int8_t>(r.rank);
            team->vip_grade = r.vip;
        }
        OpenWithStatistics();
        for (int i = 0; i < 2; ++i) {
            EXPECT_FLOAT_EQ(view().NameLabels()[i]->positionX(), r.nameX[i]) << i;
            stage::LevelSprite* rank = screen->Sprite("RankEmblem" + std::to_string(i));
            stage::LevelSprite* vip = screen->Sprite("VIPEmblem" + std::to_string(i));
            EXPECT_EQ(rank->isVisible(), r.rankShown) << i;
            EXPECT_EQ(vip->isVisible(), r.vipShown) << i;
            if (r.rankShown) {
                EXPECT_EQ(rank->frame(), r.rank);
            }
            if (r.vipShown) {
                EXPECT_EQ(vip->frame(), r.vip - 1);
            }
            if (r.rankShown && r.vipShown) {
                EXPECT_FLOAT_EQ(rank->positionX(), vip->positionX() - 20) << i;
            }
            // The emblems stand clear of the name and of each other, the rank emblem leftmost.
            const float nameLeft = view().NameLabels()[i]->worldBoundingBox().minX();
            if (r.rankShown) {
                EXPECT_LT(rank->worldBoundingBox().maxX(), nameLeft) << i;
            }
            if (r.vipShown) {
                EXPECT_LT(vip->worldBoundingBox().maxX(), nameLeft) << i;
            }
            if (r.rankShown && r.vipShown) {
                EXPECT_LT(rank->worldBoundingBox().maxX(), vip->worldBoundingBox().minX()) << i;
            }
        }
        Enter(JQSCENE_ITEMEQUIP);
    }
}

TEST_F(ResultTabs, APressedTabReleasedOutsideOnlyRestoresItsLook) {
    OpenWithStatistics();
    stage::LevelSprite* tab = screen->Sprite("Tab3");
    ASSERT_TRUE(d->touchBegan(stage::TouchTarget(tab)));
    EXPECT_EQ(tab->frame(), 1);
    d->touchEnded(0, stage::TouchTarget(stage::GlPt{5, 5}));
    EXPECT_EQ(tab->frame(), 0);
    EXPECT_EQ(view().Tab(), 0);
}

}  // namespace
