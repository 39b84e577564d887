// The squad check before a match on the shared screen stage: opened from the entrance's arrows on the real
// formation board, the own squad (editable) or the opponent's (read-only) inside and outside the rank league, the
// formation list and the auto button with their refusal below 18 distinct players, the View switch, Back and the
// back key straight to the entrance, the rank-league countdown that returns at 3 s so that the entrance starts.
#include "CEnteranceFormationTableViewCell.h"
#include "CEnteranceSquard.h"
#include "CTeamManager.h"
#include "EnteranceStage.h"
#include "RestClock.h"
#include "ShownWords.h"

namespace {

class EnteranceSquardStage : public EnteranceStage {
public:
    // Opens the entrance in a mode and taps an arrow; returns the squad view once its scene runs.
    CEnteranceSquard* OpenSquad(int mode, const char* arrow, int from = JQSCENE_HOME) {
        if (!Open(mode, from)) return nullptr;
        if (!Tap(arrow)) return nullptr;
        Arrive(JQSCENE_ENTERANCE_SQUARD);
        squad = g_pJqScene ? dynamic_cast<CEnteranceSquard*>(g_pJqScene->GetScreenLayer()) : nullptr;
        keepSquad = stage::Ref<CEnteranceSquard>(squad);
        return squad;
    }

    static CTeamManager* Board() { return CTeamManager::m_Inst; }

    CEnteranceSquard* squad = nullptr;
    stage::Ref<CEnteranceSquard> keepSquad;
};

// Sub-tab 10 and 11, inside and outside the rank league.
struct SquadRow {
    const char* name;
    int mode;
    const char* arrow;
    bool own;
    eTypeSquad type;
    bool editable;
    bool subPanel;  // the substitutes panel (the board then puts the boost list at the top whatever it is asked)
    bool formationEnabled;
    bool autoShown;
    int viewTextFrame;
};

const SquadRow kSquadRows[] = {
    {"own_friend", MATCH_FRIEND, "LeftArrow", true, TYPE_SQUAD_PREMATCH, true, true, true, true, 2},
    {"opponent_friend", MATCH_FRIEND, "RightArrow", false, TYPE_SQUAD_MANAGEMENT, false, false, false, false, 0},
    {"own_rank", MATCH_RANK_LEAGUE, "LeftArrow", true, TYPE_SQUAD_MANAGEMENT, true, false, false, false, 2},
    {"opponent_rank", MATCH_RANK_LEAGUE, "RightArrow", false, TYPE_SQUAD_MANAGEMENT, false, false, false, false, 0},
};

class EnteranceSquardOpen : public EnteranceSquardStage, public ::testing::WithParamInterface<SquadRow> {};

TEST_P(EnteranceSquardOpen, ShowsTheSquadOfTheArrow) {
    const SquadRow& row = GetParam();
    CGameData* data = CGameData::sharedGameData();
    if (row.mode == MATCH_RANK_LEAGUE) {
        data->MatchTeamInfo();
        data->match_start_deadline = net->GetCurrentTimeServerTimeBase() + 40000;
    }
    const int from = row.mode == MATCH_RANK_LEAGUE ? JQSCENE_ENTERANCE_SQUARD : JQSCENE_HOME;
    ASSERT_NE(OpenSquad(row.mode, row.arrow, from), nullptr);
    EXPECT_EQ(squad->m_bShowOwn, row.own);
    CTeamManager* board = Board();
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->m_pTeamInfo, row.own ? &data->my_match_team : &data->opp_match_team);
    EXPECT_EQ(board->m_eTypeSquad, row.type);
    EXPECT_EQ(board->m_bEditable, row.editable);
    EXPECT_TRUE(board->m_bBoostList);
    EXPECT_EQ(board->m_bSubPanel, row.subPanel);
    EXPECT_EQ(board->m_bLockTouch, !row.own);
    EXPECT_EQ(squad->m_pFormationBtn->isTouchDisabled(), !row.formationEnabled);
    EXPECT_EQ(squad->m_pFormationBtn->frame(), row.formationEnabled ? 0 : 2);
    EXPECT_EQ(squad->m_pAutoBtn->isVisible(), row.autoShown);
    EXPECT_EQ(squad->m_pViewText->frame(), row.viewTextFrame);
    EXPECT_EQ(squad->m_pCountLabel != nullptr, row.mode == MATCH_RANK_LEAGUE);
    Screenshot("matchflow", std::string("squad_") + row.name);
}

INSTANTIATE_TEST_SUITE_P(Tabs, EnteranceSquardOpen, ::testing::ValuesIn(kSquadRows),
                         [](const ::testing::TestParamInfo<SquadRow>& p) { return std::string(p.param.name); });

// The auto button of the own squad outside the rank league reads its word.
TEST_F(EnteranceSquardStage, TheAutoButtonReadsAuto) {
    ASSERT_NE(OpenSquad(MATCH_FRIEND, "LeftArrow"), nullptr);
    ASSERT_TRUE(squad->m_pAutoBtn->isVisible());
    const std::string shot = Screenshot("matchflow", "squad_own_auto_button");
    EXPECT_TRUE(screenpaint::ShowsWords(shot, squad->m_pAutoBtn, "Auto"));
}

TEST_F(EnteranceSquardStage, FormationsNeedEighteenDistinctPlayers) {
    CClubInfoManager* club = CClubInfoManager::sharedClubInfoManager();
    // Two cards of the same footballer: 17 distinct players.
    club->my_team.squad[17].player_id = club->my_team.squad[16].player_id;
    ASSERT_NE(OpenSquad(MATCH_FRIEND, "LeftArrow"), nullptr);
    ASSERT_TRUE(Tap("Formation"));
    EXPECT_TRUE(squad->m_bFormationOpen);
    EXPECT_TRUE(Board()->m_bLockTouch);
    d->seconds(0.2);
    ASSERT_TRUE(d->tap(stage::TouchTarget(squad->m_pFormationList->cellAtIndex(2))));
    EXPECT_EQ(Toast(), GetStringData(1170063));
    EXPECT_EQ(squad->m_nFormation, 0);
    // The auto button rests while the list is open; closed, it refuses the same way.
    ASSERT_TRUE(Tap("CloseFormation1"));
    EXPECT_FALSE(squad->m_bFormationOpen);
    EXPECT_FALSE(Board()->m_bLockTouch);
    d->seconds(3.5);
    EXPECT_TRUE(d->tap(stage::TouchTarget(squad->m_pAutoBtn)));
    EXPECT_EQ(Toast(), GetStringData(1170063));
}

TEST_F(EnteranceSquardStage, ACellLaysTheOwnMatchCopyOutAndTheEditSurvivesTheReturn) {
    ASSERT_NE(OpenSquad(MATCH_FRIEND, "LeftArrow"), nullptr);
    CGameData* data = CGameData::sharedGameData();
    ASSERT_TRUE(Tap("Formation"));
    d->seconds(0.2);
    // The selected cell does nothing.
    ASSERT_TRUE(d->tap(stage::TouchTarget(squad->m_pFormationList->cellAtIndex(0))));
    EXPECT_EQ(squad->m_nFormation, 0);
    ASSERT_TRUE(d->tap(stage::TouchTarget(squad->m_pFormationList->cellAtIndex(3))));
    EXPECT_EQ(squad->m_nFormation, 3);
    d->seconds(0.5);
    std::vector<tagPoint> spots(data->my_match_team.spot, data->my_match_team.spot + SPOT_COUNT);

    // Switching to the opponent closes the list; formations never touch the opponent.
    ASSERT_TRUE(Tap("View"));
    shots::RunToRest(*d);
    EXPECT_FALSE(squad->m_bFormationOpen);
    EXPECT_FALSE(squad->m_bShowOwn);
    EXPECT_EQ(Board()->m_pTeamInfo, &data->opp_match_team);
    EXPECT_FALSE(squad->m_pAutoBtn->isVisible());
    EXPECT_EQ(squad->m_pFormationBtn->frame(), 2);
    Screenshot("matchflow", "squad_switched_to_opponent");

    ASSERT_TRUE(Tap("Back"));
    EXPECT_EQ(data->next_scene, JQSCENE_ENTERANCE);
    EXPECT_EQ(g_pJqScene->GetSceneState(), JQSCENE_ENTERANCE) << "straight back, without the loading scene";
    Arrive(JQSCENE_ENTERANCE);
    std::vector<tagPoint> after(data->my_match_team.spot, data->my_match_team.spot + SPOT_COUNT);
    for (int k = 0; k < SPOT_COUNT; ++k) {
        EXPECT_EQ(after[static_cast<std::size_t>(k)].x, spots[static_cast<std::size_t>(k)].x) << k;
        EXPECT_EQ(after[static_cast<std::size_t>(k)].y, spots[static_cast<std::size_t>(k)].y) << k;
    }
    EXPECT_TRUE(Requests().empty()) << "the squad view sends nothing";
}

TEST_F(EnteranceSquardStage, TheBackKeyReturnsDirectly) {
    ASSERT_NE(OpenSquad(MATCH_CHALLENGE_LEAGUE, "RightArrow"), nullptr);
    EXPECT_TRUE(d->back());
    EXPECT_EQ(CGameData::sharedGameData()->next_scene, JQSCENE_ENTERANCE);
    Arrive(JQSCENE_ENTERANCE);
}

TEST_F(EnteranceSquardStage, InTheRankLeagueTheViewReturnsAtThreeSecondsAndTheEntranceStarts) {
    CGameData* data = CGameData::sharedGameData();
    data->MatchTeamInfo();
    data->match_start_deadline = net->GetCurrentTimeServerTimeBase() + 8000;
    ASSERT_NE(OpenSquad(MATCH_RANK_LEAGUE, "RightArrow", JQSCENE_ENTERANCE_SQUARD), nullptr);
    const std::string unit = GetStringData(2030054);
    d->frames(2);
    const int shown = std::atoi(squad->m_pCountLabel->string().c_str());
    EXPECT_GE(shown, 3);
    EXPECT_LE(shown, 7);
    server->expect(API_JQ_CS_BUY_POSIT_ITEM).body(Bytes().zeros(25)).reply(2309, 0, PurchaseReply(false, false));
    ASSERT_TRUE(RunUntil([&] { return data->next_scene == JQSCENE_ENTERANCE; }, 600));
    EXPECT_LE(data->GetLastRankingStartTime(), 3);
    Arrive(JQSCENE_ENTERANCE);
    ASSERT_TRUE(RunUntil([&] { return data->next_scene == JQSCENE_SIMUL; }, 600));
    EXPECT_EQ(Requests(), (std::vector<uint16_t>{2308}));
}

}  // namespace
