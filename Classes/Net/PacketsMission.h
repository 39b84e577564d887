#pragma once
// Group 0x02, missions and attendance: the mission and daily mission lists with their local markers and the
// toasts they announce, the reward claims, the attendance calendar and the day's check-in. The lists live here,
// beside the mission the popup claims.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "PacketsReward.h"
#include "tabMissionInfo.h"
#include "tagAttendItem.h"

class CPacketReader;
class CPacketWriter;
class CYvNet;

class CPacketsMission {
public:
    static constexpr int kMissionBytes = 9;  // one mission of a list
    static constexpr int kAttendBytes = 9;   // one attendance gift
    // Marker values the parsers write under "MS_%d".
    static constexpr int kMarkNew = 1;        // a new mission was announced
    static constexpr int kMarkDailyOpen = 2;  // a daily mission is open again
    static constexpr int kMarkCleared = 3;    // its clear was announced

    struct State {
        std::vector<tabMissionInfo> mission_list;        // wire order
        std::vector<tabMissionInfo> daily_mission_list;  // wire order
        int32_t success_mission_id = 0;                  // the mission whose reward is claimed
        int32_t mission_reward_cards = 0;  // cards the last claim reply queued, taken by the mission list's refresh
        int8_t today_attend_status = 0;
        int32_t month_attend_count = 0;
        std::vector<tagAttendItem> attend_item_list;  // wire order
    };

    // The settings key of a mission's marker.
    static std::string MarkerKey(int missionId);

    // Reward kinds of the mission claims (527, 565) and of the check-in gift (561).
    static const tagRewardKind kMissionRewards[];
    static const std::size_t kMissionRewardCount;
    static const tagRewardKind kAttendCheckRewards[];
    static const std::size_t kAttendCheckRewardCount;

    static void API_JQ_CS_END_MISSION_INDEMN_ITEM(CYvNet& net, CPacketWriter& w);               // also 564
    static void API_JQ_SC_END_MISSION_INDEMN_ITEM(CYvNet& net, CPacketReader& r, int replyId);  // also 565
    static void API_JQ_SC_INFO_MISSION(CYvNet& net, CPacketReader& r, int replyId);
    static void API_JQ_SC_INFO_ATTEND_V2(CYvNet& net, CPacketReader& r, int replyId);
    static void API_JQ_SC_ATTEND_CHECK_V2(CYvNet& net, CPacketReader& r, int replyId);
    static void API_JQ_SC_INFO_DAILY_MISSION(CYvNet& net, CPacketReader& r, int replyId);

private:
    static void ReadMissionList(CPacketReader& r, std::vector<tabMissionInfo>& list, bool daily);
};
