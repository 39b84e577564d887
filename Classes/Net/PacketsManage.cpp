/*
 * Keeps the manager table, the monthly item and the skill-up costs in the network singleton, as
 * the server sends them. The manager list reply resets the table and names the main manager in the
 * user block; the costume reply then adds the owned costumes to the same table. So the list must
 * be parsed before the costumes. The skill-up request likewise empties the lists that its reply
 * appends to.
 */
#include "PacketsManage.h"

#include "CClubInfoManager.h"
#include "CPacketReader.h"
#include "CPacketWriter.h"
#include "CYvNet.h"
#include "PacketsIds.h"
#include "CPacketTable.h"

namespace {

const tagPacketRow kManageRows[] = {
    {API_JQ_CS_INFO_CRASH_CHECK_LOG, "INFO_CRASH_CHECK_LOG", &CPacketsManage::API_JQ_CS_INFO_CRASH_CHECK_LOG,
     &CPacketTable::ParseNotify, kPacketTraced},
    {API_JQ_CS_INFO_MONTH_ITEM, "INFO_MONTH_ITEM", nullptr, &CPacketsManage::API_JQ_SC_INFO_MONTH_ITEM, kPacketTraced},
    {API_JQ_CS_INFO_SKILL_LEVEL_UP_DATA, "INFO_SKILL_LEVEL_UP_DATA",
     &CPacketsManage::API_JQ_CS_INFO_SKILL_LEVEL_UP_DATA, &CPacketsManage::API_JQ_SC_INFO_SKILL_LEVEL_UP_DATA,
     kPacketTraced},
    {API_JQ_CS_INFO_MANAGE, "INFO_MANAGE", nullptr, &CPacketsManage::API_JQ_SC_INFO_MANAGE, kPacketTraced},
    {API_JQ_CS_INFO_MANAGE_ITEM, "INFO_MANAGE_ITEM", nullptr, &CPacketsManage::API_JQ_SC_INFO_MANAGE_ITEM,
     kPacketTraced},
};

// Guards the use of a server-sent manager number as an index into manage_list: 0 to kManagers - 1
// pass, negative ones do not.
bool IsManager(int32_t seq) {
    return seq >= 0 && seq < CPacketsManage::kManagers;
}

}  // namespace

extern const tagPacketGroup kPacketGroupManage = {kManageRows, sizeof(kManageRows) / sizeof(kManageRows[0])};

void CPacketsManage::API_JQ_CS_INFO_CRASH_CHECK_LOG(CYvNet&, CPacketWriter& w) {
    w.s32("user_uin", CClubInfoManager::sharedClubInfoManager()->user_seq);
}

void CPacketsManage::API_JQ_SC_INFO_MONTH_ITEM(CYvNet& net, CPacketReader& r, int replyId) {
    net.month_item_check = r.u8("month_item_check");        // 0
    net.month_item_ev_check = r.u8("month_item_ev_check");  // 1
    net.month_item_dia = r.s32("month_item_dia");           // 2
    net.month_ev_item_dia = r.s32("month_ev_item_dia");     // 6
    net.month_limit_day = r.u16("month_limit_day");         // 10
    net.month_item_seq = r.s32("month_item_seq");           // 12
    net.NotifyReceive(replyId);
}

void CPacketsManage::API_JQ_CS_INFO_SKILL_LEVEL_UP_DATA(CYvNet& net, CPacketWriter&) {
    // The reply only appends: emptied here, the lists hold exactly its records.
    net.skill_up_data.clear();
    net.captain_skill_up_data.clear();
}

// Reads one counted list and leaves the reader at its end, where the captain list starts; the two
// calls must keep that order.
void CPacketsManage::ReadSkillCosts(CPacketReader& r, const char* countName, std::vector<tagSkillUpData>& list) {
    const int n = r.count(r.s32(countName), kSkillCostBytes);
    for (int i = 0; i < n; ++i) {
        tagSkillUpData cost{};
        // A wire value of 0x0105 gives level 5. The count's name serves as the label of this field
        // too.
        cost.level = static_cast<int8_t>(r.u16(countName).low8());  // 2 bytes, the low one is the level
        cost.gp = r.s32("gp");
        cost.lv_up_card = r.s32("lv_up_card");
        list.push_back(cost);
    }
}

void CPacketsManage::API_JQ_SC_INFO_SKILL_LEVEL_UP_DATA(CYvNet& net, CPacketReader& r, int replyId) {
    ReadSkillCosts(r, "skill_count", net.skill_up_data);
    ReadSkillCosts(r, "captain_skill_count", net.captain_skill_up_data);
    net.NotifyReceive(replyId);
}

void CPacketsManage::API_JQ_SC_INFO_MANAGE(CYvNet& net, CPacketReader& r, int replyId) {
    // Managers missing from the reply must not stay held, so every place is reset. This drops the
    // costume counts and marks too, until the costume reply comes again.
    for (tagManageInfo& m : net.manage_list) m = tagManageInfo{};
    // Both stay 0 when no stored record is flagged as main; with several flagged, the last one
    // counts.
    int32_t mainSeq = 0;
    int32_t mainCostume = 0;
    const int n = r.count(r.s32("manage_num"), kManagerBytes);
    for (int i = 0; i < n; ++i) {
        // All fields are read before the number is checked, so a dropped manager does not shift
        // the records after it.
        const int32_t seq = r.s32("manage_seq");
        const bool isMain = r.u8("main_manage").v == 1;
        const int32_t costume = r.s32("costume_dress");
        const uint8_t status = r.u8("status");
        const uint8_t slot = r.u8("slot_seq");
        const int64_t job = r.s64("job_time");
        if (!IsManager(seq)) continue;  // the table has six places; a manager beyond them is dropped
        tagManageInfo& m = net.manage_list[seq];
        m.held = 1;
        m.costume_dress = costume;
        m.status = status;
        m.slot_seq = slot;
        m.job_time = static_cast<int32_t>(job);
        if (isMain) {
            mainSeq = seq & 0xFF;
            mainCostume = costume & 0xFF;
        }
    }
    CClubInfoManager* club = CClubInfoManager::sharedClubInfoManager();
    club->main_manage_seq = static_cast<int8_t>(mainSeq);
    club->main_costume_dress = static_cast<int8_t>(mainCostume);
    // Counts the records read, dropped ones included, so it is no bound for manage_list.
    net.manage_num = n;
    net.NotifyReceive(replyId);
}

void CPacketsManage::API_JQ_SC_INFO_MANAGE_ITEM(CYvNet& net, CPacketReader& r, int replyId) {
    // The 8 is the shortest record: manager number and costume count of 4 bytes each, with no
    // costumes.
    const int n = r.count(r.s32("manage_count"), 8);
    for (int i = 0; i < n; ++i) {
        const int32_t seq = r.s32("manage_seq");
        const int32_t costumes = r.s32("costume_count");
        tagManageInfo* m = IsManager(seq) ? &net.manage_list[seq] : nullptr;
        if (m) m->costume_count = costumes;
        // The costumes of an unknown manager are still read, since the next record starts behind
        // them.
        const int items = r.count(NetWire{costumes}, 4);
        for (int c = 0; c < items; ++c) {
            const int32_t item = r.s32("item_seq");
            // Each item number is an index into the marks, so its range is checked. Marks are set
            // here and not cleared: a costume missing from a later reply stays marked until the
            // manager list resets the table.
            if (m && item >= 0 && item < tagManageInfo::kCostumes) m->costume_items[item] = 1;
        }
    }
    net.NotifyReceive(replyId);
}
