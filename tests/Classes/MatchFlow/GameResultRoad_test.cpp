// The whole road after a match against the scripted server: a seeded match played to full time on the match
// scene, the hand-over to the result scene, the end request with the match's own score, the chain to the prize
// and the reward count-up, and OK through the loading scene to the friends screen (sub-tab 0) or the rank league.
#include <gtest/gtest.h>

#include "stage/LevelLoader.h"
#include "CClubInfoManager.h"
#include "CGameBoard.h"
#include "CGameData.h"
#include "CGameMainLayer.h"
#include "CGamePlayLayer.h"
#include "CResultAlarmLayer.h"
#include "CYvNet.h"
#include "GameResultStage.h"
#include "JQScene.h"
#include "JQSceneState.h"
#include "ModelTypes.h"
#include "PacketsIds.h"
#include "PacketsRank.h"
#include "stage/LevelLoader.h"
#include "stage/LevelSprite.h"
#include "SampleSquad.h"

namespace {

using namespace resultstage;

class ResultRoad : public ResultStage {
public:
    // The entrance's hand-over, the match scene, and the match at its fastest to full time.
    void PlayMatch(int mode) {
        CClubInfoManager* club = CClubInfoManager::sharedClubInfoManager();
        CGameData* data = CGameData::sharedGameData();
        SeededClub(11);
        club->MakeOppClubInfo("9002", false);
        club->match_mode = mode;
        data->MatchTeamInfo();
        samplesquad::NumberTheMatchCards(data);
        ASSERT_NE(Enter(JQSCENE_SIMUL), nullptr);
        PlayToFullTime(mode);
    }
};

TEST_F(ResultRoad, FriendMatchReportsItsScoreAndReturnsToTheFriendsScreen) {
    net->other_seq = 31;
    PlayMatch(MATCH_FRIEND);
    const CGameData* data = CGameData::sharedGameData();
    const int own = data->team_record[0].m_nGoal;
    const int opp = data->team_record[1].m_nGoal;
    server->expect(API_JQ_CS_END_MATCH_FRIEND)
        .body(Bytes().s32(31).s32(own).s32(opp))
        .reply(API_JQ_CS_END_MATCH_FRIEND + 1, 0, FriendEnd({}));
    RunResultToOk();
    EXPECT_EQ(data->next_scene, JQSCENE_FRIEND);
    EXPECT_EQ(data->scene_arg, 0);
    // The friends screen asks for its list on arriving (empty here).
    server->expect(1542).reply(1543, 0, Bytes().s32(0));
    EXPECT_TRUE(RunUntil(
        [&] {
            return g_pJqScene && g_pJqScene->GetSceneState() == JQSCENE_FRIEND && !d->isTransition() &&
                   d->runningScene() == g_pJqScene;
        },
        3000));
    EXPECT_EQ(server->stepsLeft(), 0u);
}

TEST_F(ResultRoad, RankLeagueAgainstTheComputerReportsAndLeavesForTheRankLeague) {
    net->match_status = CPacketsRank::MATCH_COMPUTER_CLUB;
    net->other_rank_point = 1320;
    PlayMatch(MATCH_RANK_LEAGUE);
    const CGameData* data = CGameData::sharedGameData();
    const int own = data->team_record[0].m_nGoal;
    const int opp = data->team_record[1].m_nGoal;
    server->expect(API_JQ_CS_END_RANK_LEAGUE_MATCH_V2)
        .body(Bytes().u8(1).s32(1320).s32(own).s32(opp))
        .reply(API_JQ_CS_END_RANK_LEAGUE_MATCH_V2 + 1, 0, RankEnd({}));
    RunResultToOk();
    EXPECT_EQ(data->next_scene, JQSCENE_RANKING);
    EXPECT_EQ(g_pJqScene->GetSceneState(), JQSCENE_LOADING);
    EXPECT_EQ(server->stepsLeft(), 0u);
    Enter(JQSCENE_ITEMEQUIP);  // the rank league's own arrival is its suite's
}

}  // namespace
