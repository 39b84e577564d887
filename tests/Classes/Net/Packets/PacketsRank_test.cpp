// Rank-league matches: the crash-recovery record under "grvd_d" with the real cipher, the main data, the opponent
// search with the computer opponent's rank values, the result report and the checks.
#include <limits>

#include "GLVCrypto.h"
#include "PacketsLinks.h"
#include "PacketBodyStage.h"
#include "MC_net.h"
#include "PacketsChallenge.h"
#include "stage/Settings.h"

namespace {

class RankPackets : public PacketBodyStage {
protected:
    // The fallback text "<absent>" keeps a missing key apart from a stored "NONE", so a test can
    // tell a removed record from a cleared one.
    std::string Record() { return stage::Settings::shared().getString("grvd_d", "<absent>"); }
};

// One neighbour takes 79 bytes on the wire: 4 + 4 + 2, a 64-byte name field, the grade byte and a
// 4-byte point. The grade is the wire value, which is one above the value held after parsing.
Bytes Neighbour(int32_t seq, const char* name, uint8_t grade, int32_t point) {
    return Bytes().s32(seq).s32(4).s16(7).text(name, 64).u8(grade).s32(point);
}

// Builds a whole 2069 body. The caller picks only the own grade and point and the grade of the
// ranker above; the remaining fields are fixed so that the tests can compare against them.
std::string MainData(uint8_t grade, int32_t point, uint8_t aboveGrade) {
    Bytes b;
    b.s32(2026).s16(3).s16(1).s16(2).s16(3).s16(4).s16(5).s16(12).s32(10).s32(2).s32(3);
    b.u8(grade).s32(77).s32(point);
    // The ranker above is placed 10 points over the own point. The one below has seq -1 and an
    // empty name, which stands for no neighbour, yet its full 79 bytes must still be sent to keep
    // the later fields aligned.
    b.raw(Neighbour(90, "Above", aboveGrade, point + 10)).raw(Neighbour(-1, "", 1, 0));
    b.s16(4).s64(123456);
    return b.str();
}

}  // namespace

// The check turns the stored score into win_status: 1 for a win, 3 for a loss, 2 for a draw.
// Whatever yields no tagged score also ends as 2, so a missing or broken record looks the same as
// a draw.
TEST_F(RankPackets, CheckRankingBeforeReadsTheEncipheredScore) {
    struct Case {
        const char* what;
        bool present;
        std::string stored;
        int32_t want;
    };
    const Case cases[] = {
        {"absent", false, "", 2},
        {"nothing to report", true, "NONE", 2},
        {"won 3-1", true, CPacketsRank::MakeScoreRecord(3, 1), 1},
        {"lost 0-2", true, CPacketsRank::MakeScoreRecord(0, 2), 3},
        {"drawn 2-2", true, CPacketsRank::MakeScoreRecord(2, 2), 2},
        {"plain text without the tag", true, GLVCrypto::encrypt("[3-1]Zermo"), 2},
        {"the tag without a score", true, GLVCrypto::encrypt("QuivaZermo"), 2},
        {"not a cipher text", true, "zz-not-hex", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The settings are shared and outlive a row, so the key is removed first; otherwise the
        // "absent" row could read a record left by an earlier test.
        stage::Settings::shared().remove("grvd_d");
        if (c.present) stage::Settings::shared().setString("grvd_d", c.stored);
        // 0 is none of the expected results, so a check that sets nothing fails in each row
        // instead of passing on the value of the row before.
        net->win_status = 0;
        net->CheckRankingBefore();
        EXPECT_EQ(net->win_status, c.want);
        if (c.present) {
            EXPECT_EQ(Record(), c.stored) << "the check leaves the record";
        }
    }
    // Position 0 means that the deciphered text must start with the score and the tag; characters
    // after them are not compared.
    EXPECT_EQ(GLVCrypto::decrypt(CPacketsRank::MakeScoreRecord(3, 1)).find("[3-1]QuivaZermo"), 0u);
}

TEST_F(RankPackets, MainDataReportsTheUnfinishedMatchAndClearsTheRecord) {
    // A 0-1 score is a loss, so the check gives win_status 3, and that is the single byte expected
    // in the 2068 body below.
    stage::Settings::shared().setString("grvd_d", CPacketsRank::MakeScoreRecord(0, 1));
    net->CheckRankingBefore();
    // These two values are planted after the check, so the changes seen below come from building
    // 2068: it saves the ranker above as the previous one and zeroes the own point before the
    // reply brings new values.
    net->rank_main.above_ranker.seq = 55;
    net->rank_main.now_point = 9;
    EXPECT_EQ(Build(2068), Bytes().u8(3).str());
    EXPECT_EQ(net->prev_above_ranker.seq, 55);
    EXPECT_EQ(net->rank_main.now_point, 0);

    const std::string body = MainData(1, 640, 6);
    // 207 bytes are 39 for the season fields with the own grade and points, 2 x 79 for the
    // neighbours and 10 for the friend rank and the remaining time. The size is asserted first so
    // that a slip in the helper is not mistaken for a parser error.
    ASSERT_EQ(body.size(), 207u);
    ASSERT_TRUE(Reply(2069, body));
    EXPECT_EQ(net->rank_main.now_grade, 0);
    EXPECT_EQ(club->my_team.now_grade, 0);
    EXPECT_EQ(club->my_team.now_point, 640);
    EXPECT_EQ(net->rank_main.above_ranker.grade, 5);
    EXPECT_STREQ(net->rank_main.above_ranker.teamname, "Above");
    EXPECT_EQ(net->rank_main.under_ranker.seq, -1);
    EXPECT_EQ(net->rank_main.friend_rank, 4);
    EXPECT_EQ(net->rank_main.leftranktime, 123456);
    // The successful reply replaces the score with "NONE" instead of removing the key, and the
    // check reads that as nothing to report.
    EXPECT_EQ(Record(), "NONE");
    EXPECT_TRUE(stage::Settings::shared().flush());
}

TEST_F(RankPackets, GradesFromTheWireAreHeldOneBelowTheValueSent) {
    // Wire 0 is "no grade": -1 in the signed byte fields, 255 in the club's unsigned byte; it never reads as
    // Rookie.
    struct Case {
        uint8_t wire;
        int held;
        bool graded;
    };
    // Held grades 0 to 5 count as grades. Wire 7 is still stored as 6, but HasGrade refuses it, so
    // code that indexes by grade has to ask HasGrade first.
    const Case cases[] = {{1, 0, true}, {6, 5, true}, {0, -1, false}, {7, 6, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.wire));
        ASSERT_TRUE(Reply(2069, MainData(c.wire, 100, c.wire)));
        EXPECT_EQ(net->rank_main.now_grade, c.held);
        EXPECT_EQ(net->rank_main.above_ranker.grade, c.held);
        // The club's field is unsigned, so the cast turns a held -1 into 255 before comparing.
        EXPECT_EQ(club->my_team.now_grade, static_cast<uint8_t>(c.held));
        EXPECT_EQ(CPacketsRank::HasGrade(net->rank_main.now_grade), c.graded);
    }
    EXPECT_EQ(CPacketsRank::HeldGrade(0), -1);
    // Reading the club's 255 back as a signed byte gives -1 again, so "no grade" survives the trip
    // through the unsigned field.
    EXPECT_FALSE(CPacketsRank::HasGrade(static_cast<int8_t>(255)));
}

TEST_F(RankPackets, StartRepliesAndTheComputerOpponent) {
    club->my_team.now_grade = 4;
    club->my_team.now_point = 500;
    // Body of a 2071 reply: status, match seq 88, opponent seq, grade, own point, 6 for ball_all,
    // a 64-bit 99, 4 for rank_league_count and a final byte of 1.
    auto start = [](int32_t status, int32_t other, uint8_t grade, int32_t point) {
        return Bytes().s32(status).s32(88).s32(other).u8(grade).s32(point).s32(6).s64(99).s32(4).s8(1).str();
    };
    // The flag starts as true so that the build can be seen clearing it; the reply then sets it
    // again.
    net->first_rank_league = true;
    EXPECT_EQ(Build(2070), "");
    EXPECT_FALSE(net->first_rank_league);
    ASSERT_TRUE(Reply(2071, start(0, 12, 3, 1000)));
    EXPECT_EQ(net->match_seq, 88);
    EXPECT_EQ(net->other_seq, 12);
    EXPECT_EQ(club->my_team.now_grade, 4);  // still searching: grade and point are dropped
    EXPECT_EQ(club->my_team.now_point, 500);
    EXPECT_EQ(club->rank_league_count, 4);
    EXPECT_EQ(club->ball_all, 6);
    EXPECT_TRUE(net->first_rank_league);
    // Both requests carry only the match seq, so they depend on the 2071 reply having stored 88
    // first.
    EXPECT_EQ(Build(2072), Bytes().s32(88).str());
    EXPECT_EQ(Build(2060), Bytes().s32(88).str());

    // One row fixes the draw, the top rankers and the ranker above, and gives the computer
    // opponent's expected point. Rows that leave out the last member use an own point of 1000.
    struct Case {
        const char* what;
        long draw;                 // Rand(100) of the point
        std::vector<int32_t> top;  // points of the top rankers
        int32_t aboveSeq, abovePoint;
        int32_t want;
        int32_t own = 1000;  // the own point of the reply
    };
    constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    // The point starts at own + 50 - draw: 1000 + 50 - 10 = 1040. It is then held one below the
    // third top ranker, or below the second when the third has 0 points: 1010 gives 1009. A ranker
    // above caps it likewise, 1001 giving 1000. The last rows need saturation: the highest own
    // point plus 40 stays at the maximum, and one below the minimum stays at the minimum.
    const Case cases[] = {
        {"no ranker above: own point + 50 - Rand(100)", 10, {}, -1, 0, 1040},
        {"the lowest draw", 99, {}, -1, 0, 951},
        {"below the third top ranker", 10, {0, 0, 980}, -1, 0, 979},
        {"the third has no point: the second decides", 10, {1200, 1010, 0}, -1, 0, 1009},
        {"a top ranker above the point changes nothing", 10, {5000, 4000, 3000}, -1, 0, 1040},
        {"and below the ranker just above", 10, {}, 7, 1001, 1000},
        // Points at the ends of their range never wrap around to the other end.
        {"an own point at the top stays at the top", 10, {}, -1, 0, kMax, kMax},
        {"an own point at the bottom stays at the bottom", 99, {}, -1, 0, kMin, kMin},
        {"below a top ranker at the bottom", 10, {0, 0, kMin}, -1, 0, kMin, kMin + 100},
        {"below the ranker above at the bottom", 10, {}, 7, kMin, kMin, kMin + 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedRand rand({c.draw}, 0);
        SetRandSource(&rand);
        // The list lives in the packet object and keeps its entries between rows, so an old top
        // ranker would otherwise cap the next row's point.
        net->top_rankers.clear();
        for (int32_t point : c.top) {
            tagRankLeagueTopClub t;
            t.point = point;
            net->top_rankers.push_back(t);
        }
        net->rank_main.above_ranker.seq = c.aboveSeq;
        net->rank_main.above_ranker.point = c.abovePoint;
        // With status 2 the reply's own point is adopted and the opponent gets rank values of its
        // own. Its grade follows the wire grade 3, held as 2.
        ASSERT_TRUE(Reply(2071, start(2, 12, 3, c.own)));
        EXPECT_EQ(net->other_rank_grade, 2);
        EXPECT_EQ(net->other_rank_point, c.want);
        EXPECT_EQ(club->my_team.now_point, c.own);
        // The scripted source is a local of this loop body, so it must be detached before the
        // iteration ends and the pointer dangles.
        SetRandSource(nullptr);
    }
    // -7 is a marker that a computed point would overwrite. The 2073 reply names opponent -1, so
    // the marker must stay, while the own grade is still taken: wire 2 is held as 1.
    net->other_rank_point = -7;
    ASSERT_TRUE(Reply(2073, Bytes().s32(2).s32(-1).u8(2).s32(300)));
    EXPECT_EQ(net->other_rank_point, -7);  // no computer club: no rank values made
    EXPECT_EQ(net->match_seq, 88);
    EXPECT_EQ(club->my_team.now_grade, 1);
}

TEST_F(RankPackets, ResultReportClearsTheRecordAndTheReplyFillsTheSeason) {
    club->game_point = 1000;
    club->Exp = 50;
    club->ball_all = 3;
    stage::Settings::shared().setString("grvd_d", CPacketsRank::MakeScoreRecord(1, 0));
    // Against a computer club the report starts with 1 and sends the made-up point 1040; against a
    // user club it starts with 0 and sends the opponent's seq 12. The two scores follow in both
    // forms.
    net->match_status = CPacketsRank::MATCH_COMPUTER_CLUB;
    net->other_seq = 12;
    net->other_rank_point = 1040;
    net->my_score = 2;
    net->other_score = 1;
    EXPECT_EQ(Build(2074), Bytes().u8(1).s32(1040).s32(2).s32(1).str());
    // The record is cleared as soon as the report is built, without waiting for the 2075 reply.
    EXPECT_EQ(Record(), "NONE");
    net->match_status = CPacketsRank::MATCH_USER_CLUB;
    EXPECT_EQ(Build(2074), Bytes().u8(0).s32(12).s32(2).s32(1).str());

    struct Case {
        int32_t teamWork;
        int held;
    };
    // Team work is held between 0 and 100, so 130 becomes 100, -5 becomes 0 and 55 passes
    // unchanged.
    for (const Case c : {Case{130, 100}, Case{-5, 0}, Case{55, 55}}) {
        Build(2074);
        // point_change is the reply's point minus the one held before it: 630 - 600 = 30. The
        // reply overwrites now_point, so it is set again in each round.
        net->rank_main.now_point = 600;
        Bytes b;
        // The 64-bit experience total has a bit set above its low half. Only the low 32 bits are
        // kept: 0x96 is 150, a change of 100 from 50.
        b.s32(1300).s64(0x100000096).s8(1).s32(9).s32(c.teamWork).s32(2).u8(3).u8(6).s32(630).s32(700).s32(50);
        b.s32(11).s32(4).s32(70).s32(3).u8(1).s32(15).s32(2).u16(400).u8(0);
        ASSERT_EQ(b.size(), 67u);
        ASSERT_TRUE(Reply(2075, b));
        EXPECT_EQ(club->my_team.team_work, c.held);
        EXPECT_EQ(club->game_point, 1300);
        EXPECT_EQ(CPacketsLinks::Change(BAL_GP), 300);
        EXPECT_EQ(club->Exp, 150);
        EXPECT_EQ(CPacketsLinks::Change(BAL_EXP), 100);
        EXPECT_EQ(CPacketsLinks::LevelStatus(), 1);
        EXPECT_EQ(CYvNet::getInstance()->lv_gp, 400);
        EXPECT_EQ(net->rank_main.now_grade, 2);
        EXPECT_EQ(net->rank_main.point_change, 30);
        EXPECT_EQ(net->rank_main.season_draw, 2);
        EXPECT_TRUE(net->mission_flg);
        // The old totals are restored because the changes are measured against them; without this
        // the second round would show 0 instead of 300 and 100.
        club->game_point = 1000;
        club->Exp = 50;
    }
}

TEST_F(RankPackets, OpenTimeAndDailyChecksAndTheSeasonReward) {
    struct Case {
        int8_t flag;
        uint8_t open;
        int64_t left;
    };
    // Only flag 0 means open, and then the 90 sent is dropped and left_time is 0. Other values,
    // the negative one included, mean closed and keep the 90.
    for (const Case c : {Case{0, 1, 0}, Case{1, 0, 90}, Case{2, 0, 90}, Case{-1, 0, 90}}) {
        EXPECT_EQ(Build(2076), "");
        ASSERT_TRUE(Reply(2077, Bytes().s8(c.flag).s64(90)));
        EXPECT_EQ(net->rank_league_open, c.open) << int(c.flag);
        EXPECT_EQ(net->left_time, c.left) << int(c.flag);
    }
    ASSERT_TRUE(Reply(2079, Bytes().s32(5)));
    EXPECT_EQ(club->rank_league_count, 5);
    // This reply sends ball_all first and the league count second, while 2079 above carries the
    // count alone.
    ASSERT_TRUE(Reply(2061, Bytes().s32(9).s32(6)));
    EXPECT_EQ(club->rank_league_count, 6);
    EXPECT_EQ(club->ball_all, 9);

    // Two entries are planted so that the empty reply proves that old rewards do not survive the
    // exchange.
    net->grade_indemn_items.resize(2);
    EXPECT_EQ(Build(2066), "");
    ASSERT_TRUE(Reply(2067, Bytes().s32(3).s32(800).s32(12).u8(0).u8(0)));
    EXPECT_TRUE(net->grade_indemn_items.empty());
    EXPECT_TRUE(net->legend_indemn_items.empty());
    // Each list is a count byte followed by pairs of item seq and item count, first by grade, then
    // for legends. The leading 3 is a wire grade, held as 2.
    ASSERT_TRUE(Reply(2067, Bytes().s32(3).s32(800).s32(12).u8(2).s32(1).s32(10).s32(2).s32(20).u8(1).s32(3).s32(30)));
    EXPECT_EQ(net->rank_grade, 2);
    EXPECT_EQ(net->ranking, 12);
    ASSERT_EQ(net->grade_indemn_items.size(), 2u);
    EXPECT_EQ(net->grade_indemn_items[1].item_count, 20);
    ASSERT_EQ(net->legend_indemn_items.size(), 1u);
    EXPECT_EQ(net->legend_indemn_items[0].item_seq, 3);
}

// The record through the packet singleton: a failed main-data reply keeps it for the next visit.
TEST_F(RankPackets, RecordRoadAgainstTheScriptedServer) {
    gameserver::ScriptedGameServer server;
    // The timeout is a setting outside this fixture, so the last line puts the default back for
    // the tests that follow.
    MC_netSetTimeoutMs(250);
    net->SetServerList(server.address().c_str(), "chat.example", "http://files.example/", -1);
    net->Connect(NET_LINK_NONE);
    d->seconds(CYkNetCore::kDispatchInterval);
    ASSERT_EQ(net->m_nState, NET_STATE_IDLE);

    const std::string won = CPacketsRank::MakeScoreRecord(3, 1);
    stage::Settings::shared().setString("grvd_d", won);
    // Both visits expect the byte 1 of the 3-1 win. The first is answered with result -1 and no
    // main data, so the second expectation can be met only if the record outlived that failure.
    server.expect(2068).body(Bytes().u8(1)).reply(2069, -1);
    server.expect(2068).body(Bytes().u8(1)).reply(2069, 0, MainData(2, 50, 3));
    net->CheckRankingBefore();
    net->Send(2068);
    EXPECT_EQ(Record(), won);
    d->frames(1);
    // The check runs before each send, as win_status has to be worked out again from whatever the
    // record now holds.
    net->CheckRankingBefore();
    ASSERT_EQ(net->Send(2068), 1);
    EXPECT_EQ(Record(), "NONE");
    EXPECT_EQ(club->my_team.now_grade, 1);
    // After the successful reply the same check finds "NONE" and gives 2, so the win is reported
    // to a successful visit only once.
    net->CheckRankingBefore();
    EXPECT_EQ(net->win_status, 2);
    EXPECT_TRUE(server.failures().empty()) << ::testing::PrintToString(server.failures());
    net->Disconnect(false);
    MC_netSetTimeoutMs(kMC_netDefaultTimeoutMs);
}
