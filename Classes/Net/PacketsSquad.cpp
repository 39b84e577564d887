/*
 * Builds the squad-save request bodies from the club's team data and stores what the replies bring
 * back. A position save starts with a list builder that fills position_update_list; the request
 * then writes a batch from the front, and its reply erases that batch and either sends the next
 * one or notifies the target. List entries hold both an index and a card serial, so they still
 * find their card after the squad has been reordered. The serial of a condition or captain request
 * and the release list are set on the packet singleton before sending, and the captain and release
 * replies read them again.
 */
#include "PacketsSquad.h"

#include <algorithm>
#include <cstdio>

#include "CClubInfoManager.h"
#include "CPacketReader.h"
#include "CPacketWriter.h"
#include "CYvNet.h"
#include "PacketsClub.h"
#include "PacketsIds.h"
#include "PacketsReward.h"
#include "CPacketTable.h"

namespace {

// Replies that carry just the mission flag share ParseMissionFlag, and the captain row borrows the
// condition builder because both bodies are a single player_seq. The INFO rows have no builder and
// serve to load saved values back.
const tagPacketRow kSquadRows[] = {
    {API_JQ_CS_UPDATE_POSITION_PLAYER, "UPDATE_POSITION_PLAYER", &CPacketsSquad::API_JQ_CS_UPDATE_POSITION_PLAYER,
     &CPacketsSquad::API_JQ_SC_UPDATE_POSITION_PLAYER, kPacketTraced},
    {API_JQ_CS_UPDATE_PORMATION, "UPDATE_PORMATION", &CPacketsSquad::API_JQ_CS_UPDATE_PORMATION,
     &CPacketTable::ParseNotify, kPacketTraced},
    {API_JQ_CS_UPDATE_BOOST_TEAM_PM, "UPDATE_BOOST_TEAM_PM", &CPacketsSquad::API_JQ_CS_UPDATE_BOOST_TEAM_PM,
     &CPacketsSquad::ParseMissionFlag, kPacketTraced},
    {API_JQ_CS_UPDATE_POSIT_ITEM, "UPDATE_POSIT_ITEM", &CPacketsSquad::API_JQ_CS_UPDATE_POSIT_ITEM,
     &CPacketsSquad::ParseMissionFlag, kPacketTraced},
    {API_JQ_CS_UPDATE_KICK_PLAYER, "UPDATE_KICK_PLAYER", &CPacketsSquad::API_JQ_CS_UPDATE_KICK_PLAYER,
     &CPacketTable::ParseNotify, kPacketTraced},
    {API_JQ_CS_UPDATE_CONDITION_PLAYER, "UPDATE_CONDITION_PLAYER", &CPacketsSquad::API_JQ_CS_UPDATE_CONDITION_PLAYER,
     &CPacketsSquad::ParseMissionFlag, kPacketTraced},
    {API_JQ_CS_OUT_PLAYER, "OUT_PLAYER", &CPacketsSquad::API_JQ_CS_OUT_PLAYER, &CPacketsSquad::API_JQ_SC_OUT_PLAYER,
     kPacketTraced},
    {API_JQ_CS_INFO_POSITION_PLAYER, "INFO_POSITION_PLAYER", nullptr, &CPacketsSquad::API_JQ_SC_INFO_POSITION_PLAYER,
     kPacketTraced},
    {API_JQ_CS_INFO_POSIT_ITEM, "INFO_POSIT_ITEM", nullptr, &CPacketsSquad::API_JQ_SC_INFO_POSIT_ITEM, kPacketTraced},
    {API_JQ_CS_UPDATE_TEAM_STRATEGY, "UPDATE_TEAM_STRATEGY", &CPacketsSquad::API_JQ_CS_UPDATE_TEAM_STRATEGY,
     &CPacketTable::ParseNotify, kPacketTraced},
    {API_JQ_CS_INFO_KICK_PLAYER, "INFO_KICK_PLAYER", nullptr, &CPacketsSquad::API_JQ_SC_INFO_KICK_PLAYER,
     kPacketTraced},
    {API_JQ_CS_SELECT_CAPTAIN_PLAYER, "SELECT_CAPTAIN_PLAYER", &CPacketsSquad::API_JQ_CS_UPDATE_CONDITION_PLAYER,
     &CPacketsSquad::API_JQ_SC_SELECT_CAPTAIN_PLAYER, kPacketTraced},
};

// Boost slots 0..4 of each tier with their trace names; slots 5..8 follow for every tier afterwards.
constexpr const char* kBoostSlotNames[5] = {"all", "fw", "mf", "df", "gk"};
constexpr int kFirstExtraBoostSlot = 5;
constexpr int kBoostSlots = 9;
constexpr int kBoostTiers = 3;

tagTeamInfo& MyTeam() {
    return CClubInfoManager::sharedClubInfoManager()->my_team;
}

// Answers an index that is always valid for the three-element preset arrays: -1 picks the club's
// current preset, and anything still outside 0..2 falls back to 0. So a key of 2 gives 2 and a key
// of 3 gives 0.
int PresetOrCurrent(int8_t presetKey) {
    const int p = presetKey == -1 ? MyTeam().preset_index : presetKey;
    return (p >= 0 && p < 3) ? p : 0;
}

// Current squad index of a list entry's card, -1 when it left the squad.
int EntryIndex(const tagPositionUpdate& e) {
    const std::vector<tagPlayerInfo>& squad = MyTeam().squad;
    // The stored index is trusted only while the same serial still stands there. After a swap or a
    // removal the scan below finds the card at its new place.
    if (e.index >= 0 && static_cast<std::size_t>(e.index) < squad.size() &&
        squad[static_cast<std::size_t>(e.index)].player_seq == e.player_seq)
        return e.index;
    for (std::size_t i = 0; i < squad.size(); ++i)
        if (squad[i].player_seq == e.player_seq) return static_cast<int>(i);
    return -1;
}

// The index must lie inside the squad, since it is not checked here. The serial is stored with it
// so that EntryIndex can find the card again later.
void AddEntry(int index) {
    CYvNet& net = *CYvNet::getInstance();
    net.position_update_list.push_back(
        tagPositionUpdate{index, MyTeam().squad[static_cast<std::size_t>(index)].player_seq});
}

}  // namespace

// A const object at namespace scope has internal linkage by default; extern makes the group
// visible to the other source files.
extern const tagPacketGroup kPacketGroupSquad = {kSquadRows, sizeof(kSquadRows) / sizeof(kSquadRows[0])};

// Squad index 1 uses spot[0], and index 0 has no spot. The product is cut to a whole number before
// y is added, so x = 2.125 and y = 4.5 give 212 + 4.5 and then 216; cutting only the sum would
// give 217.
int32_t CPacketsSquad::SpotCode(int index) {
    if (index < 1 || index > SQUAD_LAST_STARTER) return 0;
    const tagPoint& spot = MyTeam().spot[index - 1];
    const float hundredX = static_cast<float>(static_cast<int32_t>(100.0f * spot.x));
    return static_cast<int32_t>(hundredX + spot.y);
}

// The pointer goes into the squad vector, so it must not be kept across anything that adds,
// removes or reorders cards.
tagPlayerInfo* CPacketsSquad::EntryCard(const tagPositionUpdate& entry) {
    const int i = EntryIndex(entry);
    return i < 0 ? nullptr : &MyTeam().squad[static_cast<std::size_t>(i)];
}

// Change list ------------------------------------------------------------------------------------------------------

void CPacketsSquad::MakeListUPDATE_POSITION_PLAYER() {
    CYvNet& net = *CYvNet::getInstance();
    CClubInfoManager* club = CClubInfoManager::sharedClubInfoManager();
    tagTeamInfo& team = club->my_team;
    const auto& snap = club->squad_snapshot;
    net.position_update_list.clear();
    // Every squad entry is compared: a card that stands past the snapshot's end (the squad grew since it was
    // taken) counts as a card new at its place, so it is written too.
    for (std::size_t i = 0; i < team.squad.size(); ++i) {
        tagPlayerInfo& card = team.squad[i];
        const int index = static_cast<int>(i);
        // The card stands where the snapshot had it, so only a moved spot is worth sending. Index
        // 0 and the places past the last starter have no spot and are not listed when their card
        // is unchanged.
        if (i < snap.size() && snap[i].first == card.player_seq) {
            if (index >= 1 && index <= SQUAD_LAST_STARTER) {
                const tagPoint& was = club->spot_snapshot[index - 1];
                const tagPoint& now = team.spot[index - 1];
                if (was.x != now.x || was.y != now.y) AddEntry(index);
            }
            continue;
        }
        const int g = SquadGroupOf(index);
        // Stays 0 for a card the snapshot does not hold, which keeps a new card from matching
        // group 1 or 2 below.
        int old = 0;
        for (const auto& pair : snap) {
            if (pair.first == card.player_seq) {
                old = SquadGroupOf(pair.second);
                break;
            }
        }
        // Changing places inside group 1 or inside group 2 is not sent. A card going from group 1
        // to 2 is listed, and so is a moved card now in any other group, even if its group stayed
        // the same.
        if ((g == 1 || g == 2) && g == old) continue;
        // Building the list also changes the cards: the new group goes into the card and into the
        // club's current preset before anything is sent. The snapshot is only read, so a second
        // call lists the same moves again.
        card.player_key = static_cast<int8_t>(g);
        card.preset_group[PresetOrCurrent(-1)] = static_cast<int8_t>(g);
        AddEntry(index);
    }
}

void CPacketsSquad::MakeAllListUPDATE_POSITION_PLAYER() {
    CYvNet& net = *CYvNet::getInstance();
    net.position_update_list.clear();
    // A full save needs no snapshot. Unlike the comparing builder, this one leaves the cards'
    // group fields as they are.
    for (std::size_t i = 0; i < MyTeam().squad.size(); ++i) AddEntry(static_cast<int>(i));
}

// Copies the live line-up into the chosen preset of each slot and files the listed cards' groups
// under the same preset. It reads position_update_list, so it has to run before the replies erase
// the sent entries.
void CPacketsSquad::MakeAllListUPDATE_POSITION_PLAYER_SlotInfoKeyPos() {
    CYvNet& net = *CYvNet::getInstance();
    const int p = PresetOrCurrent(net.preset_key);
    for (tagFormationSlot& slot : net.formation_slots) {
        slot.preset_seq[p] = slot.player_seq;
        slot.preset_xy[p] = slot.player_xy;
    }
    for (const tagPositionUpdate& e : net.position_update_list) {
        if (tagPlayerInfo* card = EntryCard(e)) card->preset_group[p] = static_cast<int8_t>(SquadGroupOf(e.index));
    }
}

// Requests ---------------------------------------------------------------------------------------------------------

void CPacketsSquad::API_JQ_CS_UPDATE_POSITION_PLAYER(CYvNet& net, CPacketWriter& w) {
    tagTeamInfo& team = MyTeam();
    const std::size_t taken = std::min<std::size_t>(net.position_update_list.size(), kPositionBatch);
    // Counts the list entries consumed, not the cards written, because the reply erases by this
    // number. If 2 of 50 entries left the squad, 48 are written but 50 are erased; otherwise the
    // tail of the batch would be sent twice.
    net.update_player_num = static_cast<int32_t>(taken);
    int indexes[kPositionBatch];
    int written = 0;
    for (std::size_t k = 0; k < taken; ++k) {
        const int i = EntryIndex(net.position_update_list[k]);
        if (i >= 0) indexes[written++] = i;  // a card that left the squad since it was listed is not written
    }
    // Presets are numbered from 1 on the wire, so this is 1..3.
    const int32_t presetNumber = PresetOrCurrent(net.preset_key) + 1;
    // The count precedes the entries, which is why the indexes are resolved first. Group, spot and
    // position below come from the card's current index, not from the one stored in the list.
    w.s32("update_player_num", written);
    for (int k = 0; k < written; ++k) {
        const int i = indexes[k];
        w.s32("nPlayerSeq", static_cast<int32_t>(team.squad[static_cast<std::size_t>(i)].player_seq));
        w.u8("nPlayerKey", static_cast<uint8_t>(SquadGroupOf(i)));
        w.s32("nPlayerXY", SpotCode(i));
        w.u8("player_position", static_cast<uint8_t>(team.GetPlayerEntryPos(i)));
        w.s32("player_xy_key", presetNumber);
    }
}

void CPacketsSquad::API_JQ_CS_UPDATE_PORMATION(CYvNet&, CPacketWriter& w) {
    const tagTeamInfo& team = MyTeam();
    // The two middle lines are added into one digit: line counts 4, 3, 1, 2 give 400 + 40 + 2 =
    // 442, and the bytes below are 4, 4 and 2.
    const int32_t pormation =
        100 * team.line_count[0] + 10 * (team.line_count[1] + team.line_count[2]) + team.line_count[3];
    w.s32("pormation", pormation);
    // The bytes come from the packed number; their labels name the lines the other way round.
    w.u8("pormation_fw", static_cast<uint8_t>(pormation / 100));
    w.u8("pormation_mf", static_cast<uint8_t>((pormation / 10) % 10));
    w.u8("pormation_df", static_cast<uint8_t>(pormation % 10));
    w.u8("pormation_gk", 1);
    // Carries the preset number counted from 1, so preset_index 0 goes out as 1.
    w.u8("pormation_gk", static_cast<uint8_t>(team.preset_index + 1));
}

// The body is 54 bytes of flag and count pairs: 3 tiers of 5 named slots (30 bytes), then 3 tiers
// of 4 further slots (24 bytes).
void CPacketsSquad::API_JQ_CS_UPDATE_BOOST_TEAM_PM(CYvNet&, CPacketWriter& w) {
    const tagTeamInfo& team = MyTeam();
    char flagName[32];
    char countName[40];
    for (int tier = 0; tier < kBoostTiers; ++tier) {
        for (int slot = 0; slot < kFirstExtraBoostSlot; ++slot) {
            std::snprintf(flagName, sizeof(flagName), "boost_%s_%d", kBoostSlotNames[slot], tier);
            std::snprintf(countName, sizeof(countName), "boost_%s_%d_count", kBoostSlotNames[slot], tier);
            w.u8(flagName, team.boost_flag[tier][slot]);
            w.u8(countName, team.boost_count[tier][slot]);
        }
    }
    // Slots 5..8 of a tier share one pair of labels, so only their order tells them apart. Merging
    // this loop into the first would change the byte layout.
    for (int tier = 0; tier < kBoostTiers; ++tier) {
        std::snprintf(flagName, sizeof(flagName), "boost_all_%d_n", tier);
        std::snprintf(countName, sizeof(countName), "boost_all_%d_count_n", tier);
        for (int slot = kFirstExtraBoostSlot; slot < kBoostSlots; ++slot) {
            w.u8(flagName, team.boost_flag[tier][slot]);
            w.u8(countName, team.boost_count[tier][slot]);
        }
    }
}

// Same field order as the INFO_POSIT_ITEM reply reads, so both must change together.
void CPacketsSquad::API_JQ_CS_UPDATE_POSIT_ITEM(CYvNet&, CPacketWriter& w) {
    const tagTeamInfo& team = MyTeam();
    w.u8("gp_boost", team.gp_boost);
    w.s32("fw_item_seq", team.fw_item_seq);
    w.s32("mf_item_seq", team.mf_item_seq);
    w.s32("df_item_seq", team.df_item_seq);
    w.s32("gk_item_seq", team.gk_item_seq);
}

void CPacketsSquad::API_JQ_CS_UPDATE_KICK_PLAYER(CYvNet&, CPacketWriter& w) {
    const tagTeamInfo& team = MyTeam();
    // The four takers go out in the order in which INFO_KICK_PLAYER reads them back.
    w.s32("take_penalty_player_seq", static_cast<int32_t>(team.take_penalty_player_seq));
    w.s32("take_free_player_seq", static_cast<int32_t>(team.take_free_player_seq));
    w.s32("take_long_free_player_seq", static_cast<int32_t>(team.take_long_free_player_seq));
    w.s32("take_corner_player_seq", static_cast<int32_t>(team.take_corner_player_seq));
}

// Also builds the captain request. net.player_seq must be set before sending, and for a captain
// choice it must stay unchanged until the reply.
void CPacketsSquad::API_JQ_CS_UPDATE_CONDITION_PLAYER(CYvNet& net, CPacketWriter& w) {
    w.s32("player_seq", net.player_seq);
}

void CPacketsSquad::API_JQ_CS_OUT_PLAYER(CYvNet& net, CPacketWriter& w) {
    // Entries follow in ascending squad index, the map's key order, but only the serials are
    // written.
    w.s32("player_count", static_cast<int32_t>(net.release_list.size()));
    for (const auto& entry : net.release_list) w.s32("player_seq", entry.second);
}

void CPacketsSquad::API_JQ_CS_UPDATE_TEAM_STRATEGY(CYvNet&, CPacketWriter& w) {
    const tagTeamInfo& team = MyTeam();
    w.u8("team_strategy_match", team.team_strategy_match);
    w.u8("team_strategy_attack", team.team_strategy_attack);
    w.u8("team_strategy_defense", team.team_strategy_defense);
    w.u8("team_strategy_pass", team.team_strategy_pass);
}

// Replies ----------------------------------------------------------------------------------------------------------

void CPacketsSquad::API_JQ_SC_UPDATE_POSITION_PLAYER(CYvNet& net, CPacketReader& r, int replyId) {
    // Every batch's reply overwrites the flag, so after a split save the value of the last reply
    // remains.
    net.mission_flg = r.flag("mission_flg");
    std::vector<tagPositionUpdate>& list = net.position_update_list;
    // Clamped so that a list that became shorter cannot be erased past its end. Entries appended
    // meanwhile wait for a later batch, but the list must not be rebuilt while a reply is pending,
    // or its first entries would be dropped unsent.
    const std::size_t done =
        std::min<std::size_t>(list.size(), static_cast<std::size_t>(std::max(net.update_player_num, 0)));
    list.erase(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(done));
    net.update_player_num = 0;
    // 120 entries take three requests of 50, 50 and 20, and the target hears only after the last.
    // The leading :: selects the request id, since the plain name would find this class's builder.
    if (!list.empty())
        net.Send(::API_JQ_CS_UPDATE_POSITION_PLAYER);
    else
        net.NotifyReceive(replyId);
}

void CPacketsSquad::ParseMissionFlag(CYvNet& net, CPacketReader& r, int replyId) {
    net.mission_flg = r.flag("mission_flg");
    net.NotifyReceive(replyId);
}

void CPacketsSquad::API_JQ_SC_OUT_PLAYER(CYvNet& net, CPacketReader& r, int replyId) {
    CPacketsReward::SetBalance(BALANCE_GP, r.s32("Gp"), true);
    // Relies on release_list being the same as when the request was built and on the cards still
    // standing in the squad, because player_id is looked up there. A card already gone is skipped
    // and its count is not lowered.
    for (const auto& entry : net.release_list) {
        const int i = EntryIndex(tagPositionUpdate{entry.first, static_cast<uint32_t>(entry.second)});
        if (i >= 0) net.LowerPlayerIdCount(MyTeam().squad[static_cast<std::size_t>(i)].player_id);
    }
    net.NotifyReceive(replyId);
}

void CPacketsSquad::API_JQ_SC_INFO_POSITION_PLAYER(CYvNet& net, CPacketReader& r, int replyId) {
    // The reply has no count: exactly FORMATION_SLOT_COUNT pairs are read. They fill the live
    // line-up and preset 0, while presets 1 and 2 keep their values.
    for (tagFormationSlot& slot : net.formation_slots) {
        slot.player_seq = r.s32("player_seq");
        slot.player_xy = r.s32("player_xy");
        slot.preset_seq[0] = slot.player_seq;
        slot.preset_xy[0] = slot.player_xy;
    }
    net.NotifyReceive(replyId);
}

void CPacketsSquad::API_JQ_SC_INFO_POSIT_ITEM(CYvNet& net, CPacketReader& r, int replyId) {
    tagTeamInfo& team = MyTeam();
    // Reduced to 0 or 1, whatever set value the byte holds.
    team.gp_boost = r.u8("gp_boost").isSet() ? 1 : 0;
    team.fw_item_seq = r.s32("fw_item_seq");
    team.mf_item_seq = r.s32("mf_item_seq");
    team.df_item_seq = r.s32("df_item_seq");
    team.gk_item_seq = r.s32("gk_item_seq");
    net.NotifyReceive(replyId);
}

void CPacketsSquad::API_JQ_SC_INFO_KICK_PLAYER(CYvNet& net, CPacketReader& r, int replyId) {
    tagTeamInfo& team = MyTeam();
    team.take_penalty_player_seq = r.u32("take_penalty_player_seq");
    team.take_free_player_seq = r.u32("take_free_player_seq");
    team.take_long_free_player_seq = r.u32("take_long_free_player_seq");
    team.take_corner_player_seq = r.u32("take_corner_player_seq");
    net.NotifyReceive(replyId);
}

void CPacketsSquad::API_JQ_SC_SELECT_CAPTAIN_PLAYER(CYvNet& net, CPacketReader&, int replyId) {
    // Nothing is read from the reply, so the captain is the serial the request sent.
    MyTeam().captain_player_seq = static_cast<uint32_t>(net.player_seq);
    net.NotifyReceive(replyId);
}
