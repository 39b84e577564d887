#pragma once
// The club management hub, the screen layer of CManagementScene (JQSCENE_MANAGEMENT). Five tabs, each with its
// page: the formation board with the hub's formation list, presets and auto button (0), own players (1), items
// (2), team-work training (3) and strategy (4). The pages only edit the club data (or the elite-cup copy); the hub
// saves the changed parts when a tab or the hub is left, one request from the previous reply (the save chain),
// then takes the snapshots again.
//
// One static instance (m_Inst), built once (by the home screen's advance build or the first visit) and attached
// again on every visit; it outlives the temporary parents it is added to. Engine thread only.

#include <functional>
#include <string>

#include "CManagementScreenRole.h"
#include "CTutorialRoles.h"
#include "CYkRecvTarget.h"
#include "stage/Geometry.h"
#include "stage/Layer.h"
#include "stage/ListView.h"

namespace stage {
class LevelLoader;
class LevelSprite;
class Sprite;
struct TouchRecord;
}  // namespace stage

class CItemEquip;
class CPlayerManagement;
class CStrategy;
class CTraining;
struct tagTeamInfo;

class CManagement : public stage::Layer,
                    public CManagementScreenRole,
                    public CYkRecvTarget,
                    public stage::ListViewDataSource,
                    public stage::ListViewDelegate,
                    public CTutorialManagementRole {
public:
    static constexpr int kTabs = 5;
    static constexpr int kNoTouch = -1;
    static constexpr int kFormations = 7;
    static constexpr int kPresetSlots = 3;
    static constexpr int kNotEnoughPlayersText = 1170063;
    static constexpr double kChainDelay = 0.2;

    // The tabs, each showing its page.
    enum eTab { TAB_FORMATION = 0, TAB_PLAYERS = 1, TAB_ITEMS = 2, TAB_TRAINING = 3, TAB_STRATEGY = 4 };

    // The touch groups, each with its owner touch.
    enum eTouchGroup { GROUP_TAB, GROUP_BOTTOM, GROUP_AUTO, GROUP_PRESET, GROUP_SLOT, GROUP_COUNT };

    static CManagement* m_Inst;
    // The instance, made on first use; nothing of the layout is built until InitManagementUI.
    static CManagement* GetInstance();

    CManagement();
    ~CManagement() override;

    // Builds the hub on the first call, else attaches it again; adds it to `layer`.
    void InitManagementUI(stage::Node* layer);
    void InitGUI();
    void InitFirstTab(int tab);

    void onEnter() override;
    void onExit() override;
    void draw() override;
    void backPressed() override { keyBackClicked(); }

    void OnNetReceive(int replyId) override;
    void OnNetError(int cmd, int code) override;

    // The device back key (and the top bar's emblem while the hub shows).
    void keyBackClicked() override;
    // A leave request with a target (the top bar's ball button 1, the player popup's buttons 2 and 3).
    void GoNextScene(int value) override;
    // Runs the action once the squad is saved (at once when the player list did not change).
    void RunUpdatePlayer(std::function<void()> action) override;
    void ChangeScene();

    // Tabs.
    void EventTabButtonDown(stage::TouchRecord* record);
    void EventTabButtonUp(stage::TouchRecord* record);
    void UpdateChangeTab();

    // Bottom buttons and the auto button.
    void EventBottomButtonDown(stage::TouchRecord* record);
    void EventBottomButtonUp(stage::TouchRecord* record);
    void EventBottomAutoButtonDown(stage::TouchRecord* record);
    void EventBottomAutoButtonUp(stage::TouchRecord* record);

    // Formation list.
    void InitFormationList();
    void OpenFormationList();
    void CloseFormationList(bool withSound);
    stage::Size cellSizeForTable(stage::ListView* list) override;
    stage::ListCell* tableCellAtIndex(stage::ListView* list, unsigned idx) override;
    unsigned numberOfCellsInTableView(stage::ListView* list) override;
    void tableCellTouched(stage::ListView* list, stage::ListCell* cell) override;

    // Formation presets.
    void InitGUI_FormationReset();
    void InitReset_FormationReset();
    bool IsAbleFormationPreset(int slot) const;
    void ShowFormationPreset();
    void HideFormationPreset();
    void AnimationFormationPreset(bool show);
    bool IsAnimationFormationPreset() const;
    bool IsPresetShown() const override;
    void SetPresetHideRequest() override { m_bPresetHideRequest = true; }
    void EventPresetButtonDown(stage::TouchRecord* record);
    void EventPresetButtonUp(stage::TouchRecord* record);
    void EventSelectPresetButtonDown(stage::TouchRecord* record);
    void EventSelectPresetButtonUp(stage::TouchRecord* record);
    void RunChangeFormationPreset(int slot);
    void RunMakeFormationPreset();

    // Purchase notice.
    void EventOpenOKPopup(float dt);
    void EventExistPuchaseNoticePopup(stage::TouchRecord* record);

    void TutorialFunc0() override;
    void TutorialFunc1() override;
    // The pages and the formation board the tutorial acts on.
    CTutorialPlayersPageRole* TutorialPlayersPage() override;
    CTutorialItemsPageRole* TutorialItemsPage() override;
    CTutorialBoardRole* TutorialBoard() override;

    // Whether the squad being edited is the elite-cup copy (entered from the elite world cup).
    static bool IsEliteMode();
    tagTeamInfo& EditedTeam() const;

    stage::LevelLoader* GetLoader() const { return m_pLoader; }
    CPlayerManagement* GetPlayerManagement() const { return m_pPlayerManagement; }
    CItemEquip* GetItemEquip() const { return m_pItemEquip; }
    CTraining* GetTraining() const { return m_pTraining; }
    CStrategy* GetStrategy() const { return m_pStrategy; }
    // The items page is on the hub (a page was shown at least once).
    bool IsItemsAttached() const override;
    // The items page's refresh after an item was used (the top bar, the player and skill popups).
    void RefreshItemsPage();
    // The role's refresh: the items page's, while it is attached.
    void RefreshItem() override;
    // The own-players page's rows again, when the page exists.
    void ReloadOwnPlayers() override;
    int CurrentTab() const { return m_nCurrentTab; }
    int RequestedTab() const { return m_nRequestTab; }
    bool IsLeaving() const { return m_bLeaving; }
    int LeaveTarget() const { return m_nLeaveTarget; }
    bool IsFormationListOpen() const { return m_bFormationListOpen; }
    bool IsPresetMode() const { return m_bPresetMode; }
    int PresetSlotToApply() const { return m_nPresetSlotToApply; }
    int SelectedFormation() const { return m_nSelectedFormation; }
    int TouchOwner(eTouchGroup group) const { return m_nTouchOwner[group]; }
    bool IsVisited(int tab) const { return tab >= 0 && tab < kTabs && m_bVisited[tab]; }
    stage::ListView* FormationTable() const { return m_pFormationTable; }
    stage::Layer* PresetPanel() const { return m_pPresetPanel; }
    bool HasPendingAction() const { return static_cast<bool>(m_PendingAction); }

private:
    // Building.
    void BuildFirst(stage::Node* layer);
    void AttachBoard();
    void AttachTopBar();
    static int SquadPower(const tagTeamInfo& team);
    void TakeSnapshots();

    // Pages.
    void ShowPage(int tab, bool onEntry);
    void HidePage(int tab);
    void SetSpriteShown(const char* name, bool shown);
    void SetSpriteTouch(const char* name, bool on);
    stage::LevelSprite* Sprite(const char* name) const;
    void MoveTabBack(int tab);
    // Before a page change: no tab marked, the auto and club-strategy buttons and the formation presets hidden.
    void ClearTabControls();

    // Save chain.
    bool StartSave(const int* order, int count, bool skipBoostAndFormation);
    bool StartTabSave(int tab);
    bool StartLeaveSave();
    void SendStart(int request, bool withBackground);
    void SendChain(int request);
    void SendNextChangedAfter(int request);
    void FinishChain();
    bool IsPartChanged(int request) const;
    void BeginLeave(int target);
    void ShowOverlay(bool withBackground);
    void HideOverlay();
    void EndPresetMode();

    // Touch groups.
    bool ClaimTouch(eTouchGroup group, stage::TouchRecord* record);
    bool ReleaseTouch(eTouchGroup group, stage::TouchRecord* record);
    static bool InputBlocked();

    stage::LevelLoader* m_pLoader = nullptr;  // owned
    CPlayerManagement* m_pPlayerManagement = nullptr;
    CItemEquip* m_pItemEquip = nullptr;
    CTraining* m_pTraining = nullptr;
    CStrategy* m_pStrategy = nullptr;
    stage::Sprite* m_pBackground = nullptr;
    stage::LevelSprite* m_pTabBack = nullptr;
    stage::LevelSprite* m_pTabText[kTabs] = {};
    stage::LevelSprite* m_pFormationPanel = nullptr;
    stage::ListView* m_pFormationTable = nullptr;
    int m_nSelectedFormation = 0;
    stage::LevelSprite* m_pAutoButton = nullptr;
    stage::LevelSprite* m_pAutoButtonText = nullptr;
    stage::LevelSprite* m_pPresetButton = nullptr;
    stage::LevelSprite* m_pPresetText0 = nullptr;
    stage::LevelSprite* m_pPresetText1 = nullptr;
    stage::Layer* m_pPresetPanel = nullptr;
    int m_nTouchOwner[GROUP_COUNT] = {kNoTouch, kNoTouch, kNoTouch, kNoTouch, kNoTouch};
    int m_nCurrentTab = -1;
    int m_nRequestTab = 0;
    bool m_bRequestInside = false;
    int m_nRememberedRequest = 0;
    bool m_bFormationListOpen = false;
    bool m_bPresetHideRequest = false;
    bool m_bTabPressed = false;
    bool m_bBottomPressLook = false;
    bool m_bPresetMode = false;
    int m_nPresetSlotToApply = -1;
    bool m_bLeaving = false;
    int m_nLeaveTarget = 0;
    bool m_bVisited[kTabs] = {};
    bool m_bExiting = false;
    std::function<void()> m_PendingAction;
};
