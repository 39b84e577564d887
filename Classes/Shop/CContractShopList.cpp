// The contract shop's product list: one "Levels/ItemCard.plhs" card per product, top to bottom, with what it
// gives (a player card, a package or an item, decided by the game database), its costs with their icons, the
// exchanges left, the end of the sale when it is less than 15 days away and the exchange button.
#include <cstdio>
#include <ctime>

#include "CClubInfoManager.h"
#include "CContractShop.h"
#include "CPlayerCard.h"
#include "CVIPShopRows.h"
#include "CYvNet.h"
#include "GameStrings.h"
#include "Rand.h"
#include "ShopItemCard.h"
#include "ShopItemRow.h"
#include "ZKSQLiteHelper.h"
#include "stage/Actions.h"
#include "stage/Array.h"
#include "stage/Clock.h"
#include "stage/Dict.h"
#include "stage/GlyphLabel.h"
#include "stage/LevelLoader.h"
#include "stage/LevelSprite.h"
#include "stage/TextLabel.h"
#include "tagShopItem.h"

namespace {

constexpr const char* kSheet = "ContractShop.pshs";
constexpr const char* kBoldFont = "fonts/arialbd.ttf";
constexpr const char* kFont = "fonts/DFYuanW7-GBK.ttf";
constexpr float kViewWidth = 569;
constexpr float kViewHeight = 605;
constexpr float kFirstOffset = 590;
constexpr int kListZ = 10;
constexpr int kListBackZ = -100;
constexpr int kLabelZ = 5;
constexpr int kPlayerCardZ = 4;
constexpr int64_t kShownWithin = 1296000;  // 15 days
constexpr int64_t kRedWithin = 82800;      // 23 hours
constexpr int kDateText = 2110005;
constexpr int kHourText = 2110006;
constexpr int kPlayerTitleFrame = 11;
constexpr int kPackageBody = 8;
constexpr int kPackageItem = 75;
constexpr int kMonthItem = 100000;
constexpr stage::Color3 kRed{255, 0, 0};

// "Item" frames of the GP product by its count, largest first.
struct GameMoneyFrame {
    int from;
    int frame;
};
constexpr GameMoneyFrame kGameMoneyFrames[] = {{1000, 41}, {500, 40}, {300, 39}, {100, 38}, {0, 37}};

int GameMoneyFrameOf(int count) {
    for (const GameMoneyFrame& f : kGameMoneyFrames)
        if (count >= f.from) return f.frame;
    return kGameMoneyFrames[std::size(kGameMoneyFrames) - 1].frame;
}

void SetShown(stage::LevelLoader* card, const char* name, bool shown) {
    if (stage::LevelSprite* s = card->findSprite(name)) s->setVisible(shown);
}

void SetFrame(stage::LevelLoader* card, const char* name, int frame) {
    if (stage::LevelSprite* s = card->findSprite(name)) s->setFrame(frame);
}

std::string Two(int value) {
    char text[8];
    // A value too wide for the field is cut to what fits, as the label has always shown it.
    if (std::snprintf(text, sizeof text, "%.2d", value) < 0) text[0] = '\0';
    return text;
}

}  // namespace

bool CContractShop::IsPlayerCard(int itemId) {
    stage::Dict* where = stage::Dict::create();
    where->setString("CardID", std::to_string(itemId));
    stage::Array* rows = ZKSQLiteHelper::selectQuery("GameData.sqlite", "Player", where, "rowid", true);
    if (!rows || rows->empty()) return false;
    stage::Dict* row = rows->at<stage::Dict>(0);
    return row && !row->has("query_result");
}

CContractShop::TimeLabel CContractShop::TimeLabelOf(int64_t endTime, int64_t now) {
    TimeLabel label;
    const int64_t left = endTime - now;
    if (left >= kShownWithin) return label;
    label.shown = true;
    const std::time_t end = static_cast<std::time_t>(endTime);
    std::tm local{};
    localtime_r(&end, &local);
    if (left < kRedWithin) {
        label.red = true;
        const int hour = local.tm_hour;
        std::string text = vipshop::FillFirst(GetStringData(kHourText), hour < 12 ? "AM" : "PM");
        text = vipshop::FillFirst(text, Two(hour <= 12 ? hour : hour - 12));
        label.text = vipshop::FillFirst(text, Two(local.tm_min));
    } else {
        std::string text = vipshop::FillFirst(GetStringData(kDateText), Two(local.tm_mon + 1));
        label.text = vipshop::FillFirst(text, Two(local.tm_mday));
    }
    return label;
}

void CContractShop::InitItemScroll() {
    for (stage::LevelLoader* card : m_vCardList) card->release();
    m_vCardList.clear();
    if (m_pListView) m_pListView->removeFromParent(true);
    m_pListView = nullptr;
    m_nCurrentTab = -1;
    m_pProducts = &CYvNet::getInstance()->contract_shop_list;
    const int n = static_cast<int>(m_pProducts->size());
    stage::Layer* container = stage::Layer::create();
    container->setContentSize({kViewWidth, kRowHeight * static_cast<float>(n)});
    container->setTag(0);
    const int64_t now = stage::Clock::nowSeconds();

    // One card per product, the first at the top: its background strip, then the card level laid over it with
    // the costs' own sprites hidden, since this list draws its cost row itself.
    for (int i = 0; i < n; ++i) {
        const tagContShopItem& item = (*m_pProducts)[static_cast<std::size_t>(i)];
        stage::LevelSprite* back = m_pLoader->sprite("ListBack")->duplicate();
        back->setAnchorPoint({0.5f, 0});
        back->setPosition(285, kRowHeight * static_cast<float>(i));
        back->setVisible(true);
        container->addChild(back, kListBackZ);

        stage::LevelLoader* card = stage::LevelLoader::create(shopcard::kCardLevel);
        card->addObjects(container);
        stage::Layer* main = card->layer("MAIN_LAYER");
        SetShown(card, "Cost", false);
        SetShown(card, "CostBack", false);
        main->setPosition(98, kRowHeight * static_cast<float>(n - 1 - i) + 8);
        card->sprite("Body")->setUniqueName("Body" + std::to_string(i));
        stage::LevelSprite* body = card->findSprite("Body" + std::to_string(i));

        // What the product gives decides the card's face: the game database knows player cards and packages,
        // everything else is an item row.
        if (IsPlayerCard(item.item_id))
            ShowPlayerFace(card, main, body, item.item_id);
        else if (PackageRow::ByPackage(item.item_id).found)
            ShowPackageFace(card, body);
        else
            ShowItemFace(card, body, item);

        AddCountAndLimit(card, main, item);
        const bool affordable = AddCostRow(card, main, item);
        AddExchangeButton(card, main, i, affordable);
        AddSaleEnd(main, item, now);
        m_vCardList.push_back(card);
    }

    // The list scrolls vertically inside its band and starts at the first product; it stays off screen until
    // a tab shows it, and a list of fewer than three cards fits and does not scroll.
    m_pListView = stage::ScrollPane::create({kViewWidth, kViewHeight}, container);
    m_pListView->setDirection(stage::ScrollDirection::Vertical);
    m_pListView->setPosition({0, 80});
    m_pListView->setDelegate(this);
    m_pListView->setContentOffset({0, kFirstOffset - kRowHeight * static_cast<float>(n)}, false);
    m_pListView->setPositionX(20000);
    m_pListView->setVisible(false);
    addChild(m_pListView, kListZ);
    if (n < 3) m_pListView->setTouchEnabled(false);
}

// A player card product shows the player's own card (class, position, condition, potential, power and face)
// in the card's body, without its shadow; the widget is kept so that leaving frees it.
void CContractShop::ShowPlayerFace(stage::LevelLoader* card, stage::Layer* main, stage::LevelSprite* body, int itemId) {
    const tagPlayerInfo player =
        CClubInfoManager::sharedClubInfoManager()->MakePlayerInfo(std::to_string(itemId).c_str(), 0);
    body->setFrame(player.player_card_class + 2);
    SetFrame(card, "Title", kPlayerTitleFrame);
    SetShown(card, "Title", true);
    auto* widget = new CPlayerCard();
    char power[16];
    std::snprintf(power, sizeof power, "%d", player.GetPowerCmp(false));
    widget->MakePlayerCard(main, player.player_position, player.player_card_class, player.player_condition,
                           player.player_potenial, player.Tran_CN, power, player.player_re_level, {0, 0},
                           player.CardCategory, player.face_image[0] ? player.face_image : nullptr, 0, 1.0f);
    if (stage::LevelSprite* shadow = widget->GetLHSprite("Shadow")) shadow->setVisible(false);
    if (stage::Layer* layer = widget->GetMainLayer()) {
        // The card's place and scale are written for its bottom-left corner: so scaled, it stands on the shop
        // card's body below the ribbon (a layer scales about its centre by default).
        layer->setAnchorPoint({0, 0});
        layer->setPosition(63, -620);
        layer->setScale(0.9f);
        layer->setZOrder(kPlayerCardZ);
    }
    m_vPlayerCards.push_back(widget);
}

// A package shows the one package picture and none of the item marks.
void CContractShop::ShowPackageFace(stage::LevelLoader* card, stage::LevelSprite* body) {
    body->setFrame(kPackageBody);
    SetFrame(card, "Item", kPackageItem);
    for (const char* name : {"Title", "Grade", "Scout", "Position", "Add"}) SetShown(card, name, false);
}

// An item shows its row's pictures: GP by the amount, the month item its own frame, a title when the row has
// one, and either the class marks of an item that has a class and no count, or the row's two sub pictures.
void CContractShop::ShowItemFace(stage::LevelLoader* card, stage::LevelSprite* body, const tagContShopItem& item) {
    const ShopItemRow row = ShopItemRow::ByItem(item.item_id);
    body->setFrame(item.item_id == shopcard::kGameMoneyProduct ? 0 : row.CardImage);
    int itemFrame = row.MainImage;
    if (item.item_id == shopcard::kGameMoneyProduct)
        itemFrame = GameMoneyFrameOf(item.item_count);
    else if (item.item_id == kMonthItem)
        itemFrame = 1;
    SetFrame(card, "Item", itemFrame);
    if (row.Title != -1) {
        SetFrame(card, "Title", row.Title);
        SetShown(card, "Title", true);
    }
    if (row.ShowCount == 0 && row.Class != -1) {
        const shopcard::ClassMarks marks = shopcard::PopupClassMarks(row.Class);
        SetShown(card, "Grade", marks.gradeShown);
        if (marks.gradeShown) SetFrame(card, "Grade", marks.gradeFrame);
        SetFrame(card, "Scout", marks.scoutFrame);
        SetShown(card, "Scout", true);
        SetShown(card, "Position", false);
        SetShown(card, "Add", false);
    } else {
        SetShown(card, "Grade", false);
        SetShown(card, "Scout", false);
        const bool sub = row.SubImage1 != -1;
        SetShown(card, "Position", sub);
        SetShown(card, "Add", sub);
        if (sub) {
            SetFrame(card, "Position", row.SubImage1);
            SetFrame(card, "Add", row.SubImage2);
        }
    }
}

// The count the product gives ("X3") and, on its panel, the exchanges left, -1 meaning no limit.
void CContractShop::AddCountAndLimit(stage::LevelLoader* card, stage::Layer* main, const tagContShopItem& item) {
    char count[24];
    std::snprintf(count, sizeof count, "X%d", item.item_count);
    stage::GlyphLabel* countLabel = stage::GlyphLabel::create(count, shopcard::kCountFont);
    countLabel->setAnchorPoint({1, 0.5f});
    countLabel->setPosition(112, 24);
    countLabel->setScale(0.7f);
    main->addChild(countLabel, kLabelZ);

    stage::LevelSprite* panel = card->newSprite("ex_left_exchange_panel", "ex_left_exchange_panel", kSheet, main);
    panel->setPosition(270, 133);
    stage::TextLabel* limit = stage::TextLabel::create(
        item.limit_indem_item_count == -1 ? std::string("\xE2\x88\x9E") : std::to_string(item.limit_indem_item_count),
        kBoldFont, 20);
    limit->setPosition(321, 137);
    limit->setTag(kLimitTag);
    main->addChild(limit, kLabelZ);
}

// The cost row: one label and contract icon per kind the product costs, centred under the card in display
// order; a cost above what the club holds is red. Returns whether the club can exchange the product now (it
// holds every cost and exchanges are left).
bool CContractShop::AddCostRow(stage::LevelLoader* card, stage::Layer* main, const tagContShopItem& item) {
    bool affordable = item.limit_indem_item_count != 0;
    int costs = 0;
    for (int k = 0; k < kKinds; ++k) costs += CostOf(item, k) != 0;
    const float start = CostRowStart(costs);
    int slot = 0;
    for (int k : kDisplayOrder) {
        const int32_t cost = CostOf(item, k);
        if (cost == 0) continue;
        stage::TextLabel* label = stage::TextLabel::create(std::to_string(cost), kBoldFont, 20);
        label->setAnchorPoint({1, 0.5f});
        label->setTag(kCostTag + k);
        if (CountOf(k) < cost) {
            label->setColor(kRed);
            affordable = false;
        }
        const float x = start + 70.0f * static_cast<float>(slot);
        label->setPosition(x, 95);
        main->addChild(label, kLabelZ);
        stage::LevelSprite* icon = card->newSprite("ex_contract_01_small", "CS_Contract", kSheet, main);
        icon->setFrame(k);
        icon->setPosition(x + 15, 95);
        ++slot;
    }
    return affordable;
}

// The exchange button carries the product's index as its name, for the touch handlers; a product the club
// cannot exchange shows it greyed and untouchable.
void CContractShop::AddExchangeButton(stage::LevelLoader* card, stage::Layer* main, int index, bool affordable) {
    stage::LevelSprite* button = card->newSprite("ex_exchange_btn", "CS_ChangeBtn", kSheet, main);
    button->setPosition(275, 43);
    button->setUniqueName(std::to_string(index));
    button->onTouchBegan(this, &CContractShop::EventExchangeDown);
    button->onTouchEnded(this, &CContractShop::EventExchangeUp);
    button->setTag(kButtonTag);
    stage::LevelSprite* caption = card->newSprite("ex_exchange_txt", "CS_ChangeBtnTxt", kSheet, main);
    caption->setPosition(275, 43);
    caption->setTag(kCaptionTag);
    if (!affordable) {
        button->setTouchDisabled(true);
        button->setFrame(2);
        caption->setFrame(2);
    }
}

// The end of the sale, shown only within 15 days of it: the date, or within 23 hours the hour, red and blinking.
void CContractShop::AddSaleEnd(stage::Layer* main, const tagContShopItem& item, int64_t now) {
    stage::TextLabel* time = stage::TextLabel::create("", kFont, 16);
    time->setPosition(270, 170);
    time->setTag(kTimeTag);
    time->setVisible(false);
    main->addChild(time);
    const TimeLabel shown = TimeLabelOf(item.left_item_time, now);
    if (shown.shown) {
        time->setVisible(true);
        time->setString(shown.text);
        if (shown.red) {
            time->setColor(kRed);
            time->runAction(stage::act::repeatForever(stage::act::blink(3.0, 1)));
        }
    }
}

void CContractShop::InitFirstTab(int tab) {
    if (tab == m_nCurrentTab) return;
    m_nTouchId = -1;
    if (tab == 0) {
        for (stage::LevelLoader* card : m_vCardList) {
            for (stage::LevelSprite* sprite : card->allSprites()) {
                sprite->setOpacity(0);
                sprite->runAction(stage::act::fadeIn(0.3));
            }
        }
        if (m_pListView) {
            m_pListView->setPositionX(0);
            m_pListView->setVisible(true);
            if (m_pProducts && m_pProducts->size() <= 2) m_pListView->setTouchEnabled(false);
        }
    }
    m_nCurrentTab = tab;
}

void CContractShop::StartShopItemEffect(float) {
    if (!shopcard::ShineStep(m_vShineList, m_nShineIndex)) return;
    unschedule(&CContractShop::StartShopItemEffect);
    scheduleOnce(&CContractShop::EndShopItemEffect, 0);
}

void CContractShop::EndShopItemEffect(float) {
    if (m_nCurrentTab == 0) m_vShineList = m_vCardList;
    schedule(&CContractShop::StartShopItemEffect, 0.2, stage::kRepeatForever, Random(5, 10));
}
