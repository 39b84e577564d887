#pragma once
// Group 0x04, squad save: line-up positions in batches, formation, boosts, position items, set-piece takers,
// condition restore, captain and release, and the replies that load the saved positions, items and takers back.
// The change list of the position save is built here from the club manager's snapshot.

#include <cstdint>
#include <map>
#include <vector>

#include "tagFormationSlot.h"
#include "tagPositionUpdate.h"

class CPacketReader;
class CPacketWriter;
class CYvNet;
struct tagPlayerInfo;

class CPacketsSquad {
public:
    static constexpr int kPositionBatch = 50;  // entries per position request
    static constexpr int kPositionEntryBytes = 14;

    struct State {
        int32_t player_seq = 0;  // card of the condition restore and of the captain choice
        int8_t preset_key = -1;  // preset 0..2 the position save writes, -1 the club's current one
        std::vector<tagPositionUpdate> position_update_list;  // entries still to be sent, in order
        int32_t update_player_num = 0;  // list entries taken into the last position request, 0..50
        tagFormationSlot formation_slots[FORMATION_SLOT_COUNT] = {};  // the line-up as the server holds it
        std::map<int32_t, int32_t> release_list;                      // squad index -> card serial, chosen for release
    };

    // The position save's lists.
    static void MakeListUPDATE_POSITION_PLAYER();
    static void MakeAllListUPDATE_POSITION_PLAYER();
    static void MakeAllListUPDATE_POSITION_PLAYER_SlotInfoKeyPos();

    // Spot code of a squad index: (int)((float)(int)(100 x) + y) of spot i - 1 for 1..10, 0 otherwise.
    static int32_t SpotCode(int index);
    // The card a list entry names: the squad entry at its index when the serial still matches, else the card
    // with that serial; null when it left the squad.
    static tagPlayerInfo* EntryCard(const tagPositionUpdate& entry);

    static void API_JQ_CS_UPDATE_POSITION_PLAYER(CYvNet& net, CPacketWriter& w);
    static void API_JQ_SC_UPDATE_POSITION_PLAYER(CYvNet& net, CPacketReader& r, int replyId);
    static void API_JQ_CS_UPDATE_PORMATION(CYvNet& net, CPacketWriter& w);
    static void API_JQ_CS_UPDATE_BOOST_TEAM_PM(CYvNet& net, CPacketWriter& w);
    static void API_JQ_CS_UPDATE_POSIT_ITEM(CYvNet& net, CPacketWriter& w);
    static void API_JQ_CS_UPDATE_KICK_PLAYER(CYvNet& net, CPacketWriter& w);
    static void API_JQ_CS_UPDATE_CONDITION_PLAYER(CYvNet& net, CPacketWriter& w);  // also 1064
    static void API_JQ_CS_OUT_PLAYER(CYvNet& net, CPacketWriter& w);
    static void API_JQ_CS_UPDATE_TEAM_STRATEGY(CYvNet& net, CPacketWriter& w);
    // A reply that carries only mission_flg (1029, 1031, 1047).
    static void ParseMissionFlag(CYvNet& net, CPacketReader& r, int replyId);
    static void API_JQ_SC_OUT_PLAYER(CYvNet& net, CPacketReader& r, int replyId);
    static void API_JQ_SC_INFO_POSITION_PLAYER(CYvNet& net, CPacketReader& r, int replyId);
    static void API_JQ_SC_INFO_POSIT_ITEM(CYvNet& net, CPacketReader& r, int replyId);
    static void API_JQ_SC_INFO_KICK_PLAYER(CYvNet& net, CPacketReader& r, int replyId);
    static void API_JQ_SC_SELECT_CAPTAIN_PLAYER(CYvNet& net, CPacketReader& r, int replyId);
};
