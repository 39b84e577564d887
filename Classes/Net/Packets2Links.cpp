#include "Packets2Links.h"

#include "CClubInfoManager.h"
#include "CYvNet.h"
#include "JQScene.h"
#include "XBPushAndPurchaseManager.h"
#include "stage/Engine.h"
#include "stage/Settings.h"
#include "stage/TestDriver.h"

namespace {

// The user block's field of each balance, in eBalance order.
constexpr int32_t tagUserInfo::*kBalanceField[BAL_COUNT] = {
    &tagUserInfo::Dia,          &tagUserInfo::game_point,      &tagUserInfo::ball_all,
    &tagUserInfo::SLP,          &tagUserInfo::ticket,          &tagUserInfo::low_contract,
    &tagUserInfo::middle_contract, &tagUserInfo::high_contract, &tagUserInfo::special_contract,
    &tagUserInfo::Exp,
};

struct LinkState {
    int32_t change[BAL_COUNT] = {};
    int32_t level_status = 0;
    int32_t lv_gp = 0;
    int32_t player_seq = 0;
    int64_t left_team_work_item_time = 0;
    std::vector<tagPlayerInfo> recv_player_list;
    bool slm_league_indem_item = false;
    std::function<void()> add_player_row;
};

LinkState& State()
{
    static LinkState* state = [] {
        stage::TestDriver::onReset([] { Packets2Links::Reset(); });
        return new LinkState;
    }();
    return *state;
}

}  // namespace

CYvNet& Packets2Links::Net()
{
    return *CYvNet::getInstance();
}

CClubInfoManager* Packets2Links::Club()
{
    return CClubInfoManager::sharedClubInfoManager();
}

void Packets2Links::Notify(int replyId)
{
    Net().NotifyReceive(replyId);
}

void Packets2Links::SetMissionFlag(bool set)
{
    Net().mission_flg = set;
}

void Packets2Links::SetDailyMissionFlag(bool set)
{
    Net().daily_mission_flg = set;
}

int32_t Packets2Links::Balance(eBalance which)
{
    CClubInfoManager* club = Club();
    return club ? club->*kBalanceField[which] : 0;
}

void Packets2Links::SetBalance(eBalance which, int32_t value)
{
    CClubInfoManager* club = Club();
    if (!club)
        return;
    State().change[which] = value - club->*kBalanceField[which];
    club->*kBalanceField[which] = value;
}

void Packets2Links::SetBalanceOnly(eBalance which, int32_t value)
{
    if (CClubInfoManager* club = Club())
        club->*kBalanceField[which] = value;
}

void Packets2Links::Prime(eBalance which)
{
    State().change[which] = Balance(which);
}

void Packets2Links::SetPrimed(eBalance which, int32_t value)
{
    CClubInfoManager* club = Club();
    if (!club)
        return;
    State().change[which] = value - State().change[which];
    club->*kBalanceField[which] = value;
}

int32_t& Packets2Links::Change(eBalance which)
{
    return State().change[which];
}

int32_t& Packets2Links::LevelStatus()
{
    return State().level_status;
}

int32_t& Packets2Links::LevelUpGp()
{
    return State().lv_gp;
}

int32_t& Packets2Links::PlayerSeq()
{
    return State().player_seq;
}

int64_t& Packets2Links::LeftTeamWorkItemTime()
{
    return State().left_team_work_item_time;
}

std::vector<tagPlayerInfo>& Packets2Links::RecvPlayerList()
{
    return State().recv_player_list;
}

bool& Packets2Links::SlmLeagueIndemItem()
{
    return State().slm_league_indem_item;
}

bool Packets2Links::RunningSceneTakesPurchaseResults()
{
    return JQScene::IsProcessItemResult(dynamic_cast<JQScene*>(stage::Engine::shared().runningScene()));
}

std::function<void()>& Packets2Links::AddPlayerRowHook()
{
    return State().add_player_row;
}

void Packets2Links::AddPlayerRow()
{
    if (State().add_player_row)
        State().add_player_row();
}

void Packets2Links::MarkNewPlayer(uint32_t serial)
{
    if (XBPushAndPurchaseManager* manager = XBPushAndPurchaseManager::getInstance())
        manager->AddDBAlarmSetData("Player", static_cast<int>(serial));
}

std::string Packets2Links::Setting(const char* key, const char* def)
{
    return stage::Settings::shared().getString(key, def);
}

int Packets2Links::SettingInt(const char* key, int def)
{
    return stage::Settings::shared().getInt(key, def);
}

void Packets2Links::SetSetting(const char* key, const std::string& value)
{
    stage::Settings& settings = stage::Settings::shared();
    settings.setString(key, value);
    settings.flush();
}

void Packets2Links::Reset()
{
    State() = LinkState{};
}
