/*
 * Builds one of two pickers, chosen by kind, and turns a tap on a row into a filter value for the
 * market. Entering wires the dimmed screen, lays the panel sprites, then fills the labels and
 * creates the list. Rows and panel share one pair of touch handlers, told apart by sprite tag; the
 * pressed mark these set keeps the dimmed screen's handler from closing the popup. Closing shifts
 * the layer aside, and enabling shifts it back and reloads the rows.
 */
#include "CMarketTapdownPopup.h"

#include <cstdlib>
#include <string>

#include "UiConventions.h"
#include "CGameData.h"
#include "CMarket.h"
#include "CMarketSelectTableViewCell.h"
#include "GameStrings.h"
#include "JqSound.h"
#include "MarketPickerRows.h"
#include "ZKSQLiteHelper.h"
#include "stage/Array.h"
#include "stage/Dict.h"
#include "stage/LevelLoader.h"
#include "stage/LevelSprite.h"
#include "stage/TextLabel.h"
#include "stage/Touch.h"

namespace {

// Row sprite tag 1, its label tag 2; chosen white, others black.
constexpr marketpicker::tagPickerLook kLook{1, 2, {255, 255, 255}, {0, 0, 0}};
// The rows' picture and label.
constexpr marketpicker::tagPickerCell kCell{
    "ts_pop_panel01", "Market_WhitePanel", "fonts/DFYuanW7-GBK.ttf", 16, {75, 18}};
// The array runs opposite to the row values: "ALL" at index 5 is value 0 and "13~15" at index 0 is
// value 5.
constexpr const char* kBands[] = {"13~15", "10~12", "7~9", "4~6", "0~3", "ALL"};  // table order

// The panel: tag, sprite, y-scale (upgrade, skill), y (upgrade, skill), flipped.
struct tagPanelSprite {
    int tag;
    const char* sprite;
    float scaleY[2];
    float y[2];
    bool flip;
};
// The side pieces cap the panel, the lower one flipped, and the stretched middle piece makes up
// the height: y-scale 7 for the six bands, 13 for the skills. Tags must stay above kPanelTag, by
// which the handlers tell panel from row.
constexpr tagPanelSprite kPanel[] = {
    {101, "ts_pop_panel01_side", {1, 1}, {717, 717}, false}, {102, "ts_pop_panel01", {3, 3}, {660, 660}, false},
    {103, "ts_pop_panel01", {7, 13}, {591, 411}, false},     {104, "ts_pop_panel01", {3, 3}, {515, 150}, false},
    {105, "ts_pop_panel01_side", {1, 1}, {460, 95}, true},
};
constexpr float kPanelX[2] = {207, 427};
constexpr float kTableX[2] = {130, 350};

bool TouchLocked() {
    return CGameData::sharedGameData()->touch_lock != 0;
}

}  // namespace

CMarketTapdownPopup* CMarketTapdownPopup::create(eMarketResulFilter kind) {
    auto* popup = new CMarketTapdownPopup(kind);
    popup->autorelease();
    return popup;
}

CMarketTapdownPopup::CMarketTapdownPopup(eMarketResulFilter kind) : m_eKind(kind) {}

void CMarketTapdownPopup::onEnter() {
    stage::Layer::onEnter();
    InitGUI();
    InitSelectPopup();
    InitSelectList();
}

void CMarketTapdownPopup::InitGUI() {
    if (!LoadLevel()) return;
    stage::LevelSprite* fade = m_pLoader->sprite("FadeScreen");
    fade->onTouchBegan(this, &CMarketTapdownPopup::EventFadeScreenDown);
    fade->onTouchEnded(this, &CMarketTapdownPopup::EventFadeScreenUp);
}

void CMarketTapdownPopup::InitSelectPopup() {
    const int k = m_eKind == MARKET_RESULT_UPGRADE ? 0 : 1;
    for (const tagPanelSprite& p : kPanel) {
        stage::LevelSprite* sprite = m_pLoader->newSprite(p.sprite, "M_Image0", "Market.pshs", nullptr);
        sprite->setPosition(kPanelX[k], p.y[k]);
        sprite->setScaleY(p.scaleY[k]);
        sprite->setFlipY(p.flip);
        sprite->setUniqueName("TapdownPanel" + std::to_string(p.tag));
        m_pMainLayer->addChild(sprite, 1, p.tag);
        // The panel listens too, so that a press on it sets m_bPressed and is not taken for a tap
        // outside.
        sprite->onTouchBegan(this, &CMarketTapdownPopup::EventListButtonDown);
        sprite->onTouchEnded(this, &CMarketTapdownPopup::EventListButtonUp);
    }
}

void CMarketTapdownPopup::InitSelectList() {
    if (m_pTable) return;
    m_vLabels.clear();
    m_vSkillIds.clear();
    if (m_eKind == MARKET_RESULT_UPGRADE) {
        m_nRowCount = 6;
        for (const char* band : kBands) m_vLabels.push_back(band);
    } else {
        const std::vector<stage::Dict*> skills =
            marketpicker::Rows(ZKSQLiteHelper::selectQuery("GameData.sqlite", "DataSet_Skill", nullptr, "rowid", true));
        // The last two rows of the table are not offered.
        const int n = static_cast<int>(skills.size());
        // Ids go in table order, labels backwards. With 5 records the ids are those of records 0,
        // 1, 2 and the labels those of 2, 1, 0, then "ALL", so value 1 means record 0 in both. n
        // is signed: below three records n - 3 is negative and both loops are skipped.
        for (int p = 0; p <= n - 3; ++p) m_vSkillIds.push_back(skills[static_cast<std::size_t>(p)]->getInt("SkillID"));
        for (int p = n - 3; p >= 0; --p)
            m_vLabels.push_back(GetStringData(skills[static_cast<std::size_t>(p)]->getInt("TitleID")));
        m_vLabels.push_back("ALL");
        // Fewer than three rows or a failed query: the labels alone, "ALL" at least.
        m_nRowCount = static_cast<int>(m_vLabels.size());
    }
    m_nSelected = 0;
    const int k = m_eKind == MARKET_RESULT_UPGRADE ? 0 : 1;
    m_pTable = stage::ListView::create(this, stage::Size(154, 612));
    m_pTable->setName(k == 0 ? "UpgradeTable" : "SkillTable");
    m_pTable->setDirection(stage::ScrollDirection::Vertical);
    m_pTable->setPosition(kTableX[k], 100);
    m_pTable->setDelegate(this);
    m_pTable->reloadData();
    addChild(m_pTable, 2);
    // Six rows of 40 points take 240 of the 612 in view, so the upgrade list has nothing to
    // scroll.
    m_pTable->setTouchEnabled(k == 1);
}

int CMarketTapdownPopup::SkillIdOf(int value) const {
    // Value 0 is "ALL" and gives p = -1, so it returns -1 like a value past the end; value 1 is
    // the first id.
    const int p = value - 1;
    if (p < 0 || static_cast<std::size_t>(p) >= m_vSkillIds.size()) return -1;
    return m_vSkillIds[static_cast<std::size_t>(p)];
}

void CMarketTapdownPopup::EnablePopup() {
    setPositionX(0);
    scheduleOnce(&CMarketTapdownPopup::ListReload, 0.01);
}

void CMarketTapdownPopup::ListReload(float) {
    if (m_pTable) m_pTable->reloadData();
}

void CMarketTapdownPopup::DisablePopup(float delay) {
    // Cleared so that a press from this opening cannot swallow the first outside tap of the next
    // one.
    m_bPressed = false;
    setPositionX(kOffX);
    ScheduleParentRelease(delay);
}

stage::Size CMarketTapdownPopup::cellSizeForTable(stage::ListView*) {
    return stage::Size(154, 40);
}

stage::ListCell* CMarketTapdownPopup::tableCellAtIndex(stage::ListView* table, unsigned idx) {
    CMarketSelectTableViewCell* cell = CellFor(table, kLook, kCell);
    ReloadPanel(cell, idx);
    return cell;
}

void CMarketTapdownPopup::ReloadPanel(CMarketSelectTableViewCell* cell, unsigned idx) {
    stage::LevelSprite* sprite = FillRow(cell, idx, kLook);
    sprite->onTouchBegan(this, &CMarketTapdownPopup::EventListButtonDown);
    sprite->onTouchEnded(this, &CMarketTapdownPopup::EventListButtonUp);
}

void CMarketTapdownPopup::EventListButtonDown(stage::TouchRecord* record) {
    if (TouchLocked()) return;
    // Kept for the release, which tests this start point against the same 134 to 760 band and
    // judges the tap from it.
    m_startView = record->touch->locationInView();
    if (m_startView.y < 134 || m_startView.y > 760) return;
    m_bPressed = true;
    stage::LevelSprite* sprite = record->levelSprite();
    if (sprite->tag() > kPanelTag) return;
    marketpicker::ShowRow(sprite, kLook, true);
}

void CMarketTapdownPopup::EventListButtonUp(stage::TouchRecord* record) {
    if (TouchLocked() || m_startView.y < 134 || m_startView.y > 760) return;
    stage::LevelSprite* sprite = record->levelSprite();
    // Panel sprites leave before the name is parsed: atoi of "TapdownPanel101" is 0, which would
    // choose "ALL".
    if (sprite->tag() > kPanelTag) return;
    const int v = std::atoi(sprite->uniqueName().c_str());
    // Anything but a tap puts the row back to its lasting look, lit only if it is the chosen one.
    if (!marketpicker::IsTap(record, m_startView)) {
        marketpicker::ShowRow(sprite, kLook, v == m_nSelected);
        return;
    }
    // Only a changed choice is reported; tapping the chosen row again just clicks and closes.
    if (Choose(sprite, v, kLook)) {
        if (auto* market = dynamic_cast<CMarket*>(parent())) {
            const std::string text = LabelOf(v);
            if (m_eKind == MARKET_RESULT_UPGRADE)
                market->SetSelectUpgrade(v, text.c_str());
            else
                market->SetSelectSkill(v, text.c_str());
        }
    }
    JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT);
    DisablePopup(0.1f);
}

void CMarketTapdownPopup::EventFadeScreenDown(stage::TouchRecord*) {}

void CMarketTapdownPopup::EventFadeScreenUp(stage::TouchRecord*) {
    if (TouchLocked()) return;
    // A press that began on a row or the panel is used up here, and the popup stays open.
    if (m_bPressed) {
        m_bPressed = false;
        return;
    }
    DisablePopup(0.1f);
}
