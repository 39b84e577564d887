#pragma once
// Groups 0x02 and 0x03, four small families: the state of the monthly item, the GP and level-up card costs of
// raising skills, the report that the previous run ended in a crash, and the user's managers with their costumes.

#include <cstdint>
#include <vector>

#include "tagManageInfo.h"
#include "tagSkillUpData.h"

class CPacketReader;
class CPacketWriter;
class CYvNet;

class CPacketsManage {
public:
    static constexpr int kManagers = 6;         // manage_seq 0..5
    static constexpr int kSkillCostBytes = 10;  // one cost record
    static constexpr int kManagerBytes = 19;    // one manager of 769

    struct State {
        int8_t month_item_check = 0;     // 0 none, 1 running, 2 bought, its result still to be sent
        int8_t month_item_ev_check = 0;  // the same for the event form
        int32_t month_item_dia = 0;
        int32_t month_ev_item_dia = 0;
        uint16_t month_limit_day = 0;  // days left
        int32_t month_item_seq = 0;
        uint8_t month_info_refreshed = 0;  // the home's refresh re-read the month item; cleared by the login reply
        std::vector<tagSkillUpData> skill_up_data;          // element n: the cost from level n (skills 1, 2)
        std::vector<tagSkillUpData> captain_skill_up_data;  // the same for the captain skill
        tagManageInfo manage_list[kManagers] = {};          // by manage_seq
        int32_t manage_num = 0;                             // managers in the last reply
    };

    static void API_JQ_CS_INFO_CRASH_CHECK_LOG(CYvNet& net, CPacketWriter& w);
    static void API_JQ_SC_INFO_MONTH_ITEM(CYvNet& net, CPacketReader& r, int replyId);
    static void API_JQ_CS_INFO_SKILL_LEVEL_UP_DATA(CYvNet& net, CPacketWriter& w);
    static void API_JQ_SC_INFO_SKILL_LEVEL_UP_DATA(CYvNet& net, CPacketReader& r, int replyId);
    static void API_JQ_SC_INFO_MANAGE(CYvNet& net, CPacketReader& r, int replyId);
    static void API_JQ_SC_INFO_MANAGE_ITEM(CYvNet& net, CPacketReader& r, int replyId);

private:
    static void ReadSkillCosts(CPacketReader& r, const char* countName, std::vector<tagSkillUpData>& list);
};
