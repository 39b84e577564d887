// The formation board: the boost strip, its descriptions, the band of a dragged card and the tutorial hooks.
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "UiConventions.h"
#include "CBoostTableViewCell.h"
#include "CClubInfoManager.h"
#include "CGameData.h"
#include "CPlayerCard.h"
#include "CPopupNoticeTopUI.h"
#include "CPopupPlayerInfo.h"
#include "CTeamManager.h"
#include "tagTeamInfo.h"
#include "GameStrings.h"
#include "JqSound.h"
#include "ZKSQLiteHelper.h"
#include "stage/Array.h"
#include "stage/ColorLayer.h"
#include "stage/Dict.h"
#include "stage/GlRecord.h"
#include "stage/LevelLoader.h"
#include "stage/LevelSprite.h"

namespace {

// Builds the boost strip as a horizontal list over the shown club's boost_list and turns a press
// on an icon into a description toast plus outlines on the cards that boost names. The pressed
// index, m_nSelectBoost, links the parts: EventBoostDown or TutorialFunc1 sets it, draw repaints
// the outlines while it is set, and EventBoostUp, TutorialFunc2 or a rebuild of the strip clears
// it. Outlines must be hidden before the index is cleared, because ShowBoostOutlines finds the
// cards through it. The same draw shows the line band while a card is dragged.
constexpr int kBoostTextBase = 3050000;
constexpr float kStripWidth = 380;
constexpr float kCellWidth = 50;
constexpr float kCellHeight = 48;
constexpr stage::Point kStripTop{100, 712};
constexpr stage::Point kStripBottom{100, 80};
constexpr int kShownIcons = 6;
constexpr float kLeftArrowOffset = -25;

std::string Decimal(int v) {
    // The longest int, -2147483648, takes 11 characters and the terminator, so 16 bytes hold any
    // value.
    char buffer[16];
    std::snprintf(buffer, sizeof(buffer), "%d", v);
    return buffer;
}

// The first "#[]" of the text becomes `value`.
void FillSlot(std::string& text, const std::string& value) {
    // Successive calls fill successive slots, so callers must pass the values in the order the
    // text uses them. A text with no slot left stays as it is.
    const std::size_t at = text.find("#[]");
    if (at != std::string::npos) text.replace(at, 3, value);
}

// Column `column` of the first row of `table` whose `key` column is `value`; empty when there is none.
std::string Lookup(const char* table, const char* key, int value, const char* column) {
    stage::Dict* where = stage::Dict::create();
    where->setString(key, Decimal(value));
    stage::Array* rows = ZKSQLiteHelper::selectQuery("GameData.sqlite", table, where, "rowid", true);
    // A failed query and a query without rows look the same to the caller: an empty string.
    if (!rows || rows->empty()) return "";
    auto* row = rows->at<stage::Dict>(0);
    if (!row || !row->has(column)) return "";
    return row->getString(column);
}

// The text of a catalogue name table (CardInfo_Club, CardInfo_Country) for an id.
std::string CatalogueText(const char* table, int id) {
    // Two steps: the table gives the StringID for the id, and that number, stored as text, selects
    // the string to show.
    const std::string stringId = Lookup(table, "ID", id, "StringID");
    return stringId.empty() ? "" : GetStringData(std::atoi(stringId.c_str()));
}

}  // namespace

// ---- strip ----------------------------------------------------------------------------------------------------

void CTeamManager::InitBoostList() {
    // The icons are copies of a sprite of the loaded level and the cells read the club's boosts,
    // so both must exist first.
    if (!m_pLoader || !m_pTeamInfo) return;
    if (m_pBoostList) {
        m_pBoostList->removeFromParent(true);
        m_pBoostList = nullptr;
    }
    // A held icon goes with the old strip and never reports its release: its outlines go now.
    if (m_nSelectBoost >= 0) {
        // Clears every view directly instead of through ShowBoostOutlines, which would look up the
        // members in the club shown now, and that may no longer be the club whose icon was
        // pressed.
        for (int i = 0; i < kCardViews; ++i) ShowSelectLine(i, false, teamboard::kBoostOutline);
        m_nSelectBoost = -1;
    }
    // Counted before reloadData, since numberOfCellsInTableView answers from this field. If
    // boost_list changes later, the strip has to be built again.
    m_nBoostCount = static_cast<int>(m_pTeamInfo->boost_list.size());
    m_pBoostList = stage::ListView::create(this, stage::Size(kStripWidth, kCellHeight));
    m_pBoostList->setDirection(stage::ScrollDirection::Horizontal);
    m_pBoostList->setDelegate(this);
    m_pBoostList->setPosition(m_bBoostTop ? kStripTop : kStripBottom);
    addChild(m_pBoostList, 3);
    m_pBoostList->setContentOffset(stage::Point(0, 0));
    m_pBoostList->reloadData();
    // Needs the cells that reloadData has just made; before it there would be no icons to observe.
    RegisterBoostIcons();

    const bool scrolls = m_nBoostCount > kShownIcons;
    m_pRightArrow->setVisible(scrolls);
    m_pLeftArrow->setVisible(false);
    m_pBoostList->setTouchEnabled(scrolls && !m_bShowFormation);

    // Removes any earlier registration first, so repeated calls leave at most one running Update,
    // and none when the strip is off.
    unscheduleUpdate();
    unschedule(&CTeamManager::Update);
    stage::LevelSprite* box = m_pLoader->sprite("BoostBox");
    if (m_bBoostList) {
        schedule(&CTeamManager::Update, 0);
        m_pBoostList->setVisible(true);
        m_pLeftArrow->setTouchDisabled(false);
        m_pRightArrow->setTouchDisabled(false);
        box->setVisible(true);
    } else {
        // With the strip off the list still exists but is hidden and deaf; this overrides the
        // arrow and touch states set above.
        m_pBoostList->setVisible(false);
        m_pBoostList->setTouchEnabled(false);
        m_pLeftArrow->setVisible(false);
        m_pRightArrow->setVisible(false);
        m_pLeftArrow->setTouchDisabled(true);
        m_pRightArrow->setTouchDisabled(true);
        box->setVisible(false);
    }
}

void CTeamManager::RegisterBoostIcons() {
    // A kit sprite forgets its observers whenever it leaves the stage (cells move in and out of the strip, the
    // board is re-parented), so the shown icons are observed again after every reload and every enter.
    if (!m_pBoostList) return;
    // Indexes without a live cell give null here and are skipped; the next call picks them up once
    // they have one.
    for (int n = 0; n < m_nBoostCount; ++n) {
        auto* cell = dynamic_cast<CBoostTableViewCell*>(m_pBoostList->cellAtIndex(static_cast<unsigned>(n)));
        if (!cell || !cell->m_pIcon) continue;
        cell->m_pIcon->onTouchBegan(this, &CTeamManager::EventBoostDown);
        cell->m_pIcon->onTouchEnded(this, &CTeamManager::EventBoostUp);
    }
}

stage::Size CTeamManager::cellSizeForTable(stage::ListView*) {
    return stage::Size(kCellWidth, kCellHeight);
}

unsigned CTeamManager::numberOfCellsInTableView(stage::ListView*) {
    return static_cast<unsigned>(m_nBoostCount);
}

stage::ListCell* CTeamManager::tableCellAtIndex(stage::ListView* list, unsigned idx) {
    // Relies on boost_list being at least as long as when InitBoostList counted it; idx is not
    // checked here.
    const int code = static_cast<int>(m_pTeamInfo->boost_list[idx].code);
    auto* cell = dynamic_cast<CBoostTableViewCell*>(list->dequeueCell());
    if (!cell) cell = CBoostTableViewCell::create();
    // A reused cell keeps its icon, so the sprite is duplicated once per cell and only frame and
    // tag change afterwards. The height chosen here for top or bottom therefore lasts as long as
    // the cell.
    if (!cell->m_pIcon) {
        stage::LevelSprite* icon = m_pLoader->sprite("BoostIcon")->duplicate();
        icon->setVisible(true);
        icon->setPosition(23, m_bBoostTop ? 26 : 24);
        cell->addChild(icon);
        cell->m_pIcon = icon;
    }
    cell->m_pIcon->setFrame(ChangeToBoostIconIndex(code));
    // The tag carries the index into boost_list; EventBoostDown reads it back as the selected
    // boost.
    cell->m_pIcon->setTag(static_cast<int>(idx));
    return cell;
}

void CTeamManager::Update(float /*dt*/) {
    // The arrows are recomputed only while the user drags the list; otherwise they keep their last
    // state.
    if (!m_pBoostList || !m_pBoostList->isDragging() || m_nBoostCount <= kShownIcons) return;
    const float x = m_pBoostList->contentOffset().x;
    const bool left = x <= kLeftArrowOffset;
    m_pLeftArrow->setVisible(left);
    m_pLeftArrow->setTouchDisabled(!left);
    // The offset grows negative as the list scrolls. With 10 icons the limit is 380 - 5 - 500 =
    // -125, so the right arrow shows while x is above -125, and the left one from -25 downwards.
    const bool right = x > kStripWidth - 5 - kCellWidth * static_cast<float>(m_nBoostCount);
    m_pRightArrow->setVisible(right);
    m_pRightArrow->setTouchDisabled(!right);
}

// ---- icons ----------------------------------------------------------------------------------------------------

std::string CTeamManager::BoostDescription(int n) const {
    if (!m_pTeamInfo || n < 0 || n >= static_cast<int>(m_pTeamInfo->boost_list.size())) return "";
    const tagBoostInfo& boost = m_pTeamInfo->boost_list[static_cast<std::size_t>(n)];
    const int code = static_cast<int>(boost.code);
    // The code packs two numbers: 43 is family 4, tier 3, which takes text 3050004 and fills in a
    // club name, then the value.
    const int family = code / 10;
    const int tier = code % 10;
    const int value = CClubInfoManager::sharedClubInfoManager()->GetDataBoost(teamboard::BoostValueRow(family), tier);
    std::string text = GetStringData(kBoostTextBase + family);
    SetRemakeEnterLine(text);
    // Families from 10 up show their text as it stands, without filling slots.
    if (family >= 10) return text;
    if (family >= 3 && family <= 6) {
        FillSlot(text, CatalogueText("CardInfo_Club", boost.key));
        FillSlot(text, Decimal(value));
    } else if (family == 7) {
        FillSlot(text, CatalogueText("CardInfo_Country", boost.key));
        FillSlot(text, Decimal(value));
    } else if (family == 8) {
        // The player's name comes straight from a column of the table, not through a string id as
        // for clubs and countries.
        FillSlot(text, Lookup("PlayerList", "PlayerID", boost.key, "Tran_CN"));
        FillSlot(text, Decimal(value));
    } else if (family == 9) {
        FillSlot(text, Decimal(value));
    } else {
        // For families 0 to 2 the key is itself the number to print, ahead of the value.
        FillSlot(text, Decimal(boost.key));
        FillSlot(text, Decimal(value));
    }
    return text;
}

void CTeamManager::ShowBoostToast(int n) {
    stage::Node* on = PopupParent();
    if (!on) return;
    CPopupNoticeTopUI::GetInstance()->ShowPopup(on, BoostDescription(n), 0, nullptr, 50000, 2.0f);
}

void CTeamManager::ShowBoostOutlines(bool show) {
    if (!m_pTeamInfo || m_nSelectBoost < 0 || m_nSelectBoost >= static_cast<int>(m_pTeamInfo->boost_list.size()))
        return;
    for (int member : m_pTeamInfo->boost_list[static_cast<std::size_t>(m_nSelectBoost)].members) {
        // Members are squad indexes; those beyond the shown entries have no card to outline.
        if (member >= 0 && member < ShownEntries()) ShowSelectLine(member, show, teamboard::kBoostOutline);
    }
}

void CTeamManager::EventBoostDown(stage::TouchRecord* record) {
    // A refused press leaves m_nSelectBoost at -1, so its release does nothing either.
    if (m_bDragCard || m_bShowFormation || !m_bBoostList) return;
    stage::Node* icon = record->sprite;
    icon->setScale(0.9f);
    // Setting the index is enough to get the outlines: the next draw shows them.
    m_nSelectBoost = icon->tag();
    ClearSelection();
    ShowBoostToast(m_nSelectBoost);
    if (m_bSubPanel && IsUpSubPlayerPanel()) MoveSubPlayerPanel();
    JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT);
}

void CTeamManager::EventBoostUp(stage::TouchRecord* record) {
    // Releasing always puts the icon and the outlines back, even when a drag or the formation list started
    // while the icon was held: the outlines must not stay drawn with no finger on the icon.
    if (m_nSelectBoost < 0) return;
    record->sprite->setScale(1.0f);
    ShowBoostOutlines(false);
    m_nSelectBoost = -1;
}

// ---- band and outlines ----------------------------------------------------------------------------------------

void CTeamManager::draw() {
    stage::Layer::draw();
    if (!m_pBand) return;
    if (m_bDragCard) {
        const teamboard::LineBand band = teamboard::BandOfRow(m_nRow);
        stage::GlRecord::shared().drawSolidRect(stage::Point(band.from.x, band.from.y),
                                                stage::Point(band.to.x, band.to.y),
                                                stage::Color4F{band.r, band.g, band.b, band.a});
        // The same band as a node, so software screenshots show it.
        m_pBand->setVisible(true);
        // The band runs from its top left corner (from) to its bottom right (to), while the node
        // is placed by its lower left, hence from.x with to.y.
        m_pBand->setPosition(band.from.x, band.to.y);
        m_pBand->setContentSize(stage::Size(band.to.x - band.from.x, band.from.y - band.to.y));
        // Scales the colour so that its strongest channel becomes 255: (0.5, 0.25, 0) gives (255,
        // 127, 0). The check for 0 avoids a division by zero on black.
        const float strongest = std::max(band.r, std::max(band.g, band.b));
        auto channel = [strongest](float c) { return static_cast<uint8_t>(strongest > 0 ? c / strongest * 255 : 0); };
        m_pBand->setColor(stage::Color3{channel(band.r), channel(band.g), channel(band.b)});
        m_pBand->setOpacity(static_cast<uint8_t>(band.a * 255));
    } else {
        m_pBand->setVisible(false);
        // Repeated on every frame, so outlines that other code hides come back while the icon is
        // held.
        if (m_nSelectBoost >= 0) ShowBoostOutlines(true);
    }
}

// ---- tutorial -------------------------------------------------------------------------------------------------

void CTeamManager::TutorialFunc0() {
    if (!parent()) return;
    CPopupPlayerInfo* popup = CPopupPlayerInfo::GetInstance();
    popup->InitPopup(parent(), true, true, 60);
    popup->SetPopupInfo(10, nullptr);
}

// Acts like a press on the first icon, but no release follows: the selection stays until
// TutorialFunc2 or a rebuild of the strip ends it.
void CTeamManager::TutorialFunc1() {
    // Without boosts there is nothing to describe or outline.
    if (!m_pTeamInfo || m_pTeamInfo->boost_list.empty()) return;
    m_nSelectBoost = 0;
    ShowBoostToast(0);
    ClearSelection();
    if (m_bSubPanel && IsUpSubPlayerPanel()) MoveSubPlayerPanel();
}

void CTeamManager::TutorialFunc2() {
    ShowBoostOutlines(false);
    m_nSelectBoost = -1;
}
