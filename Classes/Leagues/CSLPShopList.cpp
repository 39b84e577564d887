// The legend-point shop's two grids: the product cards built from the two legend-point lists, the player-card
// widgets of tab 0, pressing and tapping a card to open the product popup, the shine that sweeps over the shown
// tab's cards, and the removal of a card whose purchase limit has been reached.
#include "UiConventions.h"
#include "CSLPShop.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "CClubInfoManager.h"
#include "CardBandTap.h"
#include "CConnectLoadingUI.h"
#include "CGameData.h"
#include "CPlayerCard.h"
#include "CPopupBuyItem.h"
#include "CYvNet.h"
#include "GameStrings.h"
#include "JqHelpers.h"
#include "JqSound.h"
#include "Rand.h"
#include "ShopItemRow.h"
#include "tagShopItem.h"
#include "stage/LevelLoader.h"
#include "stage/LevelSprite.h"
#include "stage/Touch.h"
#include "stage/TouchObservers.h"
#include "UIKitHelpers.h"
#include "ShopItemCard.h"

namespace {

// The list's band; a finger that moved more than the slop (in whole points) drags the list instead of tapping.
constexpr uikit::tagCardBand kCardBand{CSLPShop::kBandTop, CSLPShop::kBandBottom, kTapSlop,
                                       uikit::eDragRule::kBeyondSlop};
// The back strips lie behind the cards inside the scrolled container; kListZ places the whole
// scroll view within the shop layer.
constexpr int kListBackZ = -100;
constexpr int kListZ = 10;
constexpr int kPlayerCardZ = 4;
constexpr float kPlayerCardScale = 0.9f;
constexpr stage::Point kPlayerCardPos{63, -620};
constexpr float kSweepStep = 0.2f;
constexpr int kPauseMin = 5;
constexpr int kPauseMax = 10;

std::string BodyName(int index) {
    // The longest result is "Body" plus the 11 characters of -2147483648 and the terminator, 16
    // bytes in all, so 24 are enough for any int.
    char name[24];
    std::snprintf(name, sizeof name, "Body%d", index);
    return name;
}

// The "SelectFX" sprite lying directly in the card layer.
stage::LevelSprite* SelectFXOf(stage::Node* layer) {
    if (!layer) return nullptr;
    // Only direct children are looked at, and children that are not level sprites are skipped by
    // the cast. A null layer or a layer without the effect gives null.
    for (stage::Node* child : layer->children()) {
        auto* fx = dynamic_cast<stage::LevelSprite*>(child);
        if (fx && fx->uniqueName() == "SelectFX") return fx;
    }
    return nullptr;
}

}  // namespace

int CSLPShop::RowsOf(int products) {
    // Up to four products, and also an empty list, count as one row, so the container never has
    // zero height. Above that it is a division rounded up: a remainder adds one more row.
    if (products < 5) return 1;
    return products / kCardsPerRow + (products % kCardsPerRow != 0 ? 1 : 0);
}

stage::Point CSLPShop::CardPosition(int column, int row, int rows) {
    // The y axis points up, so the first row gets the largest y. With 3 rows, row 0 lies at 2 *
    // kRowHeight + 5 and row 2 at 5; column 2 lies at 44 + 236 = 280.
    return {44.0f + 118.0f * static_cast<float>(column), kRowHeight * static_cast<float>(rows - 1 - row) + 5};
}

std::vector<tagShopItem>& CSLPShop::ListOf(int tab) {
    // There is no check here: the tab must be in range and its list pointer set. InitItemScroll
    // sets the pointers, and SelectedProduct tests through ProductsOf first.
    return *m_pProductLists[tab];
}

int CSLPShop::ProductsOf(int tab) {
    // An unknown tab or a list that is not set yet counts as empty, so callers need no test of
    // their own.
    if (tab < 0 || tab >= kTabs || !m_pProductLists[tab]) return 0;
    return static_cast<int>(m_pProductLists[tab]->size());
}

tagShopItem* CSLPShop::SelectedProduct() {
    // The selection is checked against the list on each call, and null means that nothing valid is
    // selected. The pointer leads into the vector itself, so it must not be kept across a change
    // of that list.
    if (m_nCurrentTab < 0 || m_nCurrentTab >= kTabs || m_nSelectIndex < 0) return nullptr;
    if (m_nSelectIndex >= ProductsOf(m_nCurrentTab)) return nullptr;
    return &ListOf(m_nCurrentTab)[static_cast<std::size_t>(m_nSelectIndex)];
}

void CSLPShop::TouchRule(bool opening) {
    for (int t = 0; t < kTabs; ++t) {
        stage::ScrollPane* view = m_pListView[t];
        if (!view) continue;
        // Opening the popup stops scrolling for lists of at most kCardsFixed products, and closing
        // turns it on for longer lists only. A short list therefore does not become scrollable
        // when the popup closes.
        const bool small = ProductsOf(t) <= kCardsFixed;
        if (opening && small) view->setTouchEnabled(false);
        if (!opening && !small) view->setTouchEnabled(true);
    }
}

// ---- building ----------------------------------------------------------------------------------------------------

void CSLPShop::FillPlayerCard(stage::Layer* main, const tagShopItem& item) {
    CClubInfoManager* club = CClubInfoManager::sharedClubInfoManager();
    // The product carries only an item id, so a full player record is made from it to get the
    // position, class, power and face that the card shows.
    const tagPlayerInfo player = club->MakePlayerInfo(std::to_string(item.item_id).c_str(), 0);
    const std::string power = std::to_string(player.GetPowerCmp(false));
    auto* widget = new CPlayerCard();
    widget->MakePlayerCard(main, player.player_position, player.player_card_class, player.player_condition,
                           player.player_potenial, player.Tran_CN, power, player.player_re_level, {0, 0},
                           player.CardCategory, player.face_image[0] ? player.face_image : nullptr, 0, 1.0f);
    if (stage::LevelSprite* shadow = widget->GetLHSprite("Shadow")) shadow->setVisible(false);
    if (stage::Layer* root = widget->GetMainLayer()) {
        // Scaled about its bottom-left corner (a layer's own pivot is its centre), as the place (63, -620) at 0.9
        // is written for: the card lies on the item card's body.
        root->setAnchorPoint(stage::Point(0, 0));
        root->setPosition(kPlayerCardPos);
        root->setScale(kPlayerCardScale);
        // The order can only be changed within the node's own parent, so this is done only when
        // the widget's root really hangs in main.
        if (root->parent() == main) main->reorderChild(root, kPlayerCardZ);
    }
    // The widget comes from new and is kept here so that the next InitItemScroll can call Destroy
    // on it.
    m_vPlayerCards.push_back(widget);
}

void CSLPShop::InitItemScroll() {
    // What an earlier call built is taken down first, so the grids can be rebuilt at any time: the
    // player cards, then the card loaders, then the scroll views.
    for (CPlayerCard* card : m_vPlayerCards) card->Destroy();
    m_vPlayerCards.clear();
    for (auto& list : m_vCardList) {
        for (stage::LevelLoader* loader : list) loader->release();
        list.clear();
    }
    // This list holds copies of the loader pointers released above; if it were kept, the shine
    // would walk over released cards.
    m_vShineList.clear();
    for (stage::ScrollPane*& view : m_pListView) {
        if (view) view->removeFromParent(true);
        view = nullptr;
    }
    // No tab is current until one is chosen, and until then SelectedProduct returns null.
    m_nCurrentTab = -1;
    CYvNet* net = CYvNet::getInstance();
    // These are pointers to CYvNet's lists, not copies, so a purchase count raised through
    // SelectedProduct is seen everywhere the list is read.
    m_pProductLists[0] = &net->slp_shop_list;
    m_pProductLists[1] = &net->slp_kind5_list;
    m_pUser = CClubInfoManager::sharedClubInfoManager();

    shopcard::GridCardContext context;
    context.userLevel = m_pUser->Level;
    stage::LevelSprite* listBack = m_pLoader->sprite("ListBack");
    for (int t = 0; t < kTabs; ++t) {
        const std::vector<tagShopItem>& products = ListOf(t);
        const int n = static_cast<int>(products.size());
        const int rows = RowsOf(n);
        stage::Layer* container = stage::Layer::create();
        container->setContentSize({kGridWidth, kRowHeight * static_cast<float>(rows)});
        container->setTag(0);
        // One back strip is laid under each row. Without a "ListBack" sprite the grid is built
        // with no strips.
        for (int k = 0; k < rows && listBack; ++k) {
            stage::LevelSprite* back = listBack->duplicate();
            back->setAnchorPoint({0.5f, 0});
            back->setPosition(285, kRowHeight * static_cast<float>(k));
            back->setVisible(true);
            container->addChild(back, kListBackZ);
        }
        for (int i = 0; i < n; ++i) {
            const tagShopItem& item = products[static_cast<std::size_t>(i)];
            const ShopItemRow row = ShopItemRow::ByProduct(item.item_seq);
            stage::LevelLoader* card = stage::LevelLoader::createFromCache(shopcard::kCardLevel);
            card->addObjects(container);
            stage::LevelSprite* body = card->sprite("Body");
            // The cards of a tab share one container and all come from the same level, so each
            // body is renamed after its index. The handler pass below and CheckRestrictionItem
            // find it by that name.
            body->setUniqueName(BodyName(i));
            stage::Layer* main = card->layer("MAIN_LAYER");
            main->setPosition(CardPosition(i % kCardsPerRow, i / kCardsPerRow, rows));
            shopcard::FillGridCard(card, main, body, item, row, kTabVariants[t], context);
            if (t == 0) FillPlayerCard(main, item);
            m_vCardList[t].push_back(card);
        }

        stage::ScrollPane* view = stage::ScrollPane::create({kGridWidth, kViewHeight}, container);
        view->setDirection(stage::ScrollDirection::Vertical);
        view->setPosition(kListPos);
        view->setDelegate(this);
        // The offset is measured from the bottom, so this value brings the top row into view: a
        // content 200 higher than the view gets -200. Offset 0 would show the last row first.
        view->setContentOffset({0, kViewHeight - kRowHeight * static_cast<float>(rows)}, false);
        // This replaces only the x set from kListPos. Each view starts off to the side and
        // invisible.
        view->setPositionX(kHiddenX);
        view->setVisible(false);
        addChild(view, kListZ);
        if (rows == 1) view->setTouchEnabled(false);
        m_pListView[t] = view;
    }

    for (int t = 0; t < kTabs; ++t) {
        for (std::size_t i = 0; i < m_vCardList[t].size(); ++i) {
            // The loader's place in m_vCardList, the number in the body's name and the product's
            // place in its list are the same index. That match must hold, because the selection is
            // used for all three.
            stage::LevelSprite* body = m_vCardList[t][i]->findSprite(BodyName(static_cast<int>(i)));
            if (!body) continue;
            body->onTouchBegan(this, &CSLPShop::EventItemCardDown);
            body->onTouchEnded(this, &CSLPShop::EventItemCardUp);
        }
    }
}

// ---- card touches ------------------------------------------------------------------------------------------------

void CSLPShop::EventItemCardDown(stage::TouchRecord* record) {
    // One selection at a time: while a card is pressed or its popup is open, another press is
    // ignored and cannot change the product being bought.
    if (m_nSelectIndex != -1 || Blocked() || OverlayShown()) return;
    stage::LevelSprite* body = record->levelSprite();
    stage::Node* layer = body ? body->parent() : nullptr;
    stage::Node* card = layer ? layer->parent() : nullptr;
    // The glow is looked for one level above the body's layer first and then in that layer itself,
    // so either nesting works.
    stage::LevelSprite* glow = SelectFXOf(card ? card : layer);
    if (!glow) glow = SelectFXOf(layer);
    m_nSelectIndex = uikit::CardBandTap(kCardBand, m_ptTouchDown, m_nTouchId).Press(record, glow);
}

void CSLPShop::EventItemCardUp(stage::TouchRecord* record) {
    if (m_nSelectIndex == -1 || Blocked() || OverlayShown()) return;
    stage::LevelSprite* body = record->levelSprite();
    const auto release = uikit::CardBandTap(kCardBand, m_ptTouchDown, m_nTouchId)
                             .Release(record, body ? SelectFXOf(body->parent()) : nullptr);
    // Another finger's release leaves the selection alone, because the finger that pressed the
    // card is still down.
    if (release == uikit::CardBandTap::eRelease::kOtherFinger) return;
    if (release == uikit::CardBandTap::eRelease::kNoTap || !IsTouchInside(record)) {
        // A drag or a release beside the card gives the selection up; otherwise EventItemCardDown
        // would refuse the following presses.
        m_nSelectIndex = -1;
        return;
    }
    const tagShopItem* product = SelectedProduct();
    if (!product) {
        m_nSelectIndex = -1;
        return;
    }
    const ShopItemRow row = ShopItemRow::ByProduct(product->item_seq);
    const std::string name = GetStringData(row.NameStringID);
    const std::string text = GetStringData(row.TextStringID);
    // From here on m_nSelectIndex stays set while the popup is open, because TryBuy and the
    // delivery read the product through it.
    TouchRule(true);
    CPopupBuyItem* popup = CPopupBuyItem::GetInstance();
    if (m_nCurrentTab == 0) {
        popup->ShowPlayerPopup(this, product->item_seq, product->item_id, product->item_price, product->item_count,
                               product->item_tag, name, text, &CSLPShop::EventBuyItemPopupUp, false, true, UI_Z_POPUP);
    } else {
        popup->ShowSinglePopup(this, product->item_seq, product->item_price, product->item_count, product->item_tag,
                               name, text, this, &CSLPShop::EventBuyItemPopupUp, false, true, UI_Z_POPUP);
    }
    JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT);
}

// ---- the shine sweep ---------------------------------------------------------------------------------------------

void CSLPShop::StartShopItemEffect(float) {
    // A list that shrank under the walk starts it again at its first card.
    if (m_nShineIndex < 0 || static_cast<std::size_t>(m_nShineIndex) >= m_vShineList.size()) m_nShineIndex = 0;
    // While ShineStep returns false the timer simply calls again. Once it returns true the
    // repeating timer is stopped and EndShopItemEffect prepares the next sweep.
    if (!shopcard::ShineStep(m_vShineList, m_nShineIndex)) return;
    unschedule(&CSLPShop::StartShopItemEffect);
    scheduleOnce(&CSLPShop::EndShopItemEffect, 0);
}

void CSLPShop::EndShopItemEffect(float) {
    m_vShineList.clear();
    // The cards are taken from the tab that is current now, so a change of tab is picked up
    // between two sweeps. With no tab chosen the list stays empty.
    if (m_nCurrentTab >= 0 && m_nCurrentTab < kTabs) m_vShineList = m_vCardList[m_nCurrentTab];
    // The random value is the delay before the first step; after it the steps follow every 0.2
    // seconds.
    schedule(&CSLPShop::StartShopItemEffect, kSweepStep, stage::kRepeatForever,
             static_cast<float>(Random(kPauseMin, kPauseMax)));
}

// ---- sold out ------------------------------------------------------------------------------------------------------

void CSLPShop::CheckRestrictionItem() {
    const tagShopItem* product = SelectedProduct();
    if (!product) return;
    std::vector<stage::LevelLoader*>& cards = m_vCardList[m_nCurrentTab];
    const std::size_t selected = static_cast<std::size_t>(m_nSelectIndex);
    if (selected >= cards.size()) return;
    const ShopItemRow row = ShopItemRow::ByProduct(product->item_seq);
    // A limit of 0 means unlimited. With a limit of 3 the card stays at a count of 2 and goes at
    // 3.
    if (row.RestrictionCnt == 0 || product->item_restriction_count < row.RestrictionCnt) return;

    std::vector<stage::Point> places;
    // The places are collected before the card is hidden, since hidden cards are skipped and its
    // own place is the first to be filled. With cards 0 to 4, card 1 sold out and card 2 already
    // gone, the places are those of 1, 3 and 4: card 3 moves to 1, card 4 to 3, and the last place
    // stays empty.
    for (std::size_t i = selected; i < cards.size(); ++i) {
        stage::Layer* main = cards[i]->layer("MAIN_LAYER");
        if (main->isVisible()) places.push_back(main->position());
    }
    if (stage::LevelSprite* body = cards[selected]->findSprite(BodyName(m_nSelectIndex))) body->setTouchDisabled(true);
    // The card is hidden and not erased from the list, so the indices of the remaining cards still
    // match their products and body names.
    cards[selected]->layer("MAIN_LAYER")->setVisible(false);
    std::size_t next = 0;
    for (std::size_t i = selected + 1; i < cards.size() && next < places.size(); ++i) {
        stage::Layer* main = cards[i]->layer("MAIN_LAYER");
        if (!main->isVisible()) continue;
        main->setPosition(places[next++]);
    }
    if (CPopupBuyItem::m_Inst) CPopupBuyItem::m_Inst->DisablePopUp(false);
    // This comes last because the steps above still use the selection. It also lets the grid
    // accept the next press.
    m_nSelectIndex = -1;
}
