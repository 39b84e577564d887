/*
 * Builds the requests that improve or swap squad cards and applies the server's replies to the
 * local club. A request builder reads what the screen left in the shared network state, writes it
 * in wire order and, where needed, clears old results or records which card and item it was built
 * for. The matching parser reads the reply, updates the squad card found by serial, sets flags for
 * the screen and then sends the receive notification. The event card swap takes more steps: the
 * choice is stored first, the request fixes the outgoing serial, the reply fills in the new card,
 * and a separate call puts it into the squad.
 */
#include "PacketsGrowth.h"

#include <string>

#include "CClubInfoManager.h"
#include "CPacketReader.h"
#include "CPacketWriter.h"
#include "CYvNet.h"
#include "PacketsIds.h"
#include "PacketsReward.h"
#include "CPacketTable.h"

namespace {

// A row ties a request id to its name, its builder and its reply parser. The V2 strengthen row
// shares the potential training builder, since both send one card, one material and the money
// flag, so a change to that builder alters two requests. The check event row has no builder.
const tagPacketRow kGrowthRows[] = {
    {API_JQ_CS_UPDATE_STRENGTH_PLAYER, "UPDATE_STRENGTH_PLAYER", &CPacketsGrowth::API_JQ_CS_UPDATE_STRENGTH_PLAYER,
     &CPacketsGrowth::API_JQ_SC_UPDATE_STRENGTH_PLAYER, kPacketTraced},
    {API_JQ_CS_UPDATE_LATENT_STRENGTH_PLAYER, "UPDATE_LATENT_STRENGTH_PLAYER",
     &CPacketsGrowth::API_JQ_CS_UPDATE_LATENT_STRENGTH_PLAYER, &CPacketsGrowth::API_JQ_SC_UPDATE_LATENT_STRENGTH_PLAYER,
     kPacketTraced},
    {API_JQ_CS_UPDATE_STRENGTH_PLAYER_V2, "UPDATE_STRENGTH_PLAYER_V2",
     &CPacketsGrowth::API_JQ_CS_UPDATE_LATENT_STRENGTH_PLAYER, &CPacketsGrowth::API_JQ_SC_UPDATE_STRENGTH_PLAYER_V2,
     kPacketTraced},
    {API_JQ_CS_SKILL_LEVEL_UP, "SKILL_LEVEL_UP", &CPacketsGrowth::API_JQ_CS_SKILL_LEVEL_UP,
     &CPacketsGrowth::API_JQ_SC_SKILL_LEVEL_UP, kPacketTraced},
    {API_JQ_CS_LATENT_CARD_CHANGE_CHECK_EVENT, "LATENT_CARD_CHANGE_CHECK_EVENT", nullptr,
     &CPacketsGrowth::API_JQ_SC_LATENT_CARD_CHANGE_CHECK_EVENT, kPacketTraced},
    {API_JQ_CS_LATENT_CARD_CHECK, "LATENT_CARD_CHECK", &CPacketsGrowth::API_JQ_CS_LATENT_CARD_CHECK,
     &CPacketsGrowth::API_JQ_SC_LATENT_CARD_CHECK, kPacketTraced},
    {API_JQ_CS_LATENT_CARD_CHANGE, "LATENT_CARD_CHANGE", &CPacketsGrowth::API_JQ_CS_LATENT_CARD_CHANGE,
     &CPacketsGrowth::API_JQ_SC_LATENT_CARD_CHANGE, kPacketTraced},
};

// Strengthen levels that give the card a skill: the first skill at 6, the second at 9, the captain skill at 10.
constexpr int kFirstSkillLevel = 6;
constexpr int kSecondSkillLevel = 9;
constexpr int kCaptainSkillLevel = 10;

CClubInfoManager& Club() {
    return *CClubInfoManager::sharedClubInfoManager();
}

// Finds a squad card by serial, or null when none has it. The pointer goes into the squad vector,
// so use it at once and don't keep it across anything that adds or removes cards.
tagPlayerInfo* SquadCard(uint32_t serial) {
    for (tagPlayerInfo& c : Club().my_team.squad)
        if (c.player_seq == serial) return &c;
    return nullptr;
}

}  // namespace

// A const at namespace scope is private to its source file by default; extern lets other files
// link to this group. The row count comes from the array size, so a new row is counted without
// further edits.
extern const tagPacketGroup kPacketGroupGrowth = {kGrowthRows, sizeof(kGrowthRows) / sizeof(kGrowthRows[0])};

// The reply parsers only raise these results and don't lower them, so each strengthen or training
// request has to reset them. Without this, a failed attempt would still show the success of the
// one before.
void CPacketsGrowth::ClearResultFlags() {
    CYvNet& net = *CYvNet::getInstance();
    net.strengthen_success = 0;
    net.latent_changed = 0;
    net.new_skill_id = -1;
}

// Requests ---------------------------------------------------------------------------------------------------------

void CPacketsGrowth::API_JQ_CS_UPDATE_STRENGTH_PLAYER(CYvNet& net, CPacketWriter& w) {
    w.s32("player_seq", net.strengthen_player_seq);
    // No count: the server takes the number of materials from the frame length.
    for (int32_t stuff : net.player_stuff_seq_list) w.s32("player_stuff_seq", stuff);
    // The flag closes the body, which matters because the material count is worked out from the
    // length. Three materials give 4 + 12 + 1 = 17 bytes, and (17 - 5) / 4 is 3 again. A field
    // added here would upset that sum.
    w.u8("money_flg", net.money_flg);
    ClearResultFlags();
}

// Sends exactly one material, unlike the older strengthen request with its open-ended list, so the
// body has a fixed size.
void CPacketsGrowth::API_JQ_CS_UPDATE_LATENT_STRENGTH_PLAYER(CYvNet& net, CPacketWriter& w) {
    w.s32("player_seq", net.strengthen_player_seq);
    w.s32("player_stuff_seq", net.player_stuff_seq);
    w.u8("money_flg", net.money_flg);
    ClearResultFlags();
}

void CPacketsGrowth::API_JQ_CS_SKILL_LEVEL_UP(CYvNet& net, CPacketWriter& w) {
    // The pointers are resolved now, while the screen's squad and inventory are the ones it pointed into.
    net.level_up_sent_seq = net.level_up_player ? net.level_up_player->player_seq : 0;
    // Starts from "no item", so a null or outdated item pointer matches nothing below and the
    // reply then leaves the inventory counts alone.
    net.level_up_sent_item_index = -1;
    net.level_up_sent_item_seq = 0;
    const std::vector<tagInvenItem>& tab = Club().inventory[INVEN_TAB_OTHER];
    for (std::size_t i = 0; i < tab.size(); ++i) {
        // Compares addresses, not contents, to turn the screen's pointer into an index. The item
        // serial is kept beside it so the reply can tell whether that index still holds the same
        // record.
        if (&tab[i] == net.level_up_card_item) {
            net.level_up_sent_item_index = static_cast<int32_t>(i);
            net.level_up_sent_item_seq = tab[i].item_seq;
        }
    }
    w.u8("level_up_kind", net.level_up_kind);
    w.s32("player_seq", static_cast<int32_t>(net.level_up_sent_seq));
}

// The request has no fields. The list is emptied here because the reply parser only appends to it.
void CPacketsGrowth::API_JQ_CS_LATENT_CARD_CHECK(CYvNet& net, CPacketWriter&) {
    net.latent_check_list.clear();
}

void CPacketsGrowth::API_JQ_CS_LATENT_CARD_CHANGE(CYvNet& net, CPacketWriter& w) {
    const std::vector<tagPlayerInfo>& squad = Club().my_team.squad;
    const int32_t i = net.change_index;
    // Turns the squad index into a card serial, or -1 when the index is outside the squad. The
    // serial is kept after sending because the later swap uses it to find set piece duties held by
    // the outgoing card.
    net.change_out_player_seq = (i >= 0 && static_cast<std::size_t>(i) < squad.size())
                                    ? static_cast<int32_t>(squad[static_cast<std::size_t>(i)].player_seq)
                                    : -1;
    w.s32("change_out_player_seq", net.change_out_player_seq);
    w.s32("change_in_player_card_id", net.change_in_player_card_id);
}

// Replies ----------------------------------------------------------------------------------------------------------

void CPacketsGrowth::ReadStrengthenResult(CYvNet& net, CPacketReader& r, bool olderForm) {
    // Everything is read into locals before the card is looked up, so the reader consumes the same
    // fields whether or not the card is still in the squad.
    const uint8_t success = r.u8("re_level");
    const int32_t rePoint = r.s32("re_point");
    const uint8_t level = r.u16("player_st_level").low8();
    // Skill ids travel as 32 bits but are stored as signed 16, so a wire value of -1 keeps its low
    // bits 0xFFFF and becomes -1 again, meaning no skill.
    const int16_t first = static_cast<int16_t>(r.s32("player_First_Skill").low16());
    const int16_t second = static_cast<int16_t>(r.s32("player_Second_Skill").low16());
    // Carries the same label as the first byte but is the card's potential; the first one is the
    // success code tested at the end.
    const uint8_t potential = r.u8("re_level");
    CPacketsReward::SetBalance(BALANCE_GP, r.s32("Gp"), false);
    CPacketsReward::SetBalance(BALANCE_DIA, r.s32("Dia"), false);
    net.mission_flg = r.flag("mission_flg");
    int16_t captain = -1;
    // Only the older form has these two fields at its end, so they must not be read for the newer
    // one.
    if (olderForm) {
        net.daily_mission_flg = r.flag("daily_mission_flg");
        captain = tagPlayerInfo::CaptainSkillFromWire(static_cast<int16_t>(r.s32("player_Captain_Skill").low16()));
    }

    if (tagPlayerInfo* card = SquadCard(static_cast<uint32_t>(net.strengthen_player_seq))) {
        // The comparison has to come before the assignment below, or a change in potential would
        // never be noticed.
        if (potential != card->player_potenial) net.latent_changed = 1;
        card->player_potenial = potential;
        card->player_re_level = level;
        card->player_first_skill = first;
        card->player_second_skill = second;
        if (olderForm) {
            card->player_captain_skill = captain;
            card->player_re_point = rePoint;
        }
        // Looks at the level the server returned: 6 reports the first skill, 9 the second, and 7
        // or 8 none. Level 10 reports a captain skill only in the older form, as the newer one
        // doesn't carry it.
        if (level == kFirstSkillLevel)
            net.new_skill_id = first;
        else if (level == kSecondSkillLevel)
            net.new_skill_id = second;
        else if (level == kCaptainSkillLevel && olderForm)
            net.new_skill_id = captain;
    }
    if (success == 1) net.strengthen_success = 1;
}

void CPacketsGrowth::API_JQ_SC_UPDATE_STRENGTH_PLAYER(CYvNet& net, CPacketReader& r, int replyId) {
    ReadStrengthenResult(net, r, true);
    net.NotifyReceive(replyId);
}

void CPacketsGrowth::API_JQ_SC_UPDATE_STRENGTH_PLAYER_V2(CYvNet& net, CPacketReader& r, int) {
    // The leading colons below are needed: inside this class the plain name means the parser
    // method, while the global one is the packet id.
    ReadStrengthenResult(net, r, false);
    // The strengthen screen handles both forms under the older reply's id.
    net.NotifyReceive(::API_JQ_SC_UPDATE_STRENGTH_PLAYER);
}

void CPacketsGrowth::API_JQ_SC_UPDATE_LATENT_STRENGTH_PLAYER(CYvNet& net, CPacketReader& r, int replyId) {
    const uint8_t status = r.u8("latent_status");
    const uint8_t latent = r.u8("player_latent");
    CPacketsReward::SetBalance(BALANCE_GP, r.s32("Gp"), false);
    CPacketsReward::SetBalance(BALANCE_DIA, r.s32("Dia"), false);
    net.daily_mission_flg = r.flag("daily_mission_flg");
    // Balances are taken over whatever the status, but the potential is written only on status 1.
    if (status == 1) {
        if (tagPlayerInfo* card = SquadCard(static_cast<uint32_t>(net.strengthen_player_seq))) {
            card->player_potenial = latent;
            net.latent_changed = 1;
        }
    }
    net.NotifyReceive(replyId);
}

void CPacketsGrowth::API_JQ_SC_SKILL_LEVEL_UP(CYvNet& net, CPacketReader& r, int replyId) {
    CPacketsReward::SetBalance(BALANCE_GP, r.s32("Gp"), true);
    const int32_t cards = r.s32("level_up_card");
    std::vector<tagInvenItem>& tab = Club().inventory[INVEN_TAB_OTHER];
    const int32_t at = net.level_up_sent_item_index;
    // The count is written only if the remembered index is still in range and holds the same item
    // serial, so a tab that was refilled or reordered meanwhile isn't given another item's count.
    if (at >= 0 && static_cast<std::size_t>(at) < tab.size() &&
        tab[static_cast<std::size_t>(at)].item_seq == net.level_up_sent_item_seq)
        tab[static_cast<std::size_t>(at)].item_count = cards;

    static const char* const kLevelNames[3] = {"byCaptainSkillLv", "byFirstSkillLv", "bySecondSkillLv"};
    const uint8_t kind = net.level_up_kind;
    // The reply has a single level field whose meaning depends on the kind requested. For a kind
    // of 3 or more no level is read.
    if (kind < 3) {
        const uint8_t level = r.s32(kLevelNames[kind]).low8();
        if (tagPlayerInfo* card = net.level_up_sent_seq ? SquadCard(net.level_up_sent_seq) : nullptr) {
            if (kind == 0)
                card->player_captain_skill_lv = static_cast<int8_t>(level);
            else if (kind == 1)
                card->player_first_skill_lv = level;
            else
                card->player_second_skill_lv = level;
        }
    }
    net.NotifyReceive(replyId);
}

void CPacketsGrowth::API_JQ_SC_LATENT_CARD_CHANGE_CHECK_EVENT(CYvNet& net, CPacketReader& r, int replyId) {
    net.check_flg = r.s8("check_flg");
    net.NotifyReceive(replyId);
}

void CPacketsGrowth::API_JQ_SC_LATENT_CARD_CHECK(CYvNet& net, CPacketReader& r, int replyId) {
    const int n = r.count(r.s32("player_cnt"), 4);
    // The reply lists serials only, so the second value of each pair starts at 0.
    for (int i = 0; i < n; ++i) net.latent_check_list.emplace_back(r.s32("player_seq"), 0);
    net.NotifyReceive(replyId);
}

// Fills in the new card but leaves the squad as it was; ChangeNaraEventPlayer makes the swap.
void CPacketsGrowth::API_JQ_SC_LATENT_CARD_CHANGE(CYvNet& net, CPacketReader& r, int replyId) {
    net.check_flg = r.s8("check_flg");
    CYvNet::ReadReceivedCard(r, net.change_player, CYvNet::kLabelsSaleLimit);
    net.mission_flg = r.flag("mission_flg");
    net.NotifyReceive(replyId);
}

// Latent card change -----------------------------------------------------------------------------------------------

void CPacketsGrowth::SetNaraEventChangePlayer(int32_t squadIndex, int32_t cardId) {
    CYvNet& net = *CYvNet::getInstance();
    net.change_index = squadIndex;
    // The outgoing serial stays -1 until the request is built, which looks it up from the index
    // stored above.
    net.change_out_player_seq = -1;
    net.change_in_player_card_id = cardId;
    net.change_player = tagPlayerInfo{};
    net.change_player = Club().MakePlayerInfo(std::to_string(cardId).c_str(), 0);
}

void CPacketsGrowth::ChangeNaraEventPlayer() {
    CYvNet& net = *CYvNet::getInstance();
    tagTeamInfo& team = Club().my_team;
    // Call this after the reply, when the new card has its server serial. Free kick, corner and
    // penalty duties refer to cards by serial, so those held by the old card are handed to the new
    // one.
    const uint32_t out = static_cast<uint32_t>(net.change_out_player_seq);
    const uint32_t in = net.change_player.player_seq;
    for (uint32_t* taker : {&team.take_long_free_player_seq, &team.take_free_player_seq, &team.take_corner_player_seq,
                            &team.take_penalty_player_seq})
        if (*taker == out) *taker = in;
    const int32_t i = net.change_index;
    if (i < 0 || static_cast<std::size_t>(i) >= team.squad.size()) return;
    // A reference to the squad entry itself: the old player id must be counted down before the
    // assignment below overwrites it.
    tagPlayerInfo& slot = team.squad[static_cast<std::size_t>(i)];
    // The squad now shows one card fewer of the old real player and one more of the new one.
    net.LowerPlayerIdCount(slot.player_id);
    ++net.player_id_count[net.change_player.player_id];
    slot = net.change_player;
    // Cleared after the copy, so the squad card starts without skills while change_player keeps
    // what it had.
    slot.player_first_skill = -1;
    slot.player_second_skill = -1;
}
