// TOTO: the list of matches with odds and bets, and the three actions that answer with the tickets.
#include <cmath>

#include "PacketsLinks.h"
#include "PacketBodyStage.h"

namespace {

class TotoPackets : public PacketBodyStage {};

// One match record of 188 bytes: 154 up to the second team's last field and 34 after it. The odds
// are given in hundredths, so 250 stands for 2.5.
Bytes Match(int32_t seq, uint32_t draw, uint32_t win1, uint32_t win2, int8_t status = 0) {
    Bytes b;
    b.s16(2026).s16(12).s16(27).s32(seq).text("Home FC", 64).s32(1).s32(2).s32(0).text("Away United", 64).s32(3);
    b.s32(1).s32(0).s8(1).s32(50).s64(3600).s8(status).u32(draw).u32(win1).u32(win2);
    return b;
}

}  // namespace

TEST_F(TotoPackets, ListInWireOrderWithOdds) {
    Bytes two;
    two.s32(2).raw(Match(7, 250, 0, 4294967295u, 3)).raw(Match(8, 100, 199, 301));
    ASSERT_EQ(Match(7, 0, 0, 0).size(), 188u);
    ASSERT_TRUE(Reply(3073, two));
    ASSERT_EQ(net->toto_list.size(), 2u);
    const tagTOTOInfo& m = net->toto_list[0];
    EXPECT_EQ(m.play_seq, 7);
    EXPECT_STREQ(m.team_2_name, "Away United");
    EXPECT_EQ(m.status, 3);
    EXPECT_EQ(m.batting_ticket_count, 50);
    EXPECT_FLOAT_EQ(m.draw, 2.5f);
    EXPECT_FLOAT_EQ(m.team_1_win, 0.0f);
    // The wire value over 100 is about 42949673, where neighbouring floats lie 4 apart, hence the
    // wide tolerance.
    EXPECT_NEAR(m.team_2_win, 42949672.96, 8.0);  // unsigned, not -0.01
    EXPECT_FLOAT_EQ(net->toto_list[1].team_2_win, 3.01f);

    // A second reply replaces the list rather than adding to it, and a negative count is accepted
    // as an empty list.
    ASSERT_TRUE(Reply(3073, Bytes().s32(1).raw(Match(9, 1, 1, 1))));
    ASSERT_EQ(net->toto_list.size(), 1u);
    EXPECT_EQ(net->toto_list[0].play_seq, 9);
    ASSERT_TRUE(Reply(3073, Bytes().s32(-4)));
    EXPECT_TRUE(net->toto_list.empty());
}

TEST_F(TotoPackets, ActionsSendTheMatchAndAnswerWithTickets) {
    struct Case {
        int button;
        int8_t sent;
    };
    // The bet popup's buttons: first team, draw, second team.
    const int kButtonKind[] = {TOTO_TEAM_1_WIN, TOTO_DRAW, TOTO_TEAM_2_WIN};
    // The wire numbers do not follow the buttons: the draw, in the middle, is sent as 3 and the
    // second team as 2.
    for (const Case c : {Case{0, 1}, Case{1, 3}, Case{2, 2}}) {
        net->play_seq = 7;
        net->team_kind = kButtonKind[c.button];
        net->ticket_count = 30;
        EXPECT_EQ(Build(3074), Bytes().s32(7).s8(c.sent).s32(30).str());
    }
    // These two requests carry the match alone, although the kind and the ticket count are still
    // set.
    EXPECT_EQ(Build(3076), Bytes().s32(7).str());
    EXPECT_EQ(Build(3078), Bytes().s32(7).str());
    club->ticket = 1000;
    for (uint16_t reply : {3075, 3077, 3079}) {
        ASSERT_TRUE(Reply(reply, Bytes().s32(1500)));
        EXPECT_EQ(club->ticket, 1500);
    }
    // The change is worked out per answer against the balance held just before it: 1500 - 1500 = 0
    // here, and 1500 - 1000 = 500 once the balance is put back.
    EXPECT_EQ(CPacketsLinks::Change(BAL_TICKET), 0);  // the last of three equal answers
    club->ticket = 1000;
    ASSERT_TRUE(Reply(3077, Bytes().s32(1500)));
    EXPECT_EQ(CPacketsLinks::Change(BAL_TICKET), 500);
    EXPECT_EQ(target.received, (std::vector<int>{3075, 3077, 3079, 3077}));
}
