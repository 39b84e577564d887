// Transfer-market and free-draw packets: golden requests and scripted replies for each, the offer records by
// offset in the three lists, withdrawal, purchase and draw cards with their defaults.
#include "PacketsStage.h"

#include "PacketsIds.h"
#include "PacketsMarket.h"
#include "PacketsReward.h"

namespace {

using MarketPackets = PacketsStage;

// The packet singleton, whose members these packets read and write.
CYvNet& S() {
    // Returned by reference, so what a case sets here is what the request builders read, and what
    // the reply readers store is seen through the same call.
    return *CYvNet::getInstance();
}

// One 60-byte offer; the fields are numbered 1..18 as the records list them.
Bytes Offer(int32_t seq, int32_t price, int32_t latent = 0x105, uint8_t condition = 4) {
    // The fields add up to 60 bytes: five s32, three bytes, nine s32 and one byte. Several values
    // carry extra high bits on purpose (0x105, 0x107, 0x20031), so a reader that keeps the whole
    // number instead of the low part fails in ExpectOffer. Changing a width here shifts each later
    // field and each later offer of a list.
    return Bytes()
        .s32(seq)
        .s32(price)
        .s32(100107)    // 3 CARD_ID
        .s32(5007)      // 4 CARD_PLAYER_ID
        .s32(1)         // 5 CARD_CATEGORY
        .u8(2)          // 6 CARD_CLASS
        .u8(2)          // 7 CARD_POSIT
        .u8(condition)  // 8 CARD_CONDIT
        .s32(latent)    // 9 CARD_LATENT
        .s32(6)         // 10 CARD_POTENTIAL
        .s32(11)
        .s32(12)
        .s32(13)
        .s32(14)       // 11..14 CARD_PM
        .s32(0x107)    // 15 CARD_RE_LEVEL
        .s32(0x20031)  // 16 CARD_F_SKILL
        .s32(32)       // 17 CARD_S_SKILL
        .u8(3);        // 18 LIMIT_SALE_COUNT
}

// Takes only the sequence and price as arguments, because Offer() fixes the other fields. The
// expected values below are therefore tied to the literals in Offer() and must change together
// with them.
void ExpectOffer(const tagPlayerInfo& c, uint32_t seq, int32_t price) {
    EXPECT_EQ(c.player_seq, seq);
    EXPECT_EQ(c.CARD_PRICE, price);
    EXPECT_EQ(c.player_cardId, 100107);
    EXPECT_EQ(c.player_id, 5007);
    EXPECT_EQ(c.CardCategory, 1);
    EXPECT_EQ(c.player_card_class, 2);
    EXPECT_EQ(c.player_position, 2);
    // Offer() sends 4 by default, so a 2 here can only come from the reader setting it, not from
    // copying the byte.
    EXPECT_EQ(c.player_condition, 2) << "an offer's condition is always normal";
    // Field 9 is sent as 0x105, and 0x105 & 0xFF is 5. Note the crossing: field 9, listed as
    // CARD_LATENT, ends up in player_potenial, while field 10 goes whole into CARD_LATENT.
    EXPECT_EQ(c.player_potenial, 5) << "field 9, low 8 bits";
    EXPECT_EQ(c.CARD_LATENT, 6) << "field 10";
    EXPECT_EQ(c.CARD_PM[0], 11);
    EXPECT_EQ(c.CARD_PM[3], 14);
    EXPECT_EQ(c.player_re_level, 7);
    // 0x20031 on the wire is held as 0x31: the high part is dropped, as with the 0x107 that
    // becomes level 7 above. The second skill is small and arrives unchanged.
    EXPECT_EQ(c.player_first_skill, 0x31);
    EXPECT_EQ(c.player_second_skill, 32);
    EXPECT_EQ(c.limit_sale_player_cnt, 3);
}

// The 43-byte record of a bought card.
Bytes Purchase() {
    // Unlike an offer, this record has five single bytes after the three leading ids, and it keeps
    // the condition it is sent with. The widths sum to 12 + 5 + 12 + 1 + 12 + 1 = 43 bytes.
    return Bytes()
        .s32(8001)
        .s32(100108)
        .s32(5008)
        .u8(3)
        .u8(1)
        .u8(4)
        .u8(5)
        .u8(3)
        .s32(0x104)  // player_latent: the potential
        .s32(66)     // player_potenial: not kept
        .s32(0x102)
        .u8(2)
        .s32(0x10041)
        .s32(42)
        .s32(900)
        .u8(6);
}

TEST_F(MarketPackets, EveryPacket) {
    ConnectNow();
    // Each entry gives a name, the request id, an optional step that prepares state, the exact
    // request body, the scripted reply body and the checks to run afterwards. A nullptr stands
    // where the request needs no state, and an empty string where it carries no body.
    RunCases({
        {"recommended offers", API_JQ_CS_INFO_RECOMMEND_TRANSFER_LIST, [] { S().recommend_offer_list.resize(5); }, "",
         Bytes().s32(2).raw(Offer(701, 5000)).raw(Offer(702, 6000)),
         [] {
             // The list was given five entries beforehand, so a size of 2 shows that the reply
             // replaces the old list; appending would give 7.
             ASSERT_EQ(S().recommend_offer_list.size(), 2u);
             // Checking the second offer rather than the first proves the record length too: if
             // the reader took more or less than 60 bytes for offer 701, all the fields of 702
             // would be shifted.
             ExpectOffer(S().recommend_offer_list[1], 702, 6000);
         }},
        {"search", API_JQ_CS_SEARCH_TRANSFER_LIST,
         [] {
             // The three members are sent in this order as plain 32-bit values, and the -1 for the
             // skill goes out as it is.
             S().CARD_ID = 100107;
             S().CARD_LEVEL = 3;
             S().CARD_SKILL = -1;
         },
         Bytes().s32(100107).s32(3).s32(-1), Bytes().s32(1).raw(Offer(703, 7000)),
         [] {
             ASSERT_EQ(S().search_list.size(), 1u);
             ExpectOffer(S().search_list[0], 703, 7000);
         }},
        {"price range", API_JQ_CS_INFO_SALE_TRANSFER_PLAYER,
         [this] {
             tagPlayerInfo c = tagPlayerInfo::MakeBlank();
             c.player_cardId = 100109;
             c.player_re_level = 4;
             // The card sits at index 1 behind a blank one, so a request built from the first
             // squad card instead of sale_player_index would not carry 100109 and level 4.
             team().squad = {tagPlayerInfo::MakeBlank(), c};
             S().sale_player_index = 1;
         },
         Bytes().s32(100109).s32(4), Bytes().s32(150).s32(9000).s32(1000).s32(4000),
         [] {
             EXPECT_EQ(S().fee, 150);
             EXPECT_EQ(S().max_price, 9000);
             EXPECT_EQ(S().min_price, 1000) << "the third value, under the maximum's label";
             EXPECT_EQ(S().market_price, 4000);
         }},
        {"put on sale", API_JQ_CS_REG_SALE_TRANSFER_PLAYER,
         [this] {
             tagPlayerInfo c = tagPlayerInfo::MakeBlank();
             c.player_seq = 55;
             c.player_id = 5009;
             c.CARD_PRICE = 2500;
             team().squad = {c};
             S().sale_player_index = 0;
             // Seeded with one card of this player, so that putting it on sale takes the count to
             // zero. The check below wants the entry gone from the map, not left there with a 0.
             net->player_id_count = {{5009, 1}};
             club().game_point = 1000;
         },
         Bytes().s32(55).s32(2500), Bytes().s32(850),
         [this] {
             // The reply carries the new balance, not the cost: 1000 becomes 850 by assignment.
             EXPECT_EQ(club().game_point, 850);
             EXPECT_EQ(net->player_id_count.count(5009), 0u);
             EXPECT_EQ(team().squad.size(), 1u) << "the screen removes the card";
         }},
        {"own sales", API_JQ_CS_INFO_USER_ON_SALE_TRANSFER_PLAYER, nullptr, "",
         Bytes().s32(1).s32(2).raw(Offer(704, 8000)).s32(7600).s32(400),
         [] {
             ASSERT_EQ(S().my_sale_list.size(), 1u);
             const tagPlayerInfo& c = S().my_sale_list[0];
             // An own sale wraps the 60-byte offer: the status comes before it, and the two
             // amounts after it, 72 bytes in all. The sample amounts fit together, 7600 to get
             // plus 400 fee making the price of 8000.
             EXPECT_EQ(c.sale_status, 2);
             ExpectOffer(c, 704, 8000);
             EXPECT_EQ(c.CARD_PRICE_get, 7600);
             EXPECT_EQ(c.CARD_PRICE_fee, 400);
         }},
        {"collect a sale", API_JQ_CS_GET_USER_ON_SALE_TRANSFER_PLAYER,
         [this] {
             tagPlayerInfo c{};
             c.player_seq = 704;
             // An empty entry comes first, so the 704 in the request can only have been taken
             // through my_sale_index.
             S().my_sale_list = {tagPlayerInfo{}, c};
             S().my_sale_index = 1;
             club().game_point = 100;
         },
         Bytes().s32(704), Bytes().s32(7700).s32(7600).s32(400),
         [this] {
             EXPECT_EQ(club().game_point, 7700);
             // The balance goes from 100 to 7700, a change of 7600, which matches the sale amount
             // that follows it in the reply.
             EXPECT_EQ(CPacketsReward::change().game_point, 7600);
             EXPECT_EQ(S().sale_gp, 7600);
             EXPECT_EQ(S().fee_gp, 400);
         }},
        {"withdraw a sale", API_JQ_CS_CANCEL_USER_ON_SALE_TRANSFER_PLAYER,
         [this] {
             tagPlayerInfo c{};
             c.player_seq = 705;
             c.player_id = 5007;
             c.CARD_PRICE = 9100;
             c.CARD_PM[2] = 33;
             // The reply to a withdrawal holds just a new sequence, a limit and a condition, so
             // the rest of the returned card has to come from this entry. Price 9100 and the 33 in
             // CARD_PM are there to be found again on the received card.
             S().my_sale_list = {c};
             S().my_sale_index = 0;
         },
         Bytes().s32(705), Bytes().s32(9901).s32(0x102).u8(3),
         [this] {
             ASSERT_EQ(net->received_cards.size(), 1u);
             const tagPlayerInfo& card = net->received_cards[0];
             EXPECT_EQ(card.player_seq, 9901u);
             // Sent as a 32-bit 0x102 and held as 2, while the new sequence 9901 replaces the old
             // 705.
             EXPECT_EQ(card.limit_sale_player_cnt, 2);
             EXPECT_EQ(card.player_condition, 3);
             EXPECT_EQ(card.CARD_PRICE, 9100) << "the offer's fields come along";
             EXPECT_EQ(card.CARD_PM[2], 33);
             // The withdrawn card counts as owned again: the map gains an entry for player 5007,
             // the reverse of what putting a card on sale does.
             EXPECT_EQ(net->player_id_count.at(5007), 1);
         }},
        {"buy an offer", API_JQ_CS_BUY_SALE_TRANSFER_PLAYER,
         [this] {
             S().db_seq = 706;
             club().game_point = 9000;
         },
         Bytes().s32(706), Bytes().s32(2000).raw(Purchase()),
         [this] {
             EXPECT_EQ(club().game_point, 2000);
             // No such number is in the reply; it is worked out as the new balance less the old
             // one, 2000 - 9000 = -7000. A purchase thus leaves a negative change.
             EXPECT_EQ(CPacketsReward::change().game_point, -7000);
             ASSERT_EQ(net->received_cards.size(), 1u);
             const tagPlayerInfo& c = net->received_cards[0];
             EXPECT_EQ(c.player_seq, 8001u);
             EXPECT_EQ(c.player_cardId, 100108);
             EXPECT_EQ(c.player_key, 1);
             EXPECT_EQ(c.player_cardtype, 4);
             EXPECT_EQ(c.player_condition, 3);
             // The first of two neighbouring values, 0x104, supplies this through its low bits,
             // and the 66 after it is read past. Skipping that read would put 66 into the level
             // and shift the rest.
             EXPECT_EQ(c.player_potenial, 4);
             EXPECT_EQ(c.player_re_level, 2);
             EXPECT_EQ(c.player_first_skill, 0x41);
             EXPECT_EQ(c.player_second_skill, 42);
             EXPECT_EQ(c.player_re_point, 900);
             EXPECT_EQ(c.limit_sale_player_cnt, 6);
             EXPECT_EQ(c.preset_group[0], 0) << "a zeroed card, no defaults";
             EXPECT_EQ(c.player_captain_skill, 0);
             EXPECT_EQ(c.player_first_skill_lv, 0);
             EXPECT_EQ(net->player_id_count.at(5008), 1);
         }},
        {"free draws", API_JQ_CS_INFO_USER_FREE_LOT, nullptr, "", Bytes().s32(2).s64(1700001000).s32(1).s64(1700002000),
         [] {
             EXPECT_EQ(S().reacard_count, 2);
             EXPECT_EQ(S().reacard_time, 1700001000);
             EXPECT_EQ(S().bluecard_count, 1);
             EXPECT_EQ(S().bluecard_time, 1700002000);
         }},
        {"draw", API_JQ_CS_USE_FREE_LOT,
         [this] {
             // Both values of the request are prepared here: the card kind from the singleton,
             // then the item id given to SetUseItemID.
             S().card_kind = -1;
             net->SetUseItemID(309010);
         },
         Bytes().s32(-1).s32(309010), CardRecord(8101, 100110, 5010).raw(Bytes().u8(0).u8(1)),
         [this] {
             EXPECT_EQ(S().player_count, 1);
             ASSERT_EQ(net->received_cards.size(), 1u);
             const tagPlayerInfo& c = net->received_cards[0];
             EXPECT_EQ(c.player_seq, 8101u);
             EXPECT_EQ(c.player_first_skill, -1);
             EXPECT_EQ(c.player_second_skill, -1);
             EXPECT_EQ(c.player_captain_skill, 0);
             EXPECT_EQ(c.preset_group[1], 0);
             // Two bytes follow the card, first the mission flag and then the daily one. They are
             // sent as 0 and 1, so swapping them would fail both checks.
             EXPECT_FALSE(net->mission_flg);
             EXPECT_TRUE(net->daily_mission_flg);
         }},
    });
}

TEST_F(MarketPackets, IndexesThatNameNothing) {
    ConnectNow();
    // No squad card or own offer at the index: the request goes out empty and its reply touches nothing.
    S().sale_player_index = 3;
    S().my_sale_index = 2;
    // Gives the put-on-sale reply something it could wrongly take away; the count must still be 1
    // after it.
    net->player_id_count = {{5009, 1}};
    server->expect(API_JQ_CS_REG_SALE_TRANSFER_PLAYER)
        .body("")
        .reply(API_JQ_SC_REG_SALE_TRANSFER_PLAYER, 0, Bytes().s32(5));
    // This reply looks like a full withdrawal, so it would add a card if the reader did not check
    // my_sale_index against the list.
    server->expect(API_JQ_CS_CANCEL_USER_ON_SALE_TRANSFER_PLAYER)
        .body("")
        .reply(API_JQ_SC_CANCEL_USER_ON_SALE_TRANSFER_PLAYER, 0, Bytes().s32(1).s32(1).u8(1));
    server->expect(API_JQ_CS_INFO_SALE_TRANSFER_PLAYER).body("").reply(API_JQ_SC_INFO_SALE_TRANSFER_PLAYER, -51);
    net->Send(API_JQ_CS_REG_SALE_TRANSFER_PLAYER);
    net->Send(API_JQ_CS_CANCEL_USER_ON_SALE_TRANSFER_PLAYER);
    net->Send(API_JQ_CS_INFO_SALE_TRANSFER_PLAYER);
    EXPECT_EQ(net->player_id_count.at(5009), 1);
    EXPECT_TRUE(net->received_cards.empty());
    // The first two replies still reach the target as received even though they changed nothing,
    // while the refused one arrives as an error with its reply id and the code -51.
    EXPECT_EQ(target.events, (std::vector<std::string>{"recv:2567", "recv:2573", "error:2565:-51"}));

    // A list count beyond the reply reads only the offers present; 0 or less leaves the list empty.
    server->expect(API_JQ_CS_SEARCH_TRANSFER_LIST)
        .reply(API_JQ_SC_SEARCH_TRANSFER_LIST, 0, Bytes().s32(500).raw(Offer(1, 1)));
    // An offer follows the count of -4, so an empty list shows that the count decides and not the
    // bytes that are left.
    server->expect(API_JQ_CS_INFO_RECOMMEND_TRANSFER_LIST)
        .reply(API_JQ_SC_INFO_RECOMMEND_TRANSFER_LIST, 0, Bytes().s32(-4).raw(Offer(1, 1)));
    net->Send(API_JQ_CS_SEARCH_TRANSFER_LIST);
    net->Send(API_JQ_CS_INFO_RECOMMEND_TRANSFER_LIST);
    EXPECT_EQ(S().search_list.size(), 1u);
    EXPECT_TRUE(S().recommend_offer_list.empty());
}

}  // namespace
