#pragma once
// The elite cup (group 0x0E): the current stage with its bracket part, the entry built from the elite-cup copy of
// the own club, the entered team, the results of one cup day and the notice of the user's last cup. A part of
// the packet singleton: its members are the singleton's, its rows are listed in CPacketTable.

#include <cstdint>
#include <vector>

#include "tagEliteRecords.h"

class CPacketReader;
class CYvNet;
class CPacketWriter;

class CPacketsElite {
public:
    // What the main reply carries for a stage: teams, whether each leads with its user number, and how many
    // user numbers of clubs that went through follow.
    struct tagBracketPart {
        int32_t status_seq;
        int teams;
        bool with_uin;
        int advanced;
    };
    static const tagBracketPart kBracketParts[];
    static const tagBracketPart* FindBracketPart(int statusSeq);

    static void API_JQ_SC_INFO_ELITE_MAIN(CYvNet& net, CPacketReader& r, int replyId);
    static void API_JQ_CS_REG_ELITE_CUP(CYvNet& net, CPacketWriter& w);
    static void API_JQ_SC_INFO_MY_ELITE_TEAM(CYvNet& net, CPacketReader& r, int replyId);
    static void API_JQ_CS_INFO_HISTORY_ELITE_CUP(CYvNet& net, CPacketWriter& w);
    static void API_JQ_SC_INFO_HISTORY_ELITE_CUP(CYvNet& net, CPacketReader& r, int replyId);
    static void API_JQ_SC_INFO_MY_HISTORY_ELITE_CUP(CYvNet& net, CPacketReader& r, int replyId);

    // The members of these packets (part of the packet singleton).
    struct State {
        tagEliteMain elite_main;
        int32_t RecvDay = 0;  // cup day the history request asks for
        tagMyEliteTeam my_elite_team;
        std::vector<tagEliteCupHistoryInfo> elite_history;  // one per history reply
        int32_t stauts = 0;                                 // cup status of the user's last cup
        int32_t last_rank = -1;                             // the user's place in it, -1 none
        uint8_t elite_notice = 0;                           // 1 while the user's result is still to be announced
    };
};
