// Chance-card and pre-match item packets: golden requests and scripted replies for each, the chosen row, the
// prize kinds and the contract mirror.
#include "PacketsStage.h"

#include "PacketsChance.h"
#include "PacketsIds.h"
#include "PacketsReward.h"

namespace {

using ChancePackets = PacketsStage;

// Hands out the table itself by reference, so a test can seed retry_status or chosen_index before
// a request and read back what the reply left there.
tagChanceCardInfo& T() {
    return CPacketsChance::table();
}

// Reply 2307: the eight totals, then the prize.
Bytes Prize(uint8_t kind, const std::string& record, int32_t low = 0, int32_t high = 0) {
    // After 50 Dia, 6000 game points, 7 balls and 3 tickets, low and high are the two contract
    // totals that the inventory mirrors as items 308010 and 308030. The kind byte says what record
    // follows: 1 a card, 2 an item. Other kinds go with an empty record.
    return Bytes().s32(50).s32(6000).s32(7).s32(3).s32(low).s32(0).s32(high).s32(0).u8(kind).raw(record);
}

TEST_F(ChancePackets, EveryPacket) {
    ConnectNow();
    // Each case runs its setup, compares the request body byte for byte, sends the scripted reply
    // and then runs its checks.
    RunCases({
        {"chance cards", API_JQ_CS_INFO_CHANCE_CARD_ITEM,
         [this] {
             club().match_mode = MATCH_CHALLENGE_LEAGUE;
             T().retry_status = 1;
             club().Dia = 80;
         },
         Bytes().u8(2).u8(1),
         Bytes()
             .s32(60)
             .s32(15)
             .s32(302000)
             .u8(1)
             .s32(3)
             .s32(1)
             .s32(100101)
             .s32(1)
             .s32(2)
             .s32(302000)
             .s32(2)
             .s32(3)
             .s32(500)
             .s32(1000),
         [this] {
             // Dia in the reply is a new balance, not a difference: 80 before and 60 after gives a
             // recorded change of -20.
             EXPECT_EQ(club().Dia, 60);
             EXPECT_EQ(CPacketsReward::change().Dia, -20);
             EXPECT_EQ(T().retry_dia, 15);
             // The reply names the chosen item by id, 302000, and the parser looks it up among the
             // cards. These arrive as type, id, count, so the second card matches and the index is
             // 1.
             EXPECT_EQ(T().chosen_index, 1);
             EXPECT_EQ(T().rows[2].item_type, 3);
             EXPECT_EQ(T().rows[2].item_count, 1000);
             EXPECT_TRUE(net->daily_mission_flg);
         }},
        {"prize card", API_JQ_CS_GET_CHANCE_CARD_ITEM,
         [this] {
             club().Dia = 40;
             club().game_point = 5000;
             club().ticket = 1;
         },
         "", Prize(1, CardRecord(9001, 100112, 5012)),
         [this] {
             // The setup starts from 40 Dia and 1 ticket, so the totals of 50 and 3 must show up
             // as changes of 10 and 2. Game points differ: the total moves from 5000 to 6000 while
             // the change stays 0.
             EXPECT_EQ(club().Dia, 50);
             EXPECT_EQ(CPacketsReward::change().Dia, 10);
             EXPECT_EQ(club().game_point, 6000);
             EXPECT_EQ(CPacketsReward::change().game_point, 0) << "the GP total only";
             EXPECT_EQ(club().ball_all, 7);
             EXPECT_EQ(CPacketsReward::change().ball_all, 7);
             EXPECT_EQ(CPacketsReward::change().ticket, 2);
             ASSERT_EQ(net->received_cards.size(), 1u);
             const tagPlayerInfo& c = net->received_cards[0];
             EXPECT_EQ(c.player_seq, 9001u);
             EXPECT_EQ(c.player_first_skill, -1);
             EXPECT_EQ(c.player_captain_skill, -1);
             EXPECT_EQ(c.player_second_skill_lv, 1);
             EXPECT_EQ(c.preset_group[2], 2);
             EXPECT_EQ(net->player_id_count.at(5012), 1);
         }},
        {"pre-match items", API_JQ_CS_BUY_POSIT_ITEM,
         [this] {
             tagTeamInfo& t = team();
             // Only the low byte of the flag is sent, so 0x101 goes out as 1, followed by the
             // boost item as 32 bits.
             t.m_nBuyGPFlag = 0x101;
             t.m_nBuyGPBoost = 304000;
             const int32_t items[4] = {303010, 303020, 303030, 303040};
             // The slots get the flags 0, 1, 2, 0, and the body lists them from last to first:
             // 303040 with 0, then 303030 with 2, down to 303010. Distinct items make a reversed
             // order show up.
             for (int p = 0; p < 4; ++p) {
                 t.m_nBuyPositItem[p] = items[p];
                 t.m_nBuyPositFlag[p] = p % 3;
             }
             club().Dia = 10;
             club().game_point = 10;
         },
         Bytes().u8(1).s32(304000).u8(0).s32(303040).u8(2).s32(303030).u8(1).s32(303020).u8(0).s32(303010),
         Bytes().s32(5).s32(20).u8(1).u8(0),
         [this] {
             EXPECT_EQ(CPacketsReward::change().Dia, -5);
             EXPECT_EQ(CPacketsReward::change().game_point, 10);
             // The reply ends in the bytes 1 and 0. Unequal values catch a parser that swaps the
             // two mission flags.
             EXPECT_TRUE(net->mission_flg);
             EXPECT_FALSE(net->daily_mission_flg);
         }},
    });
}

TEST_F(ChancePackets, ChosenRowAndExtraCards) {
    ConnectNow();
    // A value other than 0 is seeded so that an index reset by the parser can be told from one
    // left alone.
    T().chosen_index = 2;
    // No card matches: the chosen row of the previous reply stays. Five cards: the table keeps three.
    Bytes body;
    body.s32(0).s32(0).s32(7777).u8(0).s32(5);
    for (int i = 0; i < 5; ++i) body.s32(1).s32(100 + i).s32(i);
    body.raw(Bytes().s32(1));  // bytes after the cards are never read
    server->expect(API_JQ_CS_INFO_CHANCE_CARD_ITEM).reply(API_JQ_SC_INFO_CHANCE_CARD_ITEM, 0, body);
    net->Send(API_JQ_CS_INFO_CHANCE_CARD_ITEM);
    EXPECT_EQ(T().chosen_index, 2);
    EXPECT_EQ(T().rows[0].item_id, 100);
    EXPECT_EQ(T().rows[2].item_id, 102);

    // A match among the dropped cards chooses nothing either.
    Bytes late;
    // Id 104 belongs to the fifth card, index 4, past the three rows kept. Storing that index
    // would point outside the table's rows.
    late.s32(0).s32(0).s32(104).u8(0).s32(5);
    for (int i = 0; i < 5; ++i) late.s32(1).s32(100 + i).s32(i);
    T().chosen_index = 0;
    server->expect(API_JQ_CS_INFO_CHANCE_CARD_ITEM).reply(API_JQ_SC_INFO_CHANCE_CARD_ITEM, 0, late);
    net->Send(API_JQ_CS_INFO_CHANCE_CARD_ITEM);
    EXPECT_EQ(T().chosen_index, 0);
}

TEST_F(ChancePackets, PrizeKindsAndTheContractMirror) {
    ConnectNow();
    struct Row {
        const char* name;
        uint8_t kind;
        std::string record;
        int32_t low, high;
        std::vector<tagInvenItem> tab2Before;
        std::vector<tagInvenItem> wantTab2;
        std::size_t wantCards;
    };
    // Columns: name, prize kind, record, low and high totals, tab 2 before, tab 2 wanted, cards
    // wanted. Inventory entries read db_seq, item_seq, count. In the item prize row the 9 replaces
    // the held 1 instead of adding to it, and the high total of 1 appends 308030 with db_seq 0.
    const Row rows[] = {
        {"nothing but the balances and the mirror", 0, "", 2, 0, {}, {{0, 308010, 2}}, 0},
        {"a total of 0 with no mirror entry adds nothing", 0, "", 0, 0, {}, {}, 0},
        {"a total of 0 sets an existing entry to 0", 0, "", 0, 0, {{4, 308030, 6}}, {{4, 308030, 0}}, 0},
        {"an item prize", 2, ItemRecord(8, 2, 302000, 9), 0, 1, {{8, 302000, 1}}, {{8, 302000, 9}, {0, 308030, 1}}, 0},
        {"a card prize", 1, CardRecord(1, 100101, 5001), 0, 0, {}, {}, 1},
        {"another kind carries nothing", 7, "", 0, 0, {}, {}, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Without the reset, inventory, received cards and events of the previous row would leak
        // into this one's exact comparisons.
        ResetState();
        club().inventory[2] = row.tab2Before;
        server->expect(API_JQ_CS_GET_CHANCE_CARD_ITEM)
            .reply(API_JQ_SC_GET_CHANCE_CARD_ITEM, 0, Prize(row.kind, row.record, row.low, row.high));
        net->Send(API_JQ_CS_GET_CHANCE_CARD_ITEM);
        // Sizes are asserted first because the loop below indexes both lists by the wanted length.
        ASSERT_EQ(club().inventory[2].size(), row.wantTab2.size());
        for (std::size_t i = 0; i < row.wantTab2.size(); ++i) {
            EXPECT_EQ(club().inventory[2][i].db_seq, row.wantTab2[i].db_seq);
            EXPECT_EQ(club().inventory[2][i].item_seq, row.wantTab2[i].item_seq);
            EXPECT_EQ(club().inventory[2][i].item_count, row.wantTab2[i].item_count);
        }
        EXPECT_EQ(net->received_cards.size(), row.wantCards);
        EXPECT_EQ(target.events, std::vector<std::string>{"recv:2307"});
    }
}

TEST_F(ChancePackets, LegendLeagueSendsFixedGpFields) {
    ConnectNow();
    club().match_mode = MATCH_LEGEND_LEAGUE;
    // These stored values must not reach the wire: in this mode the body starts with 3 and a boost
    // of 0, whatever the team holds.
    team().m_nBuyGPFlag = 1;
    team().m_nBuyGPBoost = 304000;
    server->expect(API_JQ_CS_BUY_POSIT_ITEM)
        .body(Bytes().u8(3).s32(0).u8(0).s32(0).u8(0).s32(0).u8(0).s32(0).u8(0).s32(0))
        .reply(API_JQ_SC_BUY_POSIT_ITEM, -21);
    net->Send(API_JQ_CS_BUY_POSIT_ITEM);
    // A failing result code produces an error event carrying the reply id and the code, in place
    // of the usual recv event.
    EXPECT_EQ(target.events, std::vector<std::string>{"error:2309:-21"});
}

}  // namespace
