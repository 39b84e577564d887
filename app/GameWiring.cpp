#include "GameWiring.h"

#include <utility>
#include <vector>

#include "CClubInfoManager.h"
#include "CConnectLoadingUI.h"
#include "CConnectingRole.h"
#include "CEnteranceScene.h"
#include "CGameData.h"
#include "CGameBoard.h"
#include "CHubPrebuildRole.h"
#include "CChatRole.h"
#include "CHomeScene.h"
#include "CMissionToastRole.h"
#include "CModelHostRole.h"
#include "CNetErrorPopups.h"
#include "CPopupMissionNoticeUI.h"
#include "CPopupNoticeTopUI.h"
#include "CPopupSkillUI.h"
#include "CReconnectLayer.h"
#include "CSceneFactory.h"
#include "CScreenNavigationRole.h"
#include "CSettingScene.h"
#include "CShopScene.h"
#include "CSkillPopupRole.h"
#include "CTeamManager.h"
#include "CTopUI.h"
#include "CManagement.h"
#include "CPlayerManagement.h"
#include "CSquadRowsRole.h"
#include "ChannelManager.h"
#include "CYvNet.h"
#include "JQScene.h"
#include "JQSceneState.h"
#include "PacketsMission.h"
#include "PlatformBridge.h"
#include "PlatformGameRole.h"
#include "R2X.h"
#include "XBPushAndPurchaseManager.h"
#include "findParent.h"
#include "stage/Engine.h"
#include "stage/Layer.h"
#include "stage/View.h"

namespace {

CYvNet& Net() {
    return *CYvNet::getInstance();
}

// The shared widgets (top bar, player information popup) reach the connecting overlay, the screens that exist
// and the skill popup of the card screens.
class ConnectingOverlay : public CConnectingRole {
public:
    bool Showing() const override { return CConnectLoadingUI::m_Inst && CConnectLoadingUI::m_Inst->m_bShown; }
    void Show(stage::Node* parent, bool showBackground, int z) override {
        CConnectLoadingUI::GetInstance()->EnableConnectLayer(parent, showBackground, z);
    }
    void Hide() override {
        if (CConnectLoadingUI::m_Inst) CConnectLoadingUI::m_Inst->DisableConnectLayer();
    }
};

class ScreenNavigation : public CScreenNavigationRole {
public:
    void ReloadTeamBoard() override { CTeamManager::ReloadBuiltBoard(); }
    // The top bar's diamond button while the shop is the current scene.
    void OpenShopTab(int tab) override { CShopScene::ShowFirstTab(tab); }
    void EntranceBack(bool toHome) override {
        if (auto* entrance = dynamic_cast<CEnteranceScene*>(g_pJqScene)) entrance->KeyBack(toHome);
    }
};

// The skill popup of the card screens serves the player information popup.
class SkillPopup : public CSkillPopupRole {
public:
    void ShowRepair(stage::Node* parent, bool firstSlot, stage::TouchObserverFn handler, bool touchLock,
                    int z) override {
        CPopupSkillUI::GetInstance()->ShowSkillRepairPopup(parent, firstSlot, std::move(handler), touchLock, z);
    }
    void ShowChange(stage::Node* parent, tagPlayerInfo* player, bool firstSlot, stage::TouchObserverFn handler,
                    bool touchLock, int z) override {
        CPopupSkillUI::GetInstance()->ShowChangeskillPopup(parent, player, firstSlot, std::move(handler), touchLock, z);
    }
    bool Able(int button) const override { return Popup() && Popup()->IsAbleButton(button); }
    void ButtonUp(stage::TouchRecord* record) override {
        if (Popup()) Popup()->EventButtonUp(record);
    }
    void StartChange(int newSkillId) override {
        if (Popup()) Popup()->StartChangeSkill(newSkillId);
    }
    void StartRepair() override {
        if (Popup()) Popup()->StartSkillRepair();
    }
    void Close(bool touchLock) override {
        if (Popup()) Popup()->DisablePopUp(touchLock);
    }
    int Slot() const override { return Popup() && !Popup()->m_bFirstSkill ? 0 : 1; }
    bool ChangeChoice() const override { return Popup() && Popup()->IsChangeMode(); }

private:
    static CPopupSkillUI* Popup() { return CPopupSkillUI::m_Inst; }
};

// The platform stands below the network core and names its connection states itself: the two lists stay one.
static_assert(PlatformGameRole::NET_STATE_CLOSED == NET_STATE_CLOSED &&
                  PlatformGameRole::NET_STATE_NETWORK == NET_STATE_NETWORK &&
                  PlatformGameRole::NET_STATE_IDLE == NET_STATE_IDLE &&
                  PlatformGameRole::NET_STATE_WAITING == NET_STATE_WAITING,
              "the platform's connection states are the packet singleton's");

// The platform services read the club and the options and lock the touches while their windows are open; the
// application object reaches the scenes, the packet singleton and the top bar.
class GameForPlatform : public PlatformGameRole {
public:
    void SetTouchLock(bool locked) override {
        if (CGameData* data = CGameData::sharedGameData()) data->SetTouchLock(locked);
    }
    tagRoleInfo RoleInfo() const override {
        CClubInfoManager* club = CClubInfoManager::sharedClubInfoManager();
        return club ? club->getRoleInfo() : tagRoleInfo{};
    }
    bool PushOn() const override {
        CGameData* data = CGameData::sharedGameData();
        return data && data->push_on;
    }
    bool OutOfMatchBalls() const override {
        CClubInfoManager* club = CClubInfoManager::sharedClubInfoManager();
        return club && club->user_seq != 0 && club->ball_all == 0;
    }
    bool SceneIsCurrent() const override { return g_pJqScene != nullptr; }
    void SceneToBackground() override {
        if (g_pJqScene) g_pJqScene->PrepareBackground();
    }
    void SceneToForeground() override {
        if (g_pJqScene) g_pJqScene->RestoreScene();
    }
    bool SceneIsSettings() const override { return dynamic_cast<CSettingScene*>(g_pJqScene) != nullptr; }
    int ConnectionState() const override {
        CYvNet* net = CYvNet::Peek();
        return net ? net->m_nState : static_cast<int>(NET_STATE_CLOSED);
    }
    void ReportNetError() override { Net().ShowPopupNetError(); }
    // The match-ball reminder counts from the top bar's countdown; before any screen made the bar, from now.
    int SecondsToNextBall() const override { return CTopUI::m_Inst ? CTopUI::m_Inst->GetBallTime() : 0; }
};

// The data model reads the packet singleton's members and the server clock, shows the training-finished toast and
// asks the server-list manager for the current zone.
class GameForModel : public CModelHostRole {
public:
    tagFormationSlot* FormationSlotTable() override { return Net().formation_slots; }
    int NewPlayerCount() const override { return Net().first_new_player_cnt; }
    int64_t ServerClockMs() const override {
        CYvNet* net = CYvNet::Peek();
        return net ? net->GetCurrentTimeServerTimeBase() : int64_t{0};
    }
    void ShowNotice(stage::Node* layer, int stringId, float seconds) override {
        CPopupNoticeTopUI::ShowModelNotice(layer, stringId, seconds);
    }
    bool ChosenServer(int& id, std::string& name) const override {
        const _serverInfoSt* zone = ChannelManager::sharedChannelManager()->getCurrentServer();
        if (!zone) return false;
        id = zone->id;
        name = zone->name;
        return true;
    }
};

// The mission replies announce new and cleared missions on the banner of whichever screen holds it.
class MissionBanner : public CMissionToastRole {
public:
    void Announce(bool cleared, int missionId, bool daily) override {
        CPopupMissionNoticeUI::GetInstance()->AddMessage(cleared, missionId, daily);
    }
};

// The management screen's own-players page the packet singleton reaches: it takes a row for each card that joined
// the squad. (The shared widgets find the management screen itself through its role.)
class ManagementPages : public CSquadRowsRole {
public:
    void CardJoinedSquad() override {
        if (CPlayerManagement* page = Page()) page->AddPlayerNode();
    }

private:
    static CPlayerManagement* Page() {
        return CManagement::m_Inst ? CManagement::m_Inst->GetPlayerManagement() : nullptr;
    }
};

// The home screen builds the management hub ahead of its first visit: once, under a holder layer on the home
// screen, detached again afterwards.
class ManagementPrebuild : public CHubPrebuildRole {
public:
    void PrebuildOnce(stage::Node* host) override {
        if (CManagement::m_Inst || !host) return;
        stage::Layer* holder = stage::Layer::create();
        host->addChild(holder);
        CManagement::GetInstance()->InitManagementUI(holder);
        holder->removeFromParent(true);
    }
};

}  // namespace

void GameWiring::InstallAll() {
    CSceneFactory::Install();
    CNetScreenRole::Install(&CNetErrorPopups::shared());
    CChatRole::Install(&R2X::m_Inst);
    static GameForPlatform gameForPlatform;
    PlatformGameRole::Install(&gameForPlatform);
    static GameForModel gameForModel;
    CModelHostRole::Install(&gameForModel);
    static ConnectingOverlay connectingOverlay;
    CConnectingRole::Install(&connectingOverlay);
    static ScreenNavigation screenNavigation;
    CScreenNavigationRole::Install(&screenNavigation);
    static SkillPopup skillPopup;
    CSkillPopupRole::Install(&skillPopup);
    static ManagementPages managementPages;
    CSquadRowsRole::Install(&managementPages);
    static ManagementPrebuild managementPrebuild;
    CHubPrebuildRole::Install(&managementPrebuild);
    static MissionBanner missionBanner;
    CMissionToastRole::Install(&missionBanner);
    // The account reset of the portal observers and the title reaches the home area's handler.
    CHomeScene::ObserveNotifications();
    // The engine's text inputs show and hide the soft keyboard through the Java shell.
    if (stage::View* view = stage::Engine::shared().view())
        view->setKeyboardListener(&PlatformBridge::setKeyboardShown);
}
