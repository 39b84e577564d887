// The management hub's controls of the formation page and the bottom row: the bottom and page-header buttons,
// the auto-position button, the formation list and the formation presets.
#include <cstdio>
#include <cstring>

#include "UiConventions.h"
#include "CClubInfoManager.h"
#include "FormationPresetPanel.h"
#include "CConnectLoadingUI.h"
#include "CFormationTableViewCell.h"
#include "CGameData.h"
#include "CManagement.h"
#include "CPlayerManagement.h"
#include "CPopupNoticeTopUI.h"
#include "CStrategy.h"
#include "CTeamManager.h"
#include "CTopUI.h"
#include "CYvNet.h"
#include "JQScene.h"
#include "JQSceneState.h"
#include "JqHelpers.h"
#include "JqSound.h"
#include "SquadTables.h"
#include "UIKitHelpers.h"
#include "findParent.h"
#include "stage/Actions.h"
#include "stage/LevelBatch.h"
#include "stage/LevelLoader.h"
#include "stage/LevelSprite.h"
#include "stage/Tintable.h"
#include "stage/Touch.h"

namespace {
// Both z values are for children of the hub. The formation table gets 102, above the preset
// panel's 50.
constexpr int kPanelZ = 50;
constexpr int kTableZ = 102;

// A null record, or one without a level sprite, matches no name, so callers can pass the record on
// unchecked.
bool Named(const stage::TouchRecord* record, const char* name) {
    const stage::LevelSprite* s = record ? record->levelSprite() : nullptr;
    return s && s->uniqueName() == name;
}

// A button and its caption are tied by name only: the sprite "Formation" leads to "FormationText".
// The result may be null, so callers test it before changing a frame. Names are cut to fit 48
// bytes, suffix included.
stage::LevelSprite* Caption(stage::LevelLoader* loader, const stage::LevelSprite* button) {
    char name[48];
    std::snprintf(name, sizeof(name), "%sText", button->uniqueName().c_str());
    return loader->findSprite(name);
}

// Two sprites act as one close button. They are kept out of the caption handling in both the down
// and the up handler.
bool IsCloseButton(const stage::LevelSprite* s) {
    return s->uniqueName() == "CloseFormation1" || s->uniqueName() == "CloseFormation2";
}
}  // namespace

// Bottom buttons ---------------------------------------------------------------------------------------------------

void CManagement::EventBottomButtonDown(stage::TouchRecord* record) {
    // ClaimTouch stands first in the test, so the touch is claimed even while input is blocked.
    if (!ClaimTouch(GROUP_BOTTOM, record) || InputBlocked()) return;
    // Cleared before the exits below, so a press that changes no frame leaves nothing for the
    // release to undo.
    m_bBottomPressLook = false;
    if (IsPresetShown()) return;
    stage::LevelSprite* s = record->levelSprite();
    if (!s) return;
    s->nextFrame();
    if (!IsCloseButton(s))
        if (stage::LevelSprite* caption = Caption(m_pLoader, s)) caption->nextFrame();
    m_bBottomPressLook = true;
}

// Works in a fixed order: restore the pressed look, drop releases outside the button, let a shown
// preset panel take Back and Formation, and only then act by sprite name. The release and strategy
// buttons are passed on to their pages.
void CManagement::EventBottomButtonUp(stage::TouchRecord* record) {
    if (!ReleaseTouch(GROUP_BOTTOM, record) || InputBlocked()) return;
    stage::LevelSprite* s = record->levelSprite();
    if (!s) return;
    // The frame is stepped back only if the press stepped it forward. Without the flag, a press
    // ignored because the presets were showing would leave the sprite one frame too low.
    if (m_bBottomPressLook) {
        m_bBottomPressLook = false;
        s->prevFrame();
        if (!IsCloseButton(s))
            if (stage::LevelSprite* caption = Caption(m_pLoader, s)) caption->prevFrame();
    }
    // A release outside cancels the action. While the list is open, the Formation button must keep
    // its open look, the frame 3 that OpenFormationList gives it, so that frame is set outright.
    if (!IsTouchInside(record)) {
        if (Named(record, "Formation") && m_bFormationListOpen) {
            s->setFrame(3);
            if (stage::LevelSprite* text = Sprite("FormationText")) text->setFrame(3);
        }
        return;
    }
    // While the presets show, Back and Formation only ask for the panel to be hidden; the hub is
    // not left and the list does not open. A second press is needed for the button's own action.
    if (IsPresetShown() && (Named(record, "Back") || Named(record, "Formation"))) {
        m_bPresetHideRequest = true;
        return;
    }
    const std::string name = s->uniqueName();
    if (name == "Back") {
        JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT);
        // The elite-cup squad goes straight back through the loading scene, without StartLeaveSave
        // and without touching the leave state.
        if (IsEliteMode()) {
            JQScene::GoThroughLoading(parent(), JQSCENE_ELITE_WORLDCUP);
            return;
        }
        // The leave state is set before the save is tried. ChangeScene is called here only when
        // StartLeaveSave returns false.
        m_bLeaving = true;
        m_nLeaveTarget = 0;
        if (!StartLeaveSave()) ChangeScene();
    } else if (name == "Formation") {
        if (m_bFormationListOpen)
            CloseFormationList(true);
        else
            OpenFormationList();
    } else if (IsCloseButton(s)) {
        // Three cases: an open list closes without a sound, a preset panel at rest is asked to
        // hide, and anything else, including a panel still animating, gives just the click.
        if (m_bFormationListOpen) {
            CloseFormationList(false);
        } else if (IsPresetShown() && !IsAnimationFormationPreset()) {
            m_bPresetHideRequest = true;
        } else {
            JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT);
        }
    } else if (name == "Release" || name == "ReleaseCancel" || name == "ReleasePop") {
        JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT);
        if (m_pPlayerManagement) m_pPlayerManagement->EventBottomButtonUp(record);
    } else if (name == "OwnPlayer" || name == "Strategy") {
        JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT);
        if (m_pStrategy) m_pStrategy->EventBottomButtonUp(record);
        // The strategy page handles the press first, and the button being hidden afterwards is the
        // sign that the pair must swap. After "OwnPlayer" is hidden, its caption goes too, and
        // "Strategy" with its caption is shown and takes touches. If the button is still visible,
        // nothing is swapped.
        if (!s->isVisible()) {
            const bool own = name == "OwnPlayer";
            SetSpriteShown(own ? "OwnPlayerText" : "StrategyText", false);
            SetSpriteShown(own ? "Strategy" : "OwnPlayer", true);
            SetSpriteTouch(own ? "Strategy" : "OwnPlayer", true);
            SetSpriteShown(own ? "StrategyText" : "OwnPlayerText", true);
        }
    }
}

// Auto button ------------------------------------------------------------------------------------------------------

void CManagement::EventBottomAutoButtonDown(stage::TouchRecord* record) {
    if (!ClaimTouch(GROUP_AUTO, record) || InputBlocked() || m_bFormationListOpen || IsPresetShown()) return;
    if (!m_pAutoButton->isVisible()) return;
    m_pAutoButton->setFrame(1);
    m_pAutoButtonText->setFrame(1);
}

void CManagement::EventBottomAutoButtonUp(stage::TouchRecord* record) {
    if (!ReleaseTouch(GROUP_AUTO, record) || InputBlocked() || m_bFormationListOpen) return;
    // With the presets showing, the release only asks for them to hide, and no auto formation is
    // applied.
    if (IsPresetShown()) {
        m_bPresetHideRequest = true;
        return;
    }
    if (!m_pAutoButton->isVisible()) return;
    // The normal look comes back before the drag and inside checks, so a release that ends in no
    // action does not leave the button pressed.
    m_pAutoButton->setFrame(0);
    m_pAutoButtonText->setFrame(0);
    if (CTeamManager::m_Inst && CTeamManager::m_Inst->m_bDragCard) return;
    if (!IsTouchInside(record)) return;
    if (CClubInfoManager::sharedClubInfoManager()->IsAutoFormation()) {
        // The selection must change before reloadData, because tableCellAtIndex reads it to choose
        // each cell's frame.
        m_nSelectedFormation = 0;
        if (m_pFormationTable) m_pFormationTable->reloadData();
        CTeamManager::GetInstance()->SetFormation(0, false);
    } else {
        CPopupNoticeTopUI::GetInstance()->ShowPopup(this, kNotEnoughPlayersText, nullptr, 50000, 2.0f);
    }
    JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT);
}

// Formation list ---------------------------------------------------------------------------------------------------

void CManagement::InitFormationList() {
    m_pFormationPanel = m_pLoader->sprite("FormationPanel");
    m_pFormationTable = stage::ListView::create(this, {420, 70});
    m_pFormationTable->setDirection(stage::ScrollDirection::Horizontal);
    m_pFormationTable->setDelegate(this);
    m_pFormationTable->setPosition({75, 100});
    m_pFormationTable->reloadData();
    // The list has to start hidden: OpenFormationList and CloseFormationList toggle the visibility
    // instead of setting it, so a wrong start state would invert both.
    m_pFormationTable->setVisible(false);
    m_pFormationTable->setTouchEnabled(false);
    addChild(m_pFormationTable, kTableZ);
}

unsigned CManagement::numberOfCellsInTableView(stage::ListView*) {
    return kFormations;
}

stage::Size CManagement::cellSizeForTable(stage::ListView*) {
    // Seven cells of 95 make 665, against a view 420 wide, so about four and a half show at once
    // and the rest are reached by scrolling.
    return {95, 68};
}

// The sprites are created only for a new cell. A reused cell still carries them, found again by
// tag, and both kinds then get their frames from the index and the current selection.
stage::ListCell* CManagement::tableCellAtIndex(stage::ListView* list, unsigned idx) {
    stage::ListCell* cell = list->dequeueCell();
    if (!cell) {
        cell = CFormationTableViewCell::create();
        stage::LevelSprite* button = m_pLoader->createSprite("FSButton", cell);
        button->setAnchorPoint({0, 0});
        button->setPosition({0, 0});
        button->setTag(CFormationTableViewCell::kButtonTag);
        button->setVisible(true);
        stage::LevelSprite* picture = m_pLoader->createSprite("JQ", button);
        picture->setTag(CFormationTableViewCell::kPictureTag);
        picture->setPosition({45, 38});
        picture->setVisible(true);
        stage::LevelSprite* caption = m_pLoader->createSprite("JQText", button);
        caption->setPosition({45, 20});
        caption->setVisible(true);
    }
    auto* button = dynamic_cast<stage::LevelSprite*>(cell->childByTag(CFormationTableViewCell::kButtonTag));
    if (button) {
        if (auto* picture = dynamic_cast<stage::LevelSprite*>(button->childByTag(CFormationTableViewCell::kPictureTag)))
            uikit::SetFrameIfValid(picture, static_cast<int>(idx));
        // Cell 0 has its own pair of frames, 0 and 1, while the others share 2 and 3; the odd one
        // marks the selection. With formation 3 selected, cell 3 gets 2 + 1 = 3, cell 4 gets 2 and
        // cell 0 gets 0.
        const int base = idx == 0 ? 0 : 2;
        uikit::SetFrameIfValid(button, base + (static_cast<int>(idx) == m_nSelectedFormation ? 1 : 0));
    }
    return cell;
}

void CManagement::tableCellTouched(stage::ListView*, stage::ListCell* cell) {
    if (!cell) return;
    // The same condition as for the auto button. A refused touch leaves the selection and the
    // board as they were.
    if (!CClubInfoManager::sharedClubInfoManager()->IsAutoFormation()) {
        CPopupNoticeTopUI::GetInstance()->ShowPopup(this, kNotEnoughPlayersText, nullptr, 50000, 2.0f);
        return;
    }
    if (auto* button = dynamic_cast<stage::LevelSprite*>(cell->childByTag(CFormationTableViewCell::kButtonTag)))
        button->nextFrame();
    // Stored before the reload, so that the old cell loses its mark and the new one gains it in
    // the same pass.
    m_nSelectedFormation = static_cast<int>(cell->idx());
    m_pFormationTable->reloadData();
    // The second argument is true here, even for index 0, where the auto button passes false.
    CTeamManager::GetInstance()->SetFormation(m_nSelectedFormation, true);
    JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT);
}

void CManagement::OpenFormationList() {
    m_bFormationListOpen = true;
    for (const char* name : {"Formation", "FormationText"})
        if (stage::LevelSprite* s = Sprite(name)) uikit::SetFrameIfValid(s, 3);
    // The panel starts at scale 0, opens as a thin strip at a tenth of its height, then unfolds:
    // 0.05 + 0.05 seconds. The table waits out the first 0.05 and grows during the second, so both
    // finish together.
    m_pFormationPanel->setScale(0);
    m_pFormationPanel->runAction(stage::act::sequence(
        {stage::act::toggleVisibility(), stage::act::scaleTo(0.05, 1, 0.1f), stage::act::scaleTo(0.05, 1, 1)}));
    m_pFormationTable->setScale(0);
    m_pFormationTable->runAction(stage::act::sequence(
        {stage::act::toggleVisibility(), stage::act::delay(0.05), stage::act::scaleTo(0.05, 1, 1)}));
    m_pFormationTable->setTouchEnabled(true);
    SetSpriteTouch("CloseFormation1", true);
    SetSpriteTouch("CloseFormation2", true);
    CTeamManager* board = CTeamManager::GetInstance();
    // The board takes no touches while the list is open. CloseFormationList releases this lock, so
    // each opening needs its close.
    board->m_bLockTouch = true;
    board->SetShowFormation(true);
    JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT);
}

// Call only while the list is open: the closing actions end by toggling visibility, which would
// show a list that is already hidden. The callers here test m_bFormationListOpen first.
void CManagement::CloseFormationList(bool withSound) {
    m_bFormationListOpen = false;
    m_pFormationPanel->setScale(1);
    for (const char* name : {"Formation", "FormationText"})
        if (stage::LevelSprite* s = Sprite(name)) s->setFrame(0);
    SetSpriteTouch("CloseFormation1", false);
    SetSpriteTouch("CloseFormation2", false);
    m_pFormationPanel->runAction(
        stage::act::sequence({stage::act::scaleTo(0.1, 1, 0.01f), stage::act::toggleVisibility()}));
    m_pFormationTable->setScale(1);
    m_pFormationTable->runAction(
        stage::act::sequence({stage::act::scaleTo(0.1, 0.01f, 0.01f), stage::act::toggleVisibility()}));
    m_pFormationTable->setTouchEnabled(false);
    CTeamManager* board = CTeamManager::GetInstance();
    board->m_bLockTouch = false;
    board->SetShowFormation(false);
    if (withSound) JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT);
}

// Presets ----------------------------------------------------------------------------------------------------------

void CManagement::InitGUI_FormationReset() {
    m_pPresetButton = m_pLoader->sprite("CSButton");
    m_pPresetButton->setFrame(2);
    m_pPresetText0 = m_pLoader->sprite("CSButtonTxt0");
    m_pPresetText1 = m_pLoader->sprite("CSButtonTxt1");
    // The sprites are looked up on every call, but the panel is built once; without this exit a
    // repeated call would add a second one.
    if (m_pPresetPanel) return;
    m_pPresetPanel = squad::FormationPresetPanel::Build(m_pLoader);
    addChild(m_pPresetPanel, kPanelZ);
}

// Needs InitGUI_FormationReset first, since the button and panel are used unchecked. Old observers
// are removed before the new ones are added, so calling it again does not make one touch fire
// twice.
void CManagement::InitReset_FormationReset() {
    m_pPresetButton->stopTouchObservers();
    m_pPresetButton->onTouchBegan(this, &CManagement::EventPresetButtonDown);
    m_pPresetButton->onTouchEnded(this, &CManagement::EventPresetButtonUp);
    for (int i = 0; i < kPresetSlots; ++i) {
        // Slot buttons are found by their tags, 0 to 2; a tag without a sprite is skipped.
        auto* slot = dynamic_cast<stage::LevelSprite*>(m_pPresetPanel->childByTag(i));
        if (!slot) continue;
        slot->stopTouchObservers();
        slot->setSwallow(true);
        slot->onTouchBegan(this, &CManagement::EventSelectPresetButtonDown);
        slot->onTouchEnded(this, &CManagement::EventSelectPresetButtonUp);
        slot->setTouchDisabled(true);
    }
}

bool CManagement::IsAbleFormationPreset(int slot) const {
    // Judged from the club's own my_team, not from EditedTeam.
    const tagTeamInfo& team = CClubInfoManager::sharedClubInfoManager()->my_team;
    return squad::IsAblePreset(slot, team.preset_count, team.vip_grade);
}

bool CManagement::IsPresetShown() const {
    // Also false before the panel is built, so the touch handlers can ask at any time.
    return m_pPresetPanel && m_pPresetPanel->isVisible();
}

void CManagement::ShowFormationPreset() {
    squad::FormationPresetPanel::Show(
        m_pPresetPanel, [this](int slot) { return IsAbleFormationPreset(slot); }, 0);
}

void CManagement::HideFormationPreset() {
    squad::FormationPresetPanel::Hide(m_pPresetPanel);
}

bool CManagement::IsAnimationFormationPreset() const {
    return squad::FormationPresetPanel::IsAnimating(m_pPresetPanel);
}

void CManagement::AnimationFormationPreset(bool show) {
    squad::FormationPresetPanel::Animate(
        m_pPresetPanel, show, [this](int slot) { return IsAbleFormationPreset(slot); }, 0);
}

void CManagement::EventPresetButtonDown(stage::TouchRecord* record) {
    // Tested before the claim, so a press made while a card is being dragged does not take the
    // preset group.
    if (CTeamManager::m_Inst && CTeamManager::m_Inst->m_bDragCard) return;
    if (!ClaimTouch(GROUP_PRESET, record) || InputBlocked() || m_bFormationListOpen || !m_pPresetPanel) return;
    m_pPresetButton->setFrame(3);
    m_pPresetText0->setFrame(1);
    // This text is stepped, not set, because its frame depends on the slot: 2 * n at rest and one
    // more when pressed, so slot 2 goes from 4 to 5.
    m_pPresetText1->nextFrame();
}

void CManagement::EventPresetButtonUp(stage::TouchRecord* record) {
    if (!ReleaseTouch(GROUP_PRESET, record) || InputBlocked() || m_bFormationListOpen || !m_pPresetPanel) return;
    // Frame 3 shows that the press was accepted. Otherwise stepping the text back would move it
    // off its slot's frame.
    if (m_pPresetButton->frame() == 3) {
        m_pPresetButton->setFrame(2);
        m_pPresetText0->setFrame(0);
        m_pPresetText1->prevFrame();
    }
    if (CTeamManager::m_Inst && CTeamManager::m_Inst->m_bDragCard) return;
    if (IsTouchInside(record)) AnimationFormationPreset(!IsPresetShown());
}

void CManagement::EventSelectPresetButtonDown(stage::TouchRecord* record) {
    if (!ClaimTouch(GROUP_SLOT, record) || InputBlocked() || m_bFormationListOpen) return;
    if (IsPresetShown())
        if (stage::LevelSprite* s = record->levelSprite()) s->setFrame(1);
}

void CManagement::EventSelectPresetButtonUp(stage::TouchRecord* record) {
    if (!ReleaseTouch(GROUP_SLOT, record) || InputBlocked() || m_bFormationListOpen || !IsPresetShown()) return;
    stage::LevelSprite* s = record->levelSprite();
    if (!s) return;
    s->setFrame(0);
    // Letting go outside the slot chooses nothing and asks for the whole panel to hide.
    if (!IsTouchInside(record)) {
        m_bPresetHideRequest = true;
        return;
    }
    int n = 0;
    // The slot number comes from the sprite's name: "FPButton2" gives 2. Names that do not fit, or
    // numbers outside 0 to 2, are ignored.
    if (std::sscanf(s->uniqueName().c_str(), "FPButton%d", &n) != 1 || n < 0 || n >= kPresetSlots) return;
    m_pPresetText1->setFrame(2 * n);
    // Choosing the slot already in use sends nothing.
    if (n != CClubInfoManager::sharedClubInfoManager()->my_team.preset_index) RunChangeFormationPreset(n);
}

// Sends one of two requests. An unsaved player list is sent first, with the wanted slot waiting in
// m_nPresetSlotToApply; otherwise the slot becomes current at once and its positions are
// requested. Replies come to this hub as recv_target.
void CManagement::RunChangeFormationPreset(int slot) {
    if (slot < 0 || slot >= kPresetSlots) return;
    m_bPresetMode = true;
    m_nPresetSlotToApply = slot;
    CClubInfoManager* club = CClubInfoManager::sharedClubInfoManager();
    CYvNet* net = CYvNet::getInstance();
    CGameData::sharedGameData()->SetTouchLock(true);
    net->recv_target = this;
    // On this path preset_index keeps its old value, so the edited positions are not sent with the
    // new slot already set as current.
    if (club->IsChangePlayerList()) {
        net->MakeListUPDATE_POSITION_PLAYER();
        ShowOverlay(true);
        net->Send(API_JQ_CS_UPDATE_POSITION_PLAYER, true);
        return;
    }
    // The range check above keeps the narrowing to int8_t lossless.
    club->my_team.preset_index = static_cast<int8_t>(slot);
    ShowOverlay(true);
    net->Send(API_JQ_CS_INFO_POSITION_PLAYER, true);
}

void CManagement::RunMakeFormationPreset() {
    ShowOverlay(true);
    tagTeamInfo& team = CClubInfoManager::sharedClubInfoManager()->my_team;
    // The team info is rebuilt before SquadPower reads the team, so the top bar shows the power of
    // the squad as it now stands.
    team.MakeTeamInfo();
    CTopUI::GetInstance()->SetPower999(SquadPower(team), true);
    CYvNet* net = CYvNet::getInstance();
    net->recv_target = this;
    net->Send(API_JQ_CS_UPDATE_BOOST_TEAM_PM, false);
}
