#pragma once
// The stage of the hub's page suites: the shared screen stage logged in to the scripted game server, a squad of
// distinct real players on a 4-3-3 (serial 1000 + squad index, real player 5000 + index), the hub entered on a
// tab, touches on named sprites of any loader, and the frames that let the server's replies arrive.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "CClubInfoManager.h"
#include "CConnectLoadingUI.h"
#include "CGameData.h"
#include "CManagement.h"
#include "CYvNet.h"
#include "JQSceneState.h"
#include "NetTypes.h"
#include "PacketsIds.h"
#include "ScreenStage.h"
#include "stage/LevelLoader.h"
#include "stage/LevelSprite.h"

namespace squadpages {

inline tagPlayerInfo MakeCard(uint32_t serial, int playerId, int position) {
    tagPlayerInfo c = tagPlayerInfo::MakeBlank();
    c.player_seq = serial;
    c.player_id = playerId;
    c.player_position = position;
    for (uint16_t& s : c.base_stat) s = 70;
    c.player_condition = CONDITION_NORMAL;
    c.CardCategory = 14;
    c.Country = 1;
    c.UniformNum = static_cast<uint8_t>(serial % 100);
    std::snprintf(c.Tran_CN, sizeof(c.Tran_CN), "P%u", serial);
    std::snprintf(c.League_String, sizeof(c.League_String), "%s", "League");
    std::snprintf(c.Club_String, sizeof(c.Club_String), "%s", "Club");
    return c;
}

// `cards` cards of different real players on a 4-3-3; reserves are reserves in every preset slot.
inline void FillTeam(tagTeamInfo& team, int cards) {
    static constexpr tagPoint kSpots[SPOT_COUNT] = {{4, 17},  {10, 17}, {16, 17}, {22, 17}, {4, 10},
                                                    {12, 10}, {20, 10}, {4, 3},   {13, 3},  {22, 3}};
    team.ClearPlainPart();
    std::snprintf(team.team_name, sizeof(team.team_name), "%s", "Harbour City");
    team.team_emblem = 7;
    team.team_work = 100;
    team.squad.clear();
    for (int k = 0; k < SPOT_COUNT; ++k) team.spot[k] = kSpots[k];
    for (int i = 0; i < cards; ++i) {
        int position = POS_GK;
        if (i >= 1 && i <= 4) position = POS_DF;
        if (i >= 5 && i <= 7) position = POS_MF;
        if (i >= 8 && i <= 10) position = POS_FW;
        if (i >= 11) position = POS_MF;
        tagPlayerInfo c = MakeCard(1000 + static_cast<uint32_t>(i), 5000 + i, position);
        const int8_t group = i <= 10 ? 0 : (i < 18 ? 1 : 2);
        for (int8_t& g : c.preset_group) g = group;
        team.squad.push_back(c);
    }
    team.MakeFormation();
    team.captain_player_seq = 1000;
    team.kicker_index[0] = 7;  // long free kick
    team.kicker_index[1] = 8;  // free kick
    team.kicker_index[2] = 6;  // corner
    team.kicker_index[3] = 9;  // penalty
    team.take_long_free_player_seq = 1007;
    team.take_free_player_seq = 1008;
    team.take_corner_player_seq = 1006;
    team.take_penalty_player_seq = 1009;
    team.preset_count = 1;
    team.vip_grade = 0;
    team.preset_index = 0;
    team.gk_item_seq = team.df_item_seq = team.mf_item_seq = team.fw_item_seq = -1;
}

inline tagTeamInfo& Team() {
    return CClubInfoManager::sharedClubInfoManager()->my_team;
}

}  // namespace squadpages

class SquadPagesStage : public ScreenStage {
public:
    void SetUp() override {
        ScreenStage::SetUp();
        CGameData* data = CGameData::sharedGameData();
        data->touch_lock = 0;
        data->tutorial_finished = 1;
        data->prev_scene = JQSCENE_HOME;
        data->scene_arg = 0;
        ConnectAndLogin();
        CClubInfoManager::sharedClubInfoManager()->player_capacity = 99;  // the squad limit of VIP 0
        squadpages::FillTeam(squadpages::Team(), 18);
        // The real-player card counts the login would hold for that squad.
        net->player_id_count.clear();
        for (const tagPlayerInfo& c : squadpages::Team().squad) ++net->player_id_count[c.player_id];
    }

    CManagement* EnterHub(int tab, int prev = JQSCENE_HOME) {
        CGameData* data = CGameData::sharedGameData();
        data->prev_scene = prev;
        data->scene_arg = tab;
        Enter(JQSCENE_MANAGEMENT);
        d->frames(1);
        return CManagement::m_Inst;
    }
    stage::LevelSprite* HubSprite(const std::string& name) {
        return CManagement::m_Inst->GetLoader()->findSprite(name);
    }

    // Presses and releases a node (the release at `end`, or on the node itself).
    void Touch(stage::Node* node, int id = 0) {
        ASSERT_NE(node, nullptr);
        d->touchBegan(stage::TouchTarget(node), id);
        d->touchEnded(id);
        d->frames(1);
    }
    void TouchAt(stage::Node* node, stage::TouchTarget end, int id = 0) {
        ASSERT_NE(node, nullptr);
        d->touchBegan(stage::TouchTarget(node), id);
        d->touchEnded(id, end);
        d->frames(1);
    }
    void HubPress(const std::string& name) { Touch(HubSprite(name)); }

    // Frames until the script is used up and the connection idle.
    void Pump() {
        for (int i = 0; i < 600 && (server->stepsLeft() > 0 || net->m_nState != NET_STATE_IDLE); ++i) d->frames(1);
        d->frames(2);
    }
    bool OverlayShown() const { return CConnectLoadingUI::m_Inst && CConnectLoadingUI::m_Inst->m_bShown; }
    // The requests after the login, in order.
    std::vector<uint16_t> Requests() const {
        std::vector<uint16_t> out;
        for (uint16_t id : server->ids())
            if (id != API_JQ_CS_LOGIN_V2) out.push_back(id);
        return out;
    }
    void ExpectServerDone() {
        EXPECT_EQ(server->stepsLeft(), 0u);
        EXPECT_TRUE(server->failures().empty()) << ::testing::PrintToString(server->failures());
    }
};
