// The tutorial's staging: after a script step (or a screen's SetNextStep) the taps count again, the sub-step
// advances and, for most steps, the next control is highlighted by the row of tutorial::kStaging.

#include <cstdint>

#include "CTouchSwallowLayer.h"
#include "CTutorialManagerUI.h"
#include "CTutorialRoles.h"
#include "GameStrings.h"
#include "findParent.h"
#include "stage/Actions.h"
#include "stage/Menu.h"
#include "stage/Sprite.h"
#include "stage/TextLabel.h"

namespace {

constexpr const char* kFadeImage = "FadeScreen.png";
constexpr const char* kHoleImage = "whitehole.png";
// The dimming copy's centre; the hole centre below sits 2 units higher, and its 285 and 428 are
// the constants in the staging table's corner formula.
const stage::Point kCopyAt(285, 426);
const stage::Point kHoleAt(285, 428);
// The same spot where the script's Clear parks the touch button, far below the screen, so it can't
// be pressed.
const stage::Point kButtonAway(478, -1000);
const stage::Point kManagerUp(412, 187);
const stage::Point kManagerBounce(412, 197);
constexpr int kHoleZ = -1;
constexpr int kTalkTextId = 3000008;

// Level changes made here: the club-creation levels and level 7 detach the overlay at their last sub-step.
struct LevelChange {
    int level;
    int from;     // sub-step on entry
    int toLevel;  // the same level: only the sub-step moves on
    int toStep;   // -1: unchanged
    bool detach;
    bool hideFade;
};
// Each level and sub-step pair appears once, so row order doesn't matter. For example, level 7
// goes from sub-step 0 to 1 on the first call, then on the second hides the fade, becomes level 11
// sub-step 0 and detaches.
constexpr LevelChange kLevelChanges[] = {
    {-3, 0, -3, 1, false, false}, {-3, 1, -2, 0, true, false},  {-2, 0, -2, 1, false, false},
    {-2, 1, -1, 0, true, false},  {-1, 0, -1, 1, false, false}, {-1, 1, 0, 0, true, false},
    {7, 0, 7, 1, false, false},   {7, 1, 11, 0, true, true},
};

}  // namespace

// Returns true when it has handled the current position, which tells NextStepReady to stage
// nothing more.
bool CTutorialManagerUI::LevelChange() {
    if (m_nTutorialLevel == 0) {
        m_nTutorialLevel = 1;  // the sub-step stays as it is
        return true;
    }
    // Inside this method the plain name LevelChange means the method itself, so auto avoids having
    // to name the struct.
    for (const auto& change : kLevelChanges) {
        if (change.level != m_nTutorialLevel || change.from != m_nTutorialStep) continue;
        if (change.hideFade) m_pFadeSprite->setVisible(false);
        m_nTutorialStep = change.toStep;
        m_nTutorialLevel = change.toLevel;
        if (change.detach) DisableTutorialLayer();
        return true;
    }
    return false;
}

void CTutorialManagerUI::NextStepReady(float) {
    // Unlocked before any branch so that every early return leaves taps working; TalkRow locks
    // again for its own animation.
    m_bLockTouch = false;
    // Must run before level and step are read. Level 0 becomes 1 here and returns; falling through
    // would stage level 1 at once and move on to level 2.
    if (LevelChange()) return;
    const int level = m_nTutorialLevel;
    const int step = m_nTutorialStep;
    if (level == 1 || level == 2) {
        m_nTutorialLevel = level + 1;
        StageRow(level == 1 ? tutorial::kLevelOneRow : tutorial::kLevelTwoRow);
        return;
    }
    if (level == 19 && step == 6) {
        TalkRow();
        return;
    }
    if (level == 21 && step == 1) {
        // The boost marks that the script's hook left go; nothing else changes.
        auto* management = findParent<CTutorialManagementRole>(parent());
        CTutorialBoardRole* board = management ? management->TutorialBoard() : nullptr;
        if (!board) {
            DisableTutorialLayer();
            return;
        }
        m_nTutorialStep = 2;
        board->TutorialFunc2();
        return;
    }
    // The two rows for this step carry card 0 and 1, so the general lookup at the end, which asks
    // for card -1, would find neither.
    if (level == 23 && step == 3) {
        CardSlotRow();
        return;
    }
    // These follow script rows that show a balloon or only wait: {3, 1} moves to sub-step 2, whose
    // touch row then dismisses the balloon.
    if (tutorial::IsAdvanceOnly(level, step)) {
        m_nTutorialStep = step + 1;
        return;
    }
    if (const tutorial::StagingRow* row = tutorial::FindStagingRow(level, step)) StageRow(*row);
}

void CTutorialManagerUI::CardSlotRow() {
    auto* strengthen = findParent<CTutorialStrengthenRole>(parent());
    // Without the strengthen screen the picker answers nothing, which is its "any other position".
    const int position = strengthen ? strengthen->GetTutoLatencyCardIDX() : -1;
    m_nTutorialStep = 4;
    m_pFadeSprite->setVisible(false);
    // Only positions 0 and 1 have a row. With any other, the sub-step is already 4 and the fade
    // hidden, but no arrow, button or hole is placed.
    if (const tutorial::StagingRow* row = tutorial::FindStagingRow(23, 3, position)) StageRow(*row);
}

void CTutorialManagerUI::StageRow(const tutorial::StagingRow& row) {
    // The row holds the sub-step it starts from, so from 2 at level 3 gives 3. Rows with kAnyStep
    // keep the sub-step, as their caller has moved the level instead.
    if (row.from != tutorial::kAnyStep) m_nTutorialStep = row.from + 1;
    if (row.level != 2) m_pFadeSprite->setVisible(false);
    if (m_pArrowNode) {
        m_pArrowNode->setVisible(true);
        if (row.arrowAt)
            m_pArrowNode->setPosition(row.ax - m_fOffsetX, row.ay + static_cast<float>(row.oyTimes) * m_fOffsetY);
        if (row.arrowScaleY != 0) m_pArrowNode->setScaleY(static_cast<float>(row.arrowScaleY));
    }
    if (row.buttonAt) m_pButtonMenu->setPosition(row.bx, row.by);
    if (row.buttonScale) m_pButtonItem->setScale(row.bsx, row.bsy);

    const auto opacity = static_cast<std::uint8_t>(m_fFadeOpacity);
    stage::Sprite* copy = stage::Sprite::create(kFadeImage, stage::Rect(0, 0, row.copyW, row.copyH));
    // Worked example for level 3 from 2: the left edge is 285 + 4.8 * (577.5 - 640) = -15 and the
    // top is 428 + 1.6 * (-418 + 640) = 783.2, matching the row's corner cells.
    stage::Sprite* hole = stage::Sprite::create(kHoleImage, stage::Rect(row.hx, row.hy, row.w, row.h));
    if (copy) {
        copy->setPosition(kCopyAt);
        copy->setColor(stage::Color3{0, 0, 0});
        copy->setOpacity(opacity);
    }
    if (hole) hole->setScale(row.sx, row.sy);
    // The old hole goes before the pointer is overwritten; afterwards nothing here could reach it
    // to remove it.
    RemoveHole();
    m_pHoleSprite = MaskedSpriteWithSprite(copy, hole);
    if (m_pHoleSprite) {
        m_pHoleSprite->setPosition(kHoleAt);
        m_pTouchLayer->addChild(m_pHoleSprite, kHoleZ);
    }
}

void CTutorialManagerUI::TalkRow() {
    m_nTutorialStep = 7;
    // NextStepReady has just cleared this lock; it is set again so taps don't count while the
    // balloon comes in.
    m_bLockTouch = true;
    RemoveHole();
    m_pButtonMenu->setPosition(kButtonAway);
    if (m_pArrowNode) m_pArrowNode->setVisible(false);
    m_pFadeSprite->setVisible(true);
    m_pFadeSprite->setOpacity(0);
    m_pFadeSprite->runAction(stage::act::sequence(
        {stage::act::delay(0.5), stage::act::fadeTo(0.5, static_cast<std::uint8_t>(m_fFadeOpacity))}));
    // Starts as the fade ends at 1.0 s, rises by 1.25 s, then overshoots by 10 units and settles
    // at 1.35 s.
    m_pManagerSprite->runAction(
        stage::act::sequence({stage::act::delay(1.0), stage::act::moveTo(0.25, kManagerUp),
                              stage::act::moveTo(0.05, kManagerBounce), stage::act::moveTo(0.05, kManagerUp)}));
    m_pBalloonSprite->setOpacity(0);
    m_pBalloonSprite->runAction(stage::act::sequence({stage::act::delay(1.2), stage::act::fadeIn(0.5)}));
    m_pBalloonLabel->setString(GetStringData(kTalkTextId));
    m_pBalloonLabel->setOpacity(0);
    m_pBalloonLabel->runAction(stage::act::sequence({stage::act::delay(1.2), stage::act::fadeIn(0.5)}));
    // Fires while the balloon is still fading in, which runs from 1.2 to 1.7 s. Sub-step 7 is the
    // script's Scheduled row, whose staging unlocks taps and advances to 8.
    scheduleOnce(&CTutorialManagerUI::ShowNextTutorialStep, 1.5);
}
