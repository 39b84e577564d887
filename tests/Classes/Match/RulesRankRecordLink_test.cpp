// The running score the match board writes is what the network layer reads back to report a rank-league match
// that never reached the server: same key, same cipher, same text.
#include <gtest/gtest.h>

#include "CGameBoard.h"
#include "MatchTestSupport.h"
#include "CYvNet.h"
#include "PacketsRank.h"
#include "stage/Settings.h"

namespace {

class RankRecordTest : public matchtest::BoardTest {};

TEST_F(RankRecordTest, ReaderSeesTheScoreTheBoardWrote) {
    EXPECT_STREQ(CGameBoard::kRunningScoreKey, CPacketsRank::kRecordKey);
    EXPECT_STREQ(CGameBoard::kRunningScoreFormat, CPacketsRank::kRecordFormat);
    CClubInfoManager::sharedClubInfoManager()->match_mode = MATCH_RANK_LEAGUE;
    struct Case {
        int own, opponent;
        int status;
    };
    const Case cases[] = {{3, 1, CPacketsRank::WIN_STATUS_WIN},
                          {0, 2, CPacketsRank::WIN_STATUS_LOSS},
                          {2, 2, CPacketsRank::WIN_STATUS_DRAW_OR_NONE}};
    for (const Case& c : cases) {
        records[0] = tagRecordTeam{};
        records[1] = tagRecordTeam{};
        for (int i = 0; i < c.own; ++i) board->RecordGoal(0, 9);
        for (int i = 0; i < c.opponent; ++i) board->RecordGoal(1, 9);
        if (c.own + c.opponent == 0) board->SaveRunningScore();
        EXPECT_EQ(stage::Settings::shared().getString(CPacketsRank::kRecordKey),
                  CPacketsRank::MakeScoreRecord(c.own, c.opponent));
        CYvNet& reader = *CYvNet::getInstance();
        reader.win_status = 0;
        reader.CheckRankingBefore();
        EXPECT_EQ(reader.win_status, c.status) << c.own << "-" << c.opponent;
    }
    stage::Settings::shared().setString(CPacketsRank::kRecordKey, CPacketsRank::kRecordNone);
}

}  // namespace
