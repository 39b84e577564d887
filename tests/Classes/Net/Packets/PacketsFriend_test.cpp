// Friends: the list, invitations and their guard, gift balls, friendly matches and their gifts.
#include <cstdio>

#include "PacketsLinks.h"
#include "PacketBodyStage.h"
#include "PacketsChallenge.h"

namespace {

// Checks the friend packets in both directions: Build gives a request's body for comparison with
// exact bytes, and Reply feeds in a scripted answer whose effect is read from the shared net and
// club objects. State carries over within a test, so the order of the steps matters: an entry
// loaded or an index set by one step is what a later request or reply works on. Lists are often
// filled with dummy entries first, to show that the request itself empties them.
class FriendPackets : public PacketBodyStage {};

// One list record, 4+4+64+2+1+1+4+4+4+1+4 = 93 bytes. ListAndInvitations asserts that size before
// using it, so a slip in this helper is not mistaken for a parsing error.
Bytes FriendRecord(int32_t seq, const char* name) {
    return Bytes().s32(5).s32(seq).text(name, 64).s16(3).s8(0).s8(1).s32(2).s32(1).s32(0).s8(4).s32(1);
}

}  // namespace

TEST_F(FriendPackets, ListAndInvitations) {
    net->friend_list.resize(2);
    EXPECT_EQ(Build(1536), "");
    EXPECT_TRUE(net->friend_list.empty());
    // A zero or negative count gives no records, yet the three totals behind it must still be
    // read: 50 becomes the maximum and the last 2 the gift count.
    for (int16_t count : {int16_t{0}, int16_t{-3}}) {
        ASSERT_TRUE(Reply(1537, Bytes().s16(count).s32(50).s32(10).s32(2)));
        EXPECT_TRUE(net->friend_list.empty());
        EXPECT_EQ(net->max_friend_count, 50);
        EXPECT_EQ(net->now_gift_ball_count, 2);
    }
    ASSERT_EQ(FriendRecord(1, "a").size(), 93u);
    ASSERT_TRUE(Reply(1537, Bytes().s16(1).raw(FriendRecord(11, "Alpha")).s32(50).s32(10).s32(3)));
    ASSERT_EQ(net->friend_list.size(), 1u);
    EXPECT_EQ(net->friend_list[0].rank_grade, 0);
    EXPECT_EQ(net->friend_list[0].vip_grade, 1);

    std::snprintf(club->my_team.team_name, sizeof(club->my_team.team_name), "%s", "Mine");
    net->add_friend_name = "before";
    net->add_friend_recommend_index = 4;
    // Both the own team's name and a name already in the list are refused with 0, and a refusal
    // leaves the pending name and the recommend index as they were. "Alpha" is refused only
    // because the reply above put it in the list.
    EXPECT_EQ(net->SetAddFriendName("Mine"), 0);
    EXPECT_EQ(net->SetAddFriendName("Alpha"), 0);
    EXPECT_EQ(net->add_friend_name, "before");
    EXPECT_EQ(net->add_friend_recommend_index, 4);
    EXPECT_EQ(net->SetAddFriendName("alpha"), 1);  // exact, case-sensitive
    EXPECT_EQ(net->add_friend_recommend_index, -1);
    EXPECT_EQ(Build(1538), Bytes().text("alpha", 64).str());

    Bytes invite;
    // The invited friend is appended behind Alpha. The values 3, 640, 2 and 4 are all different,
    // so a shifted read shows up in the rank and VIP checks.
    invite.s32(12).text("alpha", 64).s16(9).s8(0).s8(0).s32(0).s32(0).s32(0).s8(3).s32(640).u8(1).s8(2).s32(4);
    ASSERT_TRUE(Reply(1539, invite));
    ASSERT_EQ(net->friend_list.size(), 2u);
    EXPECT_EQ(net->friend_list[1].friend_rank, 1);
    EXPECT_EQ(net->friend_list[1].rank_grade, 3);
    EXPECT_EQ(net->friend_list[1].rank_point, 640);
    EXPECT_EQ(net->friend_list[1].rank_league_emblem, 2);
    EXPECT_EQ(net->friend_list[1].vip_grade, 4);
    EXPECT_TRUE(net->mission_flg);

    // Index 1 is the friend just added, so its serial 12 goes out. An index beyond the two entries
    // sends 0 instead of reading past the list.
    net->delete_friend_index = 1;
    EXPECT_EQ(Build(1540), Bytes().s32(12).str());
    net->delete_friend_index = 7;  // names no friend
    EXPECT_EQ(Build(1540), Bytes().s32(0).str());
    ASSERT_TRUE(Reply(1541, ""));
    EXPECT_EQ(net->friend_list.size(), 2u);

    net->recommend_list.resize(1);
    EXPECT_EQ(Build(1542), "");
    EXPECT_FALSE(net->recommend_received);
    ASSERT_TRUE(Reply(1543, Bytes().s32(1).s32(20).s16(1).text("Rec", 64)));
    EXPECT_TRUE(net->recommend_received);
    ASSERT_EQ(net->recommend_list.size(), 1u);
    EXPECT_STREQ(net->recommend_list[0].friend_team_name, "Rec");
}

TEST_F(FriendPackets, GiftBalls) {
    auto ball = [](int8_t status) { return Bytes().s16(1).text("Giver", 64).s64(20261227).s8(status); };
    for (uint16_t request : {1544, 1560}) {
        net->gift_ball_list.resize(3);
        EXPECT_EQ(Build(request), "");
        EXPECT_TRUE(net->gift_ball_list.empty());
    }
    ASSERT_TRUE(Reply(1561, Bytes().s32(4).raw(ball(1)).raw(ball(0)).raw(ball(0)).raw(ball(0)).s32(1)));
    ASSERT_EQ(net->gift_ball_list.size(), 4u);
    EXPECT_EQ(net->todayGetBall_count, 1);
    // Marks two balls, counting only those still at 0: the statuses 1, 0, 0, 0 become 1, 1, 1, 0.
    // The first ball was already taken and uses up none of the two.
    ASSERT_TRUE(Reply(1549, Bytes().u8(2).s32(12).u8(0).s32(3)));
    EXPECT_EQ(net->gift_ball_list[0].ball_status, 1);
    EXPECT_EQ(net->gift_ball_list[1].ball_status, 1);
    EXPECT_EQ(net->gift_ball_list[2].ball_status, 1);
    EXPECT_EQ(net->gift_ball_list[3].ball_status, 0);
    EXPECT_EQ(club->ball_all, 12);
    EXPECT_EQ(net->todayGetBall_count, 3);
    // 200 is more than the one ball left, so marking has to end with the list. The value also
    // shows that the count is unsigned; as a signed byte it would be -56.
    ASSERT_TRUE(Reply(1549, Bytes().u8(200).s32(12).u8(0).s32(3)));
    EXPECT_EQ(net->Add_Ball, 200);

    net->friend_list.resize(2);
    net->friend_list[1].friend_seq = 99;
    net->gift_friend_index = 1;
    EXPECT_EQ(Build(1546), Bytes().s32(99).str());
    ASSERT_TRUE(Reply(1547, Bytes().u8(0).s32(4).u8(1)));
    EXPECT_EQ(net->friend_list[1].ball_status, 1);
    EXPECT_EQ(net->now_gift_ball_count, 4);
    EXPECT_TRUE(net->daily_mission_flg);
    net->gift_friend_index = 5;  // a list changed meanwhile: nothing is marked, nothing breaks
    ASSERT_TRUE(Reply(1547, Bytes().u8(0).s32(5).u8(0)));
    EXPECT_EQ(net->now_gift_ball_count, 5);
}

TEST_F(FriendPackets, FriendlyMatch) {
    net->friend_list.resize(1);
    net->match_friend_index = 0;
    net->other_seq = 321;
    EXPECT_EQ(Build(1554), Bytes().s32(321).str());
    ASSERT_TRUE(Reply(1555, Bytes().s32(8).s64(777)));
    EXPECT_EQ(club->ball_all, 8);
    EXPECT_EQ(club->ball_time, 777);

    struct Case {
        int32_t mine, theirs;
        // Wins stop at 998: 997 goes to 998, and 998 stays there. The reply's team work is held
        // within 0 to 100, so 150 is stored as 100 and -3 as 0.
        int32_t winsBefore, winsAfter;
        int32_t drawsAfter, lossesAfter;
        int32_t teamWork;
        int held;
    };
    const Case cases[] = {
        {2, 1, 997, 998, 0, 0, 150, 100},
        {2, 1, 998, 998, 0, 0, -3, 0},
        {1, 1, 0, 0, 1, 0, 60, 60},
        {0, 3, 0, 0, 0, 1, 60, 60},
    };
    for (const Case& c : cases) {
        tagFriendListInfo& f = net->friend_list[0];
        // Clears the record so that a draw or loss from an earlier case is not counted again. The
        // reference stays good because the list is not resized inside the loop.
        f = tagFriendListInfo{};
        f.match_win = c.winsBefore;
        net->friend_my_score = c.mine;
        net->friend_other_score = c.theirs;
        club->game_point = 100;
        club->Exp = 10;
        net->use_push = 1;
        EXPECT_EQ(Build(1556), Bytes().s32(321).s32(c.mine).s32(c.theirs).str());
        EXPECT_EQ(net->use_push, 0);
        Bytes b;
        b.s32(50).s32(150).s32(25).s8(1).s32(4).s32(c.teamWork).s32(7).u8(0).text("member-77", 32).s32(2).s8(1);
        b.u16(30).u8(1);
        ASSERT_TRUE(Reply(1557, b));
        EXPECT_EQ(f.match_win, c.winsAfter);
        EXPECT_EQ(f.match_draw, c.drawsAfter);
        EXPECT_EQ(f.match_lose, c.lossesAfter);
        EXPECT_EQ(club->my_team.team_work, c.held);
        EXPECT_EQ(CPacketsLinks::Change(BAL_GP), 50);
        // The reply carries the new total, and the change is worked out from it: 25 - 10 = 15.
        EXPECT_EQ(CPacketsLinks::Change(BAL_EXP), 15);
        EXPECT_EQ(CYvNet::getInstance()->lv_gp, 30);
        EXPECT_STREQ(net->friend_member_no, "member-77");
        EXPECT_EQ(net->platform, 2);
        EXPECT_EQ(net->use_push, 1);
        EXPECT_TRUE(net->daily_mission_flg);
    }

    net->match_friend_list.resize(2);
    EXPECT_EQ(Build(1562), "");
    auto match = [] { return Bytes().s32(1).s16(2).text("F", 64).s32(3).s32(1).s32(40).s8(0).s64(5); };
    ASSERT_TRUE(Reply(1553, Bytes().u8(2).raw(match()).raw(match())));
    ASSERT_EQ(net->match_friend_list.size(), 2u);
    club->game_point = 100;
    ASSERT_TRUE(Reply(1559, Bytes().s32(180).s32(80)));
    EXPECT_EQ(club->game_point, 180);
    EXPECT_EQ(CPacketsLinks::Change(BAL_GP), 80);
    EXPECT_EQ(net->match_friend_list[1].gift_status, 2);
}
