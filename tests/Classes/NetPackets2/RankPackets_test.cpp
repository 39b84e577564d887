// Rank-league matches: the crash-recovery record under "grvd_d" with the real cipher, the main data, the opponent
// search with the computer opponent's rank values, the result report and the checks.
#include "GLVCrypto.h"
#include "Packets2Links.h"
#include "Packets2Stage.h"
#include "MC_net.h"
#include "PacketsChallenge.h"
#include "stage/Settings.h"

namespace {

class RankPackets : public Packets2Stage {
protected:
    // The default tells a key that was never stored from one that holds "NONE".
    std::string Record() { return stage::Settings::shared().getString("grvd_d", "<absent>"); }
};

// One neighbour takes 4 + 4 + 2 + 64 + 1 + 4 = 79 bytes, because the name fills a fixed field of
// 64.
Bytes Neighbour(int32_t seq, const char* name, uint8_t grade, int32_t point) {
    return Bytes().s32(seq).s32(4).s16(7).text(name, 64).u8(grade).s32(point);
}

// Body of reply 2069: 30 bytes of season data, 9 for the own grade, number and point, two
// neighbours of 79 and a tail of 10, together 207. The grades are wire values, one above the value
// held. The lower neighbour has number -1, which stands for nobody there.
std::string MainData(uint8_t grade, int32_t point, uint8_t aboveGrade) {
    Bytes b;
    b.s32(2026).s16(3).s16(1).s16(2).s16(3).s16(4).s16(5).s16(12).s32(10).s32(2).s32(3);
    b.u8(grade).s32(77).s32(point);
    b.raw(Neighbour(90, "Above", aboveGrade, point + 10)).raw(Neighbour(-1, "", 1, 0));
    b.s16(4).s64(123456);
    return b.str();
}

}  // namespace

// win_status becomes 1 for a win, 2 for a draw and 3 for a loss. A record that is absent, "NONE"
// or not readable as a score also ends as 2, so a damaged record counts as a draw.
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
        {"won 3-1", true, Packets2Rank::MakeScoreRecord(3, 1), 1},
        {"lost 0-2", true, Packets2Rank::MakeScoreRecord(0, 2), 3},
        {"drawn 2-2", true, Packets2Rank::MakeScoreRecord(2, 2), 2},
        {"plain text without the tag", true, GLVCrypto::encrypt("[3-1]Zermo"), 2},
        {"the tag without a score", true, GLVCrypto::encrypt("QuivaZermo"), 2},
        {"not a cipher text", true, "zz-not-hex", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        stage::Settings::shared().remove("grvd_d");
        if (c.present) stage::Settings::shared().setString("grvd_d", c.stored);
        // No case expects 0, so a check that leaves win_status alone can't pass on the result of
        // the case before it.
        p2->win_status = 0;
        p2->CheckRankingBefore();
        EXPECT_EQ(p2->win_status, c.want);
        if (c.present) {
            EXPECT_EQ(Record(), c.stored) << "the check leaves the record";
        }
    }
    // Position 0 means that the plain text starts with the score and the tag; whatever follows
    // them is left open.
    EXPECT_EQ(GLVCrypto::decrypt(Packets2Rank::MakeScoreRecord(3, 1)).find("[3-1]QuivaZermo"), 0u);
}

// The record 0-1 gives win_status 3, which is the whole body of request 2068. Building that
// request also moves the ranker above into prev_above_ranker and clears rank_main, so the values
// set here must be in place before Build.
TEST_F(RankPackets, MainDataReportsTheUnfinishedMatchAndClearsTheRecord) {
    stage::Settings::shared().setString("grvd_d", Packets2Rank::MakeScoreRecord(0, 1));
    p2->CheckRankingBefore();
    p2->rank_main.above_ranker.seq = 55;
    p2->rank_main.now_point = 9;
    EXPECT_EQ(Build(2068), Bytes().u8(3).str());
    EXPECT_EQ(p2->prev_above_ranker.seq, 55);
    EXPECT_EQ(p2->rank_main.now_point, 0);

    const std::string body = MainData(1, 640, 6);
    ASSERT_EQ(body.size(), 207u);
    ASSERT_TRUE(Reply(2069, body));
    EXPECT_EQ(p2->rank_main.now_grade, 0);
    EXPECT_EQ(club->my_team.now_grade, 0);
    EXPECT_EQ(club->my_team.now_point, 640);
    EXPECT_EQ(p2->rank_main.above_ranker.grade, 5);
    EXPECT_STREQ(p2->rank_main.above_ranker.teamname, "Above");
    EXPECT_EQ(p2->rank_main.under_ranker.seq, -1);
    EXPECT_EQ(p2->rank_main.friend_rank, 4);
    EXPECT_EQ(p2->rank_main.leftranktime, 123456);
    EXPECT_EQ(Record(), "NONE");
    EXPECT_TRUE(stage::Settings::shared().flush());
}

// The held grade is the wire value less one, kept within 0 to 5: 1 gives 0, 6 gives 5, 0 stays at
// 0 and 7 stops at 5. The byte counts as unsigned, so 255 lands on 5 and not on 0.
TEST_F(RankPackets, GradesFromTheWireStayWithinTheSixGrades) {
    const std::pair<uint8_t, int> cases[] = {{1, 0}, {6, 5}, {0, 0}, {7, 5}, {255, 5}};
    for (const auto& [wire, held] : cases) {
        ASSERT_TRUE(Reply(2069, MainData(wire, 100, wire)));
        EXPECT_EQ(p2->rank_main.now_grade, held) << int(wire);
        EXPECT_EQ(p2->rank_main.above_ranker.grade, held) << int(wire);
    }
}

TEST_F(RankPackets, StartRepliesAndTheComputerOpponent) {
    club->my_team.now_grade = 4;
    club->my_team.now_point = 500;
    // The arguments fill status, opponent number, grade and point. The fixed values come back in
    // the checks below: 88 as match_seq, 6 as ball_all, 4 as rank_league_count and the last byte
    // as first_rank_league.
    auto start = [](int32_t status, int32_t other, uint8_t grade, int32_t point) {
        return Bytes().s32(status).s32(88).s32(other).u8(grade).s32(point).s32(6).s64(99).s32(4).s8(1).str();
    };
    // Starts as true so that the clearing by request 2070 shows; the reply's last byte then sets
    // it again.
    p2->first_rank_league = true;
    EXPECT_EQ(Build(2070), "");
    EXPECT_FALSE(p2->first_rank_league);
    ASSERT_TRUE(Reply(2071, start(0, 12, 3, 1000)));
    EXPECT_EQ(p2->match_seq, 88);
    EXPECT_EQ(p2->other_seq, 12);
    EXPECT_EQ(club->my_team.now_grade, 4);  // still searching: grade and point are dropped
    EXPECT_EQ(club->my_team.now_point, 500);
    EXPECT_EQ(club->rank_league_count, 4);
    EXPECT_EQ(club->ball_all, 6);
    EXPECT_TRUE(p2->first_rank_league);
    EXPECT_EQ(Build(2072), Bytes().s32(88).str());
    EXPECT_EQ(Build(2060), Bytes().s32(88).str());

    struct Case {
        const char* what;
        long draw;                 // Rand(100) of the point
        std::vector<int32_t> top;  // points of the top rankers
        int32_t aboveSeq, abovePoint;
        int32_t want;
    };
    // The base is the point in the reply, 1000, not the 500 stored before. A draw of 10 gives 1000
    // + 50 - 10 = 1040 and a draw of 99 gives 951. The result is then held one below a deciding
    // ranker who is not above it: 980 gives 979, 1010 gives 1009 and 1001 gives 1000.
    const Case cases[] = {
        {"no ranker above: own point + 50 - Rand(100)", 10, {}, -1, 0, 1040},
        {"the lowest draw", 99, {}, -1, 0, 951},
        {"below the third top ranker", 10, {0, 0, 980}, -1, 0, 979},
        {"the third has no point: the second decides", 10, {1200, 1010, 0}, -1, 0, 1009},
        {"a top ranker above the point changes nothing", 10, {5000, 4000, 3000}, -1, 0, 1040},
        {"and below the ranker just above", 10, {}, 7, 1001, 1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedRand rand({c.draw});
        SetRandSource(&rand);
        p2->top_rankers.clear();
        for (int32_t point : c.top) {
            tagRankLeagueTopClub t;
            t.point = point;
            p2->top_rankers.push_back(t);
        }
        p2->rank_main.above_ranker.seq = c.aboveSeq;
        p2->rank_main.above_ranker.point = c.abovePoint;
        ASSERT_TRUE(Reply(2071, start(2, 12, 3, 1000)));
        // Wire grade 3 is held as 2 for the opponent too.
        EXPECT_EQ(p2->other_rank_grade, 2);
        EXPECT_EQ(p2->other_rank_point, c.want);
        EXPECT_EQ(club->my_team.now_point, 1000);
        // rand ends with this round of the loop, so the source must let go of it first.
        SetRandSource(nullptr);
    }
    // -7 is a marker that would be overwritten if rank values were made for an opponent. The 2073
    // body carries no match number, so 88 stays from the last 2071 reply, while its grade 2 is
    // still stored as 1.
    p2->other_rank_point = -7;
    ASSERT_TRUE(Reply(2073, Bytes().s32(2).s32(-1).u8(2).s32(300)));
    EXPECT_EQ(p2->other_rank_point, -7);  // no computer club: no rank values made
    EXPECT_EQ(p2->match_seq, 88);
    EXPECT_EQ(club->my_team.now_grade, 1);
}

TEST_F(RankPackets, ResultReportClearsTheRecordAndTheReplyFillsTheSeason) {
    // The changes checked below are measured from these balances.
    club->game_point = 1000;
    club->Exp = 50;
    club->ball_all = 3;
    stage::Settings::shared().setString("grvd_d", Packets2Rank::MakeScoreRecord(1, 0));
    p2->match_status = Packets2Rank::MATCH_COMPUTER_CLUB;
    p2->other_seq = 12;
    p2->other_rank_point = 1040;
    p2->my_score = 2;
    p2->other_score = 1;
    // Against a computer club the body holds 1 and the opponent's made-up point; against a user
    // club it holds 0 and the opponent's number 12. The two scores follow in both. The record is
    // cleared by building the request, before a reply exists, unlike the main data, where it lasts
    // until a good reply.
    EXPECT_EQ(Build(2074), Bytes().u8(1).s32(1040).s32(2).s32(1).str());
    EXPECT_EQ(Record(), "NONE");
    p2->match_status = Packets2Rank::MATCH_USER_CLUB;
    EXPECT_EQ(Build(2074), Bytes().u8(0).s32(12).s32(2).s32(1).str());

    struct Case {
        int32_t teamWork;
        int held;
    };
    // Team work is held within 0 to 100: 130 becomes 100, -5 becomes 0 and 55 stays.
    for (const Case c : {Case{130, 100}, Case{-5, 0}, Case{55, 55}}) {
        Build(2074);
        // point_change is the new point less this one, 630 - 600 = 30, so it is set again for each
        // round.
        p2->rank_main.now_point = 600;
        Bytes b;
        // The experience comes as 64 bits but is held as the low 32: 0x100000096 leaves 0x96,
        // which is 150, a change of 100 from the 50 held before.
        b.s32(1300).s64(0x100000096).s8(1).s32(9).s32(c.teamWork).s32(2).u8(3).u8(6).s32(630).s32(700).s32(50);
        b.s32(11).s32(4).s32(70).s32(3).u8(1).s32(15).s32(2).u16(400).u8(0);
        ASSERT_EQ(b.size(), 67u);
        ASSERT_TRUE(Reply(2075, b));
        EXPECT_EQ(club->my_team.team_work, c.held);
        EXPECT_EQ(club->game_point, 1300);
        EXPECT_EQ(Packets2Links::Change(BAL_GP), 300);
        EXPECT_EQ(club->Exp, 150);
        EXPECT_EQ(Packets2Links::Change(BAL_EXP), 100);
        EXPECT_EQ(Packets2Links::LevelStatus(), 1);
        EXPECT_EQ(CPacketsChallenge::state().lv_gp, 400);
        EXPECT_EQ(p2->rank_main.now_grade, 2);
        EXPECT_EQ(p2->rank_main.point_change, 30);
        EXPECT_EQ(p2->rank_main.season_draw, 2);
        EXPECT_TRUE(net->mission_flg);
        // The reply has stored 1300 and 150; without this the next round would see changes of 0
        // instead of 300 and 100.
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
    // Only flag 0 opens the league, and the 90 sent with it is then dropped for 0. Other values,
    // the negative one included, close it and keep the 90 as the time left.
    for (const Case c : {Case{0, 1, 0}, Case{1, 0, 90}, Case{2, 0, 90}, Case{-1, 0, 90}}) {
        EXPECT_EQ(Build(2076), "");
        ASSERT_TRUE(Reply(2077, Bytes().s8(c.flag).s64(90)));
        EXPECT_EQ(p2->rank_league_open, c.open) << int(c.flag);
        EXPECT_EQ(p2->left_time, c.left) << int(c.flag);
    }
    ASSERT_TRUE(Reply(2079, Bytes().s32(5)));
    EXPECT_EQ(club->rank_league_count, 5);
    ASSERT_TRUE(Reply(2061, Bytes().s32(9).s32(6)));
    EXPECT_EQ(club->rank_league_count, 6);
    EXPECT_EQ(club->ball_all, 9);

    // Leftover entries show that a reply with no items empties the list instead of keeping the old
    // rewards.
    p2->grade_indemn_items.resize(2);
    EXPECT_EQ(Build(2066), "");
    ASSERT_TRUE(Reply(2067, Bytes().s32(3).s32(800).s32(12).u8(0).u8(0)));
    EXPECT_TRUE(p2->grade_indemn_items.empty());
    EXPECT_TRUE(p2->legend_indemn_items.empty());
    // Each list is a count byte followed by pairs of item number and item count: two pairs for the
    // grade, then one for the legend. The 3 at the front is a wire grade, held as 2.
    ASSERT_TRUE(Reply(2067, Bytes().s32(3).s32(800).s32(12).u8(2).s32(1).s32(10).s32(2).s32(20).u8(1).s32(3).s32(30)));
    EXPECT_EQ(p2->rank_grade, 2);
    EXPECT_EQ(p2->ranking, 12);
    ASSERT_EQ(p2->grade_indemn_items.size(), 2u);
    EXPECT_EQ(p2->grade_indemn_items[1].item_count, 20);
    ASSERT_EQ(p2->legend_indemn_items.size(), 1u);
    EXPECT_EQ(p2->legend_indemn_items[0].item_seq, 3);
}

// The record through the packet singleton: a failed main-data reply keeps it for the next visit.
TEST_F(RankPackets, RecordRoadAgainstTheScriptedServer) {
    gameserver::ScriptedGameServer server;
    // Keeps waits on the scripted server short. The setting belongs to the network layer and not
    // to this test, so the last line puts the default back.
    MC_netSetTimeoutMs(250);
    net->SetServerList(server.address().c_str(), "chat.example", "http://files.example/", -1);
    net->Connect(NET_LINK_NONE);
    d->seconds(CYkNetCore::kDispatchInterval);
    ASSERT_EQ(net->m_nState, NET_STATE_IDLE);

    const std::string won = Packets2Rank::MakeScoreRecord(3, 1);
    stage::Settings::shared().setString("grvd_d", won);
    // Both requests must carry 1, the win from the 3-1 record. The first is answered with result
    // -1 and no body, so the same win has to be reported again on the second.
    server.expect(2068).body(Bytes().u8(1)).reply(2069, -1);
    server.expect(2068).body(Bytes().u8(1)).reply(2069, 0, MainData(2, 50, 3));
    p2->CheckRankingBefore();
    net->Send(2068);
    EXPECT_EQ(Record(), won);
    d->frames(1);
    // Reads the record again as a new visit does; it still holds 3-1, so the second request
    // reports the win once more.
    p2->CheckRankingBefore();
    ASSERT_EQ(net->Send(2068), 1);
    EXPECT_EQ(Record(), "NONE");
    EXPECT_EQ(club->my_team.now_grade, 1);
    // With "NONE" stored the finished match is not reported a second time: the status falls back
    // to 2.
    p2->CheckRankingBefore();
    EXPECT_EQ(p2->win_status, 2);
    EXPECT_TRUE(server.failures().empty()) << ::testing::PrintToString(server.failures());
    net->Disconnect(false);
    MC_netSetTimeoutMs(kMC_netDefaultTimeoutMs);
}
