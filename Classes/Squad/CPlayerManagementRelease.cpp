// The own-players page: releasing reserve cards for GP (the hub's three release buttons, the check boxes, the
// confirmation popup, the request chain, the fly-out and the removal of the rows and their cards), then the
// preset button with its panel and the auto button.
#include <cstdio>

#include "UiConventions.h"
#include "CClubInfoManager.h"
#include "FormationPresetPanel.h"
#include "CGameData.h"
#include "CManagement.h"
#include "CPlayerManagement.h"
#include "CPlayerNode.h"
#include "CPopupNoticeTopUI.h"
#include "CPopupRelease.h"
#include "CTeamManager.h"
#include "CTopUI.h"
#include "CYvNet.h"
#include "JqHelpers.h"
#include "JqSound.h"
#include "PacketsIds.h"
#include "SquadTables.h"
#include "UIKitHelpers.h"
#include "stage/Actions.h"
#include "stage/Ease.h"
#include "stage/LevelBatch.h"
#include "stage/LevelLoader.h"
#include "stage/LevelSprite.h"
#include "stage/TextLabel.h"
#include "stage/Tintable.h"
#include "stage/Touch.h"

namespace {
// These values apply to this part of the page only. The panel goes above the list at z 50, and
// cards of class 2 or higher make the release popup warn.
constexpr int kPanelZ = 50;
constexpr int kPresetSlots = 3;
constexpr int kGradeGold = 2;
constexpr float kFlyOut = 800;

// Indexes into m_pSprites, in the order the hub passes its six sprites to the constructor. The row
// touch code uses the plain numbers 4 and 5 for POP and POP_TEXT, so a reordering here must be
// carried over there.
enum eHubSprite { RELEASE, RELEASE_TEXT, CANCEL, CANCEL_TEXT, POP, POP_TEXT };

// A null node, or one that is not Tintable, fails the cast and is left alone.
void SetOpacity(stage::Node* node, std::uint8_t opacity) {
    if (auto* tint = dynamic_cast<stage::Tintable*>(node)) tint->setOpacity(opacity);
}
}  // namespace

// With 18 rows this is false and with 19 it is true, since one card must be left over beyond the
// match squad. The sprite test keeps the stand-alone scene, which has no hub sprites, out of
// release mode.
bool CPlayerManagement::IsReleaseAvailable() const {
    return m_nPlayerCount >= kMatchSquad + 1 && !CManagement::IsEliteMode() && m_pSprites[RELEASE];
}

// Frame 0 is the usable look and frame 2 the greyed one, set on button and caption together. The
// button also stops taking touches, so the look and the behaviour stay in step.
void CPlayerManagement::ApplyReleaseLook() {
    const bool usable = IsReleaseAvailable();
    if (m_pSprites[RELEASE]) m_pSprites[RELEASE]->setTouchDisabled(!usable);
    for (int i : {RELEASE, RELEASE_TEXT}) uikit::SetFrameIfValid(m_pSprites[i], usable ? 0 : 2);
}

// Shows the number of picks, such as "3/10", and fades it out over one second. Call it after the
// selection map has changed, because the text is built from the map's size.
void CPlayerManagement::FlashReleaseInfo() {
    char text[16];
    std::snprintf(text, sizeof(text), "%d/%d", static_cast<int>(m_pReleaseMap->size()), kMaxRelease);
    m_pReleaseCountLabel->setString(text);
    for (stage::Node* n :
         {static_cast<stage::Node*>(m_pReleaseInfo), static_cast<stage::Node*>(m_pReleaseCountLabel)}) {
        if (!n) continue;
        // A fade still running from an earlier tap would go on lowering the opacity, so it is
        // stopped before the opacity goes back to 255.
        n->stopAllActions();
        SetOpacity(n, 255);
        n->setVisible(true);
        n->runAction(stage::act::fadeOut(1.0));
    }
}

// Switches all rows between the list button and the check box. Nothing happens, and m_bReleaseMode
// keeps its value, when releasing is not available. Both sprites go back to frame 0 either way, so
// ticks from an earlier round do not reappear.
void CPlayerManagement::ShowReleaseCheckBox(bool on) {
    if (!IsReleaseAvailable()) return;
    m_bReleaseMode = on;
    for (int i = 0; i < m_nPlayerCount; ++i) {
        stage::LevelLoader* row = RowLoader(i);
        stage::LevelSprite* button = row->sprite("ListButton");
        stage::LevelSprite* box = row->sprite("CheckBox");
        button->setFrame(0);
        box->setFrame(0);
        if (on) {
            button->setTouchDisabled(true);
            button->setVisible(false);
            // Match-squad rows lose their list button but get no box, so only reserves can be
            // picked.
            if (RowRecord(i)->m_nNodeType == PNODE_RESERVE) {
                box->setTouchDisabled(false);
                box->setVisible(true);
            }
        } else {
            button->setTouchDisabled(false);
            button->setVisible(true);
            box->setTouchDisabled(true);
            box->setVisible(false);
        }
    }
}

// Undoes release mode without releasing anything. The boxes are unticked and the map is emptied
// together; a pick left in the map would otherwise still be counted next time.
void CPlayerManagement::LeaveReleaseMode() {
    ShowReleaseCheckBox(false);
    SetHubSprite(CANCEL, false, false);
    SetHubSprite(CANCEL_TEXT, false, false);
    SetHubSprite(RELEASE, true, true);
    SetHubSprite(RELEASE_TEXT, true, false);
    SetHubSprite(POP, false, false);
    SetHubSprite(POP_TEXT, false, false);
    if (m_pReleaseMap) m_pReleaseMap->clear();
}

void CPlayerManagement::EventBottomButtonUp(stage::TouchRecord* record) {
    const stage::LevelSprite* s = record ? record->levelSprite() : nullptr;
    if (!s || !m_pReleaseMap) return;
    HideFormationPreset();
    const std::string& name = s->uniqueName();
    if (name == "Release") {
        if (!IsReleaseAvailable()) return;
        ShowReleaseCheckBox(true);
        SetHubSprite(CANCEL, true, true);
        SetHubSprite(CANCEL_TEXT, true, false);
        SetHubSprite(RELEASE, false, false);
        SetHubSprite(RELEASE_TEXT, false, false);
        // Bar taps are ignored in release mode, so a selection kept here could not be changed by
        // tapping a row. It is dropped along with its pinned copy.
        if (m_nSelectIndex >= 0) {
            ClearSelection();
            HideBlockRows();
            RefreshAll();
        }
    } else if (name == "ReleaseCancel") {
        LeaveReleaseMode();
    } else if (name == "ReleasePop") {
        if (m_pReleaseMap->empty()) return;
        // Clears an old result, because Update polls this flag through TreatNetResult and would
        // start the fly-out before the new request was answered.
        m_bReleaseResult = false;
        bool warn = false;
        for (const auto& entry : *m_pReleaseMap) {
            const auto s2 = static_cast<std::size_t>(entry.first);
            // Keys are squad indexes. One card of class 2 or more is enough for the warning:
            // classes 0, 1 and 2 give warn = true.
            if (s2 < m_pTeamInfo->squad.size() && m_pTeamInfo->squad[s2].player_card_class >= kGradeGold) warn = true;
        }
        CPopupRelease::GetInstance()->ShowPopup(Hub(), this, &CPlayerManagement::EventReleaseNoticePopupUp, warn, true,
                                                UI_Z_POPUP);
        // Stays off until the popup is cancelled or DeletePlayerNode has finished, so the picks
        // cannot change while they are being confirmed.
        SetListTouchEnabled(false);
        if (CClubInfoManager::sharedClubInfoManager()->IsChangePlayerList())
            CYvNet::getInstance()->MakeListUPDATE_POSITION_PLAYER();
    }
}

// The popup's buttons report here. Their pressed look is reset before the inside test, so a finger
// lifted outside the button restores the look and leaves the popup open. Any sprite other than
// "OK" counts as cancel.
void CPlayerManagement::EventReleaseNoticePopupUp(stage::TouchRecord* record) {
    stage::LevelSprite* s = record ? record->levelSprite() : nullptr;
    if (!s) return;
    s->setFrame(0);
    const bool ok = s->uniqueName() == "OK";
    if (ok && s->parent())
        for (stage::Node* sibling : s->parent()->children())
            if (auto* text = dynamic_cast<stage::LevelSprite*>(sibling))
                if (text->uniqueName() == "OKText") text->setFrame(0);
    if (!IsTouchInside(record)) return;
    if (CPopupRelease::m_Inst) CPopupRelease::m_Inst->DisablePopUp(false);
    JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT);
    // Cancelling closes only the popup. Release mode and the picks stay, so the user can go on
    // ticking.
    if (!ok) {
        SetListTouchEnabled(true);
        return;
    }
    SetHubSprite(POP, false, false);
    SetHubSprite(POP_TEXT, false, false);
    // Held across the network exchange and the fly-out; DeletePlayerNode lifts it once rows and
    // squad agree again.
    CGameData::sharedGameData()->SetTouchLock(true);
    CYvNet* net = CYvNet::getInstance();
    net->recv_target = this;
    // A changed line-up is sent first and the release request has to follow it through
    // SendRelease. With an unchanged line-up the release request goes out at once.
    if (CClubInfoManager::sharedClubInfoManager()->IsChangePlayerList())
        net->Send(API_JQ_CS_UPDATE_POSITION_PLAYER, true);
    else
        net->Send(API_JQ_CS_OUT_PLAYER, true);
}

// The second step of the chain when the line-up had to be sent first. It takes the touch lock and
// the reply target again before sending the same request as the direct path in the popup handler.
void CPlayerManagement::SendRelease() {
    CClubInfoManager::sharedClubInfoManager()->MakeCmpPlayerList();
    CYvNet* net = CYvNet::getInstance();
    CGameData::sharedGameData()->SetTouchLock(true);
    net->recv_target = this;
    net->Send(API_JQ_CS_OUT_PLAYER, true);
}

// Update calls this on every tick; clearing the flag first makes each result start just one
// fly-out.
void CPlayerManagement::TreatNetResult() {
    if (!m_bReleaseResult) return;
    m_bReleaseResult = false;
    // The rows are still in place here, so the coming count is worked out ahead. With 20 rows and
    // 2 picks, 18 remain, which is not above 18, and the Release button turns grey.
    const int remaining = m_nPlayerCount - static_cast<int>(m_pReleaseMap->size());
    const bool usable = remaining > kMatchSquad;
    if (m_pSprites[RELEASE]) m_pSprites[RELEASE]->setTouchDisabled(!usable);
    for (int i : {RELEASE, RELEASE_TEXT}) {
        uikit::SetFrameIfValid(m_pSprites[i], usable ? 0 : 2);
        if (m_pSprites[i]) m_pSprites[i]->setVisible(true);
    }
    for (int i : {CANCEL, CANCEL_TEXT, POP, POP_TEXT}) SetHubSprite(i, false, false);
    ShowReleaseCheckBox(false);
    m_bReleaseMode = false;
    for (auto it = m_pReleaseMap->rbegin(); it != m_pReleaseMap->rend(); ++it) {
        // Turns a squad index into a list index: with 20 rows, squad index 18 is row 1. All picked
        // rows slide out to the right at the same time.
        if (stage::Node* layer = RowLayer(m_nPlayerCount - 1 - it->first))
            layer->runAction(stage::act::sequence(
                {stage::act::easeExponentialIn(stage::act::moveBy(0.2, {kFlyOut, 0})), stage::act::delay(0.2)}));
    }
    CTopUI::GetInstance()->SetGP(CClubInfoManager::sharedClubInfoManager()->game_point, true);
    // The 0.4 seconds cover the 0.2 second slide and the 0.2 second pause after it. A shorter
    // delay would free the row loaders while their layers are still moving.
    scheduleOnce(&CPlayerManagement::DeletePlayerNode, kDeleteDelay);
    scheduleOnce(&CPlayerManagement::PlayReleaseSound, 0);
}

void CPlayerManagement::PlayReleaseSound(float) {
    JqPlaySound(kSwapSound, false, SOUND_TYPE_EFFECT);
}

// Removes the picked rows, their records and their cards. It goes from the highest squad index
// down, so the indexes still to come stay valid. With 22 rows and picks 18 and 20, card 20 is row
// 1; after that 21 rows are left and card 18 is row 2. Going upwards, key 20 would name the wrong
// card after the first erase.
void CPlayerManagement::DeletePlayerNode(float) {
    for (auto it = m_pReleaseMap->rbegin(); it != m_pReleaseMap->rend(); ++it) {
        const int s = it->first;
        const int c = m_nPlayerCount - 1 - s;
        if (s < 0 || c < 0 || s >= static_cast<int>(m_pTeamInfo->squad.size())) continue;
        // Rows above the gap drop by one row height and take the next lower tag, which the touch
        // handlers read as the list index. This runs before the count and the vectors shrink,
        // while the old indexes still hold.
        for (int i = c + 1; i < m_nPlayerCount; ++i) {
            stage::Node* layer = RowLayer(i);
            layer->setPositionY(layer->positionY() - kRowHeight);
            layer->setTag(i - 1);
        }
        --m_nPlayerCount;
        SetContentForRows();
        const stage::Point offset = m_pScrollView->contentOffset();
        // The top offset is 559 - 59 N, so it goes from -621 with 20 rows to -562 with 19. Adding
        // one row height keeps the same rows in view. Near the bottom of the list the offset is
        // left alone.
        if (offset.y < -50) m_pScrollView->setContentOffset({0, offset.y + kRowHeight}, true);
        const auto ci = static_cast<std::size_t>(c);
        m_vecRowLoader[ci]->release();  // its objects leave the list with clean-up
        m_vecRowLoader.erase(m_vecRowLoader.begin() + static_cast<std::ptrdiff_t>(c));
        delete m_vecPlayerNode[ci];
        m_vecPlayerNode.erase(m_vecPlayerNode.begin() + static_cast<std::ptrdiff_t>(c));
        // List indexes have shifted, so a stored selection could now point at another row.
        ClearSelection();
        // The card goes in the same pass as its row, which keeps the formula N - 1 - s right for
        // the next pick.
        m_pTeamInfo->squad.erase(m_pTeamInfo->squad.begin() + s);
    }
    HideBlockRows();
    m_bAnimating = false;
    SetListTouchEnabled(m_nPlayerCount > kScrollRows);
    RefreshAll();
    char text[32];
    std::snprintf(text, sizeof(text), "%d/%d", m_nPlayerCount, m_nPlayerMax);
    m_pCountLabel->setString(text);
    // Emptied last, because the loop above reads its keys and TreatNetResult needed its size.
    m_pReleaseMap->clear();
    CGameData::sharedGameData()->SetTouchLock(false);
}

// Presets ----------------------------------------------------------------------------------------------------------

void CPlayerManagement::InitGUI_FormationReset() {
    // The button rests on frame 2 and is pressed on frame 3.
    m_pPresetButton = m_pLoader->sprite("CSButton");
    m_pPresetButton->setFrame(2);
    m_pPresetText0 = m_pLoader->sprite("CSButtonTxt0");
    m_pPresetText1 = m_pLoader->sprite("CSButtonTxt1");
    m_pPresetPanel = squad::FormationPresetPanel::Build(m_pLoader);
    addChild(m_pPresetPanel, kPanelZ);
}

void CPlayerManagement::InitReset_FormationReset() {
    const bool elite = CManagement::IsEliteMode();
    // Old handlers are removed first, so calling this again does not register them twice.
    m_pPresetButton->stopTouchObservers();
    if (elite) {
        m_pPresetButton->setTouchDisabled(true);
        for (stage::LevelSprite* s : {m_pPresetButton, m_pPresetText0, m_pPresetText1}) s->setVisible(false);
    } else {
        m_pPresetButton->onTouchBegan(this, &CPlayerManagement::EventBottomPresetButtonDown);
        m_pPresetButton->onTouchEnded(this, &CPlayerManagement::EventBottomPresetButtonUp);
        m_pPresetButton->setTouchDisabled(false);
        for (stage::LevelSprite* s : {m_pPresetButton, m_pPresetText0, m_pPresetText1}) s->setVisible(true);
    }
    // The panel's slot buttons are found by their tags 0 to 2. They get their handlers here but
    // start with touches off.
    for (int i = 0; i < kPresetSlots; ++i) {
        auto* slot = dynamic_cast<stage::LevelSprite*>(m_pPresetPanel->childByTag(i));
        if (!slot) continue;
        slot->stopTouchObservers();
        slot->setSwallow(true);
        slot->onTouchBegan(this, &CPlayerManagement::EventSelectPresetButtonDown);
        slot->onTouchEnded(this, &CPlayerManagement::EventSelectPresetButtonUp);
        slot->setTouchDisabled(true);
    }
}

// Whether a slot is usable depends on the edited team's preset count and VIP grade. The panel
// functions get this test as a callback for each slot.
bool CPlayerManagement::IsAbleFormationPreset(int slot) const {
    if (slot < 0 || slot >= kPresetSlots) return false;  // the assertion stub's case: not usable
    return squad::IsAblePreset(slot, m_pTeamInfo->preset_count, m_pTeamInfo->vip_grade);
}

bool CPlayerManagement::IsPresetShown() const {
    return m_pPresetPanel && m_pPresetPanel->isVisible();
}

void CPlayerManagement::ShowFormationPreset() {
    squad::FormationPresetPanel::Show(
        m_pPresetPanel, [this](int slot) { return IsAbleFormationPreset(slot); }, 2);
}

void CPlayerManagement::HideFormationPreset() {
    squad::FormationPresetPanel::Hide(m_pPresetPanel);
}

bool CPlayerManagement::IsAnimationFormationPreset() const {
    return squad::FormationPresetPanel::IsAnimating(m_pPresetPanel);
}

void CPlayerManagement::AnimationFormationPreset(bool show) {
    squad::FormationPresetPanel::Animate(
        m_pPresetPanel, show, [this](int slot) { return IsAbleFormationPreset(slot); }, 2);
}

// The second caption has two frames per slot, 2k at rest and 2k + 1 pressed, so stepping one frame
// keeps the slot number.
void CPlayerManagement::EventBottomPresetButtonDown(stage::TouchRecord*) {
    if (Blocked() || !m_pPresetPanel) return;
    m_pPresetButton->setFrame(3);
    m_pPresetText0->setFrame(1);
    m_pPresetText1->nextFrame();
}

void CPlayerManagement::EventBottomPresetButtonUp(stage::TouchRecord* record) {
    if (Blocked() || !m_pPresetPanel) return;
    // Steps back only if the press was really shown. Otherwise a stray release would move the
    // caption to another slot's frame: for slot 1 it goes 2, 3, 2, and one more step would give 1.
    if (m_pPresetButton->frame() == 3) {
        m_pPresetButton->setFrame(2);
        m_pPresetText0->setFrame(0);
        m_pPresetText1->prevFrame();
    }
    if (!IsTouchInside(record)) return;
    // The visible cancel button marks release mode. Leaving it first keeps the check boxes and the
    // open panel from being active together.
    if (m_pSprites[CANCEL] && m_pSprites[CANCEL]->isVisible()) LeaveReleaseMode();
    AnimationFormationPreset(!IsPresetShown());
}

void CPlayerManagement::EventSelectPresetButtonDown(stage::TouchRecord* record) {
    if (Blocked() || !IsPresetShown()) return;
    if (stage::LevelSprite* s = record ? record->levelSprite() : nullptr) s->setFrame(1);
}

void CPlayerManagement::EventSelectPresetButtonUp(stage::TouchRecord* record) {
    if (Blocked() || !IsPresetShown()) return;
    stage::LevelSprite* s = record ? record->levelSprite() : nullptr;
    if (!s) return;
    s->setFrame(0);
    if (!IsTouchInside(record)) {
        // Only asks for the panel to be hidden; nothing is closed inside this handler.
        m_bHidePreset = true;
        return;
    }
    int k = 0;
    // The slot number comes from the sprite's name: "FPButton2" gives k = 2 and caption frame 4. A
    // name without a number, or one outside 0 to 2, is ignored.
    if (std::sscanf(s->uniqueName().c_str(), "FPButton%d", &k) != 1 || k < 0 || k >= kPresetSlots) return;
    m_pPresetText1->setFrame(2 * k);
    // Picking the current preset refreshes the caption but does not ask the hub to switch.
    if (k == m_pTeamInfo->preset_index) return;
    // The switch itself is the hub's work, so under any other parent the tap ends here.
    if (auto* hub = dynamic_cast<CManagement*>(parent())) hub->RunChangeFormationPreset(k);
}

// Auto button ------------------------------------------------------------------------------------------------------

void CPlayerManagement::EventBottomAutoButtonDown(stage::TouchRecord*) {
    if (Blocked() || !m_pAutoButton->isVisible()) return;
    m_pAutoButton->setFrame(1);
    m_pAutoButtonText->setFrame(1);
    if (IsPresetShown()) HideFormationPreset();
}

void CPlayerManagement::EventBottomAutoButtonUp(stage::TouchRecord* record) {
    if (Blocked() || !m_pAutoButton->isVisible()) return;
    m_pAutoButton->setFrame(0);
    m_pAutoButtonText->setFrame(0);
    if (!IsTouchInside(record)) return;
    // Picks are keyed by squad index, so they are dropped before the line-up can be reordered
    // under them.
    if (m_pSprites[CANCEL] && m_pSprites[CANCEL]->isVisible()) LeaveReleaseMode();
    if (CClubInfoManager::sharedClubInfoManager()->IsAutoFormation()) {
        CTeamManager::GetInstance()->SetFormation(-1, false);
        // The rows hold their own records of the cards and must be rebuilt from the squad after
        // the new line-up.
        ReloadDate();
    } else {
        CPopupNoticeTopUI::GetInstance()->ShowPopup(Hub(), kNotEnoughPlayersText, nullptr, 50000, 2.0f);
    }
    JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT);
}
