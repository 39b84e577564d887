#pragma once
// Card packs and item use (group 0x07): opening a pack into the received cards, moving received cards into the
// squad one by one (GetCardOpenPlayer), restoring and changing a card's skill, blocking team work for a day and
// changing a new card's position. A part of the packet singleton (see Packets2Host).

#include <cstdint>

#include "PacketsMarket.h"

class CPacketReader;
class CPacketWriter;
struct tagInvenItem;
struct tagPlayerInfo;

class Packets2Item {
public:
    static constexpr int64_t kTeamWorkBlockSeconds = 86400;

    // The oldest received card into the own squad: its squad index, -1 when none waits.
    int GetCardOpenPlayer();

    void API_JQ_CS_OPEN_PLAYER_CARD_ITEM(CPacketWriter& w);  // also 1834
    void API_JQ_SC_OPEN_PLAYER_CARD_ITEM(CPacketReader& r, int replyId);
    void API_JQ_SC_OPEN_PLAYER_CARD_ITEM_V2(CPacketReader& r, int replyId);
    void API_JQ_CS_CHANGE_PLAYER_POSITION(CPacketWriter& w);
    void API_JQ_SC_CHANGE_PLAYER_POSITION(CPacketReader& r, int replyId);
    void API_JQ_CS_SKILL_RESTORE_ITEM(CPacketWriter& w);
    void API_JQ_SC_SKILL_RESTORE_ITEM(CPacketReader& r, int replyId);
    void API_JQ_CS_CHANGE_SKILL_ITEM(CPacketWriter& w);
    void API_JQ_SC_CHANGE_SKILL_ITEM(CPacketReader& r, int replyId);
    void API_JQ_SC_TEAM_WORK_ITEM(CPacketReader& r, int replyId);

    // One flag byte and one count for every card opening, shared with the free draw of the market packets.
    int8_t& card_kind = CPacketsMarket::state().card_kind;         // the card-opening screen's flag byte
    int32_t& player_count = CPacketsMarket::state().player_count;  // cards of the last opening
    tagPlayerInfo* skill_player = nullptr;   // card of the skill request, in the own squad; not owned
    bool is_first_skill = false;             // the skill request acts on the first skill
    int8_t use_item_kind = 0;                // payment choice of a skill change: 0, 1 (the item) or 2
    tagInvenItem* use_inven_item = nullptr;  // the item the skill request spends; not owned
    int32_t item = 0;                        // that item's count after a skill change
    int8_t skill_succ_flg = 0;               // 1 when the last skill change succeeded
    int player_position = 0;                 // new position of the card; its low byte is sent

private:
    void QueueOpenedCard(CPacketReader& r);
    // The skills of the two skill replies into skill_player.
    void ReadSkills(CPacketReader& r);
};
