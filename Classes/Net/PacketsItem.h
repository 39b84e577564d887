#pragma once
// Card packs and item use (group 0x07): opening a pack into the received cards, moving received cards into the
// squad one by one (GetCardOpenPlayer), restoring and changing a card's skill, blocking team work for a day and
// changing a new card's position. A part of the packet singleton: its members are the singleton's, its rows are listed
// in CPacketTable.

#include <cstdint>

#include "PacketsMarket.h"

class CPacketReader;
class CYvNet;
class CPacketWriter;
struct tagInvenItem;
struct tagPlayerInfo;

class CPacketsItem {
public:
    static constexpr int64_t kTeamWorkBlockSeconds = 86400;

    // The oldest received card into the own squad: its squad index, -1 when none waits.
    static int GetCardOpenPlayer(CYvNet& net);

    static void API_JQ_CS_OPEN_PLAYER_CARD_ITEM(CYvNet& net, CPacketWriter& w);  // also 1834
    static void API_JQ_SC_OPEN_PLAYER_CARD_ITEM(CYvNet& net, CPacketReader& r, int replyId);
    static void API_JQ_SC_OPEN_PLAYER_CARD_ITEM_V2(CYvNet& net, CPacketReader& r, int replyId);
    static void API_JQ_CS_CHANGE_PLAYER_POSITION(CYvNet& net, CPacketWriter& w);
    static void API_JQ_SC_CHANGE_PLAYER_POSITION(CYvNet& net, CPacketReader& r, int replyId);
    static void API_JQ_CS_SKILL_RESTORE_ITEM(CYvNet& net, CPacketWriter& w);
    static void API_JQ_SC_SKILL_RESTORE_ITEM(CYvNet& net, CPacketReader& r, int replyId);
    static void API_JQ_CS_CHANGE_SKILL_ITEM(CYvNet& net, CPacketWriter& w);
    static void API_JQ_SC_CHANGE_SKILL_ITEM(CYvNet& net, CPacketReader& r, int replyId);
    static void API_JQ_SC_TEAM_WORK_ITEM(CYvNet& net, CPacketReader& r, int replyId);

    // The members of these packets (part of the packet singleton).
    struct State {
        // The card of the skill request and the item it spends are held by their keys, not by pointers into the
        // squad and the inventory: a reply that rebuilds either list (the inventory's 531, say) may arrive while
        // the request waits in the queue, and the skill reply then finds the card and the item again by key.
        uint32_t skill_player_seq = 0;  // serial of the card in the own squad; 0 none
        bool is_first_skill = false;    // the skill request acts on the first skill
        int8_t use_item_kind = 0;       // payment choice of a skill change: 0, 1 (the item) or 2
        int32_t use_inven_db_seq = -1;  // server row (db_seq) of the inventory item the request spends; -1 none
        int32_t item = 0;               // that item's count after a skill change
        int8_t skill_succ_flg = 0;      // 1 when the last skill change succeeded
        int player_position = 0;        // new position of the card; its low byte is sent
    };

private:
    static void QueueOpenedCard(CYvNet& net, CPacketReader& r);
    // The card and the item of the skill request, found by their keys now; null when gone.
    static tagPlayerInfo* SkillPlayer(const CYvNet& net);
    static tagInvenItem* UseInvenItem(const CYvNet& net);
    // The skills of the two skill replies into the skill request's card.
    static void ReadSkills(CYvNet& net, CPacketReader& r);
};
