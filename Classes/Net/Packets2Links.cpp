/*
 * Forwards calls from the shop, item, league and similar packet parts to the singletons and packet
 * states that own the data, so those parts need not include them. Many accessors return
 * references, so a write through them changes the owner's state directly. Balance calls go through
 * CPacketsReward and do nothing, or give 0, while there is no club. The only state kept here is
 * the add-row hook, which is emptied on an engine reset.
 */
#include "Packets2Links.h"

#include "CClubInfoManager.h"
#include "CYvNet.h"
#include "CNetScreenRole.h"
#include "PacketsChallenge.h"
#include "PacketsClub.h"
#include "PacketsManage.h"
#include "PacketsReward.h"
#include "PacketsSquad.h"
#include "XBPushAndPurchaseManager.h"
#include "stage/Settings.h"
#include "stage/ResetRegistry.h"

namespace {

// The first use creates the hook and registers its reset, once per process. The object is never
// deleted, so it stays usable during static destruction.
std::function<void()>& AddRowHook() {
    static std::function<void()>* hook = [] {
        stage::ResetRegistry::onReset([] { Packets2Links::Reset(); });
        return new std::function<void()>;
    }();
    return *hook;
}

// A plain cast, so both enums must keep the same numeric values for each currency.
ePacketsBalance Of(eBalance which) {
    return static_cast<ePacketsBalance>(which);
}

int32_t& ChangeOf(eBalance which) {
    return CPacketsReward::Change(Of(which));
}

}  // namespace

CYvNet& Packets2Links::Net() {
    return *CYvNet::getInstance();
}

CClubInfoManager* Packets2Links::Club() {
    return CClubInfoManager::sharedClubInfoManager();
}

void Packets2Links::Notify(int replyId) {
    Net().NotifyReceive(replyId);
}

void Packets2Links::SetMissionFlag(bool set) {
    Net().mission_flg = set;
}

void Packets2Links::SetDailyMissionFlag(bool set) {
    Net().daily_mission_flg = set;
}

int32_t Packets2Links::Balance(eBalance which) {
    return Club() ? CPacketsReward::Total(Of(which)) : 0;
}

// Differs from SetBalanceOnly() just in the last argument handed to CPacketsReward.
void Packets2Links::SetBalance(eBalance which, int32_t value) {
    if (Club()) CPacketsReward::SetBalance(Of(which), value, true);
}

void Packets2Links::SetBalanceOnly(eBalance which, int32_t value) {
    if (Club()) CPacketsReward::SetBalance(Of(which), value, false);
}

// Parks the current balance in the change slot as the starting point for SetPrimed(), so it has to
// run before the new balance is stored.
void Packets2Links::Prime(eBalance which) {
    ChangeOf(which) = Balance(which);
}

void Packets2Links::SetPrimed(eBalance which, int32_t value) {
    if (!Club()) return;
    // The slot holds the old balance on entry and the change on exit: with 500 primed and 650
    // received it becomes Delta(650, 500). A second call without Prime() would take that change
    // for a balance.
    ChangeOf(which) = CPacketsReward::Delta(value, ChangeOf(which));
    CPacketsReward::SetBalance(Of(which), value, false);
}

int32_t& Packets2Links::Change(eBalance which) {
    return ChangeOf(which);
}

void Packets2Links::SetLevelStatus(int status) {
    CPacketsChallenge::state().level_status = static_cast<uint8_t>(status);
}

int Packets2Links::LevelStatus() {
    return CPacketsChallenge::state().level_status;
}

void Packets2Links::SetLevelUpGp(int32_t gp) {
    CPacketsChallenge::state().lv_gp = gp;
}

int32_t& Packets2Links::PlayerSeq() {
    return CPacketsSquad::state().player_seq;
}

int64_t& Packets2Links::LeftTeamWorkItemTime() {
    return CPacketsClub::state().left_team_work_item_time;
}

std::vector<tagPlayerInfo>& Packets2Links::RecvPlayerList() {
    return CPacketsClub::state().recv_player_list;
}

bool& Packets2Links::SlmLeagueIndemItem() {
    return CPacketsClub::state().slm_league_indem_item;
}

int8_t& Packets2Links::MonthItemCheck() {
    return CPacketsManage::state().month_item_check;
}

int8_t& Packets2Links::MonthItemEvCheck() {
    return CPacketsManage::state().month_item_ev_check;
}

int32_t& Packets2Links::MonthItemSeq() {
    return CPacketsManage::state().month_item_seq;
}

uint16_t& Packets2Links::MonthLimitDay() {
    return CPacketsManage::state().month_limit_day;
}

bool Packets2Links::RunningSceneTakesPurchaseResults() {
    CNetScreenRole* role = CNetScreenRole::Installed();
    // With no role installed the answer is yes.
    return !role || role->RunningSceneTakesPurchaseResults();
}

std::function<void()>& Packets2Links::AddPlayerRowHook() {
    return AddRowHook();
}

void Packets2Links::AddPlayerRow() {
    // The test matters because calling an empty std::function throws.
    if (AddRowHook()) AddRowHook()();
}

void Packets2Links::MarkNewPlayer(uint32_t serial) {
    if (XBPushAndPurchaseManager* manager = XBPushAndPurchaseManager::getInstance())
        manager->AddDBAlarmSetData("Player", static_cast<int>(serial));
}

std::string Packets2Links::Setting(const char* key, const char* def) {
    return stage::Settings::shared().getString(key, def);
}

int Packets2Links::SettingInt(const char* key, int def) {
    return stage::Settings::shared().getInt(key, def);
}

void Packets2Links::SetSetting(const char* key, const std::string& value) {
    stage::Settings& settings = stage::Settings::shared();
    // Each call flushes, so setting many keys in a row flushes once per key.
    settings.setString(key, value);
    settings.flush();
}

void Packets2Links::Reset() {
    // Empties the function but keeps the object, so references from AddPlayerRowHook() stay valid;
    // the hook must be installed again after a reset.
    AddRowHook() = nullptr;
}
