/*
 * Shows a scrolling list of ranks with the reward for each, in a panel that waits outside the view
 * until it is opened. The amounts are put into strings on entering, and the table reads them by
 * rank whenever it needs a row. Opening goes in two stages: EnablePopup brings the panel in with
 * the table still aside, and ListReload fills the table and puts it in place a moment later. The
 * touch lock and the swallowing layer are switched on and off together with the panel.
 */
#include "CSLMRewardPopup.h"

#include "UiConventions.h"
#include "CGameData.h"
#include "CSLMRewardTableViewCell.h"
#include "CSLMRules.h"
#include "GameStrings.h"
#include "SLMPopupPanel.h"
#include "JqHelpers.h"
#include "JqSound.h"
#include "stage/LevelLoader.h"
#include "stage/LevelSprite.h"
#include "stage/TextLabel.h"
#include "stage/Touch.h"

namespace {

constexpr const char* kLevel = "Levels/Popup_SLM_Reward.plhs";
constexpr int kCaption = 2050052;
constexpr float kListX = 60;

}  // namespace

CSLMRewardPopup* CSLMRewardPopup::create() {
    auto* popup = new CSLMRewardPopup();
    popup->autorelease();
    return popup;
}

CSLMRewardPopup::~CSLMRewardPopup() {
    if (m_pLoader) m_pLoader->release();
}

void CSLMRewardPopup::onEnter() {
    stage::Layer::onEnter();
    m_nRowCount = slm::kRewardRanks;
    // Ranks count from 1 and the array from 0, so the amount for rank 1 lies in m_sAmounts[0].
    for (int rank = 1; rank <= slm::kRewardRanks; ++rank) m_sAmounts[rank - 1] = slm::RewardAmount(rank);
    if (!m_pLoader) InitGUI();
    // The popup enters its screen unopened, so its swallowing layer must not take touches until
    // EnablePopup turns it on.
    slm::StopSwallowing(m_pSwallow);
}

void CSLMRewardPopup::onExit() {
    if (m_pLoader) m_pLoader->release();
    m_pLoader = nullptr;
    stage::Layer::onExit();
}

void CSLMRewardPopup::InitGUI() {
    // The swallowing layer is a child of the popup, not of the layout: it outlives the loader and
    // is made only once. It is added before the level's pieces.
    if (!m_pSwallow) m_pSwallow = slm::AddSwallow(this);
    m_pLoader = stage::LevelLoader::create(kLevel);
    m_pLoader->addObjects(this);
    m_pMainLayer = m_pLoader->layer("MAIN_LAYER");
    slm::TakeLines(m_pLoader, m_pLines);
    ArmClose();
}

void CSLMRewardPopup::ArmClose() {
    stage::LevelSprite* close = m_pLoader->sprite("Close");
    close->onTouchBegan(this, &CSLMRewardPopup::EventCloseButtonDown);
    close->onTouchEnded(this, &CSLMRewardPopup::EventCloseButtonUp);
}

void CSLMRewardPopup::EnablePopup() {
    CGameData::sharedGameData()->SetTouchLock(true);
    if (!m_pLoader) return;
    slm::SwallowBelow(m_pSwallow);
    ArmClose();
    // Noted before InitSelectList, which makes the table on the first opening; only a table left
    // from an earlier opening is passed to TableInFront.
    const bool made = m_pTable != nullptr;
    InitSelectList();
    if (made) slm::TableInFront(m_pTable, true);
    slm::StartLines(m_pLines, 795, 56);
    setPositionX(0);
    // The table waits aside so that an old scroll position or unfilled rows are not seen before
    // ListReload places it at its real x.
    m_pTable->setPositionX(kHiddenX);
    scheduleOnce(&CSLMRewardPopup::ListReload, 0.01);
}

// Gives back everything EnablePopup took: the touch lock, the swallowing and the running lines.
// The table is kept for the next opening.
void CSLMRewardPopup::DisablePopup() {
    CGameData::sharedGameData()->SetTouchLock(false);
    slm::StopSwallowing(m_pSwallow);
    setPositionX(kHiddenX);
    slm::StopLines(m_pLines);
}

// Does nothing when the table exists, so it can be called on every opening.
void CSLMRewardPopup::InitSelectList() {
    if (m_pTable) return;
    m_pTable = slm::MakeTable(this, this, m_pMainLayer, {kListWidth, kListHeight}, kListX);
}

void CSLMRewardPopup::ListReload(float) {
    if (m_pTable) slm::ShowTableFromTop(m_pTable, kListX, m_nRowCount, kRowHeight);
}

unsigned CSLMRewardPopup::numberOfCellsInTableView(stage::ListView*) {
    return static_cast<unsigned>(m_nRowCount);
}

stage::Size CSLMRewardPopup::cellSizeForTable(stage::ListView*) {
    return {kListWidth, kRowHeight};
}

stage::ListCell* CSLMRewardPopup::tableCellAtIndex(stage::ListView* list, unsigned idx) {
    // Cells that scrolled out are used again. Panel, labels and icon are made only for a new cell;
    // a reused one keeps them and gets just its rank and amount changed.
    stage::ListCell* cell = list->dequeueCell();
    if (!cell) {
        cell = CSLMRewardTableViewCell::create();
        stage::Layer* row = slm::AddRowPanel(cell, m_pLoader, TAG_LAYER, TAG_PANEL);
        struct Label {
            int tag;
            const char* font;
            float size;
            stage::Point anchor;
            float x;
            stage::Color3 color;
        };
        // The amount is anchored at its right edge, x 375, so longer numbers grow to the left and
        // keep clear of the icon at x 400.
        const Label labels[] = {
            {TAG_RANK, "fonts/arialbd.ttf", 32, {0.5f, 0.5f}, 45, {255, 255, 255}},
            {TAG_CAPTION, "fonts/DFYuanW7-GBK.ttfBD", 20, {0.5f, 0.5f}, 110, {145, 199, 255}},
            {TAG_AMOUNT, "fonts/arialbd.ttf", 32, {1, 0.5f}, 375, {255, 255, 255}},
        };
        for (const Label& l : labels) {
            stage::TextLabel* label =
                stage::TextLabel::create(l.tag == TAG_CAPTION ? GetStringData(kCaption) : "", l.font, l.size);
            label->setAnchorPoint(l.anchor);
            label->setPosition(l.x, 36);
            label->setColor(l.color);
            label->setTag(l.tag);
            row->addChild(label);
        }
        stage::LevelSprite* icon = m_pLoader->newSprite("common_slp", "TopUI_Back1", "TopUI.pshs", row);
        icon->setPosition(400, 36);
    }
    // Needed for new and reused cells alike: a new one has empty labels, a reused one still shows
    // its former rank.
    ReloadPanel(cell, idx);
    return cell;
}

void CSLMRewardPopup::ReloadPanel(stage::ListCell* cell, unsigned idx) {
    stage::Node* row = cell->childByTag(TAG_LAYER);
    if (!row) return;
    // The order is reversed: index 0 gets the last rank and the highest index rank 1. With 10
    // rows, index 0 is rank 10, and index 9 is rank 1 with the amount from m_sAmounts[0].
    const int rank = m_nRowCount - static_cast<int>(idx);
    // Keeps rank - 1 within m_sAmounts when the index does not fit the table.
    if (rank < 1 || rank > slm::kRewardRanks) return;
    row->childByTag<stage::TextLabel>(TAG_RANK)->setString(std::to_string(rank));
    row->childByTag<stage::TextLabel>(TAG_AMOUNT)->setString(m_sAmounts[rank - 1]);
}

void CSLMRewardPopup::EventCloseButtonDown(stage::TouchRecord* record) {
    record->levelSprite()->setFrame(1);
}

void CSLMRewardPopup::EventCloseButtonUp(stage::TouchRecord* record) {
    record->levelSprite()->setFrame(0);
    if (!IsTouchInside(record)) return;
    JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT);
    // The delay leaves the released button in view before the panel goes; the touch lock holds
    // until then.
    scheduleOnce(&CSLMRewardPopup::CloseLater, 0.1);
}

// Adapter for scheduleOnce, which passes a time, while DisablePopup takes no argument.
void CSLMRewardPopup::CloseLater(float) {
    DisablePopup();
}
