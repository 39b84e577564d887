/*
 * Builds and rebuilds the five card grids of the shop screen. InitItemScroll does the main work:
 * it binds the packet layer's lists, drops the old views, decides on the banner and fills one
 * container and scroll pane per tab. Card loaders stay in m_vCardList under their product index
 * across rebuilds, so ObtainCard re-parents the ones it has and creates only what is lacking.
 * LoadLayout has to run first, because the row backgrounds are duplicated from its sprites.
 * RefreshList chains a rebuild with the frame, the first tab and the shine, while
 * CheckRestrictionItem closes the gap of one card without rebuilding.
 */
#include "CShop.h"

#include <algorithm>
#include <cstdio>

#include "CClubInfoManager.h"
#include "CGameData.h"
#include "CPlayerCard.h"
#include "CPopupBuyItem.h"
#include "CPopupDoubleBuyItem.h"
#include "GameStrings.h"
#include "JqStaticInstance.h"
#include "CYvNet.h"
#include "ShopItemCard.h"
#include "ShopItemRow.h"
#include "stage/LevelLoader.h"
#include "stage/LevelSprite.h"
#include "stage/TextLabel.h"

CShop* CShop::m_Inst = nullptr;

namespace {

constexpr const char* kShopLevel = "Levels/Shop.plhs";
constexpr const char* kFont = "fonts/DFYuanW7-GBK.ttf";
constexpr int kBannerZ = 12;
constexpr int kListBackZ = -100;
constexpr int kRowsFixedNoBanner = 3;  // a grid of this many rows or fewer takes no touches
// Two rows are 400 high against a view of 622 - 225 = 397; without the banner three rows are 600
// against 622.
constexpr int kRowsFixedBanner = 2;

std::string BodyName(int index) {
    char name[24];
    std::snprintf(name, sizeof name, "Body%d", index);
    return name;
}

}  // namespace

CShop* CShop::GetInstance() {
    return JqStaticInstance(m_Inst);
}

CShop::CShop() = default;

CShop::~CShop() {
    for (auto& list : m_vCardList)
        for (stage::LevelLoader* loader : list) loader->release();
    // Banner slots are filled separately and may still be null, unlike the entries of the card
    // lists.
    for (stage::LevelLoader* loader : m_pBannerCard)
        if (loader) loader->release();
    for (CPlayerCard* card : m_pBannerPlayerCard)
        if (card) card->Destroy();
    if (m_pDoubleBuyPopup) m_pDoubleBuyPopup->release();
    if (m_pShopLoader) m_pShopLoader->release();
}

void CShop::draw() {
    stage::Layer::draw();
}

void CShop::scrollViewDidScroll(stage::ScrollPane*) {}

void CShop::scrollViewDidZoom(stage::ScrollPane*) {}

int CShop::RowsOf(int tab, int products) {
    const int n = products;
    if (tab == 0) {
        // Tab 0 counts its first product apart, so it holds one row more than the others would (an empty last
        // row) unless n <= 1 or n - 1 is a multiple of four.
        if (n <= 1) return 1;
        // With n = 4 this gives 0 + 1 + 1 = 2 rows, with n = 5 it gives 1 + 1 + 0 = 2, and with n
        // = 6 it gives 1 + 1 + 1 = 3.
        return (n - 1) / kCardsPerRow + 1 + ((n - 1) % kCardsPerRow != 0 ? 1 : 0);
    }
    if (n <= kCardsPerRow) return 1;
    return n / kCardsPerRow + (n % kCardsPerRow != 0 ? 1 : 0);
}

// Heights count up from the bottom of the container, so the row is mirrored to put row 0 on top.
// With three rows, row 0 lies at 2 * 200 + 5 = 405 and row 2 at 5; column 3 starts at 44 + 354 =
// 398.
stage::Point CShop::CardPosition(int column, int row, int rows) {
    return {44.0f + 118.0f * static_cast<float>(column), static_cast<float>(rows - 1 - row) * kRowHeight + 5};
}

// Keeps pointers into the packet layer rather than copies, so the grids and the banner read
// whatever the lists hold at that moment.
void CShop::BindLists() {
    CYvNet& packets = *CYvNet::getInstance();
    m_pProductLists = packets.shop_item_list;
    m_pBannerItemId = &packets.banner_item_id;
    m_pCashProducts = &packets.cash_item_seq_map;
    m_pUser = CClubInfoManager::sharedClubInfoManager();
}

void CShop::LoadLayout() {
    if (m_pShopLoader) return;
    m_pShopLoader = stage::LevelLoader::create(kShopLevel);
    m_pShopLoader->addObjects(this);
    m_pTabBack = m_pShopLoader->sprite("TabBack");
    for (int t = 0; t < kTabs; ++t) {
        char name[16];
        std::snprintf(name, sizeof name, "TabText%d", t);
        m_pTabText[t] = m_pShopLoader->sprite(name);
    }
    m_pBannerBack = m_pShopLoader->sprite("BannerBack");
    stage::Layer* main = m_pShopLoader->layer("MAIN_LAYER");
    m_pBannerLabel = stage::TextLabel::create("", kFont, 18, {320, 19}, stage::HAlign::Center, stage::VAlign::Center);
    m_pBannerLabel->setColor({46, 46, 45});
    m_pBannerLabel->setPosition(285, 673);
    m_pBannerLabel->setVisible(false);
    main->addChild(m_pBannerLabel, kBannerZ);
    m_pBannerContainer = stage::Layer::create();
    m_pBannerContainer->setPositionX(0);
    m_pBannerContainer->setVisible(false);
    main->addChild(m_pBannerContainer, kBannerZ);
}

// Entry i of the tab's list belongs to product i. The list itself is not extended here: made tells
// the caller to push the new loader once the card is filled, and since indices are asked for in
// rising order the push lands at the right entry.
stage::LevelLoader* CShop::ObtainCard(int tab, int index, stage::Node* container, stage::LevelSprite*& body,
                                      bool& made) {
    std::vector<stage::LevelLoader*>& list = m_vCardList[tab];
    stage::LevelLoader* loader = nullptr;
    made = static_cast<std::size_t>(index) >= list.size();
    if (!made) {
        loader = list[static_cast<std::size_t>(index)];
        stage::Layer* main = loader->layer("MAIN_LAYER");
        // The layer may still hang in the container of the previous grid, and it has to leave that
        // parent before it joins the new one.
        if (main->parent()) main->removeFromParent(false);
        container->addChild(main);
        loader->sprite("SelectFX")->scheduleUpdate();
        // The body was renamed when the card was made, so a reused card is looked up by its
        // numbered name.
        body = loader->sprite(BodyName(index));
    } else {
        loader = stage::LevelLoader::createFromCache(shopcard::kCardLevel);
        loader->addObjects(container);
        body = loader->sprite("Body");
        // The number ties the sprite to its product index; CheckRestrictionItem finds the body
        // again by this name.
        body->setUniqueName(BodyName(index));
    }
    return loader;
}

void CShop::InitItemScroll() {
    BindLists();
    for (stage::ScrollPane*& view : m_pListView) {
        if (view) view->removeFromParent(true);
        view = nullptr;
    }

    m_nCurrentTab = -1;
    m_bBannerShown = 0;
    if (m_pBannerContainer) m_pBannerContainer->setVisible(false);
    if (m_pBannerLabel) m_pBannerLabel->setVisible(false);
    m_fListTop = 0;
    // Either reason is enough: a first purchase still open (buy_dia_check 0) shows the banner even
    // when the banner record holds no item.
    if (m_pUser->buy_dia_check == 0 || *m_pBannerItemId != 0) {
        m_bBannerShown = 1;
        if (m_pBannerContainer) m_pBannerContainer->setVisible(true);
        if (m_pBannerLabel) m_pBannerLabel->setVisible(true);
        // Has to be set before the views are made below, since their height and start offset are
        // derived from it.
        m_fListTop = kBannerHeight;
        CheckBannerItem();
    }

    shopcard::GridCardContext context;
    context.userLevel = m_pUser->Level;
    for (int t = 0; t < kTabs; ++t) {
        const std::vector<tagShopItem>& products = m_pProductLists[t];
        const int n = static_cast<int>(products.size());
        const int rows = RowsOf(t, n);
        stage::Layer* container = stage::Layer::create();
        // An empty product list still gets one row of background, because RowsOf never returns
        // less than 1.
        container->setContentSize({kGridWidth, kRowHeight * static_cast<float>(rows)});

        int index = 0;
        for (int r = 0; r < rows; ++r) {
            // A copy of the layout's row background, owned by the container (rebuilds do not pile them up).
            stage::LevelSprite* back = m_pShopLoader->sprite("ListBack")->duplicate();
            back->setAnchorPoint({0.5f, 0});
            back->setPosition(285, kRowHeight * static_cast<float>(r));
            back->setVisible(true);
            container->addChild(back, kListBackZ);
            for (int c = 0; c < kCardsPerRow && index < n; ++c, ++index) {
                const tagShopItem& item = products[static_cast<std::size_t>(index)];
                stage::LevelSprite* body = nullptr;
                bool made = false;
                stage::LevelLoader* card = ObtainCard(t, index, container, body, made);
                stage::Layer* main = card->layer("MAIN_LAYER");
                main->setPosition(CardPosition(c, r, rows));
                // CheckRestrictionItem may have hidden this card in an earlier grid, so a reused
                // one is shown again.
                main->setVisible(true);
                context.inCashSet = m_pCashProducts->count(item.item_seq) != 0;
                context.shopBonus = ShopBonusCount(item.item_seq);
                shopcard::FillGridCard(card, main, body, item, ShopItemRow::ByProduct(item.item_seq), t, context);
                if (made) m_vCardList[t].push_back(card);
            }
        }

        // Cards of a longer earlier list stay in their list, in no grid.
        for (std::size_t i = static_cast<std::size_t>(n); i < m_vCardList[t].size(); ++i)
            m_vCardList[t][i]->layer("MAIN_LAYER")->removeFromParent(false);

        stage::ScrollPane* view = stage::ScrollPane::create({kGridWidth, kListHeight - m_fListTop}, container);
        view->setDirection(stage::ScrollDirection::Vertical);
        view->setPosition(kListPos);
        view->setDelegate(this);
        // The offset is the view height minus the content height, which puts the top row at the
        // top edge. Five rows without the banner give -(1000 - 622) = -378, with it -(1000 - 622 +
        // 225) = -603; three rows without it give +22, so a short grid hangs from the top as well.
        view->setContentOffset({0, -(kRowHeight * static_cast<float>(rows) - kListHeight + m_fListTop)}, false);
        view->setPositionX(kHiddenX);
        view->setVisible(false);
        addChild(view, kListZ);
        if (rows <= (m_bBannerShown ? kRowsFixedBanner : kRowsFixedNoBanner)) view->setTouchEnabled(false);
        m_pListView[t] = view;
    }
}

void CShop::RefreshList(float) {
    InitItemScroll();
    InitGUI();
    EnsureVIPChild();
    InitFirstTab(CGameData::sharedGameData()->scene_arg);
    // Comes last because the walk copies the cards of the current tab, and InitItemScroll has just
    // set that tab to -1, for which the copy stays empty.
    StartShineWalk();
}

void CShop::CheckRestrictionItem() {
    if (m_nCurrentTab < 0 || m_nCurrentTab >= kTabs || !m_pProductLists) return;
    const std::vector<tagShopItem>& products = m_pProductLists[m_nCurrentTab];
    std::vector<stage::LevelLoader*>& cards = m_vCardList[m_nCurrentTab];
    if (m_nSelectIndex < 0 || static_cast<std::size_t>(m_nSelectIndex) >= products.size() ||
        static_cast<std::size_t>(m_nSelectIndex) >= cards.size())
        return;
    const tagShopItem& item = products[static_cast<std::size_t>(m_nSelectIndex)];
    const ShopItemRow row = ShopItemRow::ByProduct(item.item_seq);
    // A RestrictionCnt of 0 means no limit. With a limit of 3, counts 0 to 2 leave the card in
    // place and 3 takes it out. The comparison is unsigned, so a negative count would pass as
    // reached.
    if (row.RestrictionCnt == 0 ||
        static_cast<uint32_t>(item.item_restriction_count) < static_cast<uint32_t>(row.RestrictionCnt))
        return;

    // Cards beyond the product count are left over from a longer list and sit in no grid.
    const std::size_t onGrid = std::min(cards.size(), products.size());
    const std::size_t selected = static_cast<std::size_t>(m_nSelectIndex);
    // Collects the places of the visible cards from the selected one on, before anything is hidden
    // or moved. With cards 2 to 5 visible and 2 selected, card 3 then takes the place of 2, card 4
    // that of 3 and card 5 that of 4. Cards hidden earlier give no place and take none.
    std::vector<stage::Point> places;
    for (std::size_t i = selected; i < onGrid; ++i) {
        stage::Layer* main = cards[i]->layer("MAIN_LAYER");
        if (main->isVisible()) places.push_back(main->position());
    }
    if (stage::LevelSprite* body = cards[selected]->findSprite(BodyName(m_nSelectIndex))) body->setTouchDisabled(true);
    cards[selected]->layer("MAIN_LAYER")->setVisible(false);
    std::size_t next = 0;
    for (std::size_t i = selected + 1; i < onGrid && next < places.size(); ++i) {
        stage::Layer* main = cards[i]->layer("MAIN_LAYER");
        if (!main->isVisible()) continue;
        main->setPosition(places[next++]);
    }

    if (CPopupBuyItem::m_Inst) CPopupBuyItem::m_Inst->DisablePopUp(false);
    // The card is gone from the grid, so the selection is let go; a second call then returns at
    // the range check.
    m_nSelectIndex = -1;
}
