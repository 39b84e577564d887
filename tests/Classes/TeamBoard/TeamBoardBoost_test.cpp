// The boost strip (frames, descriptions from the sample database, arrows, the held icon's outlines, the tutorial
// hooks) and the automatic line-up on the board (instant and animated).
#include <gtest/gtest.h>

#include "CClubInfoManager.h"
#include "CGameData.h"
#include "CPlayerCard.h"
#include "CPopupPlayerInfo.h"
#include "CTopUI.h"
#include "TeamBoardStage.h"
#include "stage/GlyphLabel.h"
#include "stage/LevelLoader.h"
#include "stage/LevelSprite.h"
#include "stage/ListView.h"
#include "stage/TextLabel.h"

namespace {

class TeamBoardBoost : public TeamBoardStage {
public:
    tagTeamInfo& Own() { return CClubInfoManager::sharedClubInfoManager()->my_team; }
    void SetBoosts(int count) {
        Own().boost_list.clear();
        for (int i = 0; i < count; ++i) Own().boost_list.push_back({static_cast<uint32_t>(i % 3), 7, {1, 2, 3}});
    }
    stage::LevelSprite* Icon(int n) {
        auto* cell = Board()->m_pBoostList->cellAtIndex(static_cast<unsigned>(n));
        return cell ? dynamic_cast<stage::LevelSprite*>(cell->childAt(0)) : nullptr;
    }
};

}  // namespace

TEST_F(TeamBoardBoost, DescriptionPerFamily) {
    struct Case {
        uint32_t code;
        int key;
        const char* text;
    };
    // Values from the sample balance table: row by family, column by tier.
    const Case cases[] = {
        {1, 7, "Forwards wearing 7\nAttack +2"},  // families 0-2: the key, then the value (row 8)
        {22, 4, "Defenders wearing 4\nStats +3"},
        {30, 1, "Forwards of Harbour City\nAttack +2"},     // 3-6: the club's text (row 9)
        {62, 2, "Players of Northgate United\nStats +4"},   // family 6: row 10
        {72, 2, "Countrymen of Borelia\nStats +3"},         // 7: the country (row 11)
        {80, 5001, "Two cards of Aldo Brenner\nStats +1"},  // 8: the real player's name (row 11)
        {91, 0, "A defence line of four\nDefence +3"},      // 9: only the value (row 12)
        {120, 3, "Team spirit #[] stays as it is"},         // 10 and up: as stored
    };
    for (const Case& c : cases) {
        Own().boost_list = {{c.code, c.key, {1}}};
        CTeamManager* board = Attach(TYPE_SQUAD_MANAGEMENT);
        EXPECT_EQ(board->BoostDescription(0), c.text) << c.code;
        EXPECT_EQ(Icon(0)->frame(), CTeamManager::ChangeToBoostIconIndex(static_cast<int>(c.code))) << c.code;
        board->DisableSquadUI();
    }
}

TEST_F(TeamBoardBoost, HeldIconShowsItsToastAndOutlinesItsPlayers) {
    Own().boost_list = {{30, 1, {2, 5, 9}}, {91, 0, {1, 2, 3, 4}}};
    CTeamManager* board = Attach(TYPE_SQUAD_MANAGEMENT);
    Tap(4);  // a selected card loses its selection when an icon is pressed
    ASSERT_EQ(board->m_nSelectCard, 4);
    // The tap re-sorted the squad, which computed the club's boosts again: put the test's back.
    Own().boost_list = {{30, 1, {2, 5, 9}}, {91, 0, {1, 2, 3, 4}}};
    board->InitBoostList();
    d->touchBegan(Icon(0), 3);
    d->frames(1);
    EXPECT_EQ(board->m_nSelectBoost, 0);
    EXPECT_FLOAT_EQ(Icon(0)->scale(), 0.9f);
    EXPECT_EQ(board->m_nSelectCard, -1);
    EXPECT_EQ(Toast(), "Forwards of Harbour City\nAttack +2");
    for (int member : {2, 5, 9}) {
        stage::LevelSprite* line = board->m_pPlayerCard[member]->GetLHSprite("SelectLine");
        EXPECT_TRUE(line->isVisible()) << member;
        EXPECT_EQ(line->color(), (stage::Color3{0, 255, 162})) << member;
    }
    EXPECT_FALSE(board->m_pPlayerCard[4]->GetLHSprite("SelectLine")->isVisible());
    // The toast's three drop steps: it then stands at the top for its time (the check still counts it on its way).
    d->seconds(0.3);
    EXPECT_EQ(Toast(), "Forwards of Harbour City\nAttack +2");
    EXPECT_FALSE(Shot("boost_held").empty());
    d->touchEnded(3);
    d->frames(1);
    EXPECT_EQ(board->m_nSelectBoost, -1);
    EXPECT_FLOAT_EQ(Icon(0)->scale(), 1.0f);
    for (int member : {2, 5, 9}) EXPECT_FALSE(board->m_pPlayerCard[member]->GetLHSprite("SelectLine")->isVisible());

    // The formation list opened while an icon is held: the release still takes the outlines away.
    d->touchBegan(Icon(1), 6);
    d->frames(1);
    board->SetShowFormation(true);
    d->touchEnded(6);
    d->frames(1);
    EXPECT_EQ(board->m_nSelectBoost, -1);
    EXPECT_FLOAT_EQ(Icon(1)->scale(), 1.0f);
    for (int member : {1, 2, 3, 4}) EXPECT_FALSE(board->m_pPlayerCard[member]->GetLHSprite("SelectLine")->isVisible());

    // The formation list freezes the icons.
    d->touchBegan(Icon(1), 4);
    EXPECT_EQ(board->m_nSelectBoost, -1);
    d->touchEnded(4);
    board->SetShowFormation(false);

    // A strip rebuilt under a held icon (a second finger's drop) takes its outlines with it.
    d->touchBegan(Icon(0), 7);
    d->frames(1);
    board->ReloadData();
    d->frames(1);
    EXPECT_EQ(board->m_nSelectBoost, -1);
    for (int i = 0; i < CTeamManager::kCardViews; ++i)
        EXPECT_FALSE(board->m_pPlayerCard[i]->GetLHSprite("SelectLine")->isVisible()) << i;
}

TEST_F(TeamBoardBoost, ArrowsShowWhenTheStripScrolls) {
    SetBoosts(6);
    CTeamManager* board = Attach(TYPE_SQUAD_MANAGEMENT);
    EXPECT_FALSE(board->m_pRightArrow->isVisible());
    EXPECT_FALSE(board->m_pLeftArrow->isVisible());
    EXPECT_FALSE(board->m_pBoostList->isTouchEnabled());
    board->DisableSquadUI();

    SetBoosts(7);
    Attach(TYPE_SQUAD_MANAGEMENT);
    EXPECT_TRUE(board->m_pRightArrow->isVisible());
    EXPECT_FALSE(board->m_pLeftArrow->isVisible());
    EXPECT_TRUE(board->m_pBoostList->isTouchEnabled());
    // Dragging the strip left: the left arrow shows once the offset passes -25; the right one goes at the end.
    const stage::GlPt at{400, 104};
    d->touchBegan(at, 5);
    d->touchMoved(5, stage::Delta{-10, 0});
    d->touchMoved(5, stage::Delta{-10, 0});
    d->frames(1);
    ASSERT_TRUE(board->m_pBoostList->isDragging());
    EXPECT_GT(board->m_pBoostList->contentOffset().x, -25);
    EXPECT_FALSE(board->m_pLeftArrow->isVisible());
    d->touchMoved(5, stage::Delta{-20, 0});
    d->frames(1);
    EXPECT_LE(board->m_pBoostList->contentOffset().x, -25);
    EXPECT_TRUE(board->m_pLeftArrow->isVisible());
    EXPECT_FALSE(board->m_pLeftArrow->isTouchDisabled());
    EXPECT_FALSE(board->m_pRightArrow->isVisible());  // 7 icons: -25 is already past 375 - 350
    d->touchEnded(5);

    // The formation list stops the scrolling and gives it back after.
    board->SetShowFormation(true);
    EXPECT_FALSE(board->m_pBoostList->isTouchEnabled());
    board->SetShowFormation(false);
    EXPECT_TRUE(board->m_pBoostList->isTouchEnabled());
}

TEST_F(TeamBoardBoost, ModeZeroHidesTheStripAndIconsDoNotReact) {
    Own().boost_list = {{30, 1, {2}}};
    CTeamManager* board = Attach(TYPE_SQUAD_CREATE, nullptr, 0);
    EXPECT_FALSE(board->m_pBoostList->isVisible());
    EXPECT_FALSE(board->m_pLeftArrow->isVisible());
    EXPECT_FALSE(board->m_pRightArrow->isVisible());
    EXPECT_TRUE(board->m_pRightArrow->isTouchDisabled());
    EXPECT_FALSE(board->m_pLoader->sprite("BoostBox")->isVisible());
    d->touchBegan(Icon(0), 0);
    EXPECT_EQ(board->m_nSelectBoost, -1);
    d->touchEnded(0);
    EXPECT_EQ(Toast(), "");
}

TEST_F(TeamBoardBoost, TutorialHooks) {
    Own().boost_list = {{91, 0, {1, 2, 3, 4}}};
    CTeamManager* board = Attach(TYPE_SQUAD_MANAGEMENT);
    board->TutorialFunc1();
    EXPECT_EQ(board->m_nSelectBoost, 0);
    EXPECT_EQ(Toast(), "A defence line of four\nDefence +3");
    d->frames(1);
    EXPECT_TRUE(board->m_pPlayerCard[3]->GetLHSprite("SelectLine")->isVisible());
    board->TutorialFunc2();
    EXPECT_EQ(board->m_nSelectBoost, -1);
    EXPECT_FALSE(board->m_pPlayerCard[3]->GetLHSprite("SelectLine")->isVisible());
    board->TutorialFunc0();
    ASSERT_NE(CPopupPlayerInfo::m_Inst, nullptr);
    EXPECT_EQ(CPopupPlayerInfo::m_Inst->parent(), scene->screen());
    CPopupPlayerInfo::m_Inst->DisablePopup();
    // Without boosts the tutorial's press does nothing.
    Own().boost_list.clear();
    board->ReloadData();
    board->TutorialFunc1();
    EXPECT_EQ(board->m_nSelectBoost, -1);
}

TEST_F(TeamBoardBoost, LineUpSetsTheSquadAndTheTopBar) {
    CTopUI::GetInstance()->InitTopUI(scene->screen(), 10);
    CTeamManager* board = Attach(TYPE_SQUAD_MANAGEMENT);
    tagTeamInfo& team = Own();
    board->SetFormation(2, false);
    EXPECT_EQ(board->m_nFormation, 2);
    // 4-4-2 from the stage's cards: powers rise with the serial, so the strongest of each line start.
    EXPECT_EQ(team.line_count[0] + team.line_count[1], 4);
    EXPECT_EQ(team.line_count[3], 2);
    // The top bar's power worked by hand: the keeper 71, defenders 64, 73, 72, 63, midfielders 67, 75, 74, 66,
    // forwards 77, 76, all of one club and country with one shirt number, so the sample boost table gives the
    // keeper 4 + 3 + 2 = 9, each defender and midfielder 3 + 3 + 4 + 3 = 13 and each forward 1 + 2 + 4 + 3 = 10:
    // 80 + 324 + 334 + 173 = 911, / 11 = 82 at teamwork 100.
    EXPECT_EQ(CTopUI::m_Inst->m_pPower->string(), "82");
    for (int i = 1; i < CTeamManager::kStarters; ++i) {
        const tagPoint& s = team.spot[i - 1];
        EXPECT_EQ(Layer(i)->position(), stage::Point(19 * s.x + 42, -22 * s.y - 73)) << i;
        EXPECT_EQ(board->m_pPlayerCard[i]->m_strName, team.squad[static_cast<std::size_t>(i)].Tran_CN) << i;
    }
    // -1 repeats the last index.
    const uint32_t keeper = team.squad[0].player_seq;
    board->SetFormation(-1, false);
    EXPECT_EQ(board->m_nFormation, 2);
    EXPECT_EQ(team.squad[0].player_seq, keeper);
}

TEST_F(TeamBoardBoost, AnimatedLineUpEndsWithEveryViewAtItsEntry) {
    CTeamManager* board = Attach(TYPE_SQUAD_MANAGEMENT);
    tagTeamInfo& team = Own();
    // A strong forward on the bench comes in; the 4-3-3 becomes a 4-4-2.
    team.squad[16].base_stat[0] = team.squad[16].base_stat[1] = 200;
    board->SetFormation(2, true);
    int moving = 0;
    for (int i = 0; i < CTeamManager::kStarters; ++i) moving += Layer(i)->numberOfRunningActions() > 0 ? 1 : 0;
    ASSERT_GT(moving, 0);
    d->seconds((moving + 4) * 0.1 - 0.05);
    int stillMoving = 0;
    for (int i = 0; i < CTeamManager::kStarters; ++i) stillMoving += Layer(i)->numberOfRunningActions() > 0 ? 1 : 0;
    EXPECT_GT(stillMoving, 0);
    d->seconds(0.1);
    for (int i = 0; i < CTeamManager::kStarters; ++i) {
        EXPECT_EQ(Layer(i)->numberOfRunningActions(), 0u) << i;
        const stage::Point at = i == 0 ? stage::Point(289, -603)
                                       : stage::Point(19 * team.spot[i - 1].x + 42, -22 * team.spot[i - 1].y - 73);
        EXPECT_EQ(Layer(i)->position(), at) << i;
        EXPECT_EQ(board->m_pPlayerCard[i]->m_strName, team.squad[static_cast<std::size_t>(i)].Tran_CN) << i;
        EXPECT_TRUE(board->m_pPlayerCard[i]->GetLabel(CPlayerCard::TAG_POWER)->isVisible()) << i;
    }
    EXPECT_EQ(team.line_count[3], 2);
}
