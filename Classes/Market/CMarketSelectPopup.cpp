/*
 * Fills a scrolling list with the choices of one search filter and passes the chosen row to the
 * market. On entering the scene it loads the layer, draws the frame and builds ids and labels side
 * by side, with the all row last. The kind given at construction decides where the rows come from
 * and which market call gets the result. A press records its start point and highlights the row;
 * the release uses that point to tell a tap from a drag.
 */
#include "CMarketSelectPopup.h"

#include <cstdlib>
#include <string>

#include "UiConventions.h"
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

constexpr const char* kGameDb = "GameData.sqlite";
// Row sprite tag 0, its label tag 1; chosen black, others blue-grey.
constexpr marketpicker::tagPickerLook kLook{0, 1, {0, 0, 0}, {89, 135, 169}};
// The rows' picture and label.
constexpr marketpicker::tagPickerCell kCell{
    "ts_bigpop_btn", "Market_SelPanel", "fonts/DFYuanW7-GBK.ttfBD", 22, {216, 30}};
constexpr int kAllText = 1270000;

// The frame of the picker: sprite, tag, y-scale, y (all at x 284).
struct tagFrameSprite {
    const char* sprite;
    int tag;
    float scaleY;
    float y;
};
constexpr tagFrameSprite kFrame[] = {
    {"pop_body_top", 1, 1, 674},  {"pop_body_mid", 2, 10, 624},   {"pop_body_mid", 3, 50, 426},
    {"pop_body_mid", 4, 10, 194}, {"pop_body_bottom", 5, 1, 144},
};

// Positions in this result serve as club and country ids and as the targets of LeagueID, so
// another sort order would change what each id means.
stage::Array* Table(const char* name) {
    return ZKSQLiteHelper::selectQuery(kGameDb, name, nullptr, "rowid", true);
}

}  // namespace

CMarketSelectPopup* CMarketSelectPopup::create(eMarketFilter kind) {
    auto* popup = new CMarketSelectPopup(kind);
    popup->autorelease();
    return popup;
}

CMarketSelectPopup::CMarketSelectPopup(eMarketFilter kind) : m_eKind(kind) {}

// InitSelectPopup uses the loader and the main layer without checking them, so InitGUI has to come
// first.
void CMarketSelectPopup::onEnter() {
    stage::Layer::onEnter();
    InitGUI();
    InitSelectPopup();
    InitSelectList();
}

void CMarketSelectPopup::onExit() {
    // With the ids gone, IdOf and SelectedId answer -1 for every row until the list is filled
    // again.
    m_vIds.clear();
    CMarketPickerLayer::onExit();
}

void CMarketSelectPopup::InitGUI() {
    LoadLevel();
}

void CMarketSelectPopup::InitSelectPopup() {
    for (const tagFrameSprite& f : kFrame) {
        stage::LevelSprite* sprite = m_pLoader->newSprite(f.sprite, "pc0", "Popup_Common.pshs", nullptr);
        sprite->setPosition(284, f.y);
        sprite->setScaleY(f.scaleY);
        m_pMainLayer->addChild(sprite, 0, f.tag);
    }
}

void CMarketSelectPopup::InitSelectList() {
    if (m_pTable) return;
    m_vIds.clear();
    m_vLabels.clear();
    if (m_eKind == MARKET_FILTER_SEASON) {
        // Two seasons plus the all row added below. Counted from the top, value 1 is id 14 and
        // value 2 is id 15.
        m_nRowCount = 3;
        m_vLabels.push_back("2014");
        m_vIds.push_back(15);
        m_vLabels.push_back("2013");
        m_vIds.push_back(14);
    } else {
        const std::vector<stage::Dict*> rows =
            marketpicker::Rows(Table(m_eKind == MARKET_FILTER_CLUB ? "CardInfo_Club" : "CardInfo_Country"));
        const std::vector<stage::Dict*> leagues =
            m_eKind == MARKET_FILTER_CLUB ? marketpicker::Rows(Table("CardInfo_League")) : std::vector<stage::Dict*>();
        m_nRowCount = static_cast<int>(rows.size());
        // Walks backwards because IdOf counts from the end of m_vIds. With four rows of which row
        // 2 is not tradeable, the ids become 3, 1, 0, -1 and the count 4 - 1 + 1 = 4; value 1 then
        // gives index 2, which is id 0.
        for (int pos = static_cast<int>(rows.size()) - 1; pos >= 0; --pos) {
            const stage::Dict* row = rows[static_cast<std::size_t>(pos)];
            if (row->getInt("TradeFlag") == 0) {
                --m_nRowCount;
                continue;
            }
            m_vIds.push_back(pos);
            const std::string own = GetStringData(row->getInt("StringID"));
            if (m_eKind == MARKET_FILTER_CLUB) {
                // A club whose league lies outside the league rows gets no league text.
                const int league = row->getInt("LeagueID");
                const std::string leagueText =
                    league >= 0 && static_cast<std::size_t>(league) < leagues.size()
                        ? GetStringData(leagues[static_cast<std::size_t>(league)]->getInt("StringID"))
                        : std::string();
                m_vLabels.push_back(leagueText + " " + own);
            } else {
                m_vLabels.push_back(own);
            }
        }
        ++m_nRowCount;
    }
    m_vIds.push_back(-1);
    m_vLabels.push_back(GetStringData(kAllText));
    m_nSelected = 0;

    m_pTable = stage::ListView::create(this, stage::Size(490, 500));
    m_pTable->setName("SelectTable");
    m_pTable->setDirection(stage::ScrollDirection::Vertical);
    m_pTable->setPosition(68, 160);
    m_pTable->setDelegate(this);
    m_pTable->reloadData();
    addChild(m_pTable);
    // Six rows of 70 take 420 of the view's height of 500, so there is nothing to scroll.
    if (m_nRowCount <= 6) m_pTable->setTouchEnabled(false);
}

int CMarketSelectPopup::IdOf(int value) const {
    // A value outside the list also gives -1, so callers cannot tell it from the all row.
    const int i = m_nRowCount - 1 - value;
    if (i < 0 || static_cast<std::size_t>(i) >= m_vIds.size()) return -1;
    return m_vIds[static_cast<std::size_t>(i)];
}

int CMarketSelectPopup::SelectedId() const {
    return IdOf(m_nSelected);
}

void CMarketSelectPopup::EnablePopup() {
    setPositionX(0);
}

// Hiding only moves the layer to kOffX, so the table and the selection are still there when
// EnablePopup moves it back.
void CMarketSelectPopup::DisablePopup(float delay) {
    setPositionX(kOffX);
    ScheduleParentRelease(delay);
}

stage::Size CMarketSelectPopup::cellSizeForTable(stage::ListView*) {
    return stage::Size(432, 70);
}

stage::ListCell* CMarketSelectPopup::tableCellAtIndex(stage::ListView* table, unsigned idx) {
    CMarketSelectTableViewCell* cell = CellFor(table, kLook, kCell);
    ReloadPanel(cell, idx);
    return cell;
}

void CMarketSelectPopup::ReloadPanel(CMarketSelectTableViewCell* cell, unsigned idx) {
    stage::LevelSprite* sprite = FillRow(cell, idx, kLook);
    sprite->onTouchBegan(this, &CMarketSelectPopup::EventListButtonDown);
    sprite->onTouchEnded(this, &CMarketSelectPopup::EventListButtonUp);
}

void CMarketSelectPopup::EventListButtonDown(stage::TouchRecord* record) {
    // Stored before the range check, because the release handler tests this start point even when
    // the press is ignored here.
    m_startView = record->touch->locationInView();
    if (m_startView.y < 203 || m_startView.y > 682) return;
    marketpicker::ShowRow(record->levelSprite(), kLook, true);
}

void CMarketSelectPopup::EventListButtonUp(stage::TouchRecord* record) {
    // This range is 8 wider at each end than the one for the press: a touch starting at y 200
    // shows no highlight but can still choose its row.
    if (m_startView.y < 195 || m_startView.y > 690) return;
    stage::LevelSprite* sprite = record->levelSprite();
    const int v = std::atoi(sprite->uniqueName().c_str());
    if (!marketpicker::IsTap(record, m_startView)) {
        // A drag takes back the highlight of the press, unless the row is the selected one.
        marketpicker::ShowRow(sprite, kLook, v == m_nSelected);
        return;
    }
    if (Choose(sprite, v, kLook)) Report(v);
    DisablePopup(0.1f);
    JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT);
}

// The market gets the row's value counted from the top, not its id. The label is a local string,
// so the pointer is valid only during the call. Under a parent that is not a CMarket nothing is
// reported.
void CMarketSelectPopup::Report(int value) {
    auto* market = dynamic_cast<CMarket*>(parent());
    if (!market) return;
    const std::string label = LabelOf(value);
    switch (m_eKind) {
        case MARKET_FILTER_CLUB:
            market->SetSelectLeague(value, label.c_str());
            break;
        case MARKET_FILTER_SEASON:
            market->SetSelectYear(value, label.c_str());
            break;
        case MARKET_FILTER_COUNTRY:
            market->SetSelectCoutry(value, label.c_str());
            break;
    }
}
