#pragma once
// TOTO betting (group 0x0C): the list of matches with the user's bets, and the bet, collection and cancel whose
// replies are the new ticket balance. A part of the packet singleton (see Packets2Host).

#include <cstdint>
#include <vector>

#include "tagTOTOInfo.h"

class CPacketReader;
class CPacketWriter;

class Packets2Toto {
public:
    static constexpr int kTotoRecordBytes = 188;

    void API_JQ_SC_INFO_TOTO_MAIN_DATA(CPacketReader& r, int replyId);
    void API_JQ_CS_PROGRESS_BATTING(CPacketWriter& w);
    void API_JQ_CS_GET_BATTING_INDEM(CPacketWriter& w);
    void API_JQ_CS_BATTING_CANCEL(CPacketWriter& w);
    // 3075, 3077 and 3079: the tickets after the action.
    void ParseTicketBalance(CPacketReader& r, int replyId);

    std::vector<tagTOTOInfo> toto_list;  // wire order
    int32_t play_seq = 0;                // match of the next action
    int team_kind = 0;                   // outcome of the next bet; its low byte is sent
    int32_t ticket_count = 0;            // stake of the next bet
};
