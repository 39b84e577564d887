#pragma once
// Another user's club (API_JQ_CS_INFO_OTHER, group 0x06): its header and eleven starters into the opponent club
// and the received player list, and the opponent squad rebuilt from the card catalogue and lined up
// (MakeOppClubInfoFromRecvPlayerList). A part of the packet singleton (see Packets2Host).

#include <cstdint>

class CPacketReader;
class CPacketWriter;
class Packets2Host;

class Packets2Other {
public:
    static constexpr int kStarters = 11;
    static constexpr int kStarterBytes = 53;
    static constexpr int kKitColours = 9;

    // The opponent squad from the received starters, lined up, in a kit colour other than the own club's.
    void MakeOppClubInfoFromRecvPlayerList();

    void API_JQ_CS_INFO_OTHER(CPacketWriter& w);
    void API_JQ_SC_INFO_OTHER(CPacketReader& r, int replyId);

    int32_t other_level = 0;

private:
    Packets2Host& Host();
};
