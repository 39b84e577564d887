// The own-players page: selecting a row, swapping two cards, the block rows pinned at the list's edges and the
// tutorial's two steps.
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "UiConventions.h"
#include "CGameData.h"
#include "CPlayerManagement.h"
#include "CPlayerNode.h"
#include "CPopupNoticeTopUI.h"
#include "CPopupPlayerInfo.h"
#include "CTopUI.h"
#include "JqHelpers.h"
#include "JqSound.h"
#include "UIKitHelpers.h"
#include "stage/Actions.h"
#include "stage/Ease.h"
#include "stage/LevelLoader.h"
#include "stage/LevelSprite.h"
#include "stage/Sprite.h"
#include "stage/Touch.h"

namespace {
// Both the press and the release of a list touch must lie inside this band, ends included, or the
// row handlers ignore them.
constexpr float kPressTop = 210;  // view y band of the list's presses
constexpr float kPressBottom = 773;
constexpr float kTapMove = 9;
constexpr float kTapRight = 442;
// Limits for a row's origin, not its top edge: a row at 578 ends at 578 + 59 = 637, just inside
// the list's window, which ends at 638.
constexpr float kScrollTop = 578;
constexpr float kScrollBottom = 81;
constexpr int kInfoZ = 60;

bool InPressBand(const stage::Point& view) {
    return view.y >= kPressTop && view.y <= kPressBottom;
}

bool Named(const stage::LevelSprite* s, const char* name) {
    return s && s->uniqueName() == name;
}
}  // namespace

void CPlayerManagement::ClearSelection() {
    m_nSelectIndex = -1;
    m_nChangeIndex = -1;
}

// Switches off the touches as well as the picture, so the hidden copy cannot catch taps meant for
// the rows below it. A block that has not been built is skipped.
void CPlayerManagement::HideBlockRow(bool top) {
    stage::LevelLoader* block = top ? m_pTopBlockLoader : m_pBottomBlockLoader;
    if (!block) return;
    block->sprite("Bar")->setTouchDisabled(true);
    stage::LevelSprite* button = block->sprite("ListButton");
    button->setTouchDisabled(true);
    button->setFrame(0);
    block->layer("MAIN_LAYER")->setVisible(false);
    stage::Sprite* cover = top ? m_pTopBlock : m_pBackCover;
    if (cover) cover->setVisible(false);
}

void CPlayerManagement::ShowBlockRow(bool top) {
    stage::LevelLoader* block = top ? m_pTopBlockLoader : m_pBottomBlockLoader;
    block->sprite("Bar")->setTouchDisabled(false);
    block->sprite("ListButton")->setTouchDisabled(false);
    // Filled before it becomes visible, so the copy does not show the card of an earlier
    // selection.
    SetBlockNode(block);
    block->layer("MAIN_LAYER")->setVisible(true);
    stage::Sprite* cover = top ? m_pTopBlock : m_pBackCover;
    if (cover) cover->setVisible(true);
}

// Puts the list back to its unpinned state: both copies hidden, the view at full height and the
// state at BLOCK_NONE. Clearing m_bBlockTouch matters because a finger may be down on the copy as
// it disappears; with the flag left on, the row handlers would ignore later touches.
void CPlayerManagement::HideBlockRows() {
    HideBlockRow(true);
    HideBlockRow(false);
    if (m_pTopBlock) m_pTopBlock->setVisible(false);
    if (m_pScrollView) m_pScrollView->setViewSize({kListWidth, kViewHeight});
    m_nBlockState = BLOCK_NONE;
    m_bBlockTouch = false;
}

// Copies the selected row's record into a pinned row. Without a block or a record the block keeps
// its content.
void CPlayerManagement::SetBlockNode(stage::LevelLoader* block) {
    const CPlayerNode* node = RowRecord(m_nSelectIndex);
    if (!block || !node) return;
    FillRow(block, *node, true);
}

// Moves the list just far enough to show the whole row. A row at 600 lowers the offset by 22 and
// ends at 578; a row at 50 raises it by 31 and ends at 81.
void CPlayerManagement::ScrollRowIntoWindow(int i) {
    const float y = RowY(i);
    stage::Point offset = m_pScrollView->contentOffset();
    if (y > kScrollTop)
        offset.y -= y - kScrollTop;
    else if (y < kScrollBottom)
        offset.y += kScrollBottom - y;
    else
        return;
    m_pScrollView->setContentOffset(offset);
}

// Row touches ------------------------------------------------------------------------------------------------------

void CPlayerManagement::EventListButtonDown(stage::TouchRecord* record) {
    if (Blocked() || m_bBlockTouch || !record || !record->touch) return;
    // Remembered for the release handler, which compares heights to tell a tap from a scroll.
    m_ptTouchBegan = record->touch->locationInView();
    if (!InPressBand(m_ptTouchBegan)) return;
    // While the preset panel is open, a press on the list only asks for it to close and does not
    // reach the row.
    if (IsPresetShown()) {
        if (IsListTouchEnabled()) m_bHidePreset = true;
        return;
    }
    stage::LevelSprite* s = record->levelSprite();
    // The button lies on the row's bar, and the bar may get the same touch. m_pPressedButton tells
    // the bar's handler that this touch belongs to the button.
    if (Named(s, "ListButton")) {
        s->nextFrame();
        m_pPressedButton = s;
    }
}

void CPlayerManagement::EventListButtonUp(stage::TouchRecord* record) {
    if (Blocked() || m_bBlockTouch || !record || !record->touch) return;
    const stage::Point up = record->touch->locationInView();
    if (!InPressBand(up)) return;
    stage::LevelSprite* s = record->levelSprite();
    if (!s) return;
    if (IsPresetShown()) {
        if (IsTouchInside(record)) m_bHidePreset = true;
        return;
    }
    stage::Node* layer = s->parent();
    const int row = layer ? layer->tag() : -1;
    // A vertical move of 9.9 is floored to 9 and is still a tap; a move of 10 is a scroll.
    const bool tap = std::floor(std::fabs(up.y - m_ptTouchBegan.y)) <= kTapMove;

    if (Named(s, "CheckBox")) {
        if (!m_bReleaseMode) return;
        // Box picks are stored by squad index, so the row is converted first: with 22 rows, the
        // bottom row 0 is squad index 21.
        const int squadIndex = m_nPlayerCount - 1 - row;
        if (squadIndex < 0 || squadIndex >= static_cast<int>(m_pTeamInfo->squad.size())) return;
        const auto it = m_pReleaseMap->find(squadIndex);
        if (it == m_pReleaseMap->end()) {
            // With ten picks an eleventh tap only flashes "10/10"; the box stays unticked.
            // Removing a pick is still possible.
            if (static_cast<int>(m_pReleaseMap->size()) >= kMaxRelease) {
                FlashReleaseInfo();
                return;
            }
            (*m_pReleaseMap)[squadIndex] =
                static_cast<int32_t>(m_pTeamInfo->squad[static_cast<std::size_t>(squadIndex)].player_seq);
            s->setFrame(1);
        } else {
            m_pReleaseMap->erase(it);
            s->setFrame(0);
        }
        FlashReleaseInfo();
        const bool any = !m_pReleaseMap->empty();
        // 4 and 5 are the ReleasePop button and its caption in m_pSprites. They show only while at
        // least one card is picked, and only the button takes touches.
        SetHubSprite(4, any, any);
        SetHubSprite(5, any, false);
        JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT);
        return;
    }

    if (Named(s, "Bar")) {
        if (m_bReleaseMode) return;
        // The touch began on the row's button, so the bar just clears the mark and the selection
        // stays as it was.
        if (m_pPressedButton) {
            m_pPressedButton = nullptr;
            return;
        }
        if (!tap || up.x > kTapRight) return;
        // Brings a partly hidden row fully into view before selecting it, so it need not be pinned
        // at an edge straight away. Tapping the selected row again drops the selection.
        ScrollRowIntoWindow(row);
        if (m_nSelectIndex == row)
            ClearSelection();
        else
            m_nSelectIndex = row;
        HideBlockRows();
        RefreshAll();
        JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT);
        return;
    }

    if (!Named(s, "ListButton") || !m_pPressedButton) return;
    // Undoes the step made on the press, so the test below sees the resting frame. Frame 0 opens
    // the player's details; any other frame means swap with the selected row.
    s->prevFrame();
    if (!tap || !IsTouchInside(record)) return;
    if (s->frame() != 0) {
        const int a = m_nPlayerCount - 1 - m_nSelectIndex;
        const int b = m_nPlayerCount - 1 - row;
        // Refused before anything moves: the squad, the rows and the selection stay as they are
        // and only a notice appears.
        if (CheckChangeSamePlayer(a, b)) {
            CPopupNoticeTopUI::GetInstance()->ShowPopup(Hub(), kSameplayerText, nullptr, 50000, 2.0f);
            JqPlaySound(kSwapSound, false, SOUND_TYPE_EFFECT);
            return;
        }
        StartSwap(row);
        JqPlaySound(kSwapSound, false, SOUND_TYPE_EFFECT);
        m_pPressedButton = nullptr;
        JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT);
        return;
    }
    CPopupPlayerInfo* info = CPopupPlayerInfo::GetInstance();
    info->InitPopup(Hub(), true, true, kInfoZ);
    info->SetPopupInfo(m_nPlayerCount - 1 - row, nullptr);
    m_pPressedButton = nullptr;
    JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT);
}

// Checks only cards that would enter the match squad. For a = 3 and b = 20, the player_id of card
// 20 is compared with slots 0 to 17 except 3, so the same id in slot 7 returns true. Two reserves,
// equal indexes or an index outside the squad return false.
bool CPlayerManagement::CheckChangeSamePlayer(int a, int b) const {
    if (a == b || (a >= kMatchSquad && b >= kMatchSquad)) return false;
    const std::vector<tagPlayerInfo>& squad = m_pTeamInfo->squad;
    const int size = static_cast<int>(squad.size());
    if (a < 0 || b < 0 || a >= size || b >= size) return false;
    // Only the match-squad slots that exist (a squad may be shorter than 18).
    const int slots = size < kMatchSquad ? size : kMatchSquad;
    auto clashes = [&](int standing, int incoming) {
        const int id = squad[static_cast<std::size_t>(incoming)].player_id;
        for (int i = 0; i < slots; ++i) {
            // The two swapped cards are left out, since one leaves its slot and the other is the
            // card being placed.
            if (i == a || i == b) continue;
            if (squad[static_cast<std::size_t>(i)].player_id == id) return true;
        }
        (void)standing;
        return false;
    };
    if (a < kMatchSquad && clashes(a, b)) return true;
    if (b < kMatchSquad && clashes(b, a)) return true;
    return false;
}

// Slides the two rows into each other's place; the data changes only when the slide is over. Both
// positions are read before either action starts, and the callback hangs on one row only, so
// ChangePlayer runs once per swap.
void CPlayerManagement::StartSwap(int target) {
    m_nChangeIndex = target;
    stage::Node* selected = RowLayer(m_nSelectIndex);
    stage::Node* other = RowLayer(target);
    const stage::Point from = selected->position();
    const stage::Point to = other->position();
    selected->runAction(stage::act::easeExponentialIn(stage::act::moveTo(kSwapSeconds, to)));
    other->runAction(stage::act::sequence({stage::act::easeExponentialIn(stage::act::moveTo(kSwapSeconds, from)),
                                           stage::act::callFunc([this] { ChangePlayer(); })}));
    // Keeps Update from pinning rows while they move. ChangePlayer turns this and the list's
    // touches back.
    m_bAnimating = true;
    SetListTouchEnabled(false);
}

// Makes the swap real in three places that must agree: the squad, the two row vectors and the
// layer tags. Without a pending target it does nothing.
void CPlayerManagement::ChangePlayer() {
    if (m_nChangeIndex == -1) return;
    tagTeamInfo& team = *m_pTeamInfo;
    const int a = m_nPlayerCount - 1 - m_nSelectIndex;
    const int b = m_nPlayerCount - 1 - m_nChangeIndex;
    team.SwapPlayer(a, b);
    team.SortFormationPos(false);

    int sum = 0;
    const int starters = static_cast<int>(team.squad.size() < 11 ? team.squad.size() : 11);
    for (int i = 0; i < starters; ++i) sum += team.GetPlayerPower(i, 3, -1);
    // Integer arithmetic from left to right. A sum of 880 with team_work 80 gives 880 / 11 = 80,
    // then 80 * (100 - 10) / 100 = 72. The divisor stays 11 with fewer starters, so empty places
    // lower the figure.
    CTopUI::GetInstance()->SetPower999(sum / 11 * (100 - (100 - team.team_work) / 2) / 100, true);

    const auto sel = static_cast<std::size_t>(m_nSelectIndex);
    const auto chg = static_cast<std::size_t>(m_nChangeIndex);
    std::swap(m_vecPlayerNode[sel], m_vecPlayerNode[chg]);
    std::swap(m_vecRowLoader[sel], m_vecRowLoader[chg]);
    // The layers have moved but still carry their old tags, and the touch handlers read the tag as
    // the list index.
    RowLayer(m_nSelectIndex)->setTag(m_nSelectIndex);
    RowLayer(m_nChangeIndex)->setTag(m_nChangeIndex);
    // The selection follows its card to the new row. Both rows then get their power worked out
    // again, because the cards now stand at other squad indexes.
    std::swap(m_nSelectIndex, m_nChangeIndex);
    for (int i : {m_nSelectIndex, m_nChangeIndex}) {
        const int s = m_nPlayerCount - 1 - i;
        m_vecPlayerNode[static_cast<std::size_t>(i)]->m_strPower = uikit::Decimal(team.GetPlayerPower(s, 3, -1));
        RefreshPlayerList(i);
    }
    m_nChangeIndex = -1;
    HideBlockRows();
    ReloadDate();
    m_bAnimating = false;
    SetListTouchEnabled(true);
}

// Block rows -------------------------------------------------------------------------------------------------------

void CPlayerManagement::EventBlockButtonDown(stage::TouchRecord* record) {
    if (Blocked()) return;
    // While a finger is on the pinned copy, the list rows ignore touches, as the copy lies over
    // them. The release handler clears the flag before any other test on the sprite.
    m_bBlockTouch = true;
    stage::LevelSprite* s = record ? record->levelSprite() : nullptr;
    if (Named(s, "ListButton")) s->setFrame(1);
}

void CPlayerManagement::EventBlockButtonUp(stage::TouchRecord* record) {
    if (Blocked()) return;
    m_bBlockTouch = false;
    stage::LevelSprite* s = record ? record->levelSprite() : nullptr;
    if (!Named(s, "ListButton")) return;
    s->setFrame(0);
    if (!IsTouchInside(record) || m_nSelectIndex < 0) return;
    CPopupPlayerInfo* info = CPopupPlayerInfo::GetInstance();
    info->InitPopup(Hub(), true, true, kInfoZ);
    // The pinned copy has no index of its own; it stands for the selected card, so the popup opens
    // for that one.
    info->SetPopupInfo(m_nPlayerCount - 1 - m_nSelectIndex, nullptr);
    JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT);
}

void CPlayerManagement::Update(float) {
    // Must come before the early return, since a release result has to be handled with no row
    // selected, which is the normal case in release mode.
    TreatNetResult();
    if (m_bAnimating || m_nSelectIndex < 0 || m_nSelectIndex >= m_nPlayerCount) return;
    const int k = m_nSelectIndex;
    const int n = m_nPlayerCount;
    switch (m_nBlockState) {
        case BLOCK_NONE: {
            // The row above starts beyond 637 as soon as the selected row passes 578 and is cut
            // off at the top. The top row has no neighbour above, so its own position is tested
            // instead, and only in a list long enough to scroll.
            const bool topAbove = k < n - 1 && RowY(k + 1) > 637;
            const bool topGoalkeeper = k == n - 1 && n > kScrollRows && RowY(k) > 579;
            if (topAbove || topGoalkeeper) {
                ShowBlockRow(true);
                // The view shrinks from 558 to 494, which frees 64 units, the height of one row
                // layer, for the pinned copy.
                if (topAbove) m_pScrollView->setViewSize({kListWidth, kShrunkViewHeight});
                m_nBlockState = BLOCK_TOP;
            } else if ((k < n - 1 && k > 0 && RowY(k - 1) < 22) ||
                       (k == 0 && k < n - 1 && n > kScrollRows && RowY(k) < 80)) {
                ShowBlockRow(false);
                m_nBlockState = BLOCK_BOTTOM;
            }
            break;
        }
        case BLOCK_TOP:
            // The top row is pinned above 579 and freed at 578 or lower, so it does not flip
            // between the two states at the limit.
            if (RowY(k) <= 578) {
                HideBlockRow(true);
                if (m_pTopBlock) m_pTopBlock->setVisible(false);
                m_pScrollView->setViewSize({kListWidth, kViewHeight});
                m_nBlockState = BLOCK_NONE;
                m_bBlockTouch = false;
            }
            break;
        case BLOCK_BOTTOM:
            // The exact opposite of the pinning test: the row below must be back at 22 or higher,
            // or the bottom row itself at 80 or higher. The view was not shrunk for this edge, so
            // its size needs no reset.
            if ((k > 0 && RowY(k - 1) >= 22) || (k == 0 && RowY(k) >= 80)) {
                HideBlockRow(false);
                m_nBlockState = BLOCK_NONE;
                m_bBlockTouch = false;
            }
            break;
        default:
            break;
    }
}

// Tutorial ---------------------------------------------------------------------------------------------------------

void CPlayerManagement::TutorialFunc0() {
    m_pPressedButton = nullptr;
    m_nSelectIndex = 0;
    HideBlockRows();
    m_pScrollView->setContentOffset({0, -119});
    RefreshAll();
    m_nBlockState = BLOCK_NONE;
}

// Swaps the selected card with list row 10, so at least 11 rows and a selection are needed;
// otherwise the step does nothing. With 22 rows, row 10 is squad index 11.
void CPlayerManagement::TutorialFunc1() {
    if (m_nSelectIndex < 0 || m_nPlayerCount <= 10) return;
    StartSwap(10);
    m_pPressedButton = nullptr;
}
