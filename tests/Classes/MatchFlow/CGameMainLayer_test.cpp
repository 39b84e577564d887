// The match scene on the shared screen stage: the HUD's clock and score digits, a seeded match shown to full
// time and handed over to the result scene, the speed buttons (absent in the rank league, ignored while the
// formation board is open), the formation board pausing the match, and the period panels.
#include <gtest/gtest.h>

#include "CClubInfoManager.h"
#include "CGameBoard.h"
#include "CGameData.h"
#include "CGameMainLayer.h"
#include "CGamePlayLayer.h"
#include "CJqPlayer.h"
#include "CResultAlarmLayer.h"
#include "CResultLayer.h"
#include "JQScene.h"
#include "Rand.h"
#include "ScreenStage.h"
#include "stage/Engine.h"
#include "stage/LevelSprite.h"

namespace {

constexpr int kOwnCards[18] = {100101, 100102, 100103, 100104, 100105, 100106, 100107, 100108, 100109,
                               100110, 100111, 100112, 100113, 100114, 100115, 100116, 100117, 100118};

class MatchSceneTest : public ScreenStage {
protected:
    // The entrance's hand-over: both clubs' match copies in the match data, then the match scene.
    CGameMainLayer* EnterMatch(int mode = MATCH_FRIEND, long seed = 7) {
        CClubInfoManager* club = CClubInfoManager::sharedClubInfoManager();
        CGameData* data = CGameData::sharedGameData();
        data->LoadXlsData();
        SeedRand(seed);
        club->InitMyClubInfo();
        for (int id : kOwnCards) club->my_team.squad.push_back(club->MakePlayerInfo(std::to_string(id).c_str(), 0));
        club->MakeOppClubInfo("9002", false);
        club->match_mode = mode;
        data->MatchTeamInfo();
        // Distinct card serials, as the server gives them.
        for (size_t i = 0; i < data->my_match_team.squad.size(); ++i)
            data->my_match_team.squad[i].player_seq = static_cast<uint32_t>(7000 + i);
        JQScene* scene = Enter(JQSCENE_SIMUL);
        if (!scene) return nullptr;
        for (stage::Node* child : scene->children())
            if (auto* hud = dynamic_cast<CGameMainLayer*>(child)) return hud;
        return nullptr;
    }
    // Frames until the board hands the match over (or the guard runs out); period panels are closed by their OK
    // button's touch end. Returns the frames run.
    int PlayToFullTime(CGameMainLayer* hud, int guard = 200000) {
        // Held: the scene switch at full time lets the match scene go while the loop still reads the board.
        stage::Ref<CGameMainLayer> keep(hud);
        stage::Ref<CGamePlayLayer> keepPlay(hud->GetPlayLayer());
        CGameBoard* board = hud->GetPlayLayer()->GetBoard();
        int frames = 0;
        while (!board->m_bMatchOver && frames < guard) {
            d->frames(1);
            ++frames;
            if (hud->GetPeriodPanel()->IsPeriodPanelVisible()) {
                ++panels;
                hud->GetPeriodPanel()->OnOkTouchEnded();
            }
        }
        return frames;
    }
    int panels = 0;
};

TEST(MatchHud, ClockDigits) {
    struct Case {
        int minutes, seconds;
        CGameMainLayer::ClockDigits digits;
    };
    const Case cases[] = {
        {0, 0, {-1, 0, 0, 0, 0}},    {45, 0, {-1, 4, 5, 0, 0}}, {90, 0, {-1, 9, 0, 0, 0}},
        {12, 754, {-1, 1, 2, 3, 4}},  // total seconds: only the value mod 60 shows
        {100, 59, {1, 0, 0, 5, 9}},  {123, 7, {1, 2, 3, 0, 7}}, {-3, -1, {-1, 0, 0, 5, 9}},
    };
    for (const Case& c : cases) {
        const CGameMainLayer::ClockDigits g = CGameMainLayer::ClockOf(c.minutes, c.seconds);
        EXPECT_EQ(g.hundreds, c.digits.hundreds) << c.minutes;
        EXPECT_EQ(g.minTens, c.digits.minTens) << c.minutes;
        EXPECT_EQ(g.minUnits, c.digits.minUnits) << c.minutes;
        EXPECT_EQ(g.secTens, c.digits.secTens) << c.seconds;
        EXPECT_EQ(g.secUnits, c.digits.secUnits) << c.seconds;
    }
}

TEST(MatchHud, ScoreDigits) {
    struct Case {
        int value, single, tens, units;
    };
    const Case cases[] = {{0, 0, -1, -1}, {9, 9, -1, -1},  {10, -1, 1, 0}, {47, -1, 4, 7},
                          {99, -1, 9, 9}, {125, -1, 9, 9}, {-2, 0, -1, -1}};
    for (const Case& c : cases) {
        const CGameMainLayer::ScoreDigits s = CGameMainLayer::ScoreOf(c.value);
        EXPECT_EQ(s.single, c.single) << c.value;
        EXPECT_EQ(s.tens, c.tens) << c.value;
        EXPECT_EQ(s.units, c.units) << c.value;
    }
}

TEST_F(MatchSceneTest, SkipSpeedMatchReachesTheResultScene) {
    ConnectAndLogin();
    CGameMainLayer* hud = EnterMatch();
    ASSERT_NE(hud, nullptr);
    // Held: at full time the scene switch lets the match scene go while the test still reads it.
    stage::Ref<CGameMainLayer> keepHud(hud);
    stage::Ref<CGamePlayLayer> keepPlay(hud->GetPlayLayer());
    CGamePlayLayer* play = hud->GetPlayLayer();
    ASSERT_NE(play->GetBoard(), nullptr);
    EXPECT_EQ(play->m_pAlarmLayer, hud->GetPeriodPanel()) << "the board waits on the HUD's panel";
    EXPECT_TRUE(Tap("gp_skip"));
    EXPECT_EQ(play->m_nSpeed, 2);
    EXPECT_EQ(hud->Sprite("gp_skip")->frame(), 1);
    EXPECT_EQ(hud->Sprite("gp_normal")->frame(), 0);
    Screenshot("match", "kickoff");

    const int frames = PlayToFullTime(hud);
    CGameBoard* board = play->GetBoard();
    ASSERT_TRUE(board->m_bMatchOver) << "state " << board->GetState() << " frames " << frames;
    EXPECT_EQ(panels, 2);
    CGameData* data = CGameData::sharedGameData();
    EXPECT_EQ(data->next_scene, JQSCENE_RESULT);
    EXPECT_EQ(data->team_record[0].m_nGoal, board->m_pRecord[0]->m_nGoal);
    EXPECT_EQ(data->my_match_team.squad.size(), board->m_GameTeam[0].m_Info.squad.size());
    EXPECT_LE(play->CommentaryCount(), CGamePlayLayer::kCommentaryLines);
    d->settle(200);
    ASSERT_NE(g_pJqScene, nullptr);
    EXPECT_TRUE(g_pJqScene->GetSceneState() == JQSCENE_LOADING || g_pJqScene->GetSceneState() == JQSCENE_RESULT);
}

TEST_F(MatchSceneTest, RankLeagueHasNoSpeedButtons) {
    CGameMainLayer* hud = EnterMatch(MATCH_RANK_LEAGUE);
    ASSERT_NE(hud, nullptr);
    // Held: at full time the scene switch lets the match scene go while the test still reads it.
    stage::Ref<CGameMainLayer> keepHud(hud);
    stage::Ref<CGamePlayLayer> keepPlay(hud->GetPlayLayer());
    for (const char* name : {"gp_normal", "gp_fast", "gp_skip", "gp_btnpanel"})
        EXPECT_FALSE(hud->Sprite(name)->isVisible()) << name;
    EXPECT_TRUE(hud->Sprite("gp_change_btn")->isVisible());
}

TEST_F(MatchSceneTest, FormationBoardPausesTheMatchAndBlocksTheSpeedButtons) {
    CGameMainLayer* hud = EnterMatch();
    ASSERT_NE(hud, nullptr);
    // Held: at full time the scene switch lets the match scene go while the test still reads it.
    stage::Ref<CGameMainLayer> keepHud(hud);
    stage::Ref<CGamePlayLayer> keepPlay(hud->GetPlayLayer());
    CGamePlayLayer* play = hud->GetPlayLayer();
    CGameBoard* board = play->GetBoard();
    d->seconds(3);
    ASSERT_TRUE(Tap("gp_change_btn"));
    EXPECT_FALSE(hud->IsBoardHidden());
    EXPECT_FALSE(play->isVisible());
    EXPECT_EQ(hud->Sprite("gp_change_btn")->frame(), 2);
    const int frame = board->m_nPeriodFrm;
    const int minutes = play->m_nTimerMin, seconds = play->m_nTimerSec;
    Screenshot("match", "formation_board_open");
    d->seconds(2);
    EXPECT_EQ(board->m_nPeriodFrm, frame) << "the clock and the players stand still";
    EXPECT_EQ(play->m_nTimerMin, minutes);
    EXPECT_EQ(play->m_nTimerSec, seconds);
    hud->EventUnderMenuButtonTouchUp(nullptr);
    stage::TouchRecord touch;
    touch.sprite = hud->Sprite("gp_fast");
    hud->EventUnderMenuButtonTouchUp(&touch);
    EXPECT_EQ(play->m_nSpeed, 0) << "a speed button does nothing while the board is open";

    ASSERT_TRUE(Tap("gp_change_btn"));
    EXPECT_TRUE(hud->IsBoardHidden());
    EXPECT_TRUE(play->isVisible());
    EXPECT_FALSE(play->m_pResultLayer->IsReservePanelShown()) << "no pending pair: no reserve notice";
    d->seconds(1);
    EXPECT_GT(board->m_nPeriodFrm, frame);

    // A pending pair shows the reserve notice when the board closes.
    CGameData* data = CGameData::sharedGameData();
    std::vector<tagPlayerInfo>& squad = board->m_GameTeam[0].m_Info.squad;
    ASSERT_TRUE(Tap("gp_change_btn"));
    data->SetChangePlayer(0, squad[9].player_seq, squad[14].player_seq);
    std::swap(squad[9], squad[14]);
    ASSERT_TRUE(Tap("gp_change_btn"));
    EXPECT_TRUE(play->m_pResultLayer->IsReservePanelShown());
    EXPECT_EQ(board->GetPlayer(0, 9)->m_nSquadIdx, 14) << "the outgoing player plays on until the restart";
}

TEST_F(MatchSceneTest, SecondHalfPutsTheUsersClubOnTheRight) {
    CGameMainLayer* hud = EnterMatch();
    ASSERT_NE(hud, nullptr);
    // Held: at full time the scene switch lets the match scene go while the test still reads it.
    stage::Ref<CGameMainLayer> keepHud(hud);
    stage::Ref<CGamePlayLayer> keepPlay(hud->GetPlayLayer());
    CGameBoard* board = hud->GetPlayLayer()->GetBoard();
    const std::string own = board->m_GameTeam[0].m_Info.team_name;
    const std::string other = board->m_GameTeam[1].m_Info.team_name;
    hud->ChangeEmblem(1);
    EXPECT_EQ(hud->LeftName(), other);
    EXPECT_EQ(hud->RightName(), own);
    EXPECT_GT(hud->Sprite("teamemblem_001")->positionX(), hud->Sprite("teamemblem_002")->positionX());
    hud->ChangeEmblem(2);
    EXPECT_EQ(hud->LeftName(), own);
}

TEST_F(MatchSceneTest, PeriodPanelClosesByItselfAfterTenSeconds) {
    CGameMainLayer* hud = EnterMatch();
    ASSERT_NE(hud, nullptr);
    // Held: at full time the scene switch lets the match scene go while the test still reads it.
    stage::Ref<CGameMainLayer> keepHud(hud);
    stage::Ref<CGamePlayLayer> keepPlay(hud->GetPlayLayer());
    CResultAlarmLayer* panel = hud->GetPeriodPanel();
    CGameBoard* board = hud->GetPlayLayer()->GetBoard();
    panel->ShowPeriodPanel(0, &board->m_GameTeam[0].m_Info, &board->m_GameTeam[1].m_Info, board->m_pRecord[0],
                           board->m_pRecord[1]);
    Screenshot("match", "half_time_panel");
    d->seconds(9.9);
    EXPECT_TRUE(panel->IsPeriodPanelVisible());
    EXPECT_EQ(panel->m_nClicks, 0);
    d->seconds(0.15);
    EXPECT_EQ(panel->m_nClicks, 1);
    EXPECT_EQ(panel->m_nButtonFrame, 1);
    EXPECT_TRUE(panel->IsPeriodPanelVisible());
    d->seconds(0.2);
    EXPECT_FALSE(panel->IsPeriodPanelVisible());
}

}  // namespace
