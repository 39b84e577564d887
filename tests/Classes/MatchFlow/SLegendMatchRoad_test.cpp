// One legend match end to end against the scripted server: the legend-match screen in the league phase, a row's
// VS button (other_seq, match mode 3), the entrance fetching the opponent (1550 with other_seq) and starting
// (2308 with the fixed boost values, 2824 with other_seq), the seeded match to full time, the result's report
// (2826 with other_seq and the match's score) with only OK offered, and back on the legend-match screen, which
// asks for the season again.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "CClubInfoManager.h"
#include "CGameData.h"
#include "CSLegendMatch.h"
#include "CTopUI.h"
#include "CYvNet.h"
#include "GameResultStage.h"
#include "JQScene.h"
#include "JQSceneState.h"
#include "LegendReplies.h"
#include "ModelTypes.h"
#include "PacketsIds.h"
#include "stage/LevelLoader.h"
#include "stage/LevelSprite.h"
#include "stage/TextLabel.h"
#include "stage/TestDriver.h"

namespace {

using namespace resultstage;

class LegendMatchRoad : public ResultStage {
public:
    static CSLegendMatch* Legend() {
        return g_pJqScene ? dynamic_cast<CSLegendMatch*>(g_pJqScene->GetScreenLayer()) : nullptr;
    }
};

gameserver::SlmMainSpec LeaguePhase() {
    gameserver::SlmMainSpec m;
    m.kind = 1;
    m.status = 1;
    m.leftTime = 0;
    gameserver::SlmRankerSpec other;
    other.uin = 2001;
    other.rank = 1;
    other.teamname = "Red Lions";
    gameserver::SlmRankerSpec own;
    own.uin = 1001;
    own.rank = 2;
    own.teamname = "My Club";
    m.rankers = {other, own};
    return m;
}

TEST_F(LegendMatchRoad, AMatchFromTheVsButtonReportsItsScoreAndReloadsTheSeason) {
    CClubInfoManager* club = CClubInfoManager::sharedClubInfoManager();
    CGameData* data = CGameData::sharedGameData();
    SeededClub(11);
    // Balls at the top: the bar reads "MAX" instead of a refill countdown, whose second would follow how many frames
    // the scripted server's replies took to arrive and so change the last picture from run to run.
    club->ball_all = CTopUI::kMaxBalls;
    std::strcpy(club->my_team.team_name, "My Club");
    club->user_seq = 1001;
    data->prev_scene = JQSCENE_HOME;

    server->expect(API_JQ_CS_INFO_SLM_MAIN_DATA)
        .body("")
        .reply(API_JQ_CS_INFO_SLM_MAIN_DATA + 1, 0, gameserver::SlmMainBody(LeaguePhase()));
    ASSERT_NE(Enter(JQSCENE_SLM), nullptr);
    ASSERT_TRUE(RunUntil([&] { return Legend() && Legend()->View() == CSLegendMatch::VIEW_MATCH; }, 600));
    d->frames(3);
    stage::LevelLoader* row = Legend()->RowLoader(0);
    ASSERT_NE(row, nullptr);

    // The entrance fetches the opponent named by other_seq.
    server->expect(API_JQ_CS_INFO_OTHER)
        .body(Bytes().s32(2001))
        .reply(API_JQ_CS_INFO_OTHER + 1, 0, gameserver::SlmOtherClubBody(12, "Red Lions"));
    ASSERT_TRUE(TapSprite(row->sprite("VSBtn")));
    EXPECT_EQ(net->other_seq, 2001);
    EXPECT_EQ(club->match_mode, MATCH_LEGEND_LEAGUE);
    Arrive(JQSCENE_ENTERANCE, [&] { return server->stepsLeft() == 0; });
    EXPECT_EQ(data->prev_scene, JQSCENE_SLM);

    server->expect(API_JQ_CS_BUY_POSIT_ITEM)
        .body(Bytes().u8(3).zeros(24))
        .reply(API_JQ_CS_BUY_POSIT_ITEM + 1, 0, Bytes().s32(100).s32(4000).u8(0).u8(0));
    server->expect(API_JQ_CS_START_SLM_LEAGUE_MATCH)
        .body(Bytes().s32(2001))
        .reply(API_JQ_CS_START_SLM_LEAGUE_MATCH + 1, 0);
    d->seconds(2.0);  // the entrance settles before its start button acts
    ASSERT_TRUE(Tap("StartButton"));
    ASSERT_TRUE(RunUntil([&] { return server->stepsLeft() == 0; }, 600));
    Arrive(JQSCENE_SIMUL, [] { return true; });
    PlayToFullTime(MATCH_LEGEND_LEAGUE);
    const int own = data->team_record[0].m_nGoal;
    const int opp = data->team_record[1].m_nGoal;

    server->expect(API_JQ_CS_END_SLM_LEAGUE_MATCH)
        .body(Bytes().s32(2001).s32(own).s32(opp))
        .reply(API_JQ_CS_END_SLM_LEAGUE_MATCH + 1, 0, LegendEnd(88));
    ASSERT_TRUE(RunUntil(
        [&] {
            return g_pJqScene && g_pJqScene->GetSceneState() == JQSCENE_RESULT &&
                   dynamic_cast<CGameResult*>(g_pJqScene->GetScreenLayer());
        },
        3000));
    screen = dynamic_cast<CGameResult*>(g_pJqScene->GetScreenLayer());
    keep = stage::Ref<CGameResult>(screen);
    ASSERT_TRUE(RunUntil([&] { return view().State() == RESULT_IDLE && server->stepsLeft() == 0; }, 3000));
    EXPECT_FALSE(screen->Sprite("Next")->isVisible());
    if (view().HelpActive()) {
        ASSERT_TRUE(RunUntil([&] { return !view().HelpLoader()->findSprite("Touch")->isTouchDisabled(); }));
        ASSERT_TRUE(TapSprite(view().HelpLoader()->findSprite("Touch")));
        d->seconds(0.4);
    }
    d->seconds(0.6);

    // OK leads back to the legend-match screen, whose entering reloads the season.
    gameserver::SlmMainSpec after = LeaguePhase();
    after.rankers[0].matchStatus = 1;
    server->expect(API_JQ_CS_INFO_SLM_MAIN_DATA)
        .body("")
        .reply(API_JQ_CS_INFO_SLM_MAIN_DATA + 1, 0, gameserver::SlmMainBody(after));
    ASSERT_TRUE(TapSprite(screen->Sprite("OK")));
    EXPECT_EQ(data->next_scene, JQSCENE_SLM);
    keep = nullptr;
    screen = nullptr;
    Arrive(JQSCENE_SLM, [&] { return Legend() && Legend()->View() == CSLegendMatch::VIEW_MATCH; });
    d->frames(3);
    EXPECT_EQ(server->stepsLeft(), 0u);
    stage::LevelLoader* back = Legend()->RowLoader(0);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->sprite("VSBtn")->frame(), 2);
    EXPECT_TRUE(back->sprite("VSBtn")->isTouchDisabled());
    ASSERT_NE(CTopUI::m_Inst, nullptr);
    EXPECT_EQ(CTopUI::m_Inst->m_pBallTime->string(), "MAX");
    Screenshot("leagues", "legend_road_back");
}

}  // namespace
