/*
 * Forwards the packets' needs to the user block, the network singleton, the installed roles and
 * the settings store, so packet code need not know them. Balance calls first check that the user
 * block exists and then work on the totals and change entries of CPacketsReward. A match report
 * needs Prime before its request and SetPrimed on its reply.
 */
#include "PacketsLinks.h"

#include "CClubInfoManager.h"
#include "CYvNet.h"
#include "CNetScreenRole.h"
#include "CSquadRowsRole.h"
#include "PacketsChallenge.h"
#include "PacketsClub.h"
#include "PacketsManage.h"
#include "PacketsReward.h"
#include "PacketsSquad.h"
#include "XBPushAndPurchaseManager.h"
#include "stage/Settings.h"

namespace {

// Holds the one installed role behind a function, so it exists at first use whatever the start-up
// order. The pointer is not owned: Install replaces it and deletes nothing.
CSquadRowsRole*& SquadRowsRole() {
    static CSquadRowsRole* role = nullptr;
    return role;
}

// The cast is sound because every eBalance value is defined from its ePacketsBalance counterpart.
ePacketsBalance Of(eBalance which) {
    return static_cast<ePacketsBalance>(which);
}

int32_t& ChangeOf(eBalance which) {
    return CPacketsReward::Change(Of(which));
}

}  // namespace

CClubInfoManager* CPacketsLinks::Club() {
    return CClubInfoManager::sharedClubInfoManager();
}

int32_t CPacketsLinks::Balance(eBalance which) {
    return Club() ? CPacketsReward::Total(Of(which)) : 0;
}

void CPacketsLinks::SetBalance(eBalance which, int32_t value) {
    if (Club()) CPacketsReward::SetBalance(Of(which), value, true);
}

void CPacketsLinks::SetBalanceOnly(eBalance which, int32_t value) {
    if (Club()) CPacketsReward::SetBalance(Of(which), value, false);
}

void CPacketsLinks::Prime(eBalance which) {
    // The change entry serves as storage for the old total until the reply. Without a user block
    // it becomes 0.
    ChangeOf(which) = Balance(which);
}

void CPacketsLinks::SetPrimed(eBalance which, int32_t value) {
    if (!Club()) return;
    // The entry is read as the primed total and overwritten with the gain: primed at 500, a reply
    // of 620 leaves 120. A second call without a new Prime would subtract that 120. The total is
    // then set with false, so the gain just computed stays.
    ChangeOf(which) = CPacketsReward::Delta(value, ChangeOf(which));
    CPacketsReward::SetBalance(Of(which), value, false);
}

int32_t& CPacketsLinks::Change(eBalance which) {
    return ChangeOf(which);
}

void CPacketsLinks::SetLevelStatus(int status) {
    CYvNet::getInstance()->level_status = static_cast<uint8_t>(status);
}

int CPacketsLinks::LevelStatus() {
    return CYvNet::getInstance()->level_status;
}

void CPacketsLinks::SetLevelUpGp(int32_t gp) {
    CYvNet::getInstance()->lv_gp = gp;
}

bool CPacketsLinks::RunningSceneTakesPurchaseResults() {
    CNetScreenRole* role = CNetScreenRole::Installed();
    return !role || role->RunningSceneTakesPurchaseResults();
}

CSquadRowsRole* CSquadRowsRole::Installed() {
    return SquadRowsRole();
}

void CSquadRowsRole::Install(CSquadRowsRole* role) {
    SquadRowsRole() = role;
}

void CPacketsLinks::AddPlayerRow() {
    // Without an installed role the call does nothing.
    if (CSquadRowsRole* role = CSquadRowsRole::Installed()) role->CardJoinedSquad();
}

void CPacketsLinks::MarkNewPlayer(uint32_t serial) {
    if (XBPushAndPurchaseManager* manager = XBPushAndPurchaseManager::getInstance())
        manager->AddDBAlarmSetData("Player", static_cast<int>(serial));
}

std::string CPacketsLinks::Setting(const char* key, const char* def) {
    return stage::Settings::shared().getString(key, def);
}

int CPacketsLinks::SettingInt(const char* key, int def) {
    return stage::Settings::shared().getInt(key, def);
}

void CPacketsLinks::SetSetting(const char* key, const std::string& value) {
    stage::Settings& settings = stage::Settings::shared();
    settings.setString(key, value);
    settings.flush();
}

void CPacketsLinks::Reset() {
    CSquadRowsRole::Install(nullptr);
}
