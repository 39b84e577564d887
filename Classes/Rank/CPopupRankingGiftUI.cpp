/*
 * Builds the two reward tabs once into a parent layer, hidden, and refills them when they are
 * shown. MakePopup has to come first: it creates the loader and widgets, and until then SetVisible
 * and SetTab return at once. Showing the popup selects tab 0, which writes the grade pages into a
 * fixed grid of labels and icons, while tab 1 reveals a CRankGiftTableView that fills its cells on
 * demand. Both take their rewards from the packet singleton and turn an item into icon and text
 * through IconFrame.
 */
#include "CPopupRankingGiftUI.h"

#include <cstdio>

#include "UiConventions.h"
#include "CClubInfoManager.h"
#include "CGameData.h"
#include "CYvNet.h"
#include "GameStrings.h"
#include "JqHelpers.h"
#include "JqSound.h"
#include "RankRules.h"
#include "UIKitHelpers.h"
#include "ZKSQLiteHelper.h"
#include "stage/Actions.h"
#include "stage/LevelLoader.h"
#include "stage/LevelSprite.h"
#include "stage/Text.h"
#include "stage/TextLabel.h"

namespace {

constexpr const char* kLevel = "Levels/Popup_Ranking_Gift.plhs";
constexpr const char* kRowLevel = "Levels/Ranking_NodeReward.plhs";
constexpr const char* kFont = "fonts/DFYuanW7-GBK.ttf";
constexpr const char* kBoldFont = "fonts/DFYuanW7-GBK.ttfBD";
constexpr int kTitleText = 2030053;
constexpr int kSlots = 3;
constexpr int kGradeRows = 6;
constexpr stage::Color3 kCountColour{0, 132, 255};

std::string Name(const char* format, int a, int b = 0) {
    char buf[32];
    std::snprintf(buf, sizeof buf, format, a, b);
    return buf;
}

int ClubGrade() {
    // The cast to a signed byte turns a stored 255 into -1, so the value can be tested by HasGrade
    // as a signed number.
    return static_cast<int8_t>(CClubInfoManager::sharedClubInfoManager()->my_team.now_grade);
}

}  // namespace

int CPopupRankingGiftUI::IconFrame(int item, int count, std::string& text) {
    int mainImage = 0;
    // Called for the gold item as well, because the count text comes from here; only its image is
    // then replaced by one chosen by amount.
    text = GetStringItemCount(item, count, mainImage);
    return item == rankrules::kGoldItem ? rankrules::GoldIconFrame(count) : mainImage;
}

// Reward table ---------------------------------------------------------------------------------------------------

CRankGiftTableView::CRankGiftTableView(int rows, stage::Point position, stage::Size size)
    : m_position(position), m_size(size), m_nRows(rows) {
    // The object is autoreleased from birth, so whoever creates it with new must add it to a
    // parent to keep it.
    autorelease();
}

CRankGiftTableView::~CRankGiftTableView() {
    for (stage::LevelLoader* l : m_vLoaders) l->release();
}

void CRankGiftTableView::onEnter() {
    stage::Layer::onEnter();
    // The list is built on the first entry only; later entries keep it.
    if (m_pTable) return;
    m_pTable = stage::ListView::create(this, m_size);
    m_pTable->setPosition(m_position);
    m_pTable->setDelegate(this);
    m_pTable->reloadData();
    addChild(m_pTable);
}

void CRankGiftTableView::onExit() {
    for (stage::LevelLoader* l : m_vLoaders) l->release();
    // Emptying the vector keeps the destructor from releasing the same loaders a second time.
    m_vLoaders.clear();
    stage::Layer::onExit();
}

stage::Size CRankGiftTableView::cellSizeForTable(stage::ListView*) {
    return {474, 110};
}

unsigned CRankGiftTableView::numberOfCellsInTableView(stage::ListView*) {
    return static_cast<unsigned>(m_nRows);
}

void CRankGiftTableView::SetTableOffset(float y) {
    if (m_pTable) m_pTable->setContentOffset({0, y}, false);
}

// Reuses a cell that scrolled out when the list has one, else builds a row with its three empty
// labels. Either way RefreshNode writes the content, so a reused cell does not keep the rewards of
// its former index.
stage::ListCell* CRankGiftTableView::tableCellAtIndex(stage::ListView* list, unsigned idx) {
    stage::ListCell* cell = list->dequeueCell();
    if (!cell) {
        cell = stage::ListCell::create();
        stage::LevelLoader* loader = stage::LevelLoader::createFromCache(kRowLevel);
        loader->addObjects(this);
        stage::Layer* row = loader->layer("MAIN_LAYER");
        // addObjects put the row into this layer; the extra reference keeps it alive while it
        // moves to the cell, which then owns it.
        row->retain();
        row->removeFromParent(true);
        // RefreshNode finds the row again by tag 0.
        row->setTag(0);
        row->setPositionX(0);
        cell->addChild(row);
        row->release();
        // The loader is kept because RefreshNode needs it to reach the row's sprites by name; this
        // vector's reference is given up in onExit or the destructor.
        m_vLoaders.push_back(loader);
        for (int i = 0; i < kSlots; ++i) {
            stage::TextLabel* l = stage::TextLabel::create("", kBoldFont, 16);
            // Slots at x = 284, 372 and 460, the same columns as the grid of tab 0.
            l->setPosition(284 + 88.0f * i, 18);
            l->setColor(kCountColour);
            l->setTag(CRankGiftTableView::kLabelTag + i);
            row->addChild(l);
        }
    }
    RefreshNode(cell, idx);
    return cell;
}

void CRankGiftTableView::RefreshNode(stage::ListCell* cell, unsigned idx) {
    stage::Node* row = cell->childByTag(0);
    stage::LevelLoader* loader = nullptr;
    // A cell does not know its loader, so it is found by comparing main layers; a row without one
    // is left as it is.
    for (stage::LevelLoader* l : m_vLoaders)
        if (l->layer("MAIN_LAYER") == row) loader = l;
    if (!loader) return;
    // Indices run against the pages: with 8 rows, index 7 shows page 0 and index 0 shows page 7.
    const int r = m_nRows - 1 - static_cast<int>(idx);
    const auto& pages = CYvNet::getInstance()->m_vRankLegendGift;
    stage::LevelSprite* icon = loader->sprite("RKList_Icon");
    icon->setScale(r <= 2 ? 0.75f : 1.0f);
    // Pages 0 to 2 have an icon frame of their own, drawn at 0.75; later pages share frame 3 at
    // full size.
    icon->setFrame(r <= 2 ? r : 3);
    loader->sprite("RKList_Rank")->setFrame(r);
    for (int i = 0; i < kSlots; ++i) {
        stage::LevelSprite* item = loader->sprite(Name("RKList_Item%d", i));
        auto* label = row->childByTag<stage::TextLabel>(kLabelTag + i);
        // The row count was fixed when the table was made, but the pages are read now, so both
        // page and slot are checked against their current sizes. An absent reward hides its icon
        // and label.
        const bool has = r >= 0 && r < static_cast<int>(pages.size()) &&
                         i < static_cast<int>(pages[static_cast<std::size_t>(r)].size());
        item->setVisible(has);
        label->setVisible(has);
        if (!has) continue;
        const tagRankGift& g = pages[static_cast<std::size_t>(r)][static_cast<std::size_t>(i)];
        std::string text;
        item->setFrame(CPopupRankingGiftUI::IconFrame(g.item_seq, g.item_count, text));
        label->setString(text);
    }
}

// Popup ----------------------------------------------------------------------------------------------------------

CPopupRankingGiftUI::CPopupRankingGiftUI() {
    // Autoreleased, and MakePopup does not add this object to the parent, so its creator has to
    // keep a reference while the touch handlers may still call it.
    autorelease();
}

CPopupRankingGiftUI::~CPopupRankingGiftUI() {
    for (stage::LevelSprite* line : m_pLines)
        if (line) line->stopAllActions();
    if (m_pLoader) m_pLoader->release();
}

stage::LevelSprite* CPopupRankingGiftUI::GetLHSprite(const std::string& name) const {
    return m_pLoader ? m_pLoader->sprite(name) : nullptr;
}

int CPopupRankingGiftUI::MakePopup(stage::Layer* parent, void* world, stage::TouchObserverFn close) {
    if (m_pLoader) return 0;
    m_pLoader = stage::LevelLoader::create(kLevel);
    // The level's objects go into the given parent, not into this layer; this object keeps
    // pointers to them and handles their tabs.
    m_pLoader->addObjects(parent, world);
    m_pMain = m_pLoader->layer("MAIN_LAYER");
    m_pTabBack = m_pLoader->sprite("TabBack");
    m_pTabText[0] = m_pLoader->sprite("Tab0Text");
    m_pTabText[1] = m_pLoader->sprite("Tab1Text");
    for (const char* tab : {"Tab0", "Tab1"}) {
        stage::LevelSprite* t = m_pLoader->sprite(tab);
        t->onTouchBegan(this, &CPopupRankingGiftUI::EventTabButtonDown);
        t->onTouchEnded(this, &CPopupRankingGiftUI::EventTabButtonUp);
    }
    stage::LevelSprite* closeButton = m_pLoader->sprite("CloseButton");
    closeButton->onTouchBegan(this, &CPopupRankingGiftUI::EventButtonDown);
    // Pressing is handled here, but the release goes to the parent, which therefore decides about
    // closing.
    closeButton->onTouchEnded(parent, std::move(close));

    const tagRankMain& m = CYvNet::getInstance()->rank_main;
    m_pTitle = stage::TextLabel::create(
        ZKSQLiteHelper::GetStringData(kTitleText, stage::Text::create(std::to_string(m.season_end_month)),
                                      stage::Text::create(std::to_string(m.season_end_day))),
        kFont, 16);
    m_pTitle->setAnchorPoint({0, 0.5f});
    m_pTitle->setPosition(250, 110);
    m_pTitle->setColor({63, 159, 209});
    m_pMain->addChild(m_pTitle);
    for (int g = 0; g < kGradeRows; ++g)
        for (int c = 0; c < kSlots; ++c) {
            m_pGrid[g][c] = stage::TextLabel::create("", kBoldFont, 16);
            // A starting place only: SetTab moves a label whenever it fills it.
            m_pGrid[g][c]->setPosition(284 + 88.0f * c, 176 + 96.0f * g);
            m_pGrid[g][c]->setColor(kCountColour);
            m_pMain->addChild(m_pGrid[g][c]);
        }
    using namespace stage::act;
    stage::LevelSprite* mine = m_pLoader->sprite("MyRank");
    const int grade = ClubGrade();
    mine->setVisible(rankrules::HasGrade(grade));
    // One grid row is 96 high, so grade 2 puts the marker at 96 * 2 + 205 = 397.
    if (rankrules::HasGrade(grade)) mine->setPositionY(96.0f * grade + 205);
    // Two hops of height 10 in half a second, then three seconds of rest, for as long as the
    // sprite lives.
    mine->runAction(repeatForever(sequence({jumpBy(0.5, {0, 0}, 10, 2), delay(3.0)})));
    m_pLines[0] = m_pLoader->sprite("ELine0");
    m_pLines[1] = m_pLoader->sprite("ELine1");
    uikit::StartStreak(m_pLines[0], {700, 821}, {-850, 0});
    uikit::StartStreak(m_pLines[1], {-150, 42}, {850, 0});
    // The row count is taken from the pages present now and is not changed later by this class.
    m_pTable =
        new CRankGiftTableView(static_cast<int>(CYvNet::getInstance()->m_vRankLegendGift.size()), {0, 135}, {569, 550});
    m_pMain->addChild(m_pTable, 1);
    SetVisible(false);
    return 1;
}

// Hiding both clears visibility and shifts the layer by kHiddenX, which takes its touch areas off
// the screen. Showing always starts on tab 0 and fills it from the current pages.
void CPopupRankingGiftUI::SetVisible(bool show) {
    if (!m_pMain) return;
    m_pMain->setPositionX(show ? 0 : kHiddenX);
    m_pMain->setVisible(show);
    if (show) SetTab(0);
}

// Switches the tab by hiding the whole grid first and then showing what the chosen tab needs, so
// slots without a reward stay hidden. tab must be 0 or 1, since it indexes m_pTabText and 1 - tab
// names the other one.
void CPopupRankingGiftUI::SetTab(int tab) {
    if (!m_pMain) return;
    m_nTab = tab;
    m_pTabText[tab]->setFrame(1);
    m_pTabText[1 - tab]->setFrame(0);
    m_pTabBack->setPosition(m_pTabText[tab]->positionX(), m_pTabText[tab]->positionY() + 1);
    const bool graded = rankrules::HasGrade(ClubGrade());
    m_pLoader->sprite("MyRank")->setVisible(graded && tab == 0);
    for (int g = 0; g < kGradeRows; ++g) {
        for (int k = 0; k < kSlots; ++k) {
            m_pLoader->sprite(Name("Item%d-%d", g, k))->setVisible(false);
            m_pGrid[g][k]->setVisible(false);
        }
        m_pLoader->sprite(Name("Block%d", g))->setVisible(false);
        m_pLoader->sprite(Name("rank_popupback%d", g))->setVisible(false);
        // Six rows have five dividers between them, so index 5 is not looked up for these names.
        if (g < kGradeRows - 1)
            for (const char* f : {"rank_pop_icon%d", "rank_pop_txt%d", "rank_popupline%d"})
                m_pLoader->sprite(Name(f, g))->setVisible(false);
    }
    if (tab == 0) {
        const auto& pages = CYvNet::getInstance()->m_vRankGift;
        for (int g = 0; g < kGradeRows; ++g) {
            // y0 falls by 96 per grade while icons and labels use a constant minus y0 and so rise:
            // grade 0 has y0 = 654, icon 181 and label 146; grade 5 has y0 = 174, icon 661 and
            // label 626.
            const float y0 = 654 - 96.0f * g;
            // A grade without a page counts as zero records: its block and background still
            // appear, with empty slots.
            const int records = g < static_cast<int>(pages.size()) ? static_cast<int>(pages[g].size()) : 0;
            for (int k = 0; k < records && k < kSlots; ++k) {
                const tagRankGift& gift = pages[static_cast<std::size_t>(g)][static_cast<std::size_t>(k)];
                stage::LevelSprite* icon = m_pLoader->sprite(Name("Item%d-%d", g, k));
                icon->setVisible(true);
                icon->setPositionY(835 - y0);
                std::string text;
                icon->setFrame(IconFrame(gift.item_seq, gift.item_count, text));
                m_pGrid[g][k]->setVisible(true);
                m_pGrid[g][k]->setString(text);
                m_pGrid[g][k]->setPosition(284 + 88.0f * k, 800 - y0);
            }
            m_pLoader->sprite(Name("Block%d", g))->setVisible(true);
            if (g < kGradeRows - 1) {
                stage::LevelSprite* line = m_pLoader->sprite(Name("rank_popupline%d", g));
                line->setVisible(true);
                line->setPositionY(y0 - 44);
            }
            stage::LevelSprite* back = m_pLoader->sprite(Name("rank_popupback%d", g));
            back->setVisible(true);
            back->setPositionY(y0);
        }
        m_pTable->setVisible(false);
        // The inner list is switched together with its layer; it is null until that layer has
        // entered the stage.
        if (m_pTable->Table()) m_pTable->Table()->setVisible(false);
    } else {
        m_pTable->setVisible(true);
        if (m_pTable->Table()) m_pTable->Table()->setVisible(true);
        const int pages = static_cast<int>(CYvNet::getInstance()->m_vRankLegendGift.size());
        // Five rows of 110 fill the 550 high view. With 8 pages the offset is -330, the height of
        // the three rows that do not fit, which brings the highest indices, and so the first
        // pages, into view.
        m_pTable->SetTableOffset(-110.0f * static_cast<float>(pages - 5));
    }
}

void CPopupRankingGiftUI::EventButtonDown(stage::TouchRecord* record) {
    if (stage::LevelSprite* b = record->levelSprite()) b->setFrame(1);
}

void CPopupRankingGiftUI::EventTabButtonDown(stage::TouchRecord* record) {
    if (!CGameData::sharedGameData()->touch_lock) return;
    int n = 0;
    // The tab number comes from the sprite's name, \"Tab0\" or \"Tab1\"; anything else is ignored
    // before it can index m_pTabText.
    if (std::sscanf(record->levelSprite()->name().c_str(), "Tab%d", &n) != 1 || n < 0 || n > 1) return;
    m_pTabText[n]->setFrame(1);
}

void CPopupRankingGiftUI::EventTabButtonUp(stage::TouchRecord* record) {
    if (!CGameData::sharedGameData()->touch_lock) return;
    int n = 0;
    if (std::sscanf(record->levelSprite()->name().c_str(), "Tab%d", &n) != 1 || n < 0 || n > 1) return;
    // Pressing the current tab only set the frame it already had, so there is nothing to undo or
    // switch.
    if (n == m_nTab) return;
    if (IsTouchInside(record)) {
        m_pTabText[m_nTab]->setFrame(0);
        SetTab(n);
        JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT);
    } else {
        // Released outside: the press had highlighted this tab's text, and the selected tab stays
        // as it was.
        m_pTabText[n]->setFrame(0);
    }
}
