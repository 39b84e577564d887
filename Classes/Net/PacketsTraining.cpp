/*
 * Builds the start request for teamwork training and applies the replies to the club manager.
 * Starting or restoring a training hands a slot and its seconds to SetTeamworkInfo; finishing
 * early clears only the end time, while collecting or cancelling clears the active mark as well.
 * The start request and its reply both use the slot held in CYvNet. Each reply handler updates the
 * state first and calls NotifyReceive last, so listeners see the new values. The block time is
 * computed separately, from an end time and a server clock carried forward locally.
 */
#include "PacketsTraining.h"

#include "CClubInfoManager.h"
#include "CPacketReader.h"
#include "CPacketWriter.h"
#include "CYvNet.h"
#include "PacketsClub.h"
#include "PacketsIds.h"
#include "PacketsReward.h"
#include "CPacketTable.h"
#include "PlatformBridge.h"

namespace {

const tagPacketRow kTrainingRows[] = {
    {API_JQ_CS_TEAM_WORK_TRAINING_START, "TEAM_WORK_TRAINING_START",
     &CPacketsTraining::API_JQ_CS_TEAM_WORK_TRAINING_START, &CPacketsTraining::API_JQ_SC_TEAM_WORK_TRAINING_START,
     kPacketTraced},
    {API_JQ_CS_TEAM_WORK_NOW_END, "TEAM_WORK_NOW_END", nullptr, &CPacketsTraining::API_JQ_SC_TEAM_WORK_NOW_END,
     kPacketTraced},
    {API_JQ_CS_TEAM_WORK_TRAINING_END, "TEAM_WORK_TRAINING_END", nullptr,
     &CPacketsTraining::API_JQ_SC_TEAM_WORK_TRAINING_END, kPacketTraced},
    {API_JQ_CS_TEAM_WORK_CANCLE, "TEAM_WORK_CANCLE", nullptr, &CPacketsTraining::API_JQ_SC_TEAM_WORK_CANCLE,
     kPacketTraced},
    {API_JQ_CS_INFO_TEAM_WORK_TRAINING, "INFO_TEAM_WORK_TRAINING", nullptr,
     &CPacketsTraining::API_JQ_SC_INFO_TEAM_WORK_TRAINING, kPacketTraced},
};

// Seconds of each training slot.
constexpr int kSlotSeconds[] = {300, 1800, 7200};
constexpr int kMaxTeamWork = 100;

CClubInfoManager& Club() {
    return *CClubInfoManager::sharedClubInfoManager();
}

// The club's teamwork from a reply: its low 8 bits, at most 100.
void StoreTeamWork(int32_t wire) {
    // The cut to 8 bits comes before the cap: 120 is stored as 100, but 300 becomes 44 and stays
    // 44.
    const uint8_t low = static_cast<uint8_t>(wire);
    Club().my_team.team_work = low > kMaxTeamWork ? static_cast<uint8_t>(kMaxTeamWork) : low;
}

}  // namespace

extern const tagPacketGroup kPacketGroupTraining = {kTrainingRows, sizeof(kTrainingRows) / sizeof(kTrainingRows[0])};

int CPacketsTraining::SlotSeconds(int slot) {
    // The range check covers negative slots as well as those past the table, so 3 gives 0.
    return (slot >= 0 && slot < static_cast<int>(sizeof(kSlotSeconds) / sizeof(kSlotSeconds[0]))) ? kSlotSeconds[slot]
                                                                                                  : 0;
}

int32_t CPacketsTraining::GetBlockTimeTeamwork() {
    return GetBlockTimeTeamwork(*CYvNet::getInstance());
}

int32_t CPacketsTraining::GetBlockTimeTeamwork(const CYvNet& net) {
    const int64_t end = net.left_team_work_item_time;
    // An end of -1 means no block is running.
    if (end == -1) return 0;
    // Without a server time there is nothing to subtract, so the stored value is returned as it
    // stands.
    if (net.server_time_base == 0) return static_cast<int32_t>(end);
    // The server base is in milliseconds and the local clock in seconds. With a base of 5000400
    // and 10 seconds elapsed, now is 5010400 / 1000 = 5010; an end of 5100 then leaves 90.
    const uint64_t now =
        (static_cast<uint64_t>(net.server_time_base) +
         static_cast<uint64_t>(PlatformBridge::shared()->getElapsedTime() - net.local_time_base) * 1000u) /
        1000u;
    // This test also keeps the unsigned subtraction below from wrapping once the end has passed.
    if (static_cast<uint64_t>(end) < now) return 0;
    return static_cast<int32_t>(static_cast<uint32_t>(end) - static_cast<uint32_t>(now));
}

void CPacketsTraining::API_JQ_CS_TEAM_WORK_TRAINING_START(CYvNet& net, CPacketWriter& w) {
    w.u8("team_work_slot", net.team_work_slot);
}

void CPacketsTraining::API_JQ_SC_TEAM_WORK_TRAINING_START(CYvNet& net, CPacketReader&, int replyId) {
    // The reply's fields are not read, so the slot must still be the one sent with the request.
    Club().SetTeamworkInfo(net.team_work_slot, SlotSeconds(net.team_work_slot));
    net.NotifyReceive(replyId);
}

void CPacketsTraining::API_JQ_SC_TEAM_WORK_NOW_END(CYvNet& net, CPacketReader& r, int replyId) {
    StoreTeamWork(r.s32("team_work"));
    // The read is still needed, because it moves the reader on to the diamond balance.
    r.s16("team_work_add");  // not kept
    CPacketsReward::SetBalance(BALANCE_DIA, r.s32("Dia"), false);
    net.daily_mission_flg = r.flag("daily_mission_flg");
    // Finished, waiting to be collected: the timer ends but the training stays active.
    Club().training_end = 0;
    net.NotifyReceive(replyId);
}

void CPacketsTraining::API_JQ_SC_TEAM_WORK_TRAINING_END(CYvNet& net, CPacketReader& r, int replyId) {
    StoreTeamWork(r.s32("team_work"));
    r.s16("team_work_add");  // not kept
    net.mission_flg = r.flag("mission_flg");
    net.daily_mission_flg = r.flag("daily_mission_flg");
    // Clearing both fields returns the club to having no training, unlike the early finish, which
    // leaves it active.
    Club().training_active = 0;
    Club().training_end = 0;
    net.NotifyReceive(replyId);
}

void CPacketsTraining::API_JQ_SC_TEAM_WORK_CANCLE(CYvNet& net, CPacketReader&, int replyId) {
    Club().training_active = 0;
    Club().training_end = 0;
    net.NotifyReceive(replyId);
}

void CPacketsTraining::API_JQ_SC_INFO_TEAM_WORK_TRAINING(CYvNet& net, CPacketReader& r, int replyId) {
    const int8_t slot = r.s8("team_work_slot");
    const uint64_t left = r.u64("team_work_left_time");
    const uint64_t kMaxSeconds = 0x7FFFFFFF;
    // Capping before the cast keeps the value within int: 4294967296 seconds becomes 2147483647,
    // where a bare cast would keep the low 32 bits and give 0.
    Club().SetTeamworkInfo(slot, static_cast<int>(left < kMaxSeconds ? left : kMaxSeconds));
    net.NotifyReceive(replyId);
}
