// The management hub: building and re-attaching, entry and exit, the tab pages and the tab switch.
#include "CManagement.h"

#include <cstdio>

#include "UiConventions.h"
#include "CClubInfoManager.h"
#include "CConnectLoadingUI.h"
#include "CGameData.h"
#include "CItemEquip.h"
#include "CPopupMissionNoticeUI.h"
#include "CPlayerManagement.h"
#include "CStrategy.h"
#include "CTeamManager.h"
#include "CTopUI.h"
#include "CTraining.h"
#include "CTutorialManagerUI.h"
#include "CYvNet.h"
#include "JQSceneState.h"
#include "JqHelpers.h"
#include "JqSound.h"
#include "JqStaticInstance.h"
#include "R2X.h"
#include "SquadTables.h"
#include "XBPushAndPurchaseManager.h"
#include "stage/Engine.h"
#include "stage/LevelLoader.h"
#include "stage/LevelSprite.h"
#include "stage/Sprite.h"
#include "stage/Touch.h"

CManagement* CManagement::m_Inst = nullptr;

namespace {
constexpr const char* kLevelFile = "Levels/Management.plhs";
// Pages and board share one level, above the background at -110.
constexpr int kPageZ = -50;
constexpr int kBoardZ = -50;
}  // namespace

CManagement* CManagement::GetInstance() {
    return JqStaticInstance(m_Inst);
}

CManagement::CManagement() = default;

// The hub holds its own reference to each page besides the parent's, so each is detached and then
// released. The level goes last because the players page was given sprites that belong to it.
CManagement::~CManagement() {
    for (stage::Layer* page :
         {static_cast<stage::Layer*>(m_pPlayerManagement), static_cast<stage::Layer*>(m_pItemEquip),
          static_cast<stage::Layer*>(m_pTraining), static_cast<stage::Layer*>(m_pStrategy)}) {
        if (!page) continue;
        page->removeFromParent(true);
        page->release();
    }
    if (m_pLoader) m_pLoader->release();
}

// Read from the previous scene on each call and not stored, so the answer follows prev_scene while
// the hub is open.
bool CManagement::IsEliteMode() {
    CGameData* data = CGameData::sharedGameData();
    return data && data->prev_scene == JQSCENE_ELITE_WORLDCUP;
}

// Returns the shared team itself, so a write through the reference changes the data at once. In
// elite mode the club's own team stays untouched.
tagTeamInfo& CManagement::EditedTeam() const {
    if (IsEliteMode()) return CGameData::sharedGameData()->elite_cup_team;
    return CClubInfoManager::sharedClubInfoManager()->my_team;
}

// A page gets its parent when it is first shown and HidePage leaves it attached, so this stays
// true while another tab is open.
bool CManagement::IsItemsAttached() const {
    return m_pItemEquip && m_pItemEquip->parent();
}

void CManagement::RefreshItemsPage() {
    if (m_pItemEquip) m_pItemEquip->RefreshItem();
}

// Skips a page that was never shown, since its card lists are built only when it enters the
// running scene. RefreshItemsPage above tests only that the page exists.
void CManagement::RefreshItem() {
    if (IsItemsAttached()) RefreshItemsPage();
}

void CManagement::ReloadOwnPlayers() {
    if (m_pPlayerManagement) m_pPlayerManagement->ReloadDate();
}

stage::LevelSprite* CManagement::Sprite(const char* name) const {
    return m_pLoader ? m_pLoader->findSprite(name) : nullptr;
}

void CManagement::SetSpriteShown(const char* name, bool shown) {
    if (stage::LevelSprite* s = Sprite(name)) s->setVisible(shown);
}

// The flag is turned round: true lets the sprite take touches, while the sprite's own setter
// expects the disabled state.
void CManagement::SetSpriteTouch(const char* name, bool on) {
    if (stage::LevelSprite* s = Sprite(name)) s->setTouchDisabled(!on);
}

// The three are taken as one set so that they describe the same moment. Entry and re-attachment
// skip them when the previous scene is the card opening, which keeps the earlier set.
void CManagement::TakeSnapshots() {
    CClubInfoManager* club = CClubInfoManager::sharedClubInfoManager();
    club->MakeCmpPlayerList();
    club->MakeCmpChangeStrategy();
    club->MakeCmpChangeKicker();
}

// Averages the first 11 players and takes off half of the missing team work, in percent. A sum of
// 880 with team work 80 gives 880 / 11 = 80, then 80 * 90 / 100 = 72. A smaller squad is still
// divided by 11, so each missing player counts as 0, and an empty one gives 0.
int CManagement::SquadPower(const tagTeamInfo& team) {
    int sum = 0;
    const int starters = static_cast<int>(team.squad.size() < 11 ? team.squad.size() : 11);
    for (int i = 0; i < starters; ++i) sum += team.GetPlayerPower(i, 3, -1);
    return sum / 11 * (100 - (100 - team.team_work) / 2) / 100;
}

// Building -----------------------------------------------------------------------------------------------------

void CManagement::InitManagementUI(stage::Node* layer) {
    // A loaded level means the hub was built on an earlier visit: it is only moved to the new
    // layer and its controls are reset. AttachBoard hides the board, so it runs before the hub is
    // added; afterwards it could hide a board that entry has just shown.
    if (m_pLoader) {
        removeFromParent(true);
        AttachBoard();
        if (layer) layer->addChild(this);
        InitGUI();
        // Coming back from the card opening keeps the snapshots taken before leaving.
        if (CGameData::sharedGameData()->prev_scene != JQSCENE_CARDOPEN) TakeSnapshots();
        AttachTopBar();
        return;
    }
    BuildFirst(layer);
}

// The order matters: InitGUI uses the level and the auto button, so both are made first. The pages
// must exist before the hub is added to the layer, because ShowPage uses their pointers without a
// null test. They are not added to the hub here; ShowPage does that when a tab is first opened.
void CManagement::BuildFirst(stage::Node* layer) {
    const stage::Size win = stage::Engine::shared().windowSize();
    m_pBackground = stage::Sprite::create("common_background.png");
    if (m_pBackground) {
        m_pBackground->setPosition({win.width / 2, win.height / 2});
        addChild(m_pBackground, -110);
    }
    m_pLoader = stage::LevelLoader::createFromCache(kLevelFile);
    m_pLoader->addObjects(this);
    m_pTabBack = m_pLoader->sprite("TabBack");
    char name[32];
    for (int i = 0; i < kTabs; ++i) {
        std::snprintf(name, sizeof(name), "TabText%d", i);
        m_pTabText[i] = m_pLoader->sprite(name);
    }

    // The auto button above the board.
    stage::Layer* main = m_pLoader->layer("MAIN_LAYER");
    m_pAutoButton = stage::LevelSprite::create("tm_autopoisition_btn", {80, 40});
    m_pAutoButton->prepareAnimation("AutoBtn", "TeamManager.pshs");
    m_pAutoButton->setPosition({378, 40});
    main->addChild(m_pAutoButton, 12);
    m_pAutoButtonText = stage::LevelSprite::create("tm_autopoisition_txt", {80, 40});
    m_pAutoButtonText->prepareAnimation("AutoBtnTxt", "TeamManager.pshs");
    m_pAutoButtonText->setPosition({378, 41});
    main->addChild(m_pAutoButtonText, 12);

    InitGUI();
    InitFormationList();
    AttachBoard();

    // The release buttons belong to the hub's level and are only handed to the page, while
    // ShowPage and HidePage switch two of them by name.
    m_pPlayerManagement = new CPlayerManagement(
        m_pLoader->sprite("Release"), m_pLoader->sprite("ReleaseText"), m_pLoader->sprite("ReleaseCancel"),
        m_pLoader->sprite("ReleaseCancelText"), m_pLoader->sprite("ReleasePop"), m_pLoader->sprite("ReleasePopText"));
    m_pItemEquip = new CItemEquip();
    m_pTraining = new CTraining();
    m_pStrategy = new CStrategy();
    if (layer) layer->addChild(this);
    AttachTopBar();
    m_bLeaving = false;
    m_nLeaveTarget = 0;
}

// Parks the shared board under the hub, hidden and moved aside to x 2000, until ShowPage brings it
// to x 0 for the formation tab.
void CManagement::AttachBoard() {
    CTeamManager* board = CTeamManager::GetInstance();
    board->InitSquadUI(this, EditedTeam().team_emblem, true, TYPE_SQUAD_MANAGEMENT, nullptr, 1, kBoardZ);
    board->setVisible(false);
    board->setPositionX(2000);
}

void CManagement::AttachTopBar() {
    CTopUI* top = CTopUI::GetInstance();
    top->InitTopUI(this, UI_Z_TOP_BAR);
    top->SetPower999(SquadPower(EditedTeam()), false);
}

// Runs on each visit over the same sprites, so it sets both the elite and the normal state: tab
// 3's text is shown or hidden and tab 4 moves to the matching place, which undoes what the last
// visit left.
void CManagement::InitGUI() {
    const bool elite = IsEliteMode();
    for (stage::LevelSprite* text : m_pTabText)
        if (text) text->setFrame(0);
    if (m_pTabText[3]) m_pTabText[3]->setVisible(!elite);
    if (m_pTabText[4]) m_pTabText[4]->setPositionX(elite ? squad::kEliteTabText4X : squad::kTabText4X);

    for (const char* button : squad::kBottomButtons) {
        stage::LevelSprite* s = m_pLoader->sprite(button);
        // The old observers go first. Without this each visit would add another pair and one tap
        // would run the handlers several times.
        s->stopTouchObservers();
        s->onTouchBegan(this, &CManagement::EventBottomButtonDown);
        s->onTouchEnded(this, &CManagement::EventBottomButtonUp);
        if (!s->isVisible()) s->setTouchDisabled(true);  // a hidden button takes no touch until its page shows it
    }
    char name[32];
    for (int i = 0; i < kTabs; ++i) {
        std::snprintf(name, sizeof(name), "TabButton%d", i);
        stage::LevelSprite* s = m_pLoader->sprite(name);
        s->stopTouchObservers();
        // The skip comes after the observers were removed, so a training tab wired on a normal
        // visit is dead in elite mode.
        if (i == 3 && elite) continue;  // the training tab stays unwired
        s->onTouchBegan(this, &CManagement::EventTabButtonDown);
        s->onTouchEnded(this, &CManagement::EventTabButtonUp);
        if (i == 4) s->setPositionX(elite ? squad::kEliteTabButton4X : squad::kTabButton4X);
    }
    SetSpriteShown("FormationPanel", false);
    m_pAutoButton->stopTouchObservers();
    m_pAutoButton->onTouchBegan(this, &CManagement::EventBottomAutoButtonDown);
    m_pAutoButton->onTouchEnded(this, &CManagement::EventBottomAutoButtonUp);
    InitGUI_FormationReset();
    InitReset_FormationReset();
}

// Entry and exit ------------------------------------------------------------------------------------------------

void CManagement::onEnter() {
    stage::Layer::onEnter();
    setKeypadEnabled(true);
    R2X::m_Inst.EnableDisplayLayer(this, 10);
    CYvNet::getInstance()->recv_target = this;
    // UpdateChangeTab stores the open tab in scene_arg, so a return to the hub opens the same tab
    // unless something else wrote the value in between.
    InitFirstTab(CGameData::sharedGameData()->scene_arg);
    HideFormationPreset();
    // Missions the save chain's re-read brings are announced on the hub itself.
    CPopupMissionNoticeUI::GetInstance()->AttachMissionPopup(this, CPopupMissionNoticeUI::kBannerZ);
    if (!CGameData::sharedGameData()->tutorial_finished)
        CTutorialManagerUI::GetInstance()->EnableTutorialLayer(this, CTutorialManagerUI::kTutorialZ);
}

void CManagement::onExit() {
    if (m_bExiting) return;  // the removal below runs the exit again
    m_bExiting = true;
    // Taken down only while it hangs on the hub; a tutorial layer that sits on another parent is
    // left alone.
    if (CTutorialManagerUI::m_Inst && CTutorialManagerUI::m_Inst->parent() == this)
        CTutorialManagerUI::m_Inst->DisableTutorialLayer();
    R2X::m_Inst.DisableDisplayLayer();
    // The touch owners go free: a touch whose end never came must not leave a group dead on the next visit.
    for (int& owner : m_nTouchOwner) owner = kNoTouch;
    m_bTabPressed = false;
    removeFromParent(false);
    if (m_nCurrentTab >= 0) {
        HidePage(m_nCurrentTab);
        // The items page hides this line when it is shown and HidePage does not bring it back, so
        // it is restored here for the next visit.
        if (m_nCurrentTab == 2) SetSpriteShown("UnderLine2", true);
        if (m_pTabText[m_nCurrentTab]) m_pTabText[m_nCurrentTab]->setFrame(0);
    }
    // With -1 the next entry shows its page even if it is the same tab as now. Keeping the old
    // number would make InitFirstTab return early and leave the hidden page hidden.
    m_nCurrentTab = -1;
    m_bLeaving = false;
    m_nLeaveTarget = 0;
    XBPushAndPurchaseManager* push = XBPushAndPurchaseManager::getInstance();
    for (const squad::tagVisitedMarker& marker : squad::kVisitedMarkers)
        if (m_bVisited[marker.tab]) push->RemoveDBAlarmSetData(marker.kind);
    // Tests the instance pointer directly, so nothing is done when there is no board.
    if (CTeamManager::m_Inst) CTeamManager::m_Inst->DisableSquadUI();
    stage::Layer::onExit();
    m_bExiting = false;
}

void CManagement::draw() {
    stage::Layer::draw();
    // A hide request is carried out here, after the frame's drawing, and not at the moment it is
    // raised. The flag is cleared first, so one request hides once.
    if (m_bPresetHideRequest) {
        m_bPresetHideRequest = false;
        HideFormationPreset();
    }
}

// Pages ---------------------------------------------------------------------------------------------------------

void CManagement::MoveTabBack(int tab) {
    if (!m_pTabBack) return;
    // In elite mode tab 4 sits at a shifted place, so the marker uses the same x as its text; the
    // other tabs keep their normal places.
    m_pTabBack->setPositionX(IsEliteMode() && tab == 4 ? squad::kEliteTabText4X : squad::TabBackX(tab));
}

// Switches off the controls that only some tabs use. It has to run before ShowPage, which turns on
// those of the new tab; the other way round it would hide what was just shown.
void CManagement::ClearTabControls() {
    SetSpriteShown("UnderLine1", false);
    for (stage::LevelSprite* text : m_pTabText)
        if (text) text->setFrame(0);
    m_pAutoButton->setVisible(false);
    m_pAutoButton->setTouchDisabled(true);
    m_pAutoButtonText->setVisible(false);
    for (const char* name : {"CSButton", "CSButtonTxt0", "CSButtonTxt1"}) SetSpriteShown(name, false);
    SetSpriteTouch("CSButton", false);
    HideFormationPreset();
}

// A tab outside 0 to kTabs - 1 opens tab 0, and so does the training tab in elite mode. No page is
// hidden here, because onExit has already hidden the last one and set the current tab to -1.
void CManagement::InitFirstTab(int tab) {
    if (tab < 0 || tab >= kTabs) tab = 0;
    if (IsEliteMode() && tab == 3) tab = 0;
    if (tab == m_nCurrentTab) return;
    if (CGameData::sharedGameData()->prev_scene != JQSCENE_CARDOPEN) TakeSnapshots();
    m_nRequestTab = tab;
    m_bRequestInside = true;
    ClearTabControls();
    ShowPage(tab, true);
    if (m_pTabText[tab]) m_pTabText[tab]->setFrame(1);
    MoveTabBack(tab);
    m_nCurrentTab = tab;
    m_bVisited[tab] = true;
}

// Shows one page and leaves the old one alone; the caller hides that with HidePage. onEntry is
// true for the page opened without a tab tap, on entry or by the tutorial, and then some reloads
// and controls are left out.
void CManagement::ShowPage(int tab, bool onEntry) {
    const bool elite = IsEliteMode();
    switch (tab) {
        case TAB_FORMATION: {
            CTeamManager* board = CTeamManager::GetInstance();
            board->setVisible(true);
            board->setPositionX(0);
            SetSpriteShown("Formation", true);
            SetSpriteTouch("Formation", true);
            // On entry the two close areas stay off; after a tab tap they take touches.
            SetSpriteTouch("CloseFormation1", !onEntry);
            SetSpriteTouch("CloseFormation2", !onEntry);
            SetSpriteShown("FormationText", true);
            // On entry the board has just been set up by AttachBoard, so only a later tab switch
            // unlocks and reloads it.
            if (!onEntry) {
                board->m_bLockTouch = false;
                board->ReloadData();
            }
            m_pAutoButton->setVisible(true);
            m_pAutoButton->setTouchDisabled(false);
            m_pAutoButtonText->setVisible(true);
            if (!elite) {
                for (const char* name : {"CSButton", "CSButtonTxt0", "CSButtonTxt1"}) SetSpriteShown(name, true);
                SetSpriteTouch("CSButton", true);
                // Each preset uses a pair of frames and starts at the even one: preset 0 shows
                // frame 0, preset 2 shows frame 4.
                if (m_pPresetText1) m_pPresetText1->setFrame(2 * EditedTeam().preset_index);
            }
            break;
        }
        case TAB_PLAYERS:
            if (!m_pPlayerManagement->parent()) addChild(m_pPlayerManagement, kPageZ);
            m_pPlayerManagement->SetShowLayer(true);
            m_pPlayerManagement->setPositionX(0);
            SetSpriteShown("Release", true);
            SetSpriteShown("ReleaseText", true);
            if (!onEntry) SetSpriteShown("UnderLine2", true);
            m_pPlayerManagement->ReloadDate();
            break;
        case TAB_ITEMS:
            // The page is added once, on its first showing, and that is when it builds its lists.
            // Later switches only move it back to x 0 and make it visible, so counts that changed
            // meanwhile need RefreshItem.
            if (!m_pItemEquip->parent()) addChild(m_pItemEquip, kPageZ);
            m_pItemEquip->setVisible(true);
            m_pItemEquip->setPositionX(0);
            SetSpriteShown("UnderLine2", false);
            break;
        case TAB_TRAINING:
            if (!m_pTraining->parent()) addChild(m_pTraining, kPageZ);
            m_pTraining->SetShowLayer(true);
            m_pTraining->setPositionX(0);
            SetSpriteShown("TopShadow", true);
            SetSpriteShown("TopBlock", true);
            SetSpriteShown("UnderLine2", false);
            break;
        case TAB_STRATEGY: {
            if (!m_pStrategy->parent()) addChild(m_pStrategy, kPageZ);
            m_pStrategy->SetShowLayer(true);
            m_pStrategy->setPositionX(0);
            SetSpriteShown("UnderLine2", true);
            // The strategy page keeps its chosen side while hidden, so only the toggle that
            // matches that side is shown and made touchable.
            const char* toggle = m_pStrategy->m_bShowOwnPlayer ? "OwnPlayer" : "Strategy";
            SetSpriteShown(toggle, true);
            SetSpriteTouch(toggle, true);
            SetSpriteShown(m_pStrategy->m_bShowOwnPlayer ? "OwnPlayerText" : "StrategyText", true);
            if (!onEntry) m_pStrategy->RefreshKicker();
            break;
        }
        default:
            break;
    }
}

// Hidden pages stay attached, invisible and moved to x 2000, which keeps their state for the next
// switch. The page must exist, since apart from the board its pointer is not tested.
void CManagement::HidePage(int tab) {
    switch (tab) {
        case TAB_FORMATION: {
            if (CTeamManager* board = CTeamManager::m_Inst) {
                board->setVisible(false);
                board->setPositionX(2000);
                board->SetShowFormation(false);
            }
            // Touch is turned off along with visibility, and the frame goes back to 0 so that a
            // pressed look does not return with the page.
            if (stage::LevelSprite* s = Sprite("Formation")) {
                s->setVisible(false);
                s->setTouchDisabled(true);
                s->setFrame(0);
            }
            SetSpriteTouch("CloseFormation1", false);
            SetSpriteTouch("CloseFormation2", false);
            if (stage::LevelSprite* s = Sprite("FormationText")) {
                s->setVisible(false);
                s->setFrame(0);
            }
            // An open formation list closes with its tab, and its table stops taking touches too.
            m_bFormationListOpen = false;
            SetSpriteShown("FormationPanel", false);
            if (m_pFormationTable) {
                m_pFormationTable->setVisible(false);
                m_pFormationTable->setTouchEnabled(false);
            }
            break;
        }
        case TAB_PLAYERS:
            m_pPlayerManagement->SetShowLayer(false);
            m_pPlayerManagement->setPositionX(2000);
            SetSpriteShown("Release", false);
            SetSpriteShown("ReleaseText", false);
            break;
        case TAB_ITEMS:
            m_pItemEquip->setVisible(false);
            m_pItemEquip->setPositionX(2000);
            break;
        case TAB_TRAINING:
            m_pTraining->SetShowLayer(false);
            m_pTraining->setPositionX(2000);
            SetSpriteShown("TopShadow", false);
            SetSpriteShown("TopBlock", false);
            break;
        case TAB_STRATEGY:
            m_pStrategy->SetShowLayer(false);
            m_pStrategy->setPositionX(2000);
            for (const char* name : {"OwnPlayer", "Strategy"}) {
                stage::LevelSprite* s = Sprite(name);
                // Only the toggle that ShowPage turned on is visible, so the other one is passed
                // over. The first letter of the name then picks the text that belongs to it.
                if (!s || !s->isVisible()) continue;
                s->setVisible(false);
                s->setTouchDisabled(true);
                SetSpriteShown(name[0] == 'O' ? "OwnPlayerText" : "StrategyText", false);
            }
            break;
        default:
            break;
    }
}

// Tabs ----------------------------------------------------------------------------------------------------------

bool CManagement::InputBlocked() {
    // Input stops while the connect overlay is shown or the shared touch lock is set. A missing
    // overlay counts as not shown.
    const bool overlay = CConnectLoadingUI::m_Inst && CConnectLoadingUI::m_Inst->m_bShown;
    return overlay || CGameData::sharedGameData()->touch_lock;
}

// The first finger on a group owns it until it is released. If touch 4 holds the tabs, touch 5
// gets false until 4 lets go. A record without a touch passes on a free group but leaves it free.
bool CManagement::ClaimTouch(eTouchGroup group, stage::TouchRecord* record) {
    const int id = record && record->touch ? record->touch->id() : kNoTouch;
    if (m_nTouchOwner[group] == kNoTouch) m_nTouchOwner[group] = id;
    return m_nTouchOwner[group] == id;
}

// Only the owner frees the group, so the end of a refused second finger changes nothing.
bool CManagement::ReleaseTouch(eTouchGroup group, stage::TouchRecord* record) {
    const int id = record && record->touch ? record->touch->id() : kNoTouch;
    if (m_nTouchOwner[group] != id) return false;
    m_nTouchOwner[group] = kNoTouch;
    return true;
}

void CManagement::EventTabButtonDown(stage::TouchRecord* record) {
    // The claim is tested first, so the finger owns the group even when input is blocked, and its
    // release finds the group to free.
    if (!ClaimTouch(GROUP_TAB, record) || InputBlocked()) return;
    int n = -1;
    const stage::LevelSprite* sprite = record->levelSprite();
    // The number at the end of the sprite's name is the tab: "TabButton3" gives 3. It is checked
    // against the range before it indexes the texts.
    if (!sprite || std::sscanf(sprite->uniqueName().c_str(), "TabButton%d", &n) != 1 || n < 0 || n >= kTabs) return;
    m_pTabText[n]->setFrame(1);
    m_bTabPressed = true;
}

void CManagement::EventTabButtonUp(stage::TouchRecord* record) {
    // The group is freed before the other tests, so a release during blocked input does not keep
    // the tabs held. A press that was itself refused leaves m_bTabPressed false and ends here.
    if (!ReleaseTouch(GROUP_TAB, record) || InputBlocked() || !m_bTabPressed) return;
    m_bTabPressed = false;
    int n = -1;
    const stage::LevelSprite* sprite = record->levelSprite();
    if (!sprite || std::sscanf(sprite->uniqueName().c_str(), "TabButton%d", &n) != 1 || n < 0 || n >= kTabs) return;
    if (n == m_nCurrentTab) return;
    // The target and the inside result are kept in members because a save may come between the tap
    // and the switch. If StartTabSave returns false, or in elite mode, which skips it,
    // UpdateChangeTab runs at once.
    m_nRequestTab = n;
    m_bRequestInside = IsTouchInside(record);
    if (IsEliteMode() || !StartTabSave(m_nCurrentTab)) UpdateChangeTab();
}

void CManagement::UpdateChangeTab() {
    HideOverlay();
    const int tab = m_nRequestTab;
    if (tab < 0 || tab >= kTabs) return;
    m_bVisited[tab] = true;
    if (!IsEliteMode()) TakeSnapshots();
    // A release outside the button can still have started a save, but the page stays: only the
    // pressed text goes back to normal.
    if (!m_bRequestInside) {
        m_pTabText[tab]->setFrame(0);
        EndPresetMode();
        return;
    }
    ClearTabControls();
    ShowPage(tab, false);
    m_pTabText[tab]->setFrame(1);
    MoveTabBack(tab);
    // The old page is hidden through m_nCurrentTab, so the new number may be stored only after
    // this call.
    if (m_nCurrentTab >= 0 && m_nCurrentTab != tab) HidePage(m_nCurrentTab);
    m_nCurrentTab = tab;
    CGameData::sharedGameData()->scene_arg = tab;
    // While the tutorial runs, a tab switch moves it on a step in place of the click sound.
    if (CGameData::sharedGameData()->tutorial_finished)
        JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT);
    else
        CTutorialManagerUI::GetInstance()->SetNextStep(0);
    EndPresetMode();
}

// Ends the preset mode on both ways out of a tab change; -1 means that no slot waits to be
// applied.
void CManagement::EndPresetMode() {
    m_bPresetMode = false;
    m_nPresetSlotToApply = -1;
}

// Tutorial hooks ------------------------------------------------------------------------------------------------

namespace {

// The formation board as the tutorial sees it: the one board of the run.
class BoardTutorialRole : public CTutorialBoardRole {
public:
    // Looks the board up on each call and keeps no pointer, so a call made without a board does
    // nothing.
    void TutorialFunc0() override {
        if (CTeamManager::m_Inst) CTeamManager::m_Inst->TutorialFunc0();
    }
    void TutorialFunc1() override {
        if (CTeamManager::m_Inst) CTeamManager::m_Inst->TutorialFunc1();
    }
    void TutorialFunc2() override {
        if (CTeamManager::m_Inst) CTeamManager::m_Inst->TutorialFunc2();
    }
};

}  // namespace

CTutorialPlayersPageRole* CManagement::TutorialPlayersPage() {
    return m_pPlayerManagement;
}

CTutorialItemsPageRole* CManagement::TutorialItemsPage() {
    return m_pItemEquip;
}

CTutorialBoardRole* CManagement::TutorialBoard() {
    // One role object serves the whole run, since it holds no state. The caller gets null while
    // there is no board.
    static BoardTutorialRole board;
    return CTeamManager::m_Inst ? &board : nullptr;
}

// Moves from the items tab to the players tab without a tap, a save or the preset clean-up. The
// current tab is set to 2 first, so that the hub's state matches the page being left, and to 1
// once that page is hidden.
void CManagement::TutorialFunc0() {
    m_nCurrentTab = 2;
    m_nRequestTab = 1;
    TakeSnapshots();
    SetSpriteShown("UnderLine1", false);
    for (stage::LevelSprite* text : m_pTabText)
        if (text) text->setFrame(0);
    ShowPage(1, true);
    m_pTabText[1]->setFrame(1);
    MoveTabBack(1);
    HidePage(2);
    // The items page had hidden this line, and ShowPage brings it back for the players tab only
    // when onEntry is false, so it is shown here.
    SetSpriteShown("UnderLine2", true);
    m_nCurrentTab = 1;
}
