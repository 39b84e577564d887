// Match statistics after scripted events: shots by their predicted crossing, goals with their times, scorers and
// period counts, passes and the followed passer, fouls and cards with the second yellow, the commentary names,
// the weaker-side test, and the running score of a rank-league match at kick-off and at every goal.
#include "GameBoardTestView.h"
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "CMatchDriver.h"
#include "CRandScript.h"
#include "GLVCrypto.h"
#include "RulesFixture.h"
#include "stage/Settings.h"

using matchtest::RulesTest;

namespace {

// Adds nothing of its own: the board, play layer, team records and player records used below come
// from RulesTest, and the subclass gives these cases their suite name.
class StatsTest : public RulesTest {};

// Builds the expected stored score with the board's own format and the same encryption, user's
// club first. Comparing whole encrypted strings works only while encrypt gives the same output for
// the same text.
std::string Record(int own, int opponent) {
    char text[64];
    std::snprintf(text, sizeof(text), CGameBoard::kRunningScoreFormat, own, opponent);
    return GLVCrypto::encrypt(text);
}

TEST_F(StatsTest, ShotsCountByWhereTheirPredictionCrossesAGoalLine) {
    struct Case {
        JqP3D crossing;  // x 0: the ball stops before a line
        int shots, onTarget;
    };
    // The rows pin the edges of the goal mouth: y 3455 with z 3359 is still on target, while y
    // -3456 or z 3360 adds a shot but no shot on target.
    const Case cases[] = {
        {JqP3D(0, 0, 0), 0, 0},  // not counted at all
        {JqP3D(33601, 0, 0), 1, 1},    {JqP3D(33601, 3455, 3359), 1, 1}, {JqP3D(33601, -3456, 0), 1, 0},  // wide
        {JqP3D(33601, 0, 3360), 1, 0},                                                                    // over
        {JqP3D(-33601, 0, 0), 1, 1},  // the other goal line: a back-pass that rolls out counts too
    };
    // The board keeps adding to the same records, so the expectation is a running total as well:
    // after the last row it stands at 5 shots, 3 of them on target.
    int shots = 0, onTarget = 0;
    for (const Case& c : cases) {
        // RecordShoot is given only the team and the slot and takes the crossing from m_Process,
        // so it has to be set before each call.
        board->m_Process.m_ShotGoalPos = c.crossing;
        board->RecordShoot(0, 9);
        shots += c.shots;
        onTarget += c.onTarget;
        EXPECT_EQ(records[0].m_nShoot, shots) << c.crossing.x << " " << c.crossing.y << " " << c.crossing.z;
        EXPECT_EQ(records[0].m_nShootOnTarget, onTarget);
        EXPECT_EQ(players[0][9].m_nShoot, shots);
        EXPECT_EQ(players[0][9].m_nShootOnTarget, onTarget);
    }
    EXPECT_EQ(records[1].m_nShoot, 0);
}

TEST_F(StatsTest, ScriptedMatchEventsFillTheRecords) {
    // First half: team 0 scores at frame 0 and at 40 s; team 1 at 80 s.
    board->m_nPeriod = 0;
    // The period clock runs at 0.8 frames to a match second, so a time is the frame divided by
    // 0.8: frame 32 gives 40 s and frame 64 gives 80 s.
    view().PeriodFrm() = 0;
    board->RecordGoal(0, 9);
    view().PeriodFrm() = 32;
    board->RecordGoal(0, 10);
    view().PeriodFrm() = 64;
    board->RecordGoal(1, 4);
    // Second half: team 1 scores 100 s in.
    board->m_nPeriod = 1;
    view().PeriodFrm() = 80;
    board->RecordGoal(1, 9);
    board->RecordPass(0, 6);
    board->RecordPass(0, 6);
    board->RecordFoul(1, 3);
    board->RecordYellow(1, 3);
    board->RecordFoul(1, 3);
    board->RecordYellow(1, 3);  // second yellow: also a red
    board->RecordCorner(0, 7);
    board->RecordOffside(1, 9);

    EXPECT_EQ(records[0].m_nGoal, 2);
    EXPECT_EQ(records[0].m_nPeriodGoal[0], 2);
    EXPECT_EQ(records[0].m_nPeriodGoal[1], 0);
    EXPECT_EQ(records[0].m_nGoalTime[0], 0);
    EXPECT_EQ(records[0].m_nGoalTime[1], 40);
    EXPECT_EQ(records[0].m_nGoalScorer[0], 9);
    EXPECT_EQ(records[0].m_nGoalScorer[1], 10);
    EXPECT_EQ(records[1].m_nGoal, 2);
    EXPECT_EQ(records[1].m_nPeriodGoal[0], 1);
    EXPECT_EQ(records[1].m_nPeriodGoal[1], 1);
    EXPECT_EQ(records[1].m_nGoalTime[0], 80);
    // Second-half times go on from 2700 s: frame 80 is 100 s into the half, hence 2800.
    EXPECT_EQ(records[1].m_nGoalTime[1], 2800);
    EXPECT_EQ(records[1].m_nGoalScorer[1], 9);
    EXPECT_EQ(players[0][9].m_nGoal, 1);
    EXPECT_EQ(players[0][10].m_nGoal, 1);
    EXPECT_EQ(players[1][9].m_nGoal, 1);
    EXPECT_EQ(play->m_nScore[0], 2);  // team 0 attacks +x
    EXPECT_EQ(play->m_nScore[1], 2);

    EXPECT_EQ(players[0][6].m_nPass, 2);
    EXPECT_EQ(board->m_Process.m_nPassTeam, 0);
    EXPECT_EQ(board->m_Process.m_nPassIdx, 6);
    // The code ends in the passer's slot, 6, just as the 106 set in the commentary test leads to
    // the name in slot 6.
    EXPECT_EQ(board->m_Process.m_nAssistCode, 206);

    EXPECT_EQ(records[1].m_nFoul, 2);
    EXPECT_EQ(players[1][3].m_nFoul, 2);
    EXPECT_EQ(records[1].m_nYellow, 2);
    EXPECT_EQ(records[1].m_nRed, 1);
    // The red is counted on top of the two yellows; it does not replace the second one.
    EXPECT_EQ(players[1][3].m_nYellow, 2);
    EXPECT_EQ(players[1][3].m_nRed, 1);
    EXPECT_EQ(view().FoulCard(), 3);
    EXPECT_TRUE(P(1, 3)->IsSentOff());
    EXPECT_FALSE(P(1, 3)->IsVisible());
    EXPECT_EQ(records[0].m_nCorner, 1);
    EXPECT_EQ(records[1].m_nOffside, 1);
    // These counts only go up from zero, so a sum of 0 shows that neither event was also credited
    // to the other club.
    EXPECT_EQ(records[0].m_nOffside + records[1].m_nCorner, 0);
}

TEST_F(StatsTest, GoalsBeyondThirtyTwoAreCountedWithoutTimeOrScorer) {
    for (int i = 0; i < 34; ++i) {
        view().PeriodFrm() = i;
        // The scorer runs through slots 2 to 10, so neighbouring goals differ in scorer.
        board->RecordGoal(1, 2 + i % 9);
    }
    EXPECT_EQ(records[1].m_nGoal, 34);
    EXPECT_EQ(records[1].m_nPeriodGoal[0], 34);
    // Index 31 holds the 32nd goal, by slot 2 + 4 = 6 at 38 s (31 / 0.8 = 38.75, cut off). Had a
    // later goal overwritten this last entry, the scorer would read 7 or 8.
    EXPECT_EQ(records[1].m_nGoalScorer[31], 2 + 31 % 9);
    EXPECT_EQ(records[1].m_nGoalTime[31], static_cast<int>(31 / 0.8f));
}

TEST_F(StatsTest, CommentaryNamesTheClubPlayerAndReceiver) {
    tagTeamInfo& info = board->m_GameTeam[0].m_Info;
    std::snprintf(info.squad[9].Tran_CN, sizeof(info.squad[9].Tran_CN), "Nine");
    std::snprintf(info.squad[6].Tran_CN, sizeof(info.squad[6].Tran_CN), "Six");
    std::snprintf(info.squad[7].Tran_CN, sizeof(info.squad[7].Tran_CN), "Seven");
    std::snprintf(board->m_GameTeam[0].m_Info.team_name, sizeof(board->m_GameTeam[0].m_Info.team_name), "Home");
    MakePlayers();
    board->m_Process.m_nAssistCode = 106;
    board->m_GameTeam[0].m_nReceiverIdx = 7;
    view().PeriodFrm() = 100;  // 125 s
    board->SetEventMsg(0, 9, MSG_GOAL);
    for (int slot : {NAME_CLUB, NAME_CLUB_B, NAME_CLUB_C}) EXPECT_STREQ(play->m_szName[slot], "Home");
    for (int slot : {NAME_PLAYER, NAME_PLAYER_B, NAME_PLAYER_C, NAME_PLAYER_D, NAME_PLAYER_E})
        EXPECT_STREQ(play->m_szName[slot], "Nine");
    EXPECT_STREQ(play->m_szName[NAME_ASSIST], "Six");
    EXPECT_STREQ(play->m_szName[NAME_RECEIVER], "Seven");
    EXPECT_EQ(play->m_nLastCommentary, MSG_GOAL);

    // Slot -1 names no player but still raises the event.
    play->m_szName[NAME_PLAYER][0] = '\0';
    const int before = play->m_nCommentaries;
    board->SetEventMsg(0, -1, MSG_THROWIN);
    // The slot was emptied by hand before the call, so finding it still empty shows that no name
    // was written.
    EXPECT_STREQ(play->m_szName[NAME_PLAYER], "");
    EXPECT_EQ(play->m_nCommentaries, before + 1);
    EXPECT_EQ(play->m_nLastCommentary, MSG_THROWIN);
}

TEST_F(StatsTest, WeakerSideTestByThePowerGap) {
    struct Case {
        int diff, team;
        long draw;
        bool weaker;
    };
    // A positive gap makes team 1 the weaker side, a negative one team 0. The weaker side passes
    // when the draw is under a limit that grows with the gap: a gap of 3 passes on 19 and fails on
    // 20, a gap of 5 passes on 29 and fails on 30. The stronger side fails even on a draw of 0,
    // and so do both sides at a gap of 0.
    const Case cases[] = {
        {0, 0, 0, false},   {0, 1, 0, false},  {-10, 0, 99, true}, {10, 1, 99, true},
        {5, 1, 29, true},   {5, 1, 30, false}, {5, 0, 0, false},   {-3, 0, 19, true},
        {-3, 0, 20, false}, {-9, 1, 0, false}, {-9, 0, 49, true},  {1, 1, 9, true},
    };
    for (const Case& c : cases) {
        board->m_nPowerDiff = c.diff;
        // Made anew for each row, so that the call meets this row's draw and none left from the
        // row before.
        CRandScript draws({c.draw});
        EXPECT_EQ(board->IsMatchPowerfulTeam(c.team), c.weaker) << c.diff << " " << c.team << " " << c.draw;
    }
}

TEST_F(StatsTest, RunningScoreOfARankLeagueMatchAtEveryGoal) {
    stage::Settings& settings = stage::Settings::shared();
    CClubInfoManager* club = CClubInfoManager::sharedClubInfoManager();
    // A marker the match would never write: if it is still there after a goal, nothing was stored.
    settings.setString("grvd_d", "NONE");
    board->RecordGoal(0, 9);  // a friend match keeps no record
    EXPECT_EQ(settings.getString("grvd_d"), "NONE");

    club->match_mode = MATCH_RANK_LEAGUE;
    board->RecordGoal(1, 9);
    // The friend-match goal was not stored but did count on the board, so the first stored score
    // is already 1-1.
    EXPECT_EQ(settings.getString("grvd_d"), Record(1, 1));
    board->RecordGoal(1, 9);
    EXPECT_EQ(settings.getString("grvd_d"), Record(1, 2));
    // Record uses the board's format and would follow any change to it; this literal fixes the
    // stored text itself.
    EXPECT_EQ(GLVCrypto::decrypt(settings.getString("grvd_d")), "[1-2]QuivaZermo");
    EXPECT_EQ(settings.getString("xhbl_q", "absent"), "absent");
    settings.setString("grvd_d", "NONE");
}

TEST(RunningScore, RankLeagueKickOffWritesNilNil) {
    stage::Settings& settings = stage::Settings::shared();
    settings.setString("grvd_d", "NONE");
    CMatchDriver::Options o;
    o.mode = MATCH_RANK_LEAGUE;
    CMatchDriver driver(o);
    ASSERT_TRUE(driver.SetUp());
    EXPECT_EQ(settings.getString("grvd_d"), Record(0, 0));
    // The marker goes back in first, otherwise the 0-0 of the rank-league match would still be
    // there and hide whether the friendly wrote anything.
    settings.setString("grvd_d", "NONE");

    CMatchDriver::Options friendly;
    CMatchDriver other(friendly);
    ASSERT_TRUE(other.SetUp());
    EXPECT_EQ(settings.getString("grvd_d"), "NONE");
}

}  // namespace
