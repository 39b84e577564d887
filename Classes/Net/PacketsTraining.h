#pragma once
// Group 0x04, team-work training: start a training in one of three slots, finish it at once for diamonds,
// collect it, cancel it, and restore the running one at login; they drive the club manager's training timer.
// Also the seconds left of the block on teamwork that the block item sets.

#include <cstdint>

class CPacketReader;
class CPacketWriter;
class CYvNet;

class CPacketsTraining {
public:
    struct State {
        uint8_t team_work_slot = 0;  // slot of the start request: 0 = 300 s, 1 = 1800 s, 2 = 7200 s
    };

    // Length in seconds of a training slot, 0 for a slot that does not exist.
    static int SlotSeconds(int slot);
    // Seconds left of the block on teamwork, 0 when none runs.
    static int32_t GetBlockTimeTeamwork();
    static int32_t GetBlockTimeTeamwork(const CYvNet& net);

    static void API_JQ_CS_TEAM_WORK_TRAINING_START(CYvNet& net, CPacketWriter& w);
    static void API_JQ_SC_TEAM_WORK_TRAINING_START(CYvNet& net, CPacketReader& r, int replyId);
    static void API_JQ_SC_TEAM_WORK_NOW_END(CYvNet& net, CPacketReader& r, int replyId);
    static void API_JQ_SC_TEAM_WORK_TRAINING_END(CYvNet& net, CPacketReader& r, int replyId);
    static void API_JQ_SC_TEAM_WORK_CANCLE(CYvNet& net, CPacketReader& r, int replyId);
    static void API_JQ_SC_INFO_TEAM_WORK_TRAINING(CYvNet& net, CPacketReader& r, int replyId);
};
