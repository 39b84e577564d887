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
#include "ClubAccount.h"
#include "JQSceneState.h"
#include "NetTypes.h"
#include "PacketsIds.h"
#include "ScreenReads.h"
#include "ScreenStage.h"
#include "SquadTestTeam.h"
#include "stage/LevelLoader.h"
#include "stage/LevelSprite.h"

class SquadPagesStage : public ScreenStage {
public:
    void SetUp() override {
        ScreenStage::SetUp();
        squadpages::FromHomeToTheHub(0);
        ConnectAndLogin();
        clubaccount::Fill();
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
    bool OverlayShown() const { return LoadingOverlayShown(); }
    // The requests after the login, in order.
    std::vector<uint16_t> Requests() const {
        std::vector<uint16_t> out;
        for (uint16_t id : server->ids())
            if (id != API_JQ_CS_LOGIN_V2) out.push_back(id);
        return out;
    }
    void ExpectServerDone() { ExpectScriptDone(*server); }
};
