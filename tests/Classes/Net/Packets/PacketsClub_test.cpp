// User, club and player-list packets: golden requests and scripted replies for each, then the rules of the user
// record, the club record, the paged download with its preset bookkeeping, and the inventory.
#include <cstring>
#include <limits>

#include "ClubWire.h"
#include "PacketsStage.h"

#include "CGameData.h"
#include "MC_net.h"
#include "PacketsClub.h"
#include "PacketsIds.h"
#include "PacketsReward.h"
#include "PacketsSquad.h"
#include "PlatformBridge.h"

namespace {

using ClubPackets = PacketsStage;

// The packet singleton, whose members these packets read and write.
CYvNet& S() {
    // Going through getInstance lets code outside the fixture, such as PageOutcome, reach the same
    // state the packets write.
    return *CYvNet::getInstance();
}

TEST_F(ClubPackets, EveryPacket) {
    ConnectNow();
    tagUserWire user;
    // The first number of a purchase is its kind. Kind 0 goes to buy_seq_list and a nonzero kind
    // to MonthSeq, so one record fills both: 77 in the list, 88 as the monthly one.
    user.purchases = {{0, 77}, {1, 88}};
    tagClubWire clubWire;
    tagPageCardWire card;

    // Cases do not build on each other. The old-form record leaves a retry interval of 60, yet the
    // newer user record further down expects 0, which holds only if the state is reset in between.
    RunCases({
        {"old-form user record", API_JQ_CS_INFO_USER,
         [] { CPacketsClub::SetLoginData("acct-1", "0123456789abcdef0123456789abcdef"); },
         Bytes().text("acct-1", 64).text("0123456789abcdef0123456789abcdef", 64), UserRecord(user, false),
         [this] {
             EXPECT_EQ(club().user_seq, 77);
             EXPECT_EQ(club().result_retry_interval, 60) << "the old form sets the retry interval";
             EXPECT_EQ(club().Exp, 5);
             EXPECT_EQ(club().ticket, 6);
             EXPECT_EQ(club().quillon_paying, 1);
             EXPECT_EQ(club().rank_league_count, 0) << "not in the old form";
             EXPECT_EQ(club().low_contract, 0);
             EXPECT_EQ(CGameData::sharedGameData()->push_on, 0) << "no is_push in the old form";
             EXPECT_EQ(club().buy_seq_list, std::vector<uint32_t>{77});
             EXPECT_EQ(club().MonthSeq, 88);
         }},
        {"club creation, typed name", API_JQ_CS_CREATE_TEAM, [] { CPacketsClub::SetMakeTeamData("Lions", "", 7); },
         Bytes().text("Lions", 64).s32(7).s8(-1).text("", 64), "",
         [this] {
             // The reply body is empty, so its whole effect is the follow-up request, which is
             // still waiting in the queue at this point. The size is asserted before the first
             // entry is read.
             ASSERT_EQ(net->cmd_queue.size(), 1u);
             EXPECT_EQ(net->cmd_queue[0].id, API_JQ_CS_INFO_TEAM) << "the reply asks for the club record itself";
             EXPECT_EQ(net->link_type, 3);
         }},
        {"club creation, recommended name", API_JQ_CS_CREATE_TEAM,
         [] { CPacketsClub::SetMakeTeamData("Tigers", "Tigers", 300); },
         Bytes().text("Tigers", 64).s32(300).s8(1).text("Tigers", 64), "", nullptr},
        {"club record", API_JQ_CS_INFO_TEAM, nullptr, "", ClubRecord(clubWire),
         [this] {
             EXPECT_STREQ(team().team_name, "Northgate");
             EXPECT_EQ(team().team_emblem, 3);
             EXPECT_EQ(team().team_work, 80);
             EXPECT_EQ(team().team_strategy_match, 1);
             EXPECT_EQ(team().team_strategy_pass, 4);
             EXPECT_EQ(team().rank_league_emblem, 5);
             EXPECT_EQ(team().vip_grade, 1);
             EXPECT_EQ(team().chat_login_id, "chat-77");
             EXPECT_EQ(team().preset_index, 1);
             EXPECT_EQ(team().captain_player_seq, 1002u);
             EXPECT_EQ(team().preset_count, 1);
             // Capacity is derived from the VIP grade rather than sent as a number: grade 1 gives
             // 110 here, and ClubRecordRules covers grades 0, 2 and 3.
             EXPECT_EQ(club().player_capacity, 110);
         }},
        {"starting squad", API_JQ_CS_CREATE_PLAYER, nullptr, "", "",
         [this] {
             // As with club creation, an empty reply leads straight to another request, this time
             // for the user record in its newer form.
             ASSERT_EQ(net->cmd_queue.size(), 1u);
             EXPECT_EQ(net->cmd_queue[0].id, API_JQ_CS_INFO_USER_V2) << "the reply asks for the user record itself";
         }},
        {"one player page", API_JQ_CS_INFO_PLAYER, [this] { net->player_reset_flag = 1; }, Bytes().u8(1),
         Page({card}, 4),
         [this] {
             // Sending the request advances the page number, so a start at 0 asks for page 1, the
             // byte expected in the body.
             EXPECT_EQ(S().player_page, 1);
             EXPECT_EQ(net->player_reset_flag, 0) << "cleared by the request";
             ASSERT_EQ(S().recv_player_list.size(), 1u);
             // The page's trailing byte, 4 here, ends up in first_new_player_cnt, and each card
             // also adds one to the count kept per player_id.
             EXPECT_EQ(S().first_new_player_cnt, 4);
             EXPECT_EQ(net->player_id_count.at(5001), 1);
         }},
        {"inventory", API_JQ_CS_INFO_USER_INVEN,
         [this] {
             // The contract total is seeded because this reply does not carry it, yet the
             // inventory must show it as item 308030. The stray entry in tab 0 proves that the old
             // contents are dropped before the new records go in.
             club().high_contract = 4;
             club().inventory[0].push_back({9, 9, 9});
         },
         "",
         Bytes()
             .s32(3)
             .raw(ItemRecord(11, 0, 302000, 3))
             .raw(ItemRecord(12, 2, 307000, 1))
             .raw(ItemRecord(13, 2, 302000, 6)),
         [this] {
             ASSERT_EQ(club().inventory[0].size(), 1u);
             EXPECT_EQ(club().inventory[0][0].db_seq, 11);
             // Two server records of tab 2 keep their order and the mirrored contract entry comes
             // after them. The low total is 0 and has no entry, so nothing is added for 308010.
             ASSERT_EQ(club().inventory[2].size(), 3u);
             EXPECT_EQ(club().inventory[2][1].item_seq, 302000) << "no merge of the server's own records";
             EXPECT_EQ(club().inventory[2][2].item_seq, 308030);
             EXPECT_EQ(club().inventory[2][2].item_count, 4);
         }},
        {"user record", API_JQ_CS_INFO_USER_V2, nullptr, "", UserRecord(user, true),
         [this] {
             EXPECT_EQ(club().user_seq, 77);
             EXPECT_EQ(club().Level, 12);
             EXPECT_EQ(club().Exp, 5);
             EXPECT_EQ(club().Dia, 500);
             EXPECT_EQ(club().game_point, 9000);
             EXPECT_EQ(club().ball_space, 3);
             EXPECT_EQ(club().ball_all, 5);
             EXPECT_EQ(club().ball_time, 1700000100);
             EXPECT_TRUE(S().bCheckRankLeagueIndemItem);
             EXPECT_EQ(team().now_point, 1500);
             // The wire counts grades from 1 and the team holds them from 0, so any code that
             // compares the two has to allow for the shift.
             EXPECT_EQ(team().now_grade, 2) << "held 0-based";
             EXPECT_EQ(CGameData::sharedGameData()->push_on, 1);
             EXPECT_EQ(club().review_status, 2);
             EXPECT_EQ(S().slm_league_status, 4);
             EXPECT_TRUE(S().slm_league_indem_item);
             EXPECT_EQ(club().SLP, 40);
             EXPECT_EQ(S().first_slm_league_chk_time, 123);
             EXPECT_EQ(club().dia_double_chance_status, 1);
             EXPECT_EQ(club().buy_dia_check, 2);
             EXPECT_EQ(club().ticket, 6);
             EXPECT_EQ(club().quillon_paying, 1);
             EXPECT_EQ(club().rank_league_count, 9);
             EXPECT_EQ(club().low_contract, 2);
             EXPECT_EQ(club().high_contract, 1);
             // Here -1 stands for no running block. When the record does carry a time left, this
             // field holds the end time instead, as PendingPurchasesAndTheBlockTime shows.
             EXPECT_EQ(S().left_team_work_item_time, -1);
             EXPECT_EQ(club().result_retry_interval, 0) << "left alone by the newer form";
             EXPECT_EQ(club().main_manage_seq, 0);
             EXPECT_EQ(net->pay_retry_time, 0) << "a monthly purchase is pending";
         }},
        {"page count",
         API_JQ_CS_INFO_PLAYER_CHECK,
         [] { CYvNet::getInstance()->player_page = 5; },
         "",
         Bytes().s32(40).s32(0x102),
         [this] {
             // The reply holds the player count and then the page count. Of the second only the
             // low byte is used, so 0x102 means 2 pages.
             EXPECT_EQ(S().player_cnt, 40);
             EXPECT_EQ(S().player_loop_idx, 2) << "the low byte";
             ASSERT_EQ(net->cmd_queue.size(), 1u);
             EXPECT_EQ(net->cmd_queue[0].id, API_JQ_CS_INFO_PLAYER);
             // The setup left the page number at 5. It has to go back to 0 before the queued
             // request is sent, since sending advances it and the download must begin at page 1.
             EXPECT_EQ(S().player_page, 0);
         },
         {"-"}},
    });
}

TEST_F(ClubPackets, ClubRecordRules) {
    ConnectNow();
    struct Row {
        const char* name;
        int32_t emblem, teamWork, formation, vip;
        uint8_t wantEmblem, wantWork;
        int8_t wantPreset;
        int32_t wantCapacity;
    };
    // The emblem keeps its low byte, so 300 becomes 300 - 256 = 44. Teamwork is clamped to 0..100.
    // The preset number counts from 1 on the wire and from 0 in the team: 3 gives 2, 0x101 has the
    // low byte 1 and gives 0, and a 0 stays 0 instead of turning into -1. Capacity follows the
    // grade: 99, 120 and 130 for grades 0, 2 and 3.
    const Row rows[] = {
        {"teamwork above 100", 300, 130, 3, 0, 44, 100, 2, 99},
        {"teamwork below 0", 2, -5, 0, 2, 2, 0, 0, 120},
        {"preset number's low byte", 0, 100, 0x101, 3, 0, 100, 0, 130},
    };
    // State is not reset between rows. Each reply overwrites all four values that are checked, so
    // a row cannot pass on the values of the one before it.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        tagClubWire w;
        w.emblem = row.emblem;
        w.team_work = row.teamWork;
        w.formation = row.formation;
        w.vip = row.vip;
        server->expect(API_JQ_CS_INFO_TEAM).reply(API_JQ_SC_INFO_TEAM, 0, ClubRecord(w));
        net->Send(API_JQ_CS_INFO_TEAM);
        EXPECT_EQ(team().team_emblem, row.wantEmblem);
        EXPECT_EQ(team().team_work, row.wantWork);
        EXPECT_EQ(team().preset_index, row.wantPreset);
        EXPECT_EQ(club().player_capacity, row.wantCapacity);
    }
}

TEST_F(ClubPackets, ChatLoginIdNeverReadsPastTheReply) {
    ConnectNow();
    // Announced 5000 bytes, sent 7: the text ends with the reply and the fields after it read as zeros.
    tagClubWire w;
    w.chat_length = 5000;
    w.chat_id = "chat-77";
    Bytes body;
    // The body is built by hand so that it can stop inside the chat text: name, emblem, teamwork
    // and the small fields, then the 64-bit length of 5000 and only seven characters. Preset
    // number and captain would come next and therefore read as 0.
    body.text(w.name, 64).s32(1).s32(50).s32(0).u8(1).u8(1).u8(1).u8(1).u8(0).s32(0).s64(5000).raw("chat-77");
    server->expect(API_JQ_CS_INFO_TEAM).reply(API_JQ_SC_INFO_TEAM, 0, body);
    net->Send(API_JQ_CS_INFO_TEAM);
    EXPECT_EQ(team().chat_login_id, "chat-77");
    EXPECT_EQ(team().preset_index, 0);
    EXPECT_EQ(team().captain_player_seq, 0u);

    // A length whose high half is set: only the low 32 bits count.
    tagClubWire high;
    // The length is 2^32 + 4, whose low 32 bits are 4, exactly the size of the text.
    high.chat_length = (int64_t{1} << 32) | 4;
    high.chat_id = "abcd";
    server->expect(API_JQ_CS_INFO_TEAM).reply(API_JQ_SC_INFO_TEAM, 0, ClubRecord(high));
    net->Send(API_JQ_CS_INFO_TEAM);
    EXPECT_EQ(team().chat_login_id, "abcd");
    // A correct captain shows that reading went on right after the four characters. A wrong text
    // length would have shifted every later field.
    EXPECT_EQ(team().captain_player_seq, 1002u);
}

TEST_F(ClubPackets, PendingPurchasesAndTheBlockTime) {
    ConnectNow();
    Login();
    struct Row {
        const char* name;
        std::vector<std::pair<uint8_t, int32_t>> purchases;
        std::vector<uint32_t> wantList;
        int32_t wantMonth;
        bool wantRetry;
    };
    // Any nonzero kind counts as monthly. In the third row kinds 1 and 2 both do, so 7 replaces 5
    // while the plain 6 goes to the list. Retries start only when there are plain entries and no
    // monthly one, which is why the empty row does not start them either.
    const Row rows[] = {
        {"a monthly entry holds the retries", {{0, 77}, {1, 88}}, {77}, 88, false},
        {"plain entries are retried", {{0, 77}}, {77}, 0, true},
        {"a later monthly entry wins", {{1, 5}, {0, 6}, {2, 7}}, {6}, 7, false},
        {"none", {}, {}, 0, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Stale values are planted so that the record has to replace them. The empty row passes
        // only if both the list and MonthSeq are cleared.
        net->pay_retry_time = 0;
        club().buy_seq_list = {1, 2, 3};
        club().MonthSeq = 9;
        tagUserWire u;
        u.purchases = row.purchases;
        u.block = 3600;
        server->expect(API_JQ_CS_INFO_USER_V2).reply(API_JQ_SC_INFO_USER_V2, 0, UserRecord(u, true));
        net->Send(API_JQ_CS_INFO_USER_V2);
        EXPECT_EQ(club().buy_seq_list, row.wantList);
        EXPECT_EQ(club().MonthSeq, row.wantMonth);
        EXPECT_EQ(net->pay_retry_time != 0, row.wantRetry);
        // The retry clock starts at the moment the reply is handled, so it is compared with the
        // elapsed time rather than with a fixed number.
        if (row.wantRetry) {
            EXPECT_EQ(net->pay_retry_time, static_cast<int32_t>(PlatformBridge::shared()->getElapsedTime()));
        }
        // 3600 s left at server time 1,700,000,000 s: the block ends at 1,700,003,600.
        EXPECT_EQ(S().left_team_work_item_time, 1700003600);
    }

    // A time left at the top of the range keeps the block to the range's end instead of wrapping into the past.
    for (const int64_t left : {std::numeric_limits<int64_t>::max(), std::numeric_limits<int64_t>::max() - 1699999999}) {
        tagUserWire u;
        u.block = left;
        server->expect(API_JQ_CS_INFO_USER_V2).reply(API_JQ_SC_INFO_USER_V2, 0, UserRecord(u, true));
        net->Send(API_JQ_CS_INFO_USER_V2);
        EXPECT_EQ(S().left_team_work_item_time, std::numeric_limits<int64_t>::max()) << left;
    }

    // A count that promises more entries than the reply holds reads only those present.
    Bytes body = UserRecord(tagUserWire{}, true);
    std::string raw = body.str();
    // The purchase count is the record's last field, at byte 100, and is overwritten in place. The
    // explicit length of 4 matters because the bytes include zeros, at which a plain C string
    // would end.
    raw.replace(100, 4, std::string("\xE8\x03\x00\x00", 4));  // 1000 entries announced, none sent
    // One entry of five bytes, kind 0 and number 41, follows the count. It must be read, and the
    // 999 others must not turn into zero entries in the list.
    raw += Bytes().u8(0).s32(41).str();
    server->expect(API_JQ_CS_INFO_USER_V2).reply(API_JQ_SC_INFO_USER_V2, 0, raw);
    net->Send(API_JQ_CS_INFO_USER_V2);
    EXPECT_EQ(club().buy_seq_list, std::vector<uint32_t>{41});
}

TEST_F(ClubPackets, PagedDownload) {
    ConnectNow();
    struct Row {
        const char* name;
        int32_t pages;
        std::vector<uint8_t> wantPages;
    };
    const Row rows[] = {
        {"three pages", 3, {1, 2, 3}},
        {"a page count of 0 still fetches page 1", 0, {1}},
        {"one page", 1, {1}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Later pages append to the player list and to the counts per player_id, so both have to
        // be empty before a new row starts.
        ResetState();
        // The server's frame list keeps growing over the rows, so the check further down works on
        // the difference.
        const std::size_t before = server->frames().size();
        server->expect(API_JQ_CS_INFO_PLAYER_CHECK)
            .body("")
            .reply(API_JQ_SC_INFO_PLAYER_CHECK, 0, Bytes().s32(3 * row.pages).s32(row.pages));
        // Page 1 carries player 5001 and every later page 5002, which tells the pages apart in the
        // counts. Three pages give 5001 once and 5002 twice.
        for (uint8_t p : row.wantPages) {
            tagPageCardWire c;
            c.serial = 100 + p;
            c.player_id = p == 1 ? 5001 : 5002;
            server->expect(API_JQ_CS_INFO_PLAYER).body(Bytes().u8(p)).reply(API_JQ_SC_INFO_PLAYER, 0, Page({c}));
        }
        // Only the check request is sent by hand. Its reply queues page 1, each page queues the
        // next one, and Pump works through that queue until it is done.
        net->Send(API_JQ_CS_INFO_PLAYER_CHECK);
        Pump();
        // One frame for the check plus one for each page. Together with no steps left, this rules
        // out both a skipped page and an extra request.
        EXPECT_EQ(server->frames().size(), before + 1 + row.wantPages.size());
        EXPECT_EQ(server->stepsLeft(), 0u);
        EXPECT_EQ(target.events, std::vector<std::string>{"recv:521"}) << "one notice, after the last page";
        EXPECT_EQ(S().recv_player_list.size(), row.wantPages.size()) << "later pages append";
        EXPECT_EQ(net->player_id_count[5001], 1);
        if (row.wantPages.size() > 1) {
            EXPECT_EQ(net->player_id_count[5002], static_cast<int>(row.wantPages.size()) - 1);
        }
    }
}

TEST_F(ClubPackets, PageCardFieldsByOffset) {
    ConnectNow();
    tagPageCardWire w;
    // Each key is read by its low byte. 255 is -1 as a signed byte and is stored as 2, the reserve
    // group, while 0x101 and a plain 1 both give 1.
    w.key = 1;
    w.key2 = 255;    // low byte negative: reserve
    w.key3 = 0x101;  // low byte 1
    // The captain skill is 16 bits wide, so 0x10005 is stored as 5.
    w.captain_skill = 0x10005;
    server->expect(API_JQ_CS_INFO_PLAYER).reply(API_JQ_SC_INFO_PLAYER, 0, Page({w}));
    net->Send(API_JQ_CS_INFO_PLAYER);
    ASSERT_EQ(S().recv_player_list.size(), 1u);
    const tagPlayerInfo& c = S().recv_player_list[0];
    EXPECT_EQ(c.player_seq, 1u);
    EXPECT_EQ(c.player_cardId, 100101);
    EXPECT_EQ(c.player_id, 5001);
    EXPECT_EQ(c.player_key, 1);
    EXPECT_EQ(c.preset_group[0], 1);
    EXPECT_EQ(c.preset_group[1], 2);
    EXPECT_EQ(c.preset_group[2], 1);
    EXPECT_EQ(c.player_cardtype, 6);
    EXPECT_EQ(c.player_attrib, 9);
    EXPECT_EQ(c.player_condition, 2);
    EXPECT_EQ(c.player_potenial, 2) << "offset 17, low byte";
    EXPECT_EQ(c.player_re_level, 3);
    EXPECT_EQ(c.player_card_class, 1);
    EXPECT_EQ(c.player_first_skill, 0x11);
    EXPECT_EQ(c.player_second_skill, 12);
    EXPECT_EQ(c.player_re_point, 40);
    EXPECT_EQ(c.limit_sale_player_cnt, 4);
    EXPECT_EQ(c.player_captain_skill, 5);
    EXPECT_EQ(c.player_first_skill_lv, 2);
    EXPECT_EQ(c.player_second_skill_lv, 3);
    EXPECT_EQ(c.player_captain_skill_lv, 4);
    EXPECT_EQ(c.first_skill_try_count, 1);
    EXPECT_EQ(c.second_skill_try_count, 2) << "offset 87 despite its label";

    w.captain_skill = 0;
    server->expect(API_JQ_CS_INFO_PLAYER).reply(API_JQ_SC_INFO_PLAYER, 0, Page({w}));
    net->Send(API_JQ_CS_INFO_PLAYER);
    // The second page was appended to the first, so the card just received is the last one in the
    // list.
    EXPECT_EQ(S().recv_player_list.back().player_captain_skill, -1) << "0 means none";
}

TEST_F(ClubPackets, PresetBookkeeping) {
    ConnectNow();
    // Twelve starters of preset 1: eleven slots, then the twelfth goes to the reserves of that preset.
    team().vip_grade = 1;
    std::vector<tagPageCardWire> cards;
    for (int i = 0; i < 12; ++i) {
        tagPageCardWire c;
        // Serials and positions both rise with the index, so each slot shows which card filled it:
        // slot 3 must hold serial 203 at position 1003. A key2 of 0 marks a starter of preset 1.
        c.serial = 200 + i;
        c.key2 = 0;
        c.xy2 = 1000 + i;
        cards.push_back(c);
    }
    S().player_page = 0;
    server->expect(API_JQ_CS_INFO_PLAYER).reply(API_JQ_SC_INFO_PLAYER, 0, Page(cards));
    net->Send(API_JQ_CS_INFO_PLAYER);
    const tagFormationSlot* slots = CYvNet::getInstance()->formation_slots;
    for (int k = 0; k < 11; ++k) {
        EXPECT_EQ(slots[k].preset_seq[1], 200 + k);
        EXPECT_EQ(slots[k].preset_xy[1], 1000 + k);
        EXPECT_EQ(slots[k].preset_seq[0], 0) << "preset 0 is not touched";
    }
    // The eleventh card is still a starter, group 0. The twelfth finds no free slot, and its group
    // is changed to 2 so that the card and the line-up agree.
    EXPECT_EQ(S().recv_player_list[10].preset_group[1], 0);
    EXPECT_EQ(S().recv_player_list[11].preset_group[1], 2);
    // The flag reports a preset that the grade unlocks but that has no saved line-up. Here preset
    // 1 has just been filled by the page.
    EXPECT_FALSE(S().update_player_slot2);
    EXPECT_EQ(team().preset_count, 2) << "grade 1 with a saved preset 1";

    struct Row {
        const char* name;
        int32_t vip;
        bool spotInPreset1;
        bool wantSlot2, wantSlot3;
        int32_t wantPresets;
    };
    // With grade 2 at least one unlocked preset is still empty, so its flag is set and the count
    // stays at the seeded 1. Grade 3 with both presets saved clears the flags and gives 3. Grade 0
    // unlocks nothing and sets no flag.
    const Row rows[] = {
        {"grade 2, nothing saved", 2, false, true, true, 1},
        {"grade 2, preset 1 saved", 2, true, false, true, 1},
        {"grade 0 never", 0, false, false, false, 1},
        {"grade 3, both saved", 3, true, false, false, 3},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ResetState();
        team().vip_grade = row.vip;
        team().preset_count = 1;
        tagPageCardWire c;
        // One starter with a position is enough for a preset to count as saved. The grade 3 row
        // puts the same card into preset 2 as well.
        if (row.spotInPreset1) {
            c.key2 = 0;
            c.xy2 = 1210;
            if (row.vip == 3) {
                c.key3 = 0;
                c.xy3 = 1310;
            }
        }
        server->expect(API_JQ_CS_INFO_PLAYER).reply(API_JQ_SC_INFO_PLAYER, 0, Page({c}));
        net->Send(API_JQ_CS_INFO_PLAYER);
        EXPECT_EQ(S().update_player_slot2, row.wantSlot2);
        EXPECT_EQ(S().update_player_slot3, row.wantSlot3);
        EXPECT_EQ(team().preset_count, row.wantPresets);
    }
}

TEST_F(ClubPackets, PagesNeverReadPastTheReply) {
    ConnectNow();
    // 1000 cards announced, two sent: two records, the trailing byte read as 0 (nothing left).
    Bytes body;
    body.s32(1000).raw(PageCard(tagPageCardWire{})).raw(PageCard(tagPageCardWire{}));
    server->expect(API_JQ_CS_INFO_PLAYER).reply(API_JQ_SC_INFO_PLAYER, 0, body);
    net->Send(API_JQ_CS_INFO_PLAYER);
    // Reading stops at the end of the bytes, not at the announced count, so no blank cards are
    // added for the 998 that were never sent.
    EXPECT_EQ(S().recv_player_list.size(), 2u);
    EXPECT_EQ(S().first_new_player_cnt, 0);
}

TEST_F(ClubPackets, InventoryRules) {
    ConnectNow();
    struct Row {
        const char* name;
        std::string items;
        int32_t low;
        std::vector<tagInvenItem> wantTab2;
    };
    // A contract total is mirrored into tab 2, with db_seq 0 when the server has no record of it.
    // When it has one, as with db_seq 7, that entry stays and its count of 9 is replaced by the
    // total of 3. Kind 3 matches no tab, so record 5 is dropped and reading goes on with record 6.
    const Row rows[] = {
        {"no items, two low contracts", "", 2, {{0, 308010, 2}}},
        {"a kind that names no tab is dropped",
         ItemRecord(5, 3, 302000, 1).str() + ItemRecord(6, 2, 1, 1).str(),
         0,
         {{6, 1, 1}}},
        // The server's own contract record takes the count instead of a second entry.
        {"the server lists a contract item", ItemRecord(7, 2, 308010, 9).str(), 3, {{7, 308010, 3}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ResetState();
        // This has to come after ResetState, which would wipe the total again.
        club().low_contract = row.low;
        // An item record takes 15 bytes, so the count follows from the text: 30 bytes are 2
        // records.
        const int n = static_cast<int>(row.items.size() / 15);
        server->expect(API_JQ_CS_INFO_USER_INVEN).reply(API_JQ_SC_INFO_USER_INVEN, 0, Bytes().s32(n).raw(row.items));
        net->Send(API_JQ_CS_INFO_USER_INVEN);
        ASSERT_EQ(club().inventory[2].size(), row.wantTab2.size());
        for (std::size_t i = 0; i < row.wantTab2.size(); ++i) {
            EXPECT_EQ(club().inventory[2][i].db_seq, row.wantTab2[i].db_seq);
            EXPECT_EQ(club().inventory[2][i].item_seq, row.wantTab2[i].item_seq);
            EXPECT_EQ(club().inventory[2][i].item_count, row.wantTab2[i].item_count);
        }
        // No row lists an item for tab 1, so anything found here would be a record put into the
        // wrong tab.
        EXPECT_TRUE(club().inventory[1].empty());
    }
}

TEST_F(ClubPackets, NothingStoredYetReachesTheScreen) {
    ConnectNow();
    club().user_seq = 55;
    for (uint16_t request : {API_JQ_CS_INFO_USER_V2, API_JQ_CS_INFO_TEAM}) {
        // A reply id is the request id plus one. The sum is an int, so it is cast back to the
        // 16-bit id type.
        server->expect(request).reply(static_cast<uint16_t>(request + 1), CPacketsClub::kResultNothingStored);
        net->Send(request);
    }
    EXPECT_EQ(target.events, (std::vector<std::string>{"error:537:-3", "error:517:-3"}));
    EXPECT_EQ(club().user_seq, 55) << "the parser does not run";
    EXPECT_EQ(net->m_nState, NET_STATE_IDLE) << "the connection stays open";
}

// What a player page leaves behind: every card field the page sets, the line-up slots of presets 1 and 2, the
// trailing byte.
std::vector<int64_t> PageOutcome() {
    // Everything goes into one flat list of 64-bit numbers, wide enough for the unsigned serials
    // and the signed skills alike, so two runs can be compared with a single check. A field newly
    // read from the page has to be added here, or a difference in it goes unnoticed.
    std::vector<int64_t> v;
    for (const tagPlayerInfo& c : S().recv_player_list) {
        v.insert(v.end(), {c.player_seq,
                           c.player_cardId,
                           c.player_id,
                           c.player_position,
                           c.player_key,
                           c.preset_group[0],
                           c.preset_group[1],
                           c.preset_group[2],
                           c.player_cardtype,
                           c.player_attrib,
                           c.player_condition,
                           c.player_potenial,
                           c.player_re_level,
                           c.player_card_class,
                           c.player_first_skill,
                           c.player_second_skill,
                           c.player_re_point,
                           c.limit_sale_player_cnt,
                           c.player_captain_skill,
                           c.player_first_skill_lv,
                           c.player_second_skill_lv,
                           c.player_captain_skill_lv,
                           c.first_skill_try_count,
                           c.second_skill_try_count});
    }
    // Preset 0 is left out because a page does not touch its slots, as PresetBookkeeping checks.
    for (int k = 0; k < FORMATION_SLOT_COUNT; ++k) {
        const tagFormationSlot& s = S().formation_slots[k];
        v.insert(v.end(), {s.preset_seq[1], s.preset_xy[1], s.preset_seq[2], s.preset_xy[2]});
    }
    v.push_back(S().first_new_player_cnt);
    return v;
}

TEST_F(ClubPackets, PagesReadTheSameWithTheTraceOnOrOff) {
    // With the trace off a whole card is read in place, a card cut by the end of the reply field by field; with a
    // trace listener every card goes field by field. Pages cut at every length give the same cards either way.
    ConnectNow();
    std::vector<tagPageCardWire> cards(3);
    // The three cards differ on purpose. Only the middle one is a starter of preset 1, all three
    // start in preset 2, the last has no captain skill, and one level is wider than a byte. Each
    // cut thus runs through different branches in both ways of reading.
    for (int i = 0; i < 3; ++i) {
        cards[i].serial = 300 + i;
        cards[i].player_id = 6000 + i;
        cards[i].key = static_cast<uint8_t>(i);
        cards[i].key2 = i == 1 ? 0 : 255;
        cards[i].xy2 = i == 1 ? 1207 : -1;
        cards[i].key3 = 0;
        cards[i].xy3 = 1300 + i;
        cards[i].captain_skill = i == 2 ? 0 : 250;
        cards[i].levels[1] = 0x1F0 + i;
    }
    const std::string whole = Page(cards, 7).str();
    // The range includes both ends: 0 is an empty reply and the last cut is the complete page.
    for (std::size_t cut = 0; cut <= whole.size(); ++cut) {
        SCOPED_TRACE(cut);
        std::vector<int64_t> outcome[2];
        for (int trace = 0; trace < 2; ++trace) {
            ResetState();
            team().vip_grade = 2;
            // The listener does nothing; its mere presence selects the field by field path. It is
            // removed right after the send, since otherwise the next run without a trace would
            // still have one.
            if (trace) MC_knlSetListener([](const char*, void*) {}, nullptr);
            server->expect(API_JQ_CS_INFO_PLAYER).reply(API_JQ_SC_INFO_PLAYER, 0, whole.substr(0, cut));
            net->Send(API_JQ_CS_INFO_PLAYER);
            MC_knlSetListener(nullptr, nullptr);
            outcome[trace] = PageOutcome();
        }
        EXPECT_EQ(outcome[0], outcome[1]);
        // Two equally wrong results would also compare equal, so the complete page is checked
        // against known values. Slot 0 of preset 1 holds 301 because only the middle card starts
        // there.
        if (cut == whole.size()) {
            ASSERT_EQ(S().recv_player_list.size(), 3u);
            EXPECT_EQ(S().recv_player_list[2].player_seq, 302u);
            EXPECT_EQ(S().formation_slots[0].preset_seq[1], 301);
            EXPECT_EQ(S().first_new_player_cnt, 7);
        }
    }
}

// A page's cards are made where they live in the list, not copied from a blank: every byte a card's record does not
// set must still come out zero, padding included, whatever the list's storage held before, with the trace on or off
// and wherever the page is cut (the fields a cut card misses read as zeros, a captain skill 0 as none).
TEST_F(ClubPackets, PageCardsAreWholeRecordsWhateverTheListHeld) {
    ConnectNow();
    std::vector<tagPageCardWire> wire(2);
    wire[0].serial = 71;
    wire[1].serial = 72;
    wire[1].captain_skill = 260;
    const std::string whole = Page(wire, 5).str();
    constexpr std::size_t kCountBytes = 4;
    constexpr std::size_t kCardBytes = 91;
    tagPlayerInfo stale;
    // A pattern other than zero is needed: on storage that happens to be zero, a byte the parser
    // forgot to set would look right.
    std::memset(&stale, 0xA5, sizeof stale);
    for (int trace = 0; trace < 2; ++trace) {
        // The first cut is 4 + 91 + 1 = 96 bytes, just one byte into the second card. From there
        // on every length must yield two cards.
        for (std::size_t cut = kCountBytes + kCardBytes + 1; cut <= whole.size(); ++cut) {
            SCOPED_TRACE(testing::Message() << "trace " << trace << ", cut " << cut);
            ResetState();
            // Four records are more than the two a page adds, so the list can reuse this storage
            // instead of asking for fresh memory. This must follow ResetState, which may touch the
            // list itself.
            S().recv_player_list.assign(4, stale);
            S().recv_player_list.clear();  // the storage keeps the stale bytes
            if (trace) MC_knlSetListener([](const char*, void*) {}, nullptr);
            server->expect(API_JQ_CS_INFO_PLAYER).reply(API_JQ_SC_INFO_PLAYER, 0, whole.substr(0, cut));
            net->Send(API_JQ_CS_INFO_PLAYER);
            MC_knlSetListener(nullptr, nullptr);
            ASSERT_EQ(S().recv_player_list.size(), 2u) << "a card partly sent still counts";
            for (const tagPlayerInfo& c : S().recv_player_list) {
                // The card as its fields alone would make it on all-zero bytes.
                tagPlayerInfo want;
                // Clearing with memset also zeroes the padding between fields, which the memcmp
                // below compares too.
                std::memset(&want, 0, sizeof want);
                // Copying the listed fields from the card itself makes them equal by definition,
                // so a mismatch can only come from padding or from a field outside this list. A
                // field newly set by the page must be added here as well.
                want.player_seq = c.player_seq;
                want.player_cardId = c.player_cardId;
                want.player_id = c.player_id;
                want.player_card_class = c.player_card_class;
                want.player_position = c.player_position;
                want.player_first_skill = c.player_first_skill;
                want.player_first_skill_lv = c.player_first_skill_lv;
                want.first_skill_try_count = c.first_skill_try_count;
                want.player_second_skill = c.player_second_skill;
                want.player_second_skill_lv = c.player_second_skill_lv;
                want.second_skill_try_count = c.second_skill_try_count;
                want.player_captain_skill = c.player_captain_skill;
                want.player_captain_skill_lv = c.player_captain_skill_lv;
                want.player_key = c.player_key;
                for (int p = 0; p < 3; ++p) want.preset_group[p] = c.preset_group[p];
                want.player_cardtype = c.player_cardtype;
                want.player_attrib = c.player_attrib;
                want.player_re_level = c.player_re_level;
                want.player_potenial = c.player_potenial;
                want.player_condition = c.player_condition;
                want.player_re_point = c.player_re_point;
                want.limit_sale_player_cnt = c.limit_sale_player_cnt;
                EXPECT_EQ(std::memcmp(&c, &want, sizeof want), 0) << "card " << c.player_seq;
            }
            const tagPlayerInfo& second = S().recv_player_list[1];
            constexpr std::size_t kCaptainSkillAt = 67;
            // Up to 4 + 91 + 67 = 162 bytes nothing of the second card's captain skill has
            // arrived. The skill levels lie behind it and read as 0 as well. At 163 bytes only
            // part of the number is there, so no claim is made until the card is complete.
            if (cut <= kCountBytes + kCardBytes + kCaptainSkillAt) {
                EXPECT_EQ(second.player_captain_skill, -1) << "not sent: read as 0, none";
                EXPECT_EQ(second.player_first_skill_lv, 0);
            }
            // Two whole cards end at 4 + 182 = 186 bytes. From that length on the second card must
            // be complete, even though at exactly 186 the trailing byte has still not been sent.
            if (cut < kCountBytes + 2 * kCardBytes) {
                EXPECT_EQ(S().first_new_player_cnt, 0) << "the trailing byte is not sent";
            } else {
                // 260 does not fit in one byte, so a skill cut to its low byte would show up as 4.
                EXPECT_EQ(second.player_captain_skill, 260);
                EXPECT_EQ(second.player_cardId, 100101);
            }
        }
    }
}

// A garbled count reads no card and builds nothing: a negative count, and a count of cards none of which is sent.
TEST_F(ClubPackets, GarbledPageCountsBuildNoCard) {
    ConnectNow();
    // Taken as unsigned, the negative counts would be huge, so a loop or a reservation based on
    // them must not run. The 300 is plausible in itself but has no bytes behind it.
    const int32_t counts[] = {-1, std::numeric_limits<int32_t>::min(), 300};
    for (int32_t count : counts) {
        SCOPED_TRACE(count);
        ResetState();
        server->expect(API_JQ_CS_INFO_PLAYER).reply(API_JQ_SC_INFO_PLAYER, 0, Bytes().s32(count));
        net->Send(API_JQ_CS_INFO_PLAYER);
        EXPECT_TRUE(S().recv_player_list.empty());
        EXPECT_TRUE(net->player_id_count.empty());
        // An untouched slot shows that no blank card was placed in the line-up either.
        EXPECT_EQ(S().formation_slots[0].preset_seq[1], 0);
        EXPECT_EQ(target.events, std::vector<std::string>{"recv:521"}) << "the page still ends the download";
    }
}

}  // namespace
