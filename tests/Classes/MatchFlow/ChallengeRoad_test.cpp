// One challenge-league match end to end against the scripted server: the league screen entered as the home's
// quick button does, a club row, the entrance's start chain (2308, 1284 with the stage and the match's seq), the
// seeded match through the loading scene to full time, the result's report (1280 with the match's own score) and
// the progress re-read (1286), and back on the league screen with the new score, the trophies and the next stage
// opened with its popup.
#include <gtest/gtest.h>

#include <string>

#include "CChallengeLeague.h"
#include "CClubInfoManager.h"
#include "CGameData.h"
#include "CLeagueNode.h"
#include "CPopupOpenChallenge.h"
#include "CYvNet.h"
#include "GameResultStage.h"
#include "JQScene.h"
#include "JQSceneState.h"
#include "ModelTypes.h"
#include "PacketsChallenge.h"
#include "PacketsIds.h"
#include "stage/LevelSprite.h"
#include "stage/TestDriver.h"
#include "stage/TextLabel.h"

namespace {

using namespace resultstage;

class ChallengeRoad : public ResultStage {
public:
    CChallengeLeague* League() const {
        return g_pJqScene ? dynamic_cast<CChallengeLeague*>(g_pJqScene->GetScreenLayer()) : nullptr;
    }
    static CLeagueNode* RowOfClub(CChallengeLeague* screen, int club) {
        for (CLeagueNode* row : screen->GetClubRows())
            if (row->GetMainLayer()->isVisible() && row->GetSprite("Node")->tag() == club) return row;
        return nullptr;
    }
    // A press and release on the middle of a row, as the user picks a club.
    void PressRow(CLeagueNode* row) {
        const stage::Point gl = d->pointOf(row->GetSprite("Node"));
        const stage::ViewPt at{gl.x, 853 - gl.y};
        d->touchBegan(at, 1);
        d->touchEnded(1, at);
    }
};

// Stage 1 of the sample ladder (four clubs, clear target 6): clubs 1 and 2 already beaten with 3 and 2 trophies,
// club 3 not played. The seeded match against club 0 is a win, so its trophies clear the stage.
TEST_F(ChallengeRoad, AMatchFromTheLeagueScreenReportsItsScoreAndOpensTheNextStage) {
    CClubInfoManager* club = CClubInfoManager::sharedClubInfoManager();
    CGameData* data = CGameData::sharedGameData();
    SeededClub(11);
    club->ball_all = 3;
    tagCEpisodeInfo stage;
    stage.episode_seq = 0;
    stage.matches.assign(4, tagChallengeInfo{});
    for (tagChallengeInfo& m : stage.matches) m.episode_my_score = m.episode_ai_score = -1;
    stage.matches[1] = tagChallengeInfo{};
    stage.matches[1].episode_my_score = 2;
    stage.matches[1].episode_ai_score = 0;
    stage.matches[1].episode_trophy_num = 3;
    stage.matches[2] = tagChallengeInfo{};
    stage.matches[2].episode_my_score = 3;
    stage.matches[2].episode_ai_score = 0;
    stage.matches[2].episode_trophy_num = 2;
    stage.trophy_sum = 5;
    stage.trophy_max = 12;
    club->episode_list = {stage};
    club->episode_clear_count = 1;
    club->episode_level = 1;
    club->episode_cleared = 0;
    club->match_mode = MATCH_CHALLENGE_LEAGUE;
    CChallengeLeague::m_sScrollPosY = 0;
    CPopupOpenChallenge::ResetInstance();
    data->prev_scene = JQSCENE_HOME;

    // The league screen: the row of club 0 hands the match over to the entrance.
    ASSERT_NE(Enter(JQSCENE_CHALLENGE), nullptr);
    CChallengeLeague* league = League();
    ASSERT_NE(league, nullptr);
    EXPECT_EQ(club->episode_list[0].trophy_need, 6);
    CLeagueNode* row = RowOfClub(league, 0);
    ASSERT_NE(row, nullptr);
    PressRow(row);
    ASSERT_TRUE(league->IsLeaving());
    EXPECT_EQ(club->opp_team.club_id, 9001);
    Arrive(JQSCENE_ENTERANCE);

    // Start: the purchase block (nothing bought), then the stage's start with its episode and match seq.
    server->expect(API_JQ_CS_BUY_POSIT_ITEM)
        .body(Bytes().zeros(25))
        .reply(API_JQ_CS_BUY_POSIT_ITEM + 1, 0, Bytes().s32(100).s32(4000).u8(0).u8(0));
    server->expect(API_JQ_CS_START_CH_LEAGUE)
        .body(Bytes().s32(0).s32(101))
        .reply(API_JQ_SC_START_CH_LEAGUE, 0, Bytes().s32(2).s64(1200));
    ASSERT_TRUE(Tap("StartButton"));
    Arrive(JQSCENE_SIMUL);
    PlayToFullTime(MATCH_CHALLENGE_LEAGUE);
    const int own = data->team_record[0].m_nGoal;
    const int opp = data->team_record[1].m_nGoal;
    const int trophies = tagChallengeInfo::TrophiesOf(own, opp);
    ASSERT_GE(trophies, 1) << own << ":" << opp << " (the seeded match changed)";

    // The result: the report with the match's own score and the cleared byte, then the progress re-read, which
    // now holds the cleared stage 1 and the opened stage 2.
    tagEndReply end;
    end.trophies = trophies;
    server->expect(API_JQ_CS_UPDATE_RESULT_CH_SCORE)
        .body(Bytes().s32(0).s32(101).s32(own).s32(opp).u8(1).s32(9001))
        .reply(API_JQ_CS_UPDATE_RESULT_CH_SCORE + 1, 0, ChallengeEnd(end));
    Bytes progress;
    progress.u16(2).u16(0).u8(1).u8(0).u8(0).u8(0).u16(4);
    const int scores[4][3] = {{own, opp, trophies}, {2, 0, 3}, {3, 0, 2}, {-1, -1, 0}};
    for (const auto& m : scores) progress.s16(m[0]).s16(m[1]).u8(static_cast<uint64_t>(m[2])).s8(0);
    progress.u16(1).u8(0).u8(0).u8(0).u8(0).u16(5);
    for (int m = 0; m < 5; ++m) progress.s16(-1).s16(-1).u8(0).s8(0);
    server->expect(API_JQ_CS_INFO_CH_LEAGUE).body("").reply(API_JQ_SC_INFO_CH_LEAGUE, 0, progress);
    RunResultToOk();
    EXPECT_EQ(data->next_scene, JQSCENE_CHALLENGE);

    // Back on the league screen: stage 1 with the new score and trophies, the next stage open, its popup 1 s later.
    Arrive(JQSCENE_CHALLENGE, [&] { return League() != nullptr; });
    league = League();
    EXPECT_EQ(server->stepsLeft(), 0u);
    EXPECT_EQ(data->prev_scene, JQSCENE_RESULT);
    EXPECT_EQ(league->GetStage(), 1);
    EXPECT_EQ(club->episode_clear_count, 2);
    EXPECT_EQ(d->text(league->GetTrophyLabel()), std::to_string(5 + trophies) + " / 12");
    row = RowOfClub(league, 0);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(d->text(row->GetScoreLabel()), std::to_string(own) + "-" + std::to_string(opp));
    EXPECT_TRUE(league->GetNextArrow()->isVisible());
    ASSERT_NE(CPopupOpenChallenge::m_Inst, nullptr);
    d->seconds(1.15);
    EXPECT_EQ(d->text(CPopupOpenChallenge::m_Inst->GetMessageLabel()), "Stage 2 is now open!");
    // Shot while the popup waits at its full size, its pop ended (it pops out and closes after its three seconds):
    // running on to rest would close it.
    d->seconds(0.5);
    ASSERT_NE(CPopupOpenChallenge::m_Inst, nullptr);
    EXPECT_NE(CPopupOpenChallenge::m_Inst->parent(), nullptr);
    EXPECT_FLOAT_EQ(CPopupOpenChallenge::m_Inst->GetContainer()->scale(), 1);
    Screenshot("leagues", "road_back_with_stage_opened");
}

}  // namespace
