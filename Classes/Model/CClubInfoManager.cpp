/*
 * Keeps one manager that sharedClubInfoManager builds on first use; Create resets both clubs,
 * loads the tables and then sets up the default club. The squad checks work in pairs: a MakeCmp
 * method copies part of my_team into a snapshot and its IsChange partner compares the present
 * state with it, so the copy must be taken before the edit. The training timer runs from
 * SetTeamworkInfo, which stores an end time, to ProcessTeamworkInfo, which sets that time to 0
 * once it has passed; GetTrainingFinish reads that 0. The inventory and rate lookups change
 * nothing.
 */
#include "CClubInfoManager.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "CModelHostRole.h"
#include "GVXLLoader.h"
#include "RecordText.h"
#include "XBPushAndPurchaseManager.h"
#include "stage/FileUtils.h"

namespace {

// Null until the first call, and again after a failed Create, so the next call tries anew.
CClubInfoManager* g_pClubInfoManager = nullptr;

// Item codes the inventory lookups know.
constexpr int kConditionItem = 302000;
constexpr int kSkillRestoreFirst = 305060;
constexpr int kSkillRestoreSecond = 305090;
constexpr int kSkillChangeFirst = 306060;
constexpr int kSkillChangeSecond = 306090;
constexpr int kTeamworkBlockItem = 307000;

constexpr int kTrainingNoticeText = 1170061;
constexpr float kTrainingNoticeSeconds = 2.0f;
constexpr std::size_t kMaxRemovableNameLength = 30;

// The default club's ten spots: a 4-4-2.
constexpr tagPoint kDefaultSpots[SPOT_COUNT] = {
    {5, 19}, {10, 18}, {16, 18}, {21, 19}, {4, 10}, {10, 11}, {16, 11}, {22, 10}, {9, 4}, {17, 4},
};
constexpr const char* kDefaultClubName = "My Club";

// Index in a tab of the first item with the code and (when needed) a count other than 0; -1 none.
int FindItem(const std::vector<tagInvenItem>& tab, int code, bool needCount) {
    for (std::size_t i = 0; i < tab.size(); ++i) {
        // With needCount an empty entry is passed over: of two entries with counts 0 and 3 the
        // second is found.
        if (tab[i].item_seq == code && (!needCount || tab[i].item_count != 0)) return static_cast<int>(i);
    }
    return -1;
}

// Rate column of a grade against a material grade: 0 lower, 1 equal, 2 one above, 3 two above, 4 further.
int RateColumn(int grade, int materialGrade) {
    if (grade < materialGrade) return 0;
    if (grade == materialGrade) return 1;
    if (grade == materialGrade + 1) return 2;
    if (grade == materialGrade + 2) return 3;
    return 4;
}

void FormationOf(const tagTeamInfo& t, uint8_t out[4]) {
    out[0] = static_cast<uint8_t>(t.preset_index);
    out[1] = t.line_count[0];
    // The two middle lines are added up: line counts 4, 1, 3, 2 and 4, 2, 2, 2 both give 4, 4, 2,
    // and preset_index alone can tell them apart.
    out[2] = static_cast<uint8_t>(t.line_count[1] + t.line_count[2]);
    out[3] = t.line_count[3];
}

void StrategyOf(const tagTeamInfo& t, uint8_t out[4]) {
    out[0] = t.team_strategy_match;
    out[1] = t.team_strategy_attack;
    out[2] = t.team_strategy_defense;
    out[3] = t.team_strategy_pass;
}

// Making and checking a snapshot both go through this helper, so the order of the four fields is
// the same on both sides.
void KickersOf(const tagTeamInfo& t, uint32_t out[4]) {
    out[0] = t.take_long_free_player_seq;
    out[1] = t.take_free_player_seq;
    out[2] = t.take_corner_player_seq;
    out[3] = t.take_penalty_player_seq;
}

}  // namespace

CClubInfoManager* CClubInfoManager::sharedClubInfoManager() {
    if (!g_pClubInfoManager) {
        g_pClubInfoManager = new CClubInfoManager();
        if (g_pClubInfoManager->Create() == 0) {
            delete g_pClubInfoManager;
            g_pClubInfoManager = nullptr;
        }
    }
    return g_pClubInfoManager;
}

CClubInfoManager::CClubInfoManager() = default;
CClubInfoManager::~CClubInfoManager() = default;

int CClubInfoManager::Create() {
    episode_cleared = 0;
    for (tagTeamInfo* t : {&my_team, &opp_team}) {
        t->ClearPlainPart();
        t->gk_item_seq = t->df_item_seq = t->mf_item_seq = t->fw_item_seq = -1;
        t->gp_boost = 0xFF;
    }
    my_team.now_grade = 255;
    my_team.now_point = -1;

    LoadTables();

    training_active = 0;
    training_kind = -1;
    training_end = 0;

    // LoadMyClubInfo returns 0, so the default club is set up here on each Create.
    if (LoadMyClubInfo() == 0) InitMyClubInfo();
    buy_seq_list.clear();
    return 1;
}

void CClubInfoManager::InitMyClubInfo() {
    home_refresh_time = 0;
    my_team.ClearPlainPart();
    my_team.squad.clear();
    my_team.boost_list.clear();
    // Assigning through the base class resets the account values and leaves the manager's own
    // members, such as the tables and snapshots, as they are.
    static_cast<tagUserInfo&>(*this) = tagUserInfo{};

    SetRecordText(my_team.team_name, kDefaultClubName);
    my_team.club_id = 0;
    my_team.team_emblem = 0;
    my_team.team_work = 100;
    std::copy(kDefaultSpots, kDefaultSpots + SPOT_COUNT, my_team.spot);
    my_team.MakeFormation();
    for (int8_t& k : my_team.kicker_index) k = 10;
    my_team.team_strategy_match = 1;
    my_team.team_strategy_attack = 1;
    my_team.team_strategy_defense = 1;
    my_team.team_strategy_pass = 1;
}

int CClubInfoManager::BalanceAt(const std::vector<int>& values, int i) {
    return (i >= 0 && i < static_cast<int>(values.size())) ? values[i] : 0;
}

int CClubInfoManager::GetDataBoost(int row, int tier) const {
    if (row < 0 || row > 12 || tier < 0 || tier > 2 || row >= static_cast<int>(boost_rows.size())) return 0;
    return boost_rows[row][tier];
}

int CClubInfoManager::GetStrengthenRate(int level, int grade, int materialLevel, int materialGrade) const {
    // With equal grades and a lower level than the material's the table isn't read: level 2
    // against 5 gives 4, while level 5 against 2 reads entry 5 of column 1.
    if (grade == materialGrade && level < materialLevel) return 4;
    return BalanceAt(strengthen_rate[RateColumn(grade, materialGrade)], level);
}

int CClubInfoManager::GetPortenRate(int grade, int materialGrade) const {
    return BalanceAt(potential_rate[RateColumn(grade, materialGrade)], 0);
}

int CClubInfoManager::GetInvenItemCnt(int tab, int code) const {
    if (tab < 0 || tab >= INVEN_TAB_COUNT) return -1;
    const int i = FindItem(inventory[tab], code, true);
    // Gives the count of the first entry found, not a sum over entries; the result can't be 0, as
    // entries with count 0 are skipped and end as -1.
    return i < 0 ? -1 : inventory[tab][i].item_count;
}

int CClubInfoManager::GetInvenItemIndex(int tab, int code) const {
    if (tab < 0 || tab >= INVEN_TAB_COUNT) return -1;
    return FindItem(inventory[tab], code, true);
}

int CClubInfoManager::GetConditionItemIndex() const {
    // An entry with count 0 is found too, unlike in the other item lookups.
    return FindItem(inventory[INVEN_TAB_OTHER], kConditionItem, false);
}

tagInvenItem* CClubInfoManager::SelectedInvenItem() {
    if (selected_inven_list < 0 || selected_inven_list >= INVEN_TAB_COUNT || selected_inven_index < 0) return nullptr;
    std::vector<tagInvenItem>& list = inventory[selected_inven_list];
    if (static_cast<std::size_t>(selected_inven_index) >= list.size()) return nullptr;
    // The pointer holds until the list grows or shrinks, so fetch it anew after a reply.
    return &list[static_cast<std::size_t>(selected_inven_index)];
}

int CClubInfoManager::GetEtcIvenConditionItemNum() const {
    int sum = 0;
    for (const tagInvenItem& item : inventory[INVEN_TAB_OTHER]) {
        // Adds up all entries with the code: counts 3 and 5 give 8.
        if (item.item_seq == kConditionItem) sum += item.item_count;
    }
    return sum;
}

int CClubInfoManager::GetSkillRestoreItemIndex(bool first) const {
    return FindItem(inventory[INVEN_TAB_OTHER], first ? kSkillRestoreFirst : kSkillRestoreSecond, true);
}

int CClubInfoManager::GetChangeSkillItemIndex(bool first) const {
    return FindItem(inventory[INVEN_TAB_OTHER], first ? kSkillChangeFirst : kSkillChangeSecond, true);
}

int CClubInfoManager::GetBlockTeamworkItemIndex() const {
    return FindItem(inventory[INVEN_TAB_OTHER], kTeamworkBlockItem, true);
}

void CClubInfoManager::SetTeamworkInfo(int kind, int seconds) {
    training_active = kind != -1 ? 1 : 0;
    training_kind = static_cast<int8_t>(kind);
    // Widened to 64 bits before the multiplication, as more than 2147483 s in milliseconds would
    // not fit an int.
    training_end = CModelHostRole::ServerTimeMs() + static_cast<int64_t>(seconds) * 1000;
}

int CClubInfoManager::GetTeamworkLeftTime() const {
    if (training_end == 0) return 0;
    const int64_t now = CModelHostRole::ServerTimeMs();
    if (now != 0 && static_cast<uint64_t>(training_end) < static_cast<uint64_t>(now)) return 0;
    return static_cast<int>((training_end - now) / 1000);
}

bool CClubInfoManager::GetTrainingFinish() const {
    // Not a clock test: it turns true once ProcessTeamworkInfo has seen the end pass and set
    // training_end to 0.
    return training_active != 0 && training_end == 0;
}

void CClubInfoManager::ProcessTeamworkInfo(stage::Node* layer) {
    if (!training_active || training_end == 0) return;
    const int64_t now = CModelHostRole::ServerTimeMs();
    // A server time of 0 isn't taken as a real time, so the training can't end on it.
    if (now == 0 || !(training_end < now)) return;
    // Set before the alarm and the notice, so the next call returns at the first test and they are
    // sent once per training.
    training_end = 0;
    XBPushAndPurchaseManager::getInstance()->AddDBAlarmSetData(XBPushAndPurchaseManager::kTraining, training_kind);
    CModelHostRole::ShowTopNotice(layer, kTrainingNoticeText, kTrainingNoticeSeconds);
}

void CClubInfoManager::MakeCmpPlayerList() {
    squad_snapshot.clear();
    for (std::size_t i = 0; i < my_team.squad.size(); ++i)
        squad_snapshot.emplace_back(my_team.squad[i].player_seq, static_cast<int>(i));
    std::copy(my_team.spot, my_team.spot + SPOT_COUNT, spot_snapshot);
    MakeCmpFormation();
    MakeCmpNetBoost();
}

bool CClubInfoManager::IsChangePlayerList() const {
    // Only the positions both lists have are compared; cards past the shorter list aren't looked
    // at.
    const std::size_t n = std::min(my_team.squad.size(), squad_snapshot.size());
    for (std::size_t i = 0; i < n; ++i) {
        const uint32_t serial = my_team.squad[i].player_seq;
        const int index = static_cast<int>(i);
        if (serial != squad_snapshot[i].first) {
            int oldIndex = -1;
            for (const auto& entry : squad_snapshot) {
                if (entry.first == serial) {
                    oldIndex = entry.second;
                    break;
                }
            }
            // A card missing from the snapshot counts as group 0, so a new card on the bench
            // differs in group and one among the starters is caught by newGroup == 0. Two bench
            // cards that swap places have equal groups and pass.
            const int oldGroup = oldIndex < 0 ? 0 : SquadGroupOf(oldIndex);
            const int newGroup = SquadGroupOf(index);
            // A new starter or a move between groups must be saved; a move within bench or reserves need not.
            if (newGroup == 0 || oldGroup != newGroup) return true;
        } else if (index >= 1 && index <= SQUAD_LAST_STARTER) {
            // Same starter in the same place: its spot may still have moved. Index 0 has no spot,
            // so index 1 reads spot 0.
            const tagPoint& now = my_team.spot[index - 1];
            const tagPoint& then = spot_snapshot[index - 1];
            if (now.x != then.x || now.y != then.y) return true;
        }
    }
    return false;
}

void CClubInfoManager::MakeCmpFormation() {
    FormationOf(my_team, formation_snapshot);
}

bool CClubInfoManager::IsChangeFormation() const {
    uint8_t now[4];
    FormationOf(my_team, now);
    return std::memcmp(now, formation_snapshot, sizeof(now)) != 0;
}

void CClubInfoManager::MakeCmpChangeKicker() {
    KickersOf(my_team, kicker_snapshot);
}

bool CClubInfoManager::IsChangeKicker() const {
    uint32_t now[4];
    KickersOf(my_team, now);
    return std::memcmp(now, kicker_snapshot, sizeof(now)) != 0;
}

void CClubInfoManager::MakeCmpChangeStrategy() {
    StrategyOf(my_team, strategy_snapshot);
}

bool CClubInfoManager::IsChangeStrategy() const {
    uint8_t now[4];
    StrategyOf(my_team, now);
    return std::memcmp(now, strategy_snapshot, sizeof(now)) != 0;
}

void CClubInfoManager::MakeCmpNetBoost() {
    // The sizes come from the snapshot, so boost_flag and boost_count must each hold at least 27
    // bytes.
    std::memcpy(boost_snapshot[0], my_team.boost_flag, sizeof(boost_snapshot[0]));
    std::memcpy(boost_snapshot[1], my_team.boost_count, sizeof(boost_snapshot[1]));
}

bool CClubInfoManager::IsChangeNetBoost() const {
    return std::memcmp(boost_snapshot[0], my_team.boost_flag, sizeof(boost_snapshot[0])) != 0 ||
           std::memcmp(boost_snapshot[1], my_team.boost_count, sizeof(boost_snapshot[1])) != 0;
}

bool CClubInfoManager::IsAutoFormation() const {
    std::vector<int32_t> ids;
    for (const tagPlayerInfo& c : my_team.squad) {
        // Two cards of one player count once: 20 cards with 3 such repeats make 17, below the 18
        // needed.
        if (std::find(ids.begin(), ids.end(), c.player_id) == ids.end()) ids.push_back(c.player_id);
    }
    return ids.size() >= static_cast<std::size_t>(SQUAD_MATCH_SIZE);
}

tagRoleInfo CClubInfoManager::getRoleInfo() const {
    tagRoleInfo role;
    role.user_id = std::to_string(user_seq);
    role.club_name = my_team.team_name;
    int zoneId = 0;
    std::string zoneName;
    // Without a current server both zone fields keep their defaults.
    if (CModelHostRole::CurrentServer(zoneId, zoneName)) {
        role.zone_id = std::to_string(zoneId);
        role.zone_name = zoneName;
    }
    role.user_level = std::to_string(Level);
    return role;
}

int CClubInfoManager::FileRemove(const char* name) const {
    if (!name) return -1;
    const std::string file(name);
    // Tested before the characters, so an overlong name with a slash gives -11, not -1; 30 bytes
    // still pass.
    if (file.size() > kMaxRemovableNameLength) return -11;
    // Only a plain file name of the writable folder: no separators, no way up.
    if (file.empty() || file == "." || file == ".." || file.find('/') != std::string::npos ||
        file.find('\\') != std::string::npos)
        return -1;
    const std::string path = stage::FileUtils::shared().writablePath() + file;
    return std::remove(path.c_str()) == 0 ? 0 : -1;
}
