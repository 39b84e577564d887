#pragma once
// Another user's club (API_JQ_CS_INFO_OTHER, group 0x06): its header and eleven starters into the opponent club
// and the received player list, and the opponent squad rebuilt from the card catalogue and lined up
// (MakeOppClubInfoFromRecvPlayerList). A part of the packet singleton: its members are the singleton's, its rows are
// listed in CPacketTable.

#include <cstdint>

class CPacketReader;
class CYvNet;
class CPacketWriter;

class CPacketsOtherClub {
public:
    static constexpr int kStarters = 11;
    static constexpr int kStarterBytes = 53;
    static constexpr int kKitColours = 9;

    // The opponent squad from the received starters, lined up, in a kit colour other than the own club's.
    static void MakeOppClubInfoFromRecvPlayerList(CYvNet& net);

    static void API_JQ_CS_INFO_OTHER(CYvNet& net, CPacketWriter& w);
    static void API_JQ_SC_INFO_OTHER(CYvNet& net, CPacketReader& r, int replyId);

    // The members of these packets (part of the packet singleton).
    struct State {
        int32_t other_level = 0;
    };
};
