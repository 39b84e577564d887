// The management screen's role as the shared widgets find it: on the hub the top bar, the player popup and the
// formation board reach the hub itself (the top bar's emblem leaves through the hub's back key, its ball button
// through the hub's leave request); on any other screen they find no role and their management roads do nothing,
// even while the scene ids still name the management scene.
#include <gtest/gtest.h>

#include "CGameData.h"
#include "CManagement.h"
#include "CManagementScreenRole.h"
#include "CPopupPlayerInfo.h"
#include "CTeamManager.h"
#include "CTopUI.h"
#include "JQScene.h"
#include "JQSceneState.h"
#include "SquadPagesStage.h"
#include "stage/LevelSprite.h"

namespace {

class ManagementScreenRoleTest : public SquadPagesStage {
public:
    void TapTopBar(const char* name) { Touch(CTopUI::m_Inst->GetLHSprite(name)); }
};

TEST_F(ManagementScreenRoleTest, TheWidgetsOnTheHubReachItAndItsScreenLayerLeadsToIt) {
    CManagement* hub = EnterHub(1);
    ASSERT_NE(hub, nullptr);
    CManagementScreenRole* role = hub;
    ASSERT_NE(CTopUI::m_Inst, nullptr);
    EXPECT_EQ(CManagementScreenRole::FindFrom(CTopUI::m_Inst), role);
    EXPECT_EQ(CManagementScreenRole::FindFrom(CTopUI::m_Inst->GetLHSprite("Emblem")), role) << "from further down";
    EXPECT_EQ(CManagementScreenRole::FindFrom(nullptr), nullptr);
    EXPECT_EQ(CManagementScreenRole::FindFromOrScreen(nullptr), role) << "the screen layer holds the hub";
    EXPECT_EQ(CManagementScreenRole::FindFrom(g_pJqScene->GetScreenLayer()), nullptr);

    CPopupPlayerInfo* player = CPopupPlayerInfo::GetInstance();
    player->InitPopup(hub, true, true, 60);
    player->SetPopupInfo(0, nullptr);
    EXPECT_EQ(CManagementScreenRole::FindFrom(player), role);
    player->DisablePopup();

    // The board asks the hub for its preset panel.
    hub->ShowFormationPreset();
    d->seconds(1);
    EXPECT_EQ(CTeamManager::GetInstance()->IsShowFormationPreset(), hub->IsPresetShown());

    // The emblem is the hub's back key: nothing changed, home at once.
    TapTopBar("Emblem");
    d->frames(2);
    EXPECT_TRUE(Requests().empty());
    EXPECT_EQ(CGameData::sharedGameData()->next_scene, JQSCENE_HOME);
    EXPECT_EQ(CGameData::sharedGameData()->prev_scene, JQSCENE_MANAGEMENT);
}

TEST_F(ManagementScreenRoleTest, TheBallButtonOnTheHubIsItsLeaveRequestToTheShop) {
    EnterHub(1);
    TapTopBar("BallPlus");
    d->frames(2);
    EXPECT_TRUE(Requests().empty());
    EXPECT_EQ(CGameData::sharedGameData()->next_scene, JQSCENE_SHOP);
    EXPECT_EQ(CGameData::sharedGameData()->scene_arg, 4);
}

TEST_F(ManagementScreenRoleTest, OnAnotherScreenTheWidgetsFindNoRoleAndDoNothing) {
    CManagement* hub = EnterHub(1);
    ASSERT_NE(hub, nullptr);
    JQScene* other = Enter(JQSCENE_SETTING);
    ASSERT_NE(other, nullptr);
    stage::Layer* screen = other->GetScreenLayer();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(hub->parent(), nullptr) << "the static hub is detached";
    ASSERT_EQ(CTopUI::GetInstance()->InitTopUI(screen, 50), 1);
    EXPECT_EQ(CManagementScreenRole::FindFrom(CTopUI::m_Inst), nullptr);
    EXPECT_EQ(CManagementScreenRole::FindFromOrScreen(CTopUI::m_Inst), nullptr);

    // Stale scene ids naming the management scene: the emblem and the ball button reach no hub.
    CGameData* data = CGameData::sharedGameData();
    for (const char* button : {"Emblem", "BallPlus"}) {
        SCOPED_TRACE(button);
        data->next_scene = JQSCENE_MANAGEMENT;
        data->prev_scene = JQSCENE_HOME;
        data->scene_arg = 0;
        TapTopBar(button);
        d->frames(2);
        EXPECT_EQ(g_pJqScene, other);
        EXPECT_EQ(data->next_scene, JQSCENE_MANAGEMENT);
        EXPECT_EQ(data->prev_scene, JQSCENE_HOME);
        EXPECT_EQ(data->scene_arg, 0);
        EXPECT_FALSE(hub->IsLeaving());
    }

    // The player popup on that screen offers no management road, and the board sees no preset panel.
    CPopupPlayerInfo* player = CPopupPlayerInfo::GetInstance();
    player->InitPopup(screen, true, true, 60);
    player->SetPopupInfo(0, nullptr);
    EXPECT_EQ(CManagementScreenRole::FindFrom(player), nullptr);
    player->DisablePopup();
    CTeamManager* board = CTeamManager::GetInstance();
    board->InitSquadUI(screen, 7, true, TYPE_SQUAD_MANAGEMENT, nullptr, 1, 1);
    d->frames(1);
    EXPECT_FALSE(board->IsShowFormationPreset());
    board->SetHideForamtionPreset();
    board->DisableSquadUI();
    EXPECT_TRUE(Requests().empty());
}

}  // namespace
