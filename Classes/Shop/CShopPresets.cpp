/*
 * Chains position updates, one preset at a time. Begin sends the first, and each reply makes
 * OnUpdated count it, then send the next or restore. The shared team's preset_index names the
 * preset being written until Restore runs.
 */
#include "CShopPresets.h"

#include <algorithm>

#include "CClubInfoManager.h"
#include "CYvNet.h"
#include "PacketsIds.h"

namespace {

constexpr int kPresetCountMax = 3;

tagTeamInfo& Team() {
    return CClubInfoManager::sharedClubInfoManager()->my_team;
}

}  // namespace

// Lower presets come first: grade 2 with one set up gives 1, then with two gives 2.
int CShopPresetSetUp::NextDue(int vipGrade, int presetCount) {
    if (vipGrade >= 1 && presetCount < 2) return 1;
    if (vipGrade >= 2 && presetCount < 3) return 2;
    return -1;
}

bool CShopPresetSetUp::Begin() {
    tagTeamInfo& team = Team();
    const int preset = NextDue(team.vip_grade, team.preset_count);
    if (preset < 0) return false;
    // A repeated Begin must keep the first saved index, since preset_index now names the preset
    // being written.
    if (!m_running) m_savedPreset = team.preset_index;
    m_running = true;
    return SendFor(preset);
}

bool CShopPresetSetUp::SendFor(int preset) {
    tagTeamInfo& team = Team();
    team.preset_index = static_cast<int8_t>(preset);
    CYvNet* net = CYvNet::getInstance();
    net->preset_key = -1;
    net->MakeAllListUPDATE_POSITION_PLAYER();
    net->Send(API_JQ_CS_UPDATE_POSITION_PLAYER, false);
    return true;
}

bool CShopPresetSetUp::OnUpdated() {
    if (!m_running) return false;
    CYvNet* net = CYvNet::getInstance();
    net->MakeAllListUPDATE_POSITION_PLAYER_SlotInfoKeyPos();
    tagTeamInfo& team = Team();
    // The count never drops and stops at 3: count 1 with index 1 becomes 2.
    team.preset_count = std::min(kPresetCountMax, std::max<int>(team.preset_count, team.preset_index + 1));
    const int next = NextDue(team.vip_grade, team.preset_count);
    if (next > team.preset_index) return SendFor(next);
    Restore();
    return false;
}

void CShopPresetSetUp::Abort() {
    if (m_running) Restore();
}

void CShopPresetSetUp::Restore() {
    Team().preset_index = m_savedPreset;
    m_savedPreset = 0;
    m_running = false;
}
