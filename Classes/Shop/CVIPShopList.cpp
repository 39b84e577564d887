// The VIP shop's product list: one "Levels/ItemCard.plhs" card per VIP product, four to a row in a vertical
// scroll view; a tap opens the product popup; a product whose benefit reached its limit is blocked; a highlight
// loop flashes the cards one after another.
#include <cstdio>
#include <cstdlib>

#include "UiConventions.h"
#include "CClubInfoManager.h"
#include "CardBandTap.h"
#include "CConnectLoadingUI.h"
#include "CGameData.h"
#include "CPopupBuyItem.h"
#include "CVIPShop.h"
#include "CVIPShopRows.h"
#include "CYvNet.h"
#include "GameStrings.h"
#include "JqHelpers.h"
#include "JqSound.h"
#include "Rand.h"
#include "ShopItemCard.h"
#include "ShopItemRow.h"
#include "stage/GlyphLabel.h"
#include "stage/LevelLoader.h"
#include "stage/LevelSprite.h"
#include "stage/TextLabel.h"
#include "stage/Touch.h"
#include "stage/TouchObservers.h"
#include "tagShopItem.h"
#include "UIKitHelpers.h"

namespace {

// The list's band; a finger that moved the slop or more drags the list instead of tapping.
constexpr uikit::tagCardBand kCardBand{CVIPShop::kBandTop, CVIPShop::kBandBottom, CVIPShop::kCardTapSlop,
                                       uikit::eDragRule::kReachesSlop};
constexpr int kListZ = 10;
constexpr int kListBackZ = -100;
constexpr int kPriceTag = 100;
constexpr int kLevelTag = 150;
constexpr int kPriceZ = 8;
constexpr int kCountZ = 5;
constexpr int kLevelZ = 20;
constexpr stage::Color3 kGrey{166, 166, 166};

// InitItemScroll gives each card's body this name, so that later code can find the body by the
// card's index. The buffer holds the longest int: "Body", 11 characters and the terminator make
// 16.
std::string BodyName(int index) {
    char name[24];
    std::snprintf(name, sizeof name, "Body%d", index);
    return name;
}

// A card level without the named sprite is left as it is, so callers can name optional parts
// freely; SetFrame below works the same way.
void SetShown(stage::LevelLoader* card, const char* name, bool shown) {
    if (stage::LevelSprite* s = card->findSprite(name)) s->setVisible(shown);
}

void SetFrame(stage::LevelLoader* card, const char* name, int frame) {
    if (stage::LevelSprite* s = card->findSprite(name)) s->setFrame(frame);
}

// Searches only the direct children of layer. The touch handlers need it because they get the
// touched body and not its card's loader: they go through the body's parent to reach the glow
// beside it.
stage::LevelSprite* ChildSprite(stage::Node* layer, const char* name) {
    if (!layer) return nullptr;
    for (stage::Node* child : layer->children()) {
        auto* sprite = dynamic_cast<stage::LevelSprite*>(child);
        if (sprite && sprite->uniqueName() == name) return sprite;
    }
    return nullptr;
}

// Dresses one VIP product card from its record and its "ShopItem" row.
void DressCard(stage::LevelLoader* card, stage::Layer* main, const tagShopItem& item, const ShopItemRow& row,
               int userLevel) {
    SetFrame(card, "Body", row.CardImage);
    SetFrame(card, "Item", row.MainImage);
    // The badge is shown first and the count's table entry may then hide it or choose its frame. A
    // count without an entry keeps the badge with the frame it already has.
    if (row.MainImage < vipshop::kBonusMainImageBelow) {
        SetShown(card, "BonusDia", true);
        if (const vipshop::BonusFrame* bonus = vipshop::BonusFrameOf(item.item_count)) {
            SetShown(card, "BonusDia", bonus->shown);
            if (bonus->shown) SetFrame(card, "BonusDia", bonus->frame);
        }
    }
    // -1 means no tag; any other value is used directly as the icon's frame number.
    if (item.item_tag != -1) {
        SetShown(card, "Icon", true);
        SetFrame(card, "Icon", item.item_tag);
    }
    stage::TextLabel* price =
        stage::TextLabel::create(shopcard::PriceText(item.pay_kind, item.item_price), shopcard::kPriceFont, 16);
    price->setPosition(shopcard::PriceX(item.item_price), 24);
    price->setTag(kPriceTag);
    main->addChild(price, kPriceZ);
    if (stage::LevelSprite* cost = card->findSprite("Cost")) {
        const shopcard::CostLook look = shopcard::CostLookOf(item.pay_kind);
        cost->setFrame(item.pay_kind);
        cost->setColor(look.color);
        cost->setPositionY(look.y);
    }
    if (row.Title != -1) {
        SetFrame(card, "Title", row.Title);
        SetShown(card, "Title", true);
    }
    // The class marks and the Position/Add pair exclude each other: each branch hides the other's
    // sprites, so a card shows at most one set.
    if (row.ShowCount == 0 && row.Class != -1) {
        const vipshop::ClassMarks marks = vipshop::MarksOf(row.Class);
        if (stage::LevelSprite* grade = card->findSprite("Grade")) {
            grade->setFrame(marks.gradeFrame);
            // Unchanged leaves the visibility the level gave the sprite; only the other rules set
            // it.
            if (marks.grade != vipshop::GradeRule::Unchanged)
                grade->setVisible(marks.grade == vipshop::GradeRule::Shown);
        }
        SetFrame(card, "Scout", marks.scoutFrame);
        SetShown(card, "Scout", true);
        SetShown(card, "Position", false);
        SetShown(card, "Add", false);
    } else {
        SetShown(card, "Grade", false);
        SetShown(card, "Scout", false);
        // SubImage1 alone decides for both sprites: with -1 there, SubImage2 is not looked at.
        if (row.SubImage1 == -1) {
            SetShown(card, "Position", false);
            SetShown(card, "Add", false);
        } else {
            SetFrame(card, "Position", row.SubImage1);
            SetFrame(card, "Add", row.SubImage2);
            SetShown(card, "Position", true);
            SetShown(card, "Add", true);
        }
    }
    char count[24];
    std::snprintf(count, sizeof count, "X%d", item.item_count);
    stage::GlyphLabel* countLabel = stage::GlyphLabel::create(count, shopcard::kCountFont);
    // Anchored at the right edge, so "X5" and "X1000" both end at x 112 and longer counts grow to
    // the left.
    countLabel->setAnchorPoint({1, 0.5f});
    countLabel->setPosition(112, 48);
    countLabel->setScale(0.7f);
    main->addChild(countLabel, kCountZ);
    // The limit is inclusive for the user: at level 10 a product with limit 10 is open, at level 9
    // it gets the lock, the "Lv.10" label and the block.
    if (userLevel < item.item_level_limit) {
        SetShown(card, "Lock", true);
        char level[24];
        std::snprintf(level, sizeof level, "Lv.%d", item.item_level_limit);
        stage::TextLabel* label = stage::TextLabel::create(level, shopcard::kPriceFont, 16);
        label->setPosition(72, 158);
        // The tag lets InitItemScroll find this label again without keeping a pointer to it.
        label->setTag(kLevelTag);
        main->addChild(label, kLevelZ);
        SetShown(card, "Block", true);
    }
}

}  // namespace

// Rounds up to full rows: 5 to 8 products give 2, 9 give 3. An empty list still gives 1, so one
// backdrop strip is always there.
int CVIPShop::RowsOf(int products) {
    if (products <= kCardsPerRow) return 1;
    return (products + kCardsPerRow - 1) / kCardsPerRow;
}

// Can be called again: the old cards and the old pane go first. m_pProducts, m_pUser and the
// level's loader must be set by then, which is why CheckState calls it only once the list has
// arrived.
void CVIPShop::InitItemScroll() {
    for (stage::LevelLoader* card : m_vCardList) card->release();
    m_vCardList.clear();
    if (m_pListView) m_pListView->removeFromParent(true);
    m_pListView = nullptr;

    const int n = static_cast<int>(m_pProducts->size());
    const int rows = RowsOf(n);
    stage::Layer* container = stage::Layer::create();
    container->setContentSize({kListWidth, kRowHeight * static_cast<float>(rows)});
    int index = 0;
    for (int r = 0; r < rows; ++r) {
        stage::LevelSprite* back = m_pLoader->sprite("ListBack")->duplicate();
        back->setAnchorPoint({0.5f, 0});
        // The strips are stacked from the bottom up, while the cards below are placed from the top
        // down; both fill the same rows.
        back->setPosition(285, kRowHeight * static_cast<float>(r));
        back->setVisible(true);
        container->addChild(back, kListBackZ);
        // index counts through all rows and also ends the inner loop, so the last row may be part
        // full: 6 products give rows of 4 and 2.
        for (int c = 0; c < kCardsPerRow && index < n; ++c, ++index) {
            const tagShopItem& item = (*m_pProducts)[static_cast<std::size_t>(index)];
            stage::LevelLoader* card = stage::LevelLoader::createFromCache(shopcard::kCardLevel);
            card->addObjects(container);
            stage::LevelSprite* body = card->sprite("Body");
            body->setUniqueName(BodyName(index));
            stage::Layer* main = card->layer("MAIN_LAYER");
            // Row 0 belongs at the top although y grows upwards: with 3 rows the cards sit at y
            // 405, 205 and 5. Columns are 118 apart, from x 44 to 398.
            main->setPosition(44 + 118.0f * static_cast<float>(c),
                              kRowHeight * static_cast<float>(rows - 1) - kRowHeight * static_cast<float>(r) + 5);
            DressCard(card, main, item, ShopItemRow::ByProduct(item.item_seq), m_pUser->Level);
            // The list takes over the card's reference; onExit, the destructor or the next call of
            // this method releases it. The order of the list is the order of the products, which
            // RefreshVIPShop relies on.
            m_vCardList.push_back(card);
        }
    }
    m_pListView = stage::ScrollPane::create({kListWidth, kListHeight}, container);
    m_pListView->setDirection(stage::ScrollDirection::Vertical);
    m_pListView->setPosition({0, 80});
    m_pListView->setDelegate(this);
    // Starts the list at its top row. With 3 rows the content is 600 high in a 327 high pane, so
    // it begins at -273; a single row is lifted by 127 to sit at the upper edge.
    m_pListView->setContentOffset({0, OffsetOf(rows)}, false);
    addChild(m_pListView, kListZ);
    // A single row fits the pane completely, so there is nothing to scroll.
    if (rows < 2) m_pListView->setTouchEnabled(false);

    for (std::size_t i = 0; i < m_vCardList.size(); ++i) {
        stage::LevelLoader* card = m_vCardList[i];
        stage::LevelSprite* body = card->findSprite(BodyName(static_cast<int>(i)));
        if (body) {
            body->onTouchBegan(this, &CVIPShop::EventItemCardDown);
            body->onTouchEnded(this, &CVIPShop::EventItemCardUp);
        }
        stage::LevelSprite* lock = card->findSprite("Lock");
        // DressCard shows the lock but does not hide it. This clears a lock that is visible
        // although the user's level already meets the product's limit.
        if (lock && lock->isVisible() && (*m_pProducts)[i].item_level_limit <= m_pUser->Level) {
            lock->setVisible(false);
            SetShown(card, "Block", false);
            if (stage::Node* level = card->layer("MAIN_LAYER")->childByTag(kLevelTag)) level->setVisible(false);
        }
    }
}

// Brings panel counters, cards and package button in line with the limits the server sent.
// CheckState calls it after the list arrives and after each purchase, when the cards already
// exist.
void CVIPShop::RefreshVIPShop() {
    if (!m_pVIPData) return;
    m_mBenefitIndex.clear();
    const std::vector<tagVItem>& limits = m_pVIPData->vip_limit_list;
    for (std::size_t i = 0; i < limits.size(); ++i) {
        m_mBenefitIndex[limits[i].vip_limit_item_id] = static_cast<int32_t>(i);
        // The panel has labels for the first four entries only, but each entry goes into the
        // index, so products can depend on later ones too.
        if (i < static_cast<std::size_t>(kPanelRows) && m_pLimitLabel[i])
            m_pLimitLabel[i]->setString(
                CounterText(limits[i].vip_limit_item_id, limits[i].left_buy_item, limits[i].limit_buy_item));
    }
    for (std::size_t j = 0; j < m_vCardList.size() && j < m_pProducts->size(); ++j) {
        const tagShopItem& item = (*m_pProducts)[j];
        int benefit = 0;
        // Products without a benefit have no purchase limit and stay as DressCard left them.
        if (!vipshop::BenefitOf(item.item_seq, benefit)) continue;
        const auto entry = m_mBenefitIndex.find(benefit);
        // A benefit the server does not limit: as a product without a benefit row.
        if (entry == m_mBenefitIndex.end()) continue;
        const tagVItem& limit = limits[static_cast<std::size_t>(entry->second)];
        stage::LevelLoader* card = m_vCardList[j];
        stage::LevelSprite* body = card->findSprite(BodyName(static_cast<int>(j)));
        // left_buy_item is compared as a count that rises towards the limit: 2 of 3 keeps the
        // product open, 3 of 3 blocks it.
        const bool open = limit.left_buy_item < limit.limit_buy_item;
        if (body) body->setTouchDisabled(!open);
        SetShown(card, "Block", !open);
        if (open) continue;
        const tagShopItem* selected = SelectedProduct();
        // The product just bought may be the one that is now blocked. Its popup is closed and the
        // selection cleared, so it cannot be bought again from the popup still on screen.
        if (selected && selected->item_id == item.item_id) {
            if (CPopupBuyItem::m_Inst) CPopupBuyItem::m_Inst->DisablePopUp(false);
            m_nSelectIndex = -1;
        }
    }
    if (m_bPackage) {
        if (CPopupBuyItem::m_Inst) CPopupBuyItem::m_Inst->DisablePopUp(false);
        m_nSelectIndex = -1;
        // The status array starts at 0 while grades start at 1: grade 3 is entry 2. The test keeps
        // the index within 0 to 14.
        if (m_nBrowsedGrade >= 1 && m_nBrowsedGrade <= kGrades)
            m_pVIPData->vip_grade_limit_item_status[m_nBrowsedGrade - 1] = 1;
        if (stage::LevelSprite* buy = Sprite("Buy")) {
            buy->setTouchDisabled(true);
            // Frame 2 is the look for a package that can't be bought; frames 0 and 1 are the
            // released and pressed looks the touch handlers set.
            buy->setFrame(2);
        }
        if (stage::LevelSprite* caption = Sprite("BuyTxt")) {
            caption->setFrame(1);
            caption->setColor(kGrey);
        }
    }
}

void CVIPShop::EventItemCardDown(stage::TouchRecord* record) {
    // A selection doubles as a lock: while one card is pressed or its popup is open, a second
    // finger or another card is ignored.
    if (m_nSelectIndex != -1 || Locked() || OverlayShown()) return;
    stage::LevelSprite* body = record->levelSprite();
    stage::LevelSprite* glow = body ? ChildSprite(body->parent(), "SelectFX") : nullptr;
    // The helper lives for this one statement. What the release needs to know about the press is
    // kept in m_ptTouchDown and m_nTouchId, which EventItemCardUp passes in again.
    m_nSelectIndex = uikit::CardBandTap(kCardBand, m_ptTouchDown, m_nTouchId).Press(record, glow);
}

void CVIPShop::EventItemCardUp(stage::TouchRecord* record) {
    if (m_nSelectIndex == -1 || Locked() || OverlayShown()) return;
    stage::LevelSprite* body = record->levelSprite();
    stage::LevelSprite* glow = body ? ChildSprite(body->parent(), "SelectFX") : nullptr;
    const auto release = uikit::CardBandTap(kCardBand, m_ptTouchDown, m_nTouchId).Release(record, glow);
    // Another finger's release leaves the selection alone, because the finger that made the press
    // is still down.
    if (release == uikit::CardBandTap::eRelease::kOtherFinger) return;
    if (release == uikit::CardBandTap::eRelease::kNoTap) {
        m_nSelectIndex = -1;
        return;
    }
    // From here on the selection is kept on purpose: the popup's "Buy" and later AddItem read the
    // product through it. The paths that open no popup reset it to -1, or the list would stay
    // dead.
    const tagShopItem* product = SelectedProduct();
    if (!product || !IsTouchInside(record)) {
        m_nSelectIndex = -1;
        return;
    }
    const ShopItemRow row = ShopItemRow::ByProduct(product->item_seq);
    if (m_vCardList.size() < 5 && m_pListView) m_pListView->setTouchEnabled(false);
    // Makes the popup's "Buy" take the product branch even if a package was opened before.
    m_bPackage = false;
    CPopupBuyItem::GetInstance()->ShowSinglePopup(PopupParent(), product->item_seq, product->item_price,
                                                  product->item_count, product->item_tag,
                                                  GetStringData(row.NameStringID), GetStringData(row.TextStringID),
                                                  this, &CVIPShop::EventBuyItemPopupUp, false, true, UI_Z_POPUP);
    JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT);
}

// Each tick moves the highlight one step on through m_nShineIndex. When ShineStep reports the end
// of the pass the timer stops, and EndShopItemEffect sets up the next one.
void CVIPShop::StartShopItemEffect(float) {
    if (!shopcard::ShineStep(m_vShineList, m_nShineIndex)) return;
    unschedule(&CVIPShop::StartShopItemEffect);
    scheduleOnce(&CVIPShop::EndShopItemEffect, 0);
}

// Starts the next pass from a fresh copy of the card list, after a random pause of 5 to 10
// seconds.
void CVIPShop::EndShopItemEffect(float) {
    m_vShineList = m_vCardList;
    schedule(&CVIPShop::StartShopItemEffect, 0.2, stage::kRepeatForever, Random(5, 10));
}
