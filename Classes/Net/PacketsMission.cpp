/*
 * Parses mission lists, reward claims and the attendance calendar, and decides which missions are
 * announced by a toast. Ordinary and daily missions share one list reader and one pair of claim
 * functions; the difference lies in a flag and in the list being filled. What has been announced
 * is remembered in the settings under a key per mission, so it outlasts the lists, which are
 * rebuilt by each reply. Rewards are handed to CPacketsReward through small tables that translate
 * the wire's kind byte.
 */
#include "PacketsMission.h"

#include <string>

#include "CClubInfoManager.h"
#include "CMissionToastRole.h"
#include "CPacketReader.h"
#include "CPacketWriter.h"
#include "CYvNet.h"
#include "PacketsIds.h"
#include "CPacketTable.h"
#include "stage/Settings.h"

namespace {

// The daily claim has its own id but reuses the writer and parser of the ordinary claim, so both
// take the mission from success_mission_id.
const tagPacketRow kMissionRows[] = {
    {API_JQ_CS_END_MISSION_INDEMN_ITEM, "END_MISSION_INDEMN_ITEM", &CPacketsMission::API_JQ_CS_END_MISSION_INDEMN_ITEM,
     &CPacketsMission::API_JQ_SC_END_MISSION_INDEMN_ITEM, kPacketTraced},
    {API_JQ_CS_INFO_MISSION, "INFO_MISSION", nullptr, &CPacketsMission::API_JQ_SC_INFO_MISSION, kPacketTraced},
    {API_JQ_CS_INFO_ATTEND_V2, "INFO_ATTEND_V2", nullptr, &CPacketsMission::API_JQ_SC_INFO_ATTEND_V2, kPacketTraced},
    {API_JQ_CS_ATTEND_CHECK_V2, "ATTEND_CHECK_V2", nullptr, &CPacketsMission::API_JQ_SC_ATTEND_CHECK_V2, kPacketTraced},
    {API_JQ_CS_INFO_DAILY_MISSION, "INFO_DAILY_MISSION", nullptr, &CPacketsMission::API_JQ_SC_INFO_DAILY_MISSION,
     kPacketTraced},
    {API_JQ_CS_END_DAILY_MISSION_INDEMN_ITEM, "END_DAILY_MISSION_INDEMN_ITEM",
     &CPacketsMission::API_JQ_CS_END_MISSION_INDEMN_ITEM, &CPacketsMission::API_JQ_SC_END_MISSION_INDEMN_ITEM,
     kPacketTraced},
};

}  // namespace

extern const tagPacketGroup kPacketGroupMission = {kMissionRows, sizeof(kMissionRows) / sizeof(kMissionRows[0])};

// Kind byte (u8) of a mission claim's reward entry.
const tagRewardKind CPacketsMission::kMissionRewards[] = {
    {0, REWARD_DIA}, {1, REWARD_GP}, {2, REWARD_BALL}, {3, REWARD_CARD}, {4, REWARD_ITEM}, {8, REWARD_TICKET},
};
// The header declares the array without a size, so its length can be computed only here, where the
// entries are known. Users elsewhere need this constant beside the pointer.
const std::size_t CPacketsMission::kMissionRewardCount = sizeof(kMissionRewards) / sizeof(kMissionRewards[0]);

// indemn_item_status (u8) of the check-in gift: 0 no further reward.
const tagRewardKind CPacketsMission::kAttendCheckRewards[] = {
    {0, REWARD_NOTHING},
    {1, REWARD_CARD},
    {2, REWARD_ITEM},
};
const std::size_t CPacketsMission::kAttendCheckRewardCount =
    sizeof(kAttendCheckRewards) / sizeof(kAttendCheckRewards[0]);

// Mission 7 gives "MS_7". Ordinary and daily missions use the same key space, so an id occurring
// in both lists would share one marker.
std::string CPacketsMission::MarkerKey(int missionId) {
    return "MS_" + std::to_string(missionId);
}

void CPacketsMission::API_JQ_CS_END_MISSION_INDEMN_ITEM(CYvNet& net, CPacketWriter& w) {
    w.s32("success_mission_id", net.success_mission_id);
}

void CPacketsMission::API_JQ_SC_END_MISSION_INDEMN_ITEM(CYvNet& net, CPacketReader& r, int replyId) {
    // The queue may already hold cards from earlier replies, so the claim's own number is the
    // growth: 2 cards before and 5 after give 3. The size must be taken before ApplyList runs.
    const std::size_t queuedBefore = net.received_cards.size();
    // Entries are counted with a minimum of 1 byte, the kind byte, and not with a fixed record
    // size as in the lists.
    CPacketsReward::ApplyList(net, r, r.count(r.u8("ItemCount"), 1), kMissionRewards, kMissionRewardCount);
    net.mission_reward_cards = static_cast<int32_t>(net.received_cards.size() - queuedBefore);
    net.NotifyReceive(replyId);
}

// An ordinary mission 7 that is first seen open has marker 0: it is set to 1 and announced as new.
// A later list with status 1 finds 1, stores 3 and announces the clear; after that 3 keeps it
// quiet. A daily mission gets no toast for being new, but status 0 puts its marker back to 2, so
// its next clear is announced again.
void CPacketsMission::ReadMissionList(CPacketReader& r, std::vector<tabMissionInfo>& list, bool daily) {
    stage::Settings& settings = stage::Settings::shared();
    list.clear();
    const int n = r.count(r.s32("mission_count"), kMissionBytes);
    for (int i = 0; i < n; ++i) {
        tabMissionInfo m{};
        m.mission_clear_status = r.s8("mission_clear_status");
        m.mission_id = r.s32("mission_id");
        m.mission_count = r.s32("mission_count");
        const std::string key = MarkerKey(m.mission_id);
        const int mark = settings.getInt(key, 0);
        if (m.mission_clear_status == 1) {
            // A clear is announced once: the marker stays above 2 until the mission opens again.
            if (mark <= 2) {
                settings.setInt(key, kMarkCleared);
                CMissionToastRole::MissionToast(true, m.mission_id, daily);
            }
        } else if (!daily) {
            // Only marker 0, the default for a key never written, counts as new. Nothing in this
            // loop lowers an ordinary mission's marker again.
            if (mark == 0) {
                settings.setInt(key, kMarkNew);
                CMissionToastRole::MissionToast(false, m.mission_id, false);
            }
        } else if (m.mission_clear_status == 0) {
            settings.setInt(key, kMarkDailyOpen);
        }
        list.push_back(m);
    }
    // One flush after the loop covers all markers changed by this list.
    settings.flush();
}

void CPacketsMission::API_JQ_SC_INFO_MISSION(CYvNet& net, CPacketReader& r, int replyId) {
    ReadMissionList(r, net.mission_list, false);
    net.NotifyReceive(replyId);
}

void CPacketsMission::API_JQ_SC_INFO_DAILY_MISSION(CYvNet& net, CPacketReader& r, int replyId) {
    ReadMissionList(r, net.daily_mission_list, true);
    // The daily list has just been fetched, so the flag that other replies may raise is lowered
    // before listeners are notified.
    net.daily_mission_flg = false;
    net.NotifyReceive(replyId);
}

void CPacketsMission::API_JQ_SC_INFO_ATTEND_V2(CYvNet& net, CPacketReader& r, int replyId) {
    // The fixed part takes 7 bytes and each gift 9 (1 + 4 + 4), so a calendar of 28 gifts takes 7
    // + 252 = 259 bytes.
    net.today_attend_status = r.u8("today_attend_status");  // 0
    net.month_attend_count = r.u16("month_attend_count");   // 1
    net.attend_item_list.clear();
    const int n = r.count(r.s32("attendace_indemn_num"), kAttendBytes);  // 3
    for (int i = 0; i < n; ++i) {
        tagAttendItem item{};
        item.attendance_indemn_item_type = r.s8("attendance_indemn_item_type");
        item.attendance_indemn_item_seq = r.s32("attendance_indemn_item_seq");
        item.attendance_indemn_item_num = r.s32("attendance_indemn_item_num");
        net.attend_item_list.push_back(item);
    }
    net.NotifyReceive(replyId);
}

void CPacketsMission::API_JQ_SC_ATTEND_CHECK_V2(CYvNet& net, CPacketReader& r, int replyId) {
    CPacketsReward::SetBalance(BALANCE_DIA, r.s32("Dia"), true);     // 0
    CPacketsReward::SetBalance(BALANCE_GP, r.s32("Gp"), true);       // 4
    CPacketsReward::SetBalance(BALANCE_BALL, r.s32("Ball"), false);  // 8
    const int kind = r.u8("indemn_item_status");                     // 12
    // Apply is given the reader as well, so mission_flg has to be read after it, from the point
    // where the reward ends.
    CPacketsReward::Apply(net, r, CPacketsReward::Find(kAttendCheckRewards, kAttendCheckRewardCount, kind));
    net.mission_flg = r.flag("mission_flg");
    net.NotifyReceive(replyId);
}
