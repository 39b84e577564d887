// Shop lists, the contract mirror and the currency purchases with their reward lists.
#include <algorithm>

#include "PacketsLinks.h"
#include "PacketBodyStage.h"

namespace {

class ShopPackets : public PacketBodyStage {};

// An event record takes 27 bytes. It has one 32-bit field more than a main record, the restriction
// count, set to 2 here.
Bytes EventRecord(int8_t kind, int32_t seq) {
    return Bytes().s8(kind).s32(seq).s32(seq * 10).s32(1).s8(0).s32(100).s32(1).s32(2).s8(7);
}

// A main record takes 23 bytes and has no restriction count, so its products keep 0 there.
Bytes MainRecord(int8_t kind, int32_t seq) {
    return Bytes().s8(kind).s32(seq).s32(seq * 10).s32(1).s8(1).s32(200).s32(3).s8(5);
}

// Returns the count of the first entry with this item. The found flag is needed because an entry
// with count 0 and no entry at all both return 0.
int InvenCount(CClubInfoManager* club, int tab, int32_t item, bool* found) {
    for (const tagInvenItem& e : club->inventory[tab])
        if (e.item_seq == item) {
            *found = true;
            return e.item_count;
        }
    *found = false;
    return 0;
}

}  // namespace

TEST_F(ShopPackets, EventListThenMainListFillTheTabs) {
    Bytes event;
    // Event kinds name their tab directly: kind 0 goes to tab 0 and kind 3 to tab 3. In the main
    // list kind 3 means tab 0 instead.
    event.u16(2).raw(EventRecord(0, 11)).raw(EventRecord(3, 13));
    ASSERT_TRUE(Reply(1805, event));
    Bytes main;
    // The main body has a banner id, a 72-byte text, a counted list of three cash item seqs, and
    // then the counted products.
    main.s32(900)
        .text("Big sale", 72)
        .u16(3)
        .s32(50)
        .s32(60)
        .s32(50)
        .u16(2)
        .raw(MainRecord(1, 21))
        .raw(MainRecord(3, 23));
    ASSERT_TRUE(Reply(1793, main));

    ASSERT_EQ(net->shop_item_list[0].size(), 2u);
    EXPECT_EQ(net->shop_item_list[0][0].item_seq, 11);
    EXPECT_EQ(net->shop_item_list[0][0].item_restriction_count, 2);
    EXPECT_EQ(net->shop_item_list[0][1].item_seq, 23);  // the main list's kind 3 joins tab 0
    EXPECT_EQ(net->shop_item_list[0][1].item_restriction_count, 0);
    ASSERT_EQ(net->shop_item_list[1].size(), 1u);
    EXPECT_EQ(net->shop_item_list[1][0].item_price, 200);
    ASSERT_EQ(net->shop_item_list[3].size(), 1u);
    EXPECT_EQ(net->shop_item_list[3][0].item_seq, 13);
    EXPECT_EQ(net->banner_item_id, 900);
    EXPECT_STREQ(net->banner_comment, "Big sale");
    // The map leads from a cash item seq to its position. 50 is sent at positions 0 and 2, and the
    // first position wins.
    EXPECT_EQ(net->cash_item_seq_map, (std::map<int32_t, int32_t>{{50, 0}, {60, 1}}));
    EXPECT_EQ(target.received, (std::vector<int>{1805, 1793}));

    // A second main list without an event list appends the same products again.
    ASSERT_TRUE(Reply(1793, main));
    EXPECT_EQ(net->shop_item_list[1].size(), 2u);
}

TEST_F(ShopPackets, RecordsOfUnknownKindsAreSkipped) {
    Bytes event;
    // Kind 4 is the last valid tab. The two refused records come first, so their bytes must still
    // be read in full or the third would be misaligned.
    event.u16(3).raw(EventRecord(5, 1)).raw(EventRecord(-1, 2)).raw(EventRecord(4, 3));
    ASSERT_TRUE(Reply(1805, event));
    std::size_t total = 0;
    for (const auto& tab : net->shop_item_list) total += tab.size();
    EXPECT_EQ(total, 1u);
    EXPECT_EQ(net->shop_item_list[4].size(), 1u);

    // Kind 1 goes to the shop list and kind 5 to a list of its own, while kind 2 is dropped. The
    // last field is the restriction count.
    auto slp = [](int8_t kind, int32_t seq) {
        return Bytes().s8(kind).s32(seq).s32(1).s32(1).s32(300).s32(1).s8(0).s32(4);
    };
    Bytes list;
    list.u16(3).raw(slp(1, 1)).raw(slp(2, 2)).raw(slp(5, 5));
    ASSERT_TRUE(Reply(1815, list));
    ASSERT_EQ(net->slp_shop_list.size(), 1u);
    EXPECT_EQ(net->slp_shop_list[0].item_restriction_count, 4);
    ASSERT_EQ(net->slp_kind5_list.size(), 1u);
    EXPECT_EQ(net->slp_kind5_list[0].item_seq, 5);

    // The plain list that follows has 22-byte records without the restriction count and adds to the event list.
    Bytes plain;
    plain.u16(2).s8(1).s32(7).s32(1).s32(1).s32(200).s32(1).s8(3).s8(1).s32(8).s32(1).s32(1).s32(250).s32(1).s8(0);
    ASSERT_TRUE(Reply(1811, plain));
    ASSERT_EQ(net->slp_shop_list.size(), 3u);
    EXPECT_EQ(net->slp_shop_list[1].item_seq, 7);
    EXPECT_EQ(net->slp_shop_list[1].item_tag, 3);
    EXPECT_EQ(net->slp_shop_list[1].item_restriction_count, 0);
    EXPECT_EQ(net->slp_shop_list[2].item_price, 250);
}

TEST_F(ShopPackets, VipAndTicketLists) {
    Bytes vip;
    // The limit count is signed, and -1 has to act as 0: no limit records are read, the planted
    // entry is cleared, and 12345 follows at once as the charge.
    vip.s16(-1).s32(12345);
    for (int g = 1; g <= 15; ++g) vip.s8(static_cast<int8_t>(g));
    vip.s16(1).s32(7).s32(70).s32(1).s32(500).s8(2);
    net->vip_limit_list.push_back({1, 1, 1});
    ASSERT_TRUE(Reply(1817, vip));
    EXPECT_TRUE(net->vip_limit_list.empty());
    EXPECT_EQ(net->charge_money, 12345);
    // Fifteen status bytes are sent without a count, so the last one is at index 14.
    EXPECT_EQ(net->vip_grade_limit_item_status[14], 15);
    ASSERT_EQ(net->vip_shop_list.size(), 1u);
    EXPECT_EQ(net->vip_shop_list[0].item_level_limit, 1);
    EXPECT_EQ(net->vip_shop_list[0].item_tag, 2);

    Bytes tickets;
    tickets.u16(2).s32(1).s32(10).s32(5).s32(50).s8(0).s32(2).s32(20).s32(6).s32(60).s8(1);
    ASSERT_TRUE(Reply(1827, tickets));
    ASSERT_EQ(net->ticket_shop_list.size(), 2u);
    EXPECT_EQ(net->ticket_shop_list[1].item_price, 60);
    // The record's last byte is 1, yet pay_kind stays 0, so that byte is not the pay kind.
    EXPECT_EQ(net->ticket_shop_list[1].pay_kind, 0);
}

TEST_F(ShopPackets, ContractListMirrorsTheCountsIntoTabTwo) {
    struct Case {
        const char* what;
        bool held;  // tab 2 holds 308010 (count 4) and 308040 (count 1) before
        int32_t low, special;
        bool lowFound;
        int32_t lowCount;
        bool specialFound;
        int32_t specialCount;
    };
    // A count of 0 never creates an entry, but it does overwrite a held one: 308010 goes from 4 to
    // 0 and is not removed. The lookups therefore check the found flag as well as the count.
    const Case cases[] = {
        {"a held entry drops to 0 and stays", true, 0, 3, true, 0, true, 3},
        {"no entry and a count of 0 adds none", false, 0, 0, false, 0, false, 0},
        {"no entry and a count adds {0, id, count}", false, 0, 2, false, 0, true, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        club->inventory[2].clear();
        if (c.held) {
            club->inventory[2].push_back({9, 308010, 4});
            club->inventory[2].push_back({8, 308040, 1});
        }
        Bytes list;
        // The four contract totals come first, low at the front and special at the end, followed
        // by the number of products.
        list.s32(c.low).s32(0).s32(0).s32(c.special).u16(1);
        list.s32(5).s32(50).s32(1).s32(1).s32(2).s32(3).s32(4).s32(9).s64(86400);
        ASSERT_TRUE(Reply(1837, list));
        bool found = false;
        EXPECT_EQ(InvenCount(club, 2, 308010, &found), c.lowCount);
        EXPECT_EQ(found, c.lowFound);
        EXPECT_EQ(InvenCount(club, 2, 308040, &found), c.specialCount);
        EXPECT_EQ(found, c.specialFound);
        EXPECT_EQ(club->special_contract, c.special);
        ASSERT_EQ(net->contract_shop_list.size(), 1u);
        EXPECT_EQ(net->contract_shop_list[0].item_tag, -1);
        EXPECT_EQ(net->contract_shop_list[0].contract_item_count_4, 4);
        EXPECT_EQ(net->contract_shop_list[0].left_item_time, 86400);
    }
}

// The reply sends new totals, not amounts, and the changes come from comparing with the old ones:
// 900 - 1000 = -100 and 70 - 50 = 20.
TEST_F(ShopPackets, ShopPurchaseSetsBalancesAndAppliesTheRewardList) {
    club->Dia = 1000;
    club->game_point = 50;
    club->inventory[1].push_back({3, 302000, 2});
    Bytes b;
    // After the three totals come two flag bytes, mission first and daily mission second.
    b.s32(900).s32(70).s32(5).u8(1).u8(0);
    b.s32(4);                                             // four entries
    // The byte before the item id picks the inventory tab, here 1; the next entry uses tab 0.
    b.u8(3).s32(7).u8(1).u8(0).u8(1).s32(302000).s32(5);  // item: the new total of a held item
    b.u8(3).s32(8).u8(1).u8(0).u8(0).s32(303000).s32(2);  // item: appended
    // A card entry has its own count, so these two cards are one of the four entries.
    b.u8(4).s32(2);                                       // two cards, same real player
    PutReceivedCard(b, 101, 100101, 5001).s32(65541).s32(-1);
    PutReceivedCard(b, 102, 100101, 5001).s32(3).s32(4);
    b.u8(5).s32(40);  // tickets
    ASSERT_TRUE(Reply(1795, b));

    EXPECT_EQ(club->Dia, 900);
    EXPECT_EQ(CPacketsLinks::Change(BAL_DIA), -100);
    EXPECT_EQ(CPacketsLinks::Change(BAL_GP), 20);
    EXPECT_TRUE(net->mission_flg);
    EXPECT_FALSE(net->daily_mission_flg);
    bool found = false;
    // 5 replaces the held 2; adding would give 7. The entry is updated in place, so the tab still
    // has one row.
    EXPECT_EQ(InvenCount(club, 1, 302000, &found), 5);
    EXPECT_EQ(club->inventory[1].size(), 1u);
    EXPECT_EQ(InvenCount(club, 0, 303000, &found), 2);
    ASSERT_EQ(net->received_cards.size(), 2u);
    EXPECT_EQ(net->received_cards[0].player_seq, 101u);
    EXPECT_EQ(net->received_cards[0].player_first_skill, 5);  // low 16 bits of 0x10005
    // The low 16 bits of -1 read as a signed value are -1 again.
    EXPECT_EQ(net->received_cards[0].player_second_skill, -1);
    EXPECT_EQ(net->received_cards[0].preset_group[0], 2);
    // Both cards name real player 5001, so the counter reaches 2 although their player seqs
    // differ.
    EXPECT_EQ(net->player_id_count[5001], 2);
    EXPECT_EQ(club->ticket, 40);
    EXPECT_EQ(target.received, (std::vector<int>{1795}));
}

TEST_F(ShopPackets, TicketPurchaseKnowsNoTicketReward) {
    // The kind-5 entry carries no value here: the next byte is already the next entry's kind (a card).
    Bytes b;
    // Two entries are announced: a bare kind 5, then a card entry with one card. Taking a ticket
    // value after the 5 would swallow the card's kind byte. The ticket total 30 comes from the
    // front of the reply.
    b.s32(30).s32(1).s32(2).s32(3).u8(0).s32(2).u8(5).u8(4).s32(1);
    PutReceivedCard(b, 9, 100101, 5001).s32(0).s32(0);
    ASSERT_TRUE(Reply(1829, b));
    EXPECT_EQ(club->ticket, 30);
    EXPECT_EQ(club->game_point, 2);
    ASSERT_EQ(net->received_cards.size(), 1u);
    EXPECT_EQ(net->received_cards[0].player_seq, 9u);
}

TEST_F(ShopPackets, LegendPointPurchase) {
    Bytes card;
    // The byte after the four totals tells what follows: 0 for a card, 1 for a plain item.
    card.s32(900).s32(1).s32(2).s32(3).s8(0);
    card.s32(77).s32(100101).s32(5001).u8(2).u8(255).u8(0).u8(0).u8(4).s32(3).s32(0).s32(6).u8(2);  // 30 bytes
    // The first skill is cut to its low 16 bits, so 0x20007 becomes 7. The second skill, the point
    // and the limited sale count complete the card.
    card.s32(0x20007).s32(8).s32(1234).u8(3);
    ASSERT_TRUE(Reply(1813, card));
    EXPECT_EQ(club->SLP, 900);
    ASSERT_EQ(net->received_cards.size(), 1u);
    const tagPlayerInfo& c = net->received_cards[0];
    EXPECT_EQ(c.player_first_skill, 7);
    EXPECT_EQ(c.player_second_skill, 8);
    EXPECT_EQ(c.player_re_point, 1234);
    EXPECT_EQ(c.limit_sale_player_cnt, 3);
    EXPECT_EQ(c.player_card_class, 2);

    Bytes item;
    item.s32(800).s32(1).s32(2).s32(3).s8(1).s32(77);
    ASSERT_TRUE(Reply(1813, item));
    // An item purchase adds no card, and the card from the reply before is still listed.
    EXPECT_EQ(net->received_cards.size(), 1u);
}

TEST_F(ShopPackets, VipPurchaseReplacesTheLimits) {
    net->vip_limit_list.push_back({1, 1, 1});
    Bytes b;
    // A limit count of 0 still clears the old list. The two flag bytes are 0 and 1, so only the
    // daily mission flag is raised by this reply.
    b.s32(1).s32(2).s32(3).s16(0).u8(0).u8(1).s32(0);
    ASSERT_TRUE(Reply(1825, b));
    EXPECT_TRUE(net->vip_limit_list.empty());
    EXPECT_TRUE(net->daily_mission_flg);

    Bytes two;
    // Each limit is three 32-bit values with the item id first, so the second record starts at 11.
    two.s32(1).s32(2).s32(3).s16(2).s32(10).s32(1).s32(3).s32(11).s32(0).s32(1).u8(0).u8(0).s32(0);
    ASSERT_TRUE(Reply(1825, two));
    ASSERT_EQ(net->vip_limit_list.size(), 2u);
    EXPECT_EQ(net->vip_limit_list[1].vip_limit_item_id, 11);
}

TEST_F(ShopPackets, ContractExchangeWritesTheLimitOfItsProduct) {
    // With three products the valid indexes are 0 to 2. The cases try one inside, one just past
    // the end and -1; the last two must leave all the products unwritten.
    net->contract_shop_list.resize(3);
    club->low_contract = 5;
    club->inventory[2].push_back({0, 308010, 5});
    struct Case {
        int32_t index;
        bool written;
    };
    for (const Case c : {Case{1, true}, Case{3, false}, Case{-1, false}}) {
        // The limits are zeroed in each round, or the 6 written in the first would still be found
        // in the others.
        for (auto& item : net->contract_shop_list) item.limit_indem_item_count = 0;
        net->contract_item_index = c.index;
        net->contract_item_seq = 42;
        EXPECT_EQ(Build(1838), Bytes().s32(42).str());
        Bytes b;
        // After the three totals, the byte and a 32-bit low total of 0 come the other three
        // contract totals, 1, 0 and 0, then the limit 6 for the chosen product and an empty reward
        // list.
        b.s32(1).s32(2).s32(3).u8(0).s32(0).s32(1).s32(0).s32(0).s32(6).s32(0);
        ASSERT_TRUE(Reply(1839, b));
        const bool any = std::any_of(net->contract_shop_list.begin(), net->contract_shop_list.end(),
                                     [](const tagContShopItem& i) { return i.limit_indem_item_count == 6; });
        EXPECT_EQ(any, c.written) << c.index;
    }
    EXPECT_EQ(club->low_contract, 0);
    // A change covers only the latest reply: the first one took the low total from 5 to 0, and the
    // later ones go from 0 to 0.
    EXPECT_EQ(CPacketsLinks::Change(BAL_LOW_CONTRACT), 0);  // the second and third reply changed nothing
    bool found = false;
    // The held 308010 entry stays with count 0, while 308020, which was not held, is added because
    // its total is 1.
    EXPECT_EQ(InvenCount(club, 2, 308010, &found), 0);
    EXPECT_TRUE(found);
    EXPECT_EQ(InvenCount(club, 2, 308020, &found), 1);
}
