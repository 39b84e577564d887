/*
 * Brings the user record, club data, player cards and inventory from the server into the club
 * manager and CYvNet, and rebuilds the squad from the cards. Several replies send the next request
 * themselves: a created club leads to its data, created players to the new-form user record, and
 * the player check to page 1, after which each page asks for the next. Pages collect in
 * recv_player_list, which MakeClubInfoFromRecvPlayerList turns into my_team.squad. Club data
 * belongs before the pages, because vip_grade decides how the presets are judged.
 */
#include "PacketsClub.h"
#include "PacketsPurchase.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "CClubInfoManager.h"
#include "CGameData.h"
#include "CPacketReader.h"
#include "CPacketWriter.h"
#include "CYvNet.h"
#include "PacketsIds.h"
#include "PacketsReward.h"
#include "PacketsSquad.h"
#include "CPacketTable.h"
#include "ZKSQLiteHelper.h"
#include "stage/Clock.h"
#include "tagFormationSlot.h"

namespace {

// A text takes its full width on the wire whatever its length, which is why the field after a name
// at 0 starts at 64.
constexpr int kTextWidth = 64;  // account, password, club name and recommended name fields
constexpr int kMaxTeamWork = 100;
constexpr int kNoTeamWorkBlock = -1;  // left_team_work_item_time: no block runs
constexpr int kNotPlaced = 3;         // player_key of a card that stands nowhere (255 on the wire)

// Rows with a null writer have no function here that writes fields. INFO_PLAYER is marked
// kPacketOwnTitle because its writer opens its own title with the page number. GET_USER_UIN has no
// reader of its own and uses the shared ParseNotify.
const tagPacketRow kClubRows[] = {
    {API_JQ_CS_INFO_USER, "INFO_USER", &CPacketsClub::API_JQ_CS_INFO_USER, &CPacketsClub::API_JQ_SC_INFO_USER,
     kPacketTraced},
    {API_JQ_CS_CREATE_TEAM, "CREATE_TEAM", &CPacketsClub::API_JQ_CS_CREATE_TEAM, &CPacketsClub::API_JQ_SC_CREATE_TEAM,
     kPacketTraced},
    {API_JQ_CS_INFO_TEAM, "INFO_TEAM", nullptr, &CPacketsClub::API_JQ_SC_INFO_TEAM, kPacketTraced},
    {API_JQ_CS_CREATE_PLAYER, "CREATE_PLAYER", nullptr, &CPacketsClub::API_JQ_SC_CREATE_PLAYER, kPacketTraced},
    {API_JQ_CS_INFO_PLAYER, "INFO_PLAYER", &CPacketsClub::API_JQ_CS_INFO_PLAYER, &CPacketsClub::API_JQ_SC_INFO_PLAYER,
     kPacketOwnTitle},
    {API_JQ_CS_INFO_USER_INVEN, "INFO_USER_INVEN", nullptr, &CPacketsClub::API_JQ_SC_INFO_USER_INVEN, kPacketTraced},
    {API_JQ_CS_INFO_USER_V2, "INFO_USER_V2", nullptr, &CPacketsClub::API_JQ_SC_INFO_USER_V2, kPacketTraced},
    {API_JQ_CS_INFO_PLAYER_CHECK, "INFO_PLAYER_CHECK", &CPacketsClub::API_JQ_CS_INFO_PLAYER_CHECK,
     &CPacketsClub::API_JQ_SC_INFO_PLAYER_CHECK, kPacketTraced},
    {API_JQ_CS_GET_USER_UIN, "GET_USER_UIN", &CPacketsClub::API_JQ_CS_GET_USER_UIN, &CPacketTable::ParseNotify,
     kPacketTraced},
};

CClubInfoManager& Club() {
    return *CClubInfoManager::sharedClubInfoManager();
}

}  // namespace

extern const tagPacketGroup kPacketGroupClub = {kClubRows, sizeof(kClubRows) / sizeof(kClubRows[0])};

// Has to run before INFO_USER is sent, since the writer takes both texts from CYvNet. A null
// pointer is stored as an empty text, because a std::string must not be assigned from null.
void CPacketsClub::SetLoginData(const char* accountId, const char* passwordHash) {
    CYvNet& net = *CYvNet::getInstance();
    net.game_id = accountId ? accountId : "";
    net.game_pass = passwordHash ? passwordHash : "";
}

// An empty or null recommended name is more than a blank field: CREATE_TEAM takes it to mean that
// no recommendation was used.
void CPacketsClub::SetMakeTeamData(const char* teamName, const char* recommendName, int emblem) {
    CYvNet& net = *CYvNet::getInstance();
    net.team_name = teamName ? teamName : "";
    net.recommend_team_name = recommendName ? recommendName : "";
    net.team_emblem = emblem;
}

int32_t CPacketsClub::PlayerCapacity(int32_t vipGrade) {
    // Grade 0 gives 99, grade 1 gives 99 + 10 + 1 = 110 and grade 2 gives 120; the extra 1 is
    // added once, not per grade. The product is formed in 64 bits so that a huge grade from the
    // server cannot overflow a signed int.
    return static_cast<int32_t>(99 + 10 * static_cast<int64_t>(vipGrade) + (vipGrade > 0 ? 1 : 0));
}

// Requests ---------------------------------------------------------------------------------------------------------

void CPacketsClub::API_JQ_CS_INFO_USER(CYvNet& net, CPacketWriter& w) {
    w.text("game_id", kTextWidth, net.game_id);                    // 0
    w.text("game_pass", kTextWidth, net.game_pass, kFieldSecret);  // 64
}

void CPacketsClub::API_JQ_CS_CREATE_TEAM(CYvNet& net, CPacketWriter& w) {
    w.text("team_name", kTextWidth, net.team_name);                      // 0
    w.s32("team_emblem", net.team_emblem);                               // 64
    // The flag is -1, not 0, without a recommendation. The name field behind it is written in both
    // cases, so the packet keeps its size.
    w.s8("Is_recommend", net.recommend_team_name.empty() ? -1 : 1);      // 68
    w.text("recommend_team_name", kTextWidth, net.recommend_team_name);  // 69
}

void CPacketsClub::API_JQ_CS_INFO_PLAYER(CYvNet& net, CPacketWriter& w) {
    // The page number moves on before it is sent. As INFO_PLAYER_CHECK sets it to 0, the first
    // page asked for is 1, the number on which the reply starts a new list.
    net.player_page = static_cast<int8_t>(net.player_page + 1);
    w.BeginTitle("[ JQ_CS_INFO_PLAYER ] - %d", net.player_page);
    w.u8("player_page", static_cast<uint8_t>(net.player_page));  // 0
    // Cleared for each page and filled again by its reply, so after the last page the count is the
    // one that page carried.
    net.first_new_player_cnt = 0;
    net.player_reset_flag = 0;
}

// Has no fields to write; its work is to restart the paging. Without it a second load would go on
// from the last page number, and the old cards would not be cleared.
void CPacketsClub::API_JQ_CS_INFO_PLAYER_CHECK(CYvNet& net, CPacketWriter&) {
    net.player_page = 0;
    net.player_loop_idx = 0;
}

// User record ------------------------------------------------------------------------------------------------------

void CPacketsClub::ReadUserRecord(CYvNet& net, CPacketReader& r, bool newForm) {
    CClubInfoManager& club = Club();
    tagTeamInfo& team = club.my_team;

    club.user_seq = r.s32("user_seq");  // 0
    if (!newForm) club.result_retry_interval = 60;
    club.Level = r.s32("Level");            // 4
    club.Exp = r.s64("Exp").low32();        // 8
    club.Dia = r.s32("Dia");                // 16
    club.game_point = r.s32("game_point");  // 20
    club.ball_space = r.u8("ball_space");   // 24
    club.ball_all = r.s32("ball_all");      // 25
    CPacketsReward::change().ball_all = 0;
    club.ball_time = r.s64("ball_time");                                                  // 29
    net.bCheckRankLeagueIndemItem = r.u8("bCheckRankLeagueIndemItem").v == 1;             // 37
    team.now_point = r.s32("RankPoint");                                                  // 38
    team.now_grade = static_cast<uint8_t>(r.u8("now_grade").minus1());                    // 42
    if (newForm) CGameData::sharedGameData()->push_on = r.u8("is_push").isSet() ? 1 : 0;  // 43
    club.review_status = r.s32("review_status");                                          // 44 (old 43)
    net.slm_league_status = r.s8("slm_league_status");                                    // 48 (old 47)
    net.slm_league_indem_item = r.u8("slm_league_indem_item").v == 1;                     // 49 (old 48)
    club.SLP = r.s32("SLP");                                                              // 50 (old 49)
    net.first_slm_league_chk_time = r.s64("first_slm_league_chk_time");                   // 54 (old 53)
    club.dia_double_chance_status = r.u8("dia_double_chance_status");                     // 62 (old 61)
    club.buy_dia_check = r.s32("buy_dia_check");                                          // 63 (old 62)
    club.ticket = r.s32("ticket");                                                        // 67 (old 66)
    club.quillon_paying = r.u8(newForm ? "quillon_paying" : "QuillonPay");                // 71 (old 70)
    if (newForm) {
        club.rank_league_count = r.s32("rank_league_count");  // 72
        club.low_contract = r.s32("low_contract");            // 76
        club.middle_contract = r.s32("middle_contract");      // 80
        club.high_contract = r.s32("high_contract");          // 84
        club.special_contract = r.s32("special_contract");    // 88
    }
    // Seconds left of the team-work block, held as its end on the server clock.
    int64_t block = r.s64("left_team_work_item_time");  // 92 (old 71)
    // A time left beyond the clock's range ends the block at the range's end, never wraps into the past.
    if (block != kNoTeamWorkBlock && __builtin_add_overflow(block, net.GetCurrentTimeServerTimeBase() / 1000, &block))
        block = std::numeric_limits<int64_t>::max();
    net.left_team_work_item_time = block;

    // Purchases whose delivery is still to be confirmed; a later monthly entry overwrites an earlier one.
    const NetWire paying = r.s32("Buy_paying_count");  // 100 (old 79)
    club.buy_seq_list.clear();
    club.MonthSeq = 0;
    const int entries = r.count(paying, kPurchaseEntryBytes);
    for (int i = 0; i < entries; ++i) {
        // Each entry is a flag byte and a 32-bit number; the flag decides whether the number is
        // the monthly one or joins the list.
        const bool month = r.u8("chCheckMonth").isSet();
        if (month)
            club.MonthSeq = r.s32("MonthSeq");
        else
            club.buy_seq_list.push_back(r.u32("Buy_nSeq"));
    }
    // Starts the retry time when purchases are announced and none gave a monthly number. It is
    // taken from the device clock in seconds, not from the server clock used for the block above.
    if (paying.v > 0 && club.MonthSeq == 0) net.pay_retry_time = static_cast<int32_t>(stage::Clock::nowSeconds());
    // Numbers stored on the device (a paid purchase the process did not live to see credited) stay open.
    CPacketsPurchase::KeepStoredNumbers();

    club.main_manage_seq = 0;
    club.main_costume_dress = 0;
}

void CPacketsClub::API_JQ_SC_INFO_USER(CYvNet& net, CPacketReader& r, int replyId) {
    ReadUserRecord(net, r, false);
    net.NotifyReceive(replyId);
}

void CPacketsClub::API_JQ_SC_INFO_USER_V2(CYvNet& net, CPacketReader& r, int replyId) {
    ReadUserRecord(net, r, true);
    net.NotifyReceive(replyId);
}

// Club -------------------------------------------------------------------------------------------------------------

void CPacketsClub::API_JQ_SC_CREATE_TEAM(CYvNet& net, CPacketReader&, int replyId) {
    net.NotifyReceive(replyId);
    // Set after the listeners were told of the new club and before the follow-up request goes out.
    net.link_type = NET_LINK_CREATE_TEAM;
    net.Send(::API_JQ_CS_INFO_TEAM);
}

void CPacketsClub::API_JQ_SC_INFO_TEAM(CYvNet& net, CPacketReader& r, int replyId) {
    CClubInfoManager& club = Club();
    tagTeamInfo& team = club.my_team;

    r.text("team_name", kTextWidth, team.team_name);                                   // 0
    // Sent as 32 bits, but the low 8 are kept.
    team.team_emblem = r.s32("team_emblem").low8();                                    // 64
    team.team_work = static_cast<uint8_t>(r.s32("team_work").clamp(0, kMaxTeamWork));  // 68
    r.s32("team_pm");                                                                  // 72, not kept
    team.team_strategy_match = r.u8("team_strategy_match");                            // 76
    team.team_strategy_attack = r.u8("team_strategy_attack");                          // 77
    team.team_strategy_defense = r.u8("team_strategy_defense");                        // 78
    team.team_strategy_pass = r.u8("team_strategy_pass");                              // 79
    team.rank_league_emblem = r.u8("rank_league_emblem");                              // 80
    team.vip_grade = r.s32("vip grade");                                               // 81
    // Starts at one preset; the first player page raises it to 2 or 3 when the grade and line-ups
    // allow. A club reply that came after the pages would undo that.
    team.preset_count = 1;
    // A length-prefixed text; the copy never reaches past the received bytes, whatever length is announced.
    const uint32_t length = r.s64("length", kFieldUntraced).low32();                                       // 85
    team.chat_login_id = r.chars("chat_login_id", length);                                                 // 93
    team.preset_index = static_cast<int8_t>(NetWire{r.s32("now_pormation_num").low8()}.minus1KeepZero());  // 93+L
    team.captain_player_seq = r.u32("captain_player_seq");                                                 // 97+L
    // Depends on the vip_grade read above, so it has to be worked out again whenever the grade
    // changes.
    club.player_capacity = PlayerCapacity(team.vip_grade);
    net.NotifyReceive(replyId);
}

void CPacketsClub::API_JQ_SC_CREATE_PLAYER(CYvNet& net, CPacketReader&, int replyId) {
    net.NotifyReceive(replyId);
    net.Send(::API_JQ_CS_INFO_USER_V2);
}

// Player pages -----------------------------------------------------------------------------------------------------

void CPacketsClub::API_JQ_SC_INFO_PLAYER(CYvNet& net, CPacketReader& page, int replyId) {
    tagTeamInfo& team = Club().my_team;
    tagFormationSlot* slots = net.formation_slots;
    // a and b start true only if the grade opens the preset, and one placed card turns them false.
    // With grade 0 both are false from the start, with grade 1 just b is.
    bool a = team.vip_grade > 0;  // preset 1 holds no line-up
    bool b = team.vip_grade > 1;  // preset 2 holds no line-up
    // Page 1 starts a new load; later pages add to what is there.
    if (net.player_page == 1) {
        net.player_id_count.clear();
        net.recv_player_list.clear();
    }

    const int n = page.count(page.s32("player_cnt"), kPlayerRecordBytes);
    int k = 0;  // next preset-1 slot
    int j = 0;  // next preset-2 slot
    // A page holds about 300 cards: the list makes room for the page once and every card is made where it lives.
    std::vector<tagPlayerInfo>& list = net.recv_player_list;
    // Doubling keeps later pages from moving the whole list each time. With room for 300, page 2
    // needs 600 and gets 600; page 3 needs 900 and gets 1200, so page 4 fits without a move.
    const size_t needed = list.size() + static_cast<size_t>(n);
    if (needed > list.capacity()) list.reserve(std::max(needed, 2 * list.capacity()));  // later pages: amortised
    // Runs once for each card, with the card already in the list, so changes to it here are kept.
    // key2 and xy2 belong to preset index 1, key3 and xy3 to index 2.
    ReadPageCards(page, n, list, [&](tagPlayerInfo& card, const CardPlaces& at) {
        const int32_t xy2 = at.xy2;
        const int32_t xy3 = at.xy3;

        // Presets 1 and 2: a card that starts there takes the next of the eleven line-up slots.
        a = a && at.key2 == 2 && xy2 == -1;
        b = b && at.key3 == 2 && xy3 == -1;
        // Key 0 with a position marks a starter. One with position -1 takes no slot.
        if (at.key2 == 0 && xy2 != -1) {
            if (k < FORMATION_SLOT_COUNT) {
                slots[k].preset_seq[1] = static_cast<int32_t>(card.player_seq);
                slots[k].preset_xy[1] = xy2;
                ++k;
            } else {
                // With all slots taken, a further starter is moved to group 2 rather than written
                // past the end of the array.
                card.preset_group[1] = 2;
            }
        }
        if (at.key3 == 0 && xy3 != -1) {
            if (j < FORMATION_SLOT_COUNT) {
                slots[j].preset_seq[2] = static_cast<int32_t>(card.player_seq);
                slots[j].preset_xy[2] = xy3;
                ++j;
            } else {
                card.preset_group[2] = 2;
            }
        }
        // Counts the cards that share a player_id, across pages, since the map is emptied on page
        // 1 alone.
        ++net.player_id_count[card.player_id];
    });
    // Stands behind the cards on the wire, so it can be read only after ReadPageCards has gone
    // through them.
    net.first_new_player_cnt = page.u8("first_new_player_cnt");

    // Judged on the first page alone. An empty preset sets its update flag and leaves preset_count
    // as it was. With neither flag set, grade 1 gives 2 presets and grade 2 or more gives 3; grade
    // 0 keeps its count.
    if (net.player_page == 1) {
        if (a) net.update_player_slot2 = true;
        if (b) net.update_player_slot3 = true;
        if (!a && !b) {
            if (team.vip_grade == 1)
                team.preset_count = 2;
            else if (team.vip_grade >= 2)
                team.preset_count = 3;
        }
    }
    // With 3 pages announced, pages 1 and 2 ask for the next and page 3 notifies, so listeners
    // hear of the cards once, when the list is complete.
    if (net.player_page < net.player_loop_idx)
        net.Send(::API_JQ_CS_INFO_PLAYER);
    else
        net.NotifyReceive(replyId);
}

// Does not notify; the last page does so for the whole load. The page number must be stored before
// the request goes out, because the page replies compare against it.
void CPacketsClub::API_JQ_SC_INFO_PLAYER_CHECK(CYvNet& net, CPacketReader& r, int) {
    net.player_cnt = r.s32("player_cnt");                                        // 0
    net.player_loop_idx = static_cast<int8_t>(r.s32("player_loop_idx").low8());  // 4
    // The leading :: picks the packet id. Inside this class the bare name would mean the writer
    // method.
    net.Send(::API_JQ_CS_INFO_PLAYER);
}

// Inventory --------------------------------------------------------------------------------------------------------

void CPacketsClub::API_JQ_SC_INFO_USER_INVEN(CYvNet& net, CPacketReader& r, int replyId) {
    CClubInfoManager& club = Club();
    // The reply carries the full inventory, so old entries are removed first; otherwise a second
    // reply would list items twice.
    for (std::vector<tagInvenItem>& tab : club.inventory) tab.clear();
    const int n = r.count(r.s32("item_num"), tagReceivedItem::kWireBytes);
    for (int i = 0; i < n; ++i) {
        tagReceivedItem item{};
        CYvNet::ReadReceivedItem(r, item);
        // A kind that names no tab is dropped.
        if (item.item_kind < INVEN_TAB_COUNT)
            club.inventory[item.item_kind].push_back(tagInvenItem{item.db_seq, item.item_seq, item.item_count});
    }
    // The contracts of the last user record, mirrored once: an entry the server listed takes the count.
    CPacketsReward::SyncAllContracts();
    net.NotifyReceive(replyId);
}

// Squad rebuild ----------------------------------------------------------------------------------------------------

void CPacketsClub::MakeClubInfoFromRecvPlayerList(int mode) {
    // Call it once the last page is in, as it works from whatever recv_player_list holds. The
    // received list is left unchanged, so the squad can be built again from it.
    CYvNet& net = *CYvNet::getInstance();
    CClubInfoManager& club = Club();
    tagTeamInfo& team = club.my_team;
    team.squad.clear();
    {
        // The squad's catalogue statements in one read of the catalogue.
        ZKSQLiteReadBatch batch("GameData.sqlite");
        // The inner block ends the batch before the sorting and the colour lookup below.
        for (const tagPlayerInfo& r : net.recv_player_list) {
            const std::string cardId = std::to_string(r.player_cardId);
            // The card is built from the catalogue first, then the values that belong to this
            // owned copy are laid over it. An id the catalogue does not know comes back as 0 and
            // the card is left out, so the squad can be shorter than the received list.
            tagPlayerInfo c = club.MakePlayerInfo(cardId.c_str(), 0);
            if (c.player_cardId == 0) continue;  // no such card in the catalogue
            c.player_seq = r.player_seq;
            c.player_position = r.player_position;
            c.player_condition = r.player_condition;
            c.player_potenial = r.player_potenial;
            c.player_card_class = r.player_card_class;
            c.player_re_level = r.player_re_level;
            // The cast is needed because a signed byte holds 255 as -1, which would never equal
            // 255. Such a card gets key 3; other keys pass unchanged.
            c.player_key = static_cast<uint8_t>(r.player_key) == 255 ? int8_t{kNotPlaced} : r.player_key;
            c.player_cardtype = r.player_cardtype;
            c.player_attrib = r.player_attrib;
            c.player_first_skill = r.player_first_skill;
            c.player_second_skill = r.player_second_skill;
            c.player_captain_skill = r.player_captain_skill;
            c.player_first_skill_lv = r.player_first_skill_lv;
            c.player_second_skill_lv = r.player_second_skill_lv;
            c.player_captain_skill_lv = r.player_captain_skill_lv;
            c.first_skill_try_count = r.first_skill_try_count;
            c.second_skill_try_count = r.second_skill_try_count;
            c.player_re_point = r.player_re_point;
            c.limit_sale_player_cnt = r.limit_sale_player_cnt;
            for (int p = 0; p < 3; ++p) c.preset_group[p] = r.preset_group[p];
            team.squad.push_back(c);
        }
    }
    // Mode 1 sorts with the count of new cards from the last page and mode 2 uses the second sort;
    // every other value takes MakeTeamInfo. All three need the squad filled above.
    if (mode == 1)
        team.InitSort(net.first_new_player_cnt);
    else if (mode == 2)
        team.InitSort2();
    else
        team.MakeTeamInfo();
    // Looked up from the emblem, so the club data must have set team_emblem before.
    team.uniform_color = static_cast<uint8_t>(ZKSQLiteHelper::GetPlayerColor(team.team_emblem));
}

void CPacketsClub::API_JQ_CS_GET_USER_UIN(CYvNet&, CPacketWriter& w) {
    const CClubInfoManager* club = CClubInfoManager::sharedClubInfoManager();
    // Sends the user_seq of the last user record, or 0 when there is no club manager.
    w.s32("user_uin", club ? club->user_seq : 0);
}
