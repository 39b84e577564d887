// The legend-match league: the table with its optional bytes, votes, fixtures, the final table, the reward, and
// counts larger than the tables.
#include <limits>

#include "PacketsLinks.h"
#include "PacketBodyStage.h"
#include "PacketsClub.h"

namespace {

// Feeds hand-built reply bodies through Reply and compares what Build writes for each request,
// then reads the results from the tables kept on net and the balances kept on club. The helpers
// below write the records of those bodies. Order matters: the vote and team requests name a club
// by looking up slm_ranker_index in slm_main, so a 2817 table has to be loaded before them. Counts
// larger than the tables must still be read to the end, since later fields follow the records.
class LegendPackets : public PacketBodyStage {};

// The extra byte sits in a different place for each status: before the four closing shorts for
// status 0, after them for status 1. Any other status adds none, giving 160 bytes instead of 161.
Bytes Ranker(int32_t uin, int status) {
    Bytes b;
    b.s32(uin).s16(1).s16(2).text("Club", 64).text("Hello", 72).s32(900).s32(5);
    if (status == 0) b.s8(1);
    b.s16(3).s16(2).s16(1).s16(11);
    if (status == 1) b.s8(4);
    return b;
}

// The announced count and the number of records written are separate arguments, so a body can
// disagree with its own count. Record i gets uin 100 + i, which lets a test tell which record
// landed in which place.
std::string MainData(int8_t status, int32_t count, int32_t records) {
    Bytes b;
    b.s32(2026).s16(2).s8(1).s8(0).s64(500).s8(0).s8(status).s32(count);
    for (int i = 0; i < records; ++i) b.raw(Ranker(100 + i, status));
    return b.str();
}

Bytes Fixture(int32_t uin) {
    return Bytes().s32(uin).text("Other", 64).s16(6).s32(2).s32(1).s8(1).s8(3);
}

}  // namespace

TEST_F(LegendPackets, TableRecordsCarryTheirOptionalByte) {
    struct Case {
        int8_t status;
        int8_t vote, match;
    };
    // An absent byte has to leave its default, -2 for the vote and -1 for the match. The last case
    // follows one that stored vote 1, so it also shows that a new table does not keep the old
    // value.
    for (const Case c : {Case{2, -2, -1}, Case{0, 1, -1}, Case{1, -2, 4}}) {
        EXPECT_EQ(Build(2816), "");
        ASSERT_EQ(Ranker(1, c.status).size(), c.status == 2 ? 160u : 161u);
        ASSERT_TRUE(Reply(2817, MainData(c.status, 2, 2)));
        for (int i = 0; i < 2; ++i) {
            EXPECT_EQ(net->slm_main.rankers[i].vote_status, c.vote) << int(c.status);
            EXPECT_EQ(net->slm_main.rankers[i].match_status, c.match) << int(c.status);
            EXPECT_EQ(net->slm_main.rankers[i].now_point, 11);
            EXPECT_STREQ(net->slm_main.rankers[i].comment, "Hello");
        }
        EXPECT_EQ(net->slm_main.rankers[1].uin, 101);
    }
}

TEST_F(LegendPackets, VoteAndComment) {
    ASSERT_TRUE(Reply(2817, MainData(0, 3, 3)));
    net->slm_ranker_index = 2;
    EXPECT_EQ(Build(2818), Bytes().s32(102).str());
    club->game_point = 20000;
    ASSERT_TRUE(Reply(2819, Bytes().s32(10000)));
    // Ranker writes 5 votes, so one accepted vote makes 6. The reply holds the new balance, not
    // the price: 20000 down to 10000 gives a change of -10000.
    EXPECT_EQ(net->slm_main.rankers[2].vote_count, 6);
    EXPECT_EQ(net->slm_main.rankers[2].vote_status, 0);
    EXPECT_EQ(CPacketsLinks::Change(BAL_GP), -10000);
    net->slm_main.rankers[2].vote_count = std::numeric_limits<int32_t>::max();  // as a table may announce it
    ASSERT_TRUE(Reply(2819, Bytes().s32(10000)));
    EXPECT_EQ(net->slm_main.rankers[2].vote_count, std::numeric_limits<int32_t>::max());
    // Three clubs were loaded, so index 3 is the first one past them: the request carries 0 and
    // the reply counts no vote.
    net->slm_ranker_index = 3;  // beyond the clubs of the table
    EXPECT_EQ(Build(2818), Bytes().s32(0).str());
    ASSERT_TRUE(Reply(2819, Bytes().s32(9000)));
    EXPECT_EQ(net->slm_main.rankers[3].vote_count, 0);

    std::snprintf(net->slm_comment, sizeof(net->slm_comment), "%s", "We play for the fans");
    EXPECT_EQ(Build(2820), Bytes().text("We play for the fans", 72).str());
}

TEST_F(LegendPackets, FixturesOfTheCurrentAndAnEndedSeason) {
    ASSERT_TRUE(Reply(2817, MainData(2, 1, 1)));
    net->slm_ranker_index = 0;
    // A leftover value that building the request must clear, so the previous team never shows
    // while the reply is awaited.
    net->slm_team.win = 9;
    EXPECT_EQ(Build(2822), Bytes().s32(100).str());
    EXPECT_EQ(net->slm_team.win, 0);
    Bytes current;
    current.s32(100).s16(1).text("Club", 64).s16(5).s16(1).s16(0).s16(16).s32(12).s32(3000).s32(40).s32(2);
    current.raw(Fixture(7)).raw(Fixture(8));
    ASSERT_TRUE(Reply(2823, current));
    EXPECT_EQ(net->slm_team.season_ended, 0);
    EXPECT_EQ(net->slm_team.get_gp, 3000);
    EXPECT_EQ(net->slm_team.matches[1].uin, 8);
    EXPECT_EQ(net->slm_team.matches[1].emblem, 6);
    EXPECT_EQ(net->slm_team.matches[1].match_status, 3);

    net->other_seq = 55;
    EXPECT_EQ(Build(2832), Bytes().s32(55).str());
    Bytes ended;
    // The ended season's body lacks the two values that follow 12 in the current one (3000 and
    // 40), so get_gp and get_slp stay at -1.
    ended.s32(55).s16(1).text("Club", 64).s16(5).s16(1).s16(0).s16(16).s32(12).s32(1).raw(Fixture(9));
    ASSERT_TRUE(Reply(2833, ended));
    EXPECT_EQ(net->slm_team.season_ended, 1);
    EXPECT_EQ(net->slm_team.get_gp, -1);
    EXPECT_EQ(net->slm_team.get_slp, -1);
    EXPECT_EQ(net->slm_team.matches[0].uin, 9);
    EXPECT_EQ(net->slm_team.matches[0].match_status, -1);
}

TEST_F(LegendPackets, MatchFinalTableAndReward) {
    net->other_seq = 55;
    net->my_score = 3;
    net->other_score = 2;
    EXPECT_EQ(Build(2824), Bytes().s32(55).str());
    EXPECT_EQ(Build(2826), Bytes().s32(55).s32(3).s32(2).str());
    ASSERT_TRUE(Reply(2827, Bytes().s32(101)));
    EXPECT_EQ(club->my_team.team_work, 100);

    auto top = [](int32_t uin, int32_t point) {
        return Bytes().s32(uin).text("Top", 64).text("gg", 72).s16(4).s32(point).s32(8).s16(1).s16(2).s16(3);
    };
    Bytes b;
    b.s32(2025).s16(9).s32(3).raw(top(1, 10)).raw(top(2, 20)).raw(top(3, 70000)).s64(4242);
    ASSERT_TRUE(Reply(2829, b));
    EXPECT_EQ(net->slm_top_rank.rankers[2].rank, 3);
    // The point is sent in 32 bits but kept in 16: 70000 - 65536 = 4464.
    EXPECT_EQ(net->slm_top_rank.rankers[2].now_point, 4464);
    EXPECT_EQ(net->slm_top_rank.rankers[2].emblem, 4);
    EXPECT_EQ(net->slm_top_rank.left_time, 4242);

    CYvNet::getInstance()->slm_league_indem_item = true;
    EXPECT_EQ(Build(2830), "");
    Bytes reward;
    reward.s32(2025).s16(9).s8(1).s16(3).s16(4).text("Mine", 64).text("thanks", 72).s16(5).s16(1).s16(2);
    reward.s16(16).s32(120).s32(5000);
    ASSERT_EQ(reward.size(), 163u);
    ASSERT_TRUE(Reply(2831, reward));
    EXPECT_EQ(net->slm_reward.get_slp, 120);
    EXPECT_EQ(net->slm_reward.get_gp, 5000);
    EXPECT_STREQ(net->slm_reward.ranker_comment, "thanks");
    EXPECT_FALSE(CYvNet::getInstance()->slm_league_indem_item);
}

TEST_F(LegendPackets, CountsBeyondTheTablesAreReadAndDropped) {
    ASSERT_TRUE(Reply(2817, MainData(0, 40, 40)));
    EXPECT_EQ(net->slm_main.rankers[31].uin, 131);
    EXPECT_EQ(net->slm_main.slm_user_count, 40);
    // Index 35 is below the stored count of 40 but past the last kept record, so checking against
    // the count alone would read outside the table.
    net->slm_ranker_index = 35;
    EXPECT_EQ(Build(2818), Bytes().s32(0).str());

    auto top = [](int32_t uin) {
        return Bytes().s32(uin).text("Top", 64).text("", 72).s16(4).s32(1).s32(8).s16(1).s16(2).s16(3);
    };
    Bytes b;
    b.s32(2025).s16(9).s32(33);
    for (int i = 0; i < 33; ++i) b.raw(top(i));
    b.s64(777);
    ASSERT_TRUE(Reply(2829, b));
    EXPECT_EQ(net->slm_top_rank.rankers[31].uin, 31);
    EXPECT_EQ(net->slm_top_rank.left_time, 777);  // read after the dropped record

    Bytes team;
    team.s32(1).s16(1).text("Club", 64).s16(0).s16(0).s16(0).s16(0).s32(0).s32(0).s32(0).s32(32);
    for (int i = 0; i < 32; ++i) team.raw(Fixture(i));
    ASSERT_TRUE(Reply(2823, team));
    EXPECT_EQ(net->slm_team.matches[30].uin, 30);
}
