// Mail and coupon packets: golden requests and scripted replies for each, the mail list by post kind, opening a
// notice and a gift, and every kind of the gift-mail reward table.
#include <cstring>

#include "PacketsStage.h"

#include "PacketsIds.h"
#include "PacketsMail.h"
#include "PacketsReward.h"

namespace {

using MailPackets = PacketsStage;

// The packet singleton, whose members these packets read and write.
CYvNet& S() {
    return *CYvNet::getInstance();
}

// The leading 0 is the post kind, which decides how the rest is read. Title and text fill 100 and
// 500 bytes whatever their length.
Bytes NoticeMail(int32_t dbSeq, int32_t status, const std::string& title, const std::string& text) {
    return Bytes().u8(0).s32(dbSeq).s32(status).text(title, 100).text(text, 500);
}

// The leading 1 marks a gift. Unlike a notice it has a reward kind, a sender and a 16-bit number
// of days, and no title or text.
Bytes GiftMail(int32_t dbSeq, uint8_t kind, const std::string& from, int32_t itemSeq, int32_t id, int32_t amount,
               int32_t mailId, uint16_t days) {
    return Bytes().u8(1).s32(dbSeq).u8(kind).text(from, 64).s32(itemSeq).s32(id).s32(amount).s32(mailId).u16(days);
}

// A mailbox of one gift (index 0) and one notice (index 1).
void TwoMails() {
    tabMailListInfo gift{};
    gift.post_kind = 1;
    gift.db_seq = 4001;
    tabMailListInfo notice{};
    notice.post_kind = 0;
    notice.db_seq = 4002;
    S().mail_list = {gift, notice};
}

// Each row gives a name, the request, an optional setup, the expected request body, the reply body
// and an optional check. The rows need a fresh state each: one expects Dia to be 0 after an
// earlier row has left it at 500.
TEST_F(MailPackets, EveryPacket) {
    ConnectNow();
    // With its terminator, 99 characters fill the 100-byte title field exactly.
    const std::string title99(99, 'T');
    const std::string coupon = "0123456789abcdef0123456789abcdef";
    Bytes list;
    // The third mail is a lone kind byte, 2. Only kinds 0 and 1 bring fields, so its record keeps
    // zeros.
    list.s32(3).raw(GiftMail(11, 5, "Rivals", 4, 100101, 1, 901, 7)).raw(NoticeMail(12, 0, title99, "Read me")).u8(2);

    RunCases({
        {"mailbox", API_JQ_CS_INFO_POST, nullptr, "", list,
         [&] {
             ASSERT_EQ(S().mail_list.size(), 3u);
             const tabMailListInfo& gift = S().mail_list[0];
             EXPECT_EQ(gift.post_kind, 1);
             EXPECT_EQ(gift.db_seq, 11);
             EXPECT_EQ(gift.kind, 5);
             EXPECT_STREQ(gift.friend_team_name, "Rivals");
             EXPECT_EQ(gift.item_seq, 4);
             EXPECT_EQ(gift.item_id, 100101);
             EXPECT_EQ(gift.item_amount, 1);
             EXPECT_EQ(gift.mail_id, 901);
             EXPECT_EQ(gift.leftday, 7);
             const tabMailListInfo& notice = S().mail_list[1];
             EXPECT_EQ(notice.db_seq, 12);
             EXPECT_EQ(std::string(notice.title), title99) << "a 99-character title is kept whole";
             EXPECT_STREQ(notice.contents, "Read me");
             EXPECT_EQ(notice.leftday, 0) << "a notice has no days, whatever the mail before it had";
             EXPECT_EQ(notice.kind, 0);
             const tabMailListInfo& other = S().mail_list[2];
             EXPECT_EQ(other.post_kind, 2);
             EXPECT_EQ(other.db_seq, 0);
             EXPECT_EQ(other.title[0], '\0');
         }},
        {"open a notice: no body is read", API_JQ_CS_READ_POST,
         [] {
             TwoMails();
             S().select_mail_index = 1;
         },
         Bytes().s8(0).s32(4002), Bytes().s32(1).s8(0).s32(999),
         [this] {
             // The reply holds a reward entry of kind 0 with 999, which would have set Dia had the
             // body been read for a notice. Opening it only marks the mail as read and drops the
             // selection.
             EXPECT_EQ(S().mail_list[1].status, 1);
             EXPECT_EQ(S().select_mail_index, -1);
             EXPECT_EQ(club().Dia, 0);
         }},
        {"open a gift", API_JQ_CS_READ_POST,
         [this] {
             TwoMails();
             S().select_mail_index = 0;
             club().Dia = 100;
             // An existing record for the item that reward kind 7 delivers. The reply's 3 is a new
             // total, so the count becomes 3 rather than 1 + 3, and the record keeps its db_seq of
             // 5.
             club().inventory[2].push_back({5, 308010, 1});
         },
         Bytes().s8(1).s32(4001), Bytes().s32(3).s8(0).s32(500).s8(7).s32(3).s8(-1).u8(1),
         [this] {
             // The reply's three entries are Dia 500, kind 7 with 3, and kind -1, which has no
             // fields. The change is worked out against the earlier balance: 500 - 100 = 400. The
             // last byte then sets the mission flag.
             EXPECT_EQ(club().Dia, 500);
             EXPECT_EQ(CPacketsReward::change().Dia, 400);
             EXPECT_EQ(club().low_contract, 3);
             EXPECT_EQ(CPacketsReward::change().low_contract, 3);
             ASSERT_EQ(club().inventory[2].size(), 1u) << "updated in place";
             EXPECT_EQ(club().inventory[2][0].item_count, 3);
             EXPECT_EQ(club().inventory[2][0].db_seq, 5);
             EXPECT_TRUE(net->mission_flg);
             EXPECT_EQ(S().select_mail_index, -1);
             EXPECT_EQ(S().mail_list.size(), 2u) << "the mail stays in the list";
         }},
        {"open a mail of another kind", API_JQ_CS_READ_POST,
         [] {
             // Kind 3 is neither notice nor gift. The request still sends the kind and db_seq, but
             // the 5 in the reply must not reach Dia.
             tabMailListInfo odd{};
             odd.post_kind = 3;
             odd.db_seq = 7;
             S().mail_list = {odd};
             S().select_mail_index = 0;
         },
         Bytes().s8(3).s32(7), Bytes().s32(1).s8(0).s32(5),
         [this] {
             EXPECT_EQ(club().Dia, 0);
             EXPECT_EQ(S().select_mail_index, -1);
         }},
        {"coupon", API_JQ_CS_INVITE_COUPON, [&] { ASSERT_TRUE(CPacketsMail::SetEventCouponID(coupon.c_str())); },
         Bytes().text(coupon, 64), "", nullptr},
        {"coupon mailbox", API_JQ_CS_INFO_REFRESH_COUPON_POST, [] { TwoMails(); }, "",
         Bytes().s32(1).raw(NoticeMail(21, 1, "Coupon", "Thanks")),
         [] {
             // The two mails set up beforehand are replaced, not added to.
             ASSERT_EQ(S().mail_list.size(), 1u);
             EXPECT_EQ(S().mail_list[0].db_seq, 21);
             EXPECT_EQ(S().mail_list[0].status, 1);
         }},
        {"review", API_JQ_CS_INVITE_REVIEW, [this] { club().review_status = 3; }, "", "",
         [this] { EXPECT_EQ(club().review_status, 0); }},
        {"event coupon", API_JQ_CS_EVENT_INVITE_COUPON, [&] { CPacketsMail::SetEventCouponID("EVENT"); },
         Bytes().text("EVENT", 64), "", nullptr},
    });
}

TEST_F(MailPackets, EveryGiftRewardKind) {
    ConnectNow();
    // One entry of each kind of the gift-mail table, read from a one-entry list.
    struct Row {
        // The kind is written as one signed byte, and fields holds just what follows it in the
        // entry, so an empty string means the kind carries nothing.
        int kind;
        std::string fields;
        std::function<void()> verify;
    };
    const std::vector<Row> rows = {
        {-1, "", [this] { EXPECT_EQ(club().Dia, 10); }},
        {0, Bytes().s32(70),
         [this] {
             // Amounts are new totals, and the change is the difference from the balance set in
             // the loop: 70 - 10 = 60 here, 80 - 20 = 60 for game_point and 9 - 3 = 6 for
             // ball_all.
             EXPECT_EQ(club().Dia, 70);
             EXPECT_EQ(CPacketsReward::change().Dia, 60);
         }},
        {1, Bytes().s32(80),
         [this] {
             EXPECT_EQ(club().game_point, 80);
             EXPECT_EQ(CPacketsReward::change().game_point, 60);
         }},
        {2, Bytes().s32(9),
         [this] {
             EXPECT_EQ(club().ball_all, 9);
             EXPECT_EQ(CPacketsReward::change().ball_all, 6);
         }},
        {3, ItemRecord(61, 1, 304000, 5),
         [this] {
             ASSERT_EQ(club().inventory[1].size(), 1u);
             EXPECT_EQ(club().inventory[1][0].item_count, 5);
             EXPECT_TRUE(net->received_cards.empty()) << "kind 3 of a mail is an item";
         }},
        {4,
         Bytes()
             .s32(2)
             .raw(CardRecord(71, 100101, 5001))
             .s32(0x10012)
             .s32(-1)
             .raw(CardRecord(72, 100102, 5001))
             .s32(13)
             .s32(14),
         [this] {
             ASSERT_EQ(net->received_cards.size(), 2u);
             EXPECT_EQ(net->received_cards[0].player_seq, 71u);
             // Two 32-bit skills follow each card record, and only their low half is kept: 0x10012
             // becomes 0x12. A value of -1 stays -1, meaning that sign survives the narrowing.
             EXPECT_EQ(net->received_cards[0].player_first_skill, 0x12) << "low 16 bits";
             EXPECT_EQ(net->received_cards[0].player_second_skill, -1);
             EXPECT_EQ(net->received_cards[0].player_captain_skill, -1);
             EXPECT_EQ(net->received_cards[0].preset_group[2], 2);
             EXPECT_EQ(net->received_cards[1].player_second_skill, 14);
             // Both cards share the id 5001, so its count rises once per card.
             EXPECT_EQ(net->player_id_count.at(5001), 2);
         }},
        {5, Bytes().s32(33),
         [this] {
             EXPECT_EQ(club().SLP, 33);
             EXPECT_EQ(CPacketsReward::change().SLP, 33);
         }},
        {6, Bytes().s32(4),
         [this] {
             EXPECT_EQ(club().ticket, 4);
             EXPECT_EQ(CPacketsReward::change().ticket, 4);
         }},
        {7, Bytes().s32(1), [this] { EXPECT_EQ(club().inventory[2].back().item_seq, 308010); }},
        {8, Bytes().s32(2),
         [this] {
             // A contract kind updates two places, the counter on the club and the item in
             // inventory tab 2. The tab starts empty here, so the record has to be created.
             EXPECT_EQ(club().middle_contract, 2);
             EXPECT_EQ(club().inventory[2].back().item_seq, 308020);
         }},
        {9, Bytes().s32(3),
         [this] {
             EXPECT_EQ(club().high_contract, 3);
             EXPECT_EQ(club().inventory[2].back().item_seq, 308030);
         }},
        {10, Bytes().s32(4),
         [this] {
             EXPECT_EQ(club().special_contract, 4);
             ASSERT_EQ(club().inventory[2].size(), 1u);
             EXPECT_EQ(club().inventory[2][0].item_seq, 308040);
             EXPECT_EQ(club().inventory[2][0].item_count, 4);
         }},
        // A kind outside the table carries no fields: the byte after it is the mission flag.
        {11, "",
         [this] {
             // If an unknown kind consumed any bytes, it would swallow the flag and mission_flg
             // would stay false.
             EXPECT_EQ(club().Dia, 10);
             EXPECT_TRUE(net->mission_flg);
         }},
    };
    // The rows run from -1 to 11, thirteen in all. Kind 11 lies outside the table, which leaves
    // 12. A kind added to the table without a row here stops the test at this line.
    ASSERT_EQ(CPacketsMail::kReadPostRewardCount, rows.size() - 1) << "every kind of the table has a row";
    for (const Row& row : rows) {
        SCOPED_TRACE("kind " + std::to_string(row.kind));
        // Has to come before the balances are set, or totals, changes and received cards from one
        // kind would carry over into the next.
        ResetState();
        club().Dia = 10;
        club().game_point = 20;
        club().ball_all = 3;
        TwoMails();
        // Selected again for every row because opening a mail resets the index to -1. Index 0 is
        // the gift; the notice at index 1 would leave the reward entries unread.
        S().select_mail_index = 0;
        server->expect(API_JQ_CS_READ_POST)
            .reply(API_JQ_SC_READ_POST, 0, Bytes().s32(1).s8(row.kind).raw(row.fields).u8(1));
        net->Send(API_JQ_CS_READ_POST);
        // Runs straight after Send without waiting, so the reply has to be handled by the time
        // Send returns.
        row.verify();
        EXPECT_TRUE(net->mission_flg) << "the trailing flag follows the entry";
    }
}

TEST_F(MailPackets, BadInputsAreRefused) {
    ConnectNow();
    // A coupon of 64 characters does not fit the field: nothing is kept.
    EXPECT_FALSE(CPacketsMail::SetEventCouponID(std::string(64, 'C').c_str()));
    // The field holds 64 bytes including the terminator, so 63 characters is the longest coupon
    // accepted.
    EXPECT_EQ(S().coupon_id[0], '\0');
    EXPECT_TRUE(CPacketsMail::SetEventCouponID(std::string(63, 'C').c_str()));

    // No mail selected: the request goes out empty and its reply opens nothing.
    TwoMails();
    // The list has two mails, so 5 points past its end. The reply's 900 must not become Dia, yet
    // the screen is still told that 525 arrived and the index returns to -1.
    S().select_mail_index = 5;
    server->expect(API_JQ_CS_READ_POST).body("").reply(API_JQ_SC_READ_POST, 0, Bytes().s32(1).s8(0).s32(900).u8(1));
    net->Send(API_JQ_CS_READ_POST);
    EXPECT_EQ(club().Dia, 0);
    EXPECT_EQ(S().select_mail_index, -1);
    EXPECT_EQ(target.events, std::vector<std::string>{"recv:525"});

    // A refused coupon reaches the screen; nothing changes.
    server->expect(API_JQ_CS_INVITE_COUPON).reply(API_JQ_SC_INVITE_COUPON, -33);
    net->Send(API_JQ_CS_INVITE_COUPON);
    EXPECT_EQ(target.events.back(), "error:539:-33");

    // A gift list that counts more entries than it carries reads only those present.
    S().select_mail_index = 0;
    // One entry follows a count of 100000: kind 1 with 70. Reading has to stop where the body
    // ends, and with no byte left for the flag, mission_flg stays false. The gift can be selected
    // again because opened mails remain in the list.
    server->expect(API_JQ_CS_READ_POST).reply(API_JQ_SC_READ_POST, 0, Bytes().s32(100000).s8(1).s32(70));
    net->Send(API_JQ_CS_READ_POST);
    EXPECT_EQ(club().game_point, 70);
    EXPECT_FALSE(net->mission_flg);
}

}  // namespace
