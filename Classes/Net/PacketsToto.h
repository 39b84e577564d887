#pragma once
// TOTO betting (group 0x0C): the list of matches with the user's bets, and the bet, collection and cancel whose
// replies are the new ticket balance. A part of the packet singleton: its members are the singleton's, its rows are
// listed in CPacketTable.

#include <cstdint>
#include <vector>

#include "tagTOTOInfo.h"

class CPacketReader;
class CYvNet;
class CPacketWriter;

class CPacketsToto {
public:
    static constexpr int kTotoRecordBytes = 188;

    static void API_JQ_SC_INFO_TOTO_MAIN_DATA(CYvNet& net, CPacketReader& r, int replyId);
    static void API_JQ_CS_PROGRESS_BATTING(CYvNet& net, CPacketWriter& w);
    static void API_JQ_CS_GET_BATTING_INDEM(CYvNet& net, CPacketWriter& w);
    static void API_JQ_CS_BATTING_CANCEL(CYvNet& net, CPacketWriter& w);
    // 3075, 3077 and 3079: the tickets after the action.
    static void ParseTicketBalance(CYvNet& net, CPacketReader& r, int replyId);

    // The members of these packets (part of the packet singleton).
    struct State {
        std::vector<tagTOTOInfo> toto_list;  // wire order
        int32_t play_seq = 0;                // match of the next action
        int team_kind = 0;                   // outcome of the next bet; its low byte is sent
        int32_t ticket_count = 0;            // stake of the next bet
    };
};
