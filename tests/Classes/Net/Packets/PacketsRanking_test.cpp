// Rankings and reward tables: top rankers, friends ranked with the user, legends of past seasons, reward lists.
#include <cstring>

#include "PacketBodyStage.h"

namespace {

class RankingPackets : public PacketBodyStage {};

// One top ranker takes 78 bytes. The last byte is the VIP level, and the grade 3 is the wire
// value.
Bytes Top(int32_t seq, int32_t point) {
    return Bytes().s32(seq).u8(1).s16(2).text("Top", 64).u8(3).s32(point).u8(4).u8(5);
}

// A friend record has the same start as a top ranker but ends after the point, without the last
// two bytes.
Bytes Friend(const char* name, int32_t point) {
    return Bytes().s32(1).u8(1).s16(2).text(name, 64).u8(2).s32(point);
}

}  // namespace

TEST_F(RankingPackets, TopCountIsItsLowByte) {
    Bytes b;
    // 260 is 0x104, so its low byte gives 4 records. The friend count of 0 after them is read
    // correctly only if exactly four were consumed.
    b.s32(260);
    for (int i = 0; i < 4; ++i) b.raw(Top(i + 1, 1000 - i));
    b.s32(0);
    ASSERT_TRUE(Reply(2051, b));
    ASSERT_EQ(net->top_rankers.size(), 4u);
    EXPECT_EQ(net->top_rankers[3].seq, 4);
    // Wire grade 3 is held as 2.
    EXPECT_EQ(net->top_rankers[0].grade, 2);
    EXPECT_EQ(net->top_rankers[0].vip_level, 5u);
}

// The reply lists only the friends; the user is added from my_team and rank_main, and the list is
// sorted by falling point. The rank is one more than the number of friends ahead: 400 against 900
// and 100 gives 2.
TEST_F(RankingPackets, FriendsAreRankedWithTheUser) {
    std::snprintf(club->my_team.team_name, sizeof(club->my_team.team_name), "%s", "Mine");
    struct Case {
        const char* what;
        std::vector<int32_t> friends;
        int32_t own;
        int16_t rank;
    };
    const Case cases[] = {
        {"alone", {}, 100, 1},
        {"above two friends", {500, 500}, 700, 1},
        {"below two friends", {500, 500}, 400, 3},
        {"between", {900, 100}, 400, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        net->rank_main.now_point = c.own;
        Bytes b;
        // A top count of 0 comes first, so the friend list starts right after it.
        b.s32(0).s32(static_cast<int32_t>(c.friends.size()));
        for (int32_t point : c.friends) b.raw(Friend("Pal", point));
        ASSERT_TRUE(Reply(2051, b));
        ASSERT_EQ(net->friend_rankers.size(), c.friends.size() + 1);
        EXPECT_EQ(net->rank_main.friend_rank, c.rank);
        for (std::size_t i = 1; i < net->friend_rankers.size(); ++i)
            EXPECT_GE(net->friend_rankers[i - 1].point, net->friend_rankers[i].point);
        // The rank counts from 1 and the list from 0, so the user's own row must sit at rank - 1.
        EXPECT_STREQ(net->friend_rankers[static_cast<std::size_t>(c.rank - 1)].teamname, "Mine");
    }
}

TEST_F(RankingPackets, LegendSeasonsAndTheSeasonChoice) {
    auto legend = [](int32_t seq) { return Bytes().s32(seq).u8(1).s16(2).text("Old", 64).s32(9999).u8(4).s32(300); };
    net->year = 2025;
    // Only the low 16 bits go out: 0x10003 is sent as 3.
    net->month_count = 0x10003;
    EXPECT_EQ(Build(2052), Bytes().s32(2025).s16(3).str());
    ASSERT_TRUE(Reply(2053, Bytes().s32(2).raw(legend(1)).raw(legend(2))));
    // The count is cut to its low bits here too: 0x10001 means one record. Each reply adds a
    // season to the list and leaves the earlier ones in place.
    ASSERT_TRUE(Reply(2053, Bytes().s32(0x10001).raw(legend(3))));
    ASSERT_EQ(net->legend_seasons.size(), 2u);
    EXPECT_EQ(net->legend_seasons[0].size(), 2u);
    EXPECT_EQ(net->legend_seasons[1][0].seq, 3);
    EXPECT_EQ(net->legend_seasons[1][0].power, 9999);
    EXPECT_EQ(net->legend_seasons[1][0].grade, 3);

    struct Case {
        int16_t count, last;
        int k;
        int32_t year, month;
    };
    net->rank_main.season_year = 2026;
    // The choice steps back k seasons from season_count: 3 - 1 is season 2 of 2026. When that
    // reaches 0, as 3 - 3 does, it moves to the year before and takes last_season_count, here 4.
    // If that is 0 as well, the month stays 0.
    for (const Case c : {Case{3, 4, 1, 2026, 2}, Case{3, 4, 3, 2025, 4}, Case{1, 0, 1, 2025, 0}}) {
        net->rank_main.season_count = c.count;
        net->rank_main.last_season_count = c.last;
        CPacketsRanking::ChooseLegendSeason(*net, c.k);
        EXPECT_EQ(net->year, c.year);
        EXPECT_EQ(net->month_count, c.month);
    }
}

TEST_F(RankingPackets, RewardTablesByGradeAndPlace) {
    EXPECT_EQ(Build(2054), "");
    // The build creates the six lists, one per grade, so it has to come before the reply that
    // fills them.
    ASSERT_EQ(net->rank_gift_table.size(), 6u);
    Bytes grades;
    // Wire grades 1 to 6 go to lists 0 to 5. 7 and 0 fall outside and land in list 0, keeping
    // their wire value and their order of arrival.
    const uint8_t wire[] = {1, 2, 6, 7, 0};
    grades.s32(5);
    for (uint8_t g : wire) grades.u8(g).s32(g * 10).s32(1);
    ASSERT_TRUE(Reply(2055, grades));
    EXPECT_EQ(net->rank_gift_table[0].size(), 3u);  // grades 1, 7 and 0
    EXPECT_EQ(net->rank_gift_table[1].size(), 1u);
    EXPECT_EQ(net->rank_gift_table[5].size(), 1u);
    EXPECT_EQ(net->rank_gift_table[0][1].grade, 7);

    EXPECT_EQ(Build(2056), "");
    ASSERT_EQ(net->legend_gift_table.size(), 9u);
    // Each pair gives a place and the list it belongs in. Only the listed places have a list of
    // their own; 5 and 1000 match none and join place 1 in list 0, which therefore ends with three
    // entries.
    const std::pair<int16_t, int> places[] = {{1, 0},   {2, 1},   {3, 2},   {10, 3}, {20, 4},  {50, 5},
                                              {100, 6}, {250, 7}, {500, 8}, {5, 0},  {1000, 0}};
    Bytes b;
    b.s32(static_cast<int32_t>(sizeof(places) / sizeof(places[0])));
    for (const auto& pl : places) b.s16(pl.first).s32(pl.first).s32(2);
    ASSERT_TRUE(Reply(2057, b));
    for (const auto& [place, list] : places) {
        bool found = false;
        for (const tagRankGift& g : net->legend_gift_table[static_cast<std::size_t>(list)])
            found = found || g.grade == place;
        EXPECT_TRUE(found) << place;
    }
    EXPECT_EQ(net->legend_gift_table[0].size(), 3u);
    // A failed request leaves the empty lists its build made.
    EXPECT_EQ(Build(2056), "");
    for (const auto& list : net->legend_gift_table) EXPECT_TRUE(list.empty());
}
