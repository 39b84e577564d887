// The item shop's grids on the real sample database: rows per tab, the views with and without the banner and
// their offsets, the touches of short grids, card places and row backgrounds, the rebuild that reuses its card
// loaders, and the grid card's fill with the tab variants.

#include <string>
#include <vector>

#include "CClubInfoManager.h"
#include "CShop.h"
#include "CYvNet.h"
#include "GameStrings.h"
#include "ShopItemCard.h"
#include "ShopItemRow.h"
#include "ShopTestStage.h"
#include "tagShopItem.h"
#include "stage/GlyphLabel.h"
#include "stage/LevelLoader.h"
#include "stage/LevelSprite.h"
#include "stage/TextLabel.h"

namespace {

class ShopGridTest : public ShopTestStage {
public:
    void SetUp() override {
        ShopTestStage::SetUp();
        shop = CShop::GetInstance();
        scene->addChild(shop, 1);
        shop->LoadLayout();
    }
    std::vector<tagShopItem>& Tab(int t) { return CYvNet::getInstance()->shop_item_list[t]; }
    void FillTab(int t, int n, int seq = 150000) {
        Tab(t).clear();
        for (int i = 0; i < n; ++i) Tab(t).push_back(Product(seq, 10 + i, 0, 100 + i, 0, -1));
    }
    stage::Layer* CardLayer(int t, int i) {
        return shop->m_vCardList[t][static_cast<std::size_t>(i)]->layer("MAIN_LAYER");
    }
    // Shows one tab's view on screen (the tab switch belongs to the screen's frame).
    void ShowTab(int t) {
        shop->m_pListView[t]->setPositionX(0);
        shop->m_pListView[t]->setVisible(true);
    }

    CShop* shop = nullptr;
};

TEST_F(ShopGridTest, RowsPerTab) {
    const struct {
        int tab, n, rows;
    } cases[] = {
        {0, 0, 1}, {0, 1, 1}, {0, 2, 2}, {0, 4, 2}, {0, 5, 2}, {0, 6, 3}, {0, 9, 3}, {0, 10, 4},
        {1, 0, 1}, {1, 4, 1}, {1, 5, 2}, {1, 8, 2}, {1, 9, 3}, {4, 4, 1}, {4, 5, 2}, {4, 9, 3},
    };
    for (const auto& c : cases) EXPECT_EQ(CShop::RowsOf(c.tab, c.n), c.rows) << c.tab << "/" << c.n;
}

TEST_F(ShopGridTest, ViewsWithAndWithoutTheBanner) {
    const int counts[CShop::kTabs] = {10, 9, 4, 0, 13};
    for (int t = 0; t < CShop::kTabs; ++t) FillTab(t, counts[t]);
    CClubInfoManager* club = CClubInfoManager::sharedClubInfoManager();
    const struct {
        int buyDiaCheck, bannerItem;
        bool banner;
    } cases[] = {{1, 0, false}, {0, 0, true}, {1, 120110, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.buyDiaCheck) + "/" + std::to_string(c.bannerItem));
        club->buy_dia_check = c.buyDiaCheck;
        CYvNet::getInstance()->banner_item_id = c.bannerItem;
        shop->InitItemScroll();
        EXPECT_EQ(shop->m_nCurrentTab, -1);
        EXPECT_EQ(shop->m_bBannerShown != 0, c.banner);
        EXPECT_EQ(shop->m_fListTop, c.banner ? 225.0f : 0.0f);
        EXPECT_EQ(shop->m_pBannerContainer->isVisible(), c.banner);
        EXPECT_EQ(shop->m_pBannerLabel->isVisible(), c.banner);
        for (int t = 0; t < CShop::kTabs; ++t) {
            stage::ScrollPane* view = shop->m_pListView[t];
            ASSERT_NE(view, nullptr);
            const int rows = CShop::RowsOf(t, counts[t]);
            EXPECT_EQ(view->viewSize().height, c.banner ? 397 : 622) << t;
            EXPECT_EQ(view->viewSize().width, 569) << t;
            EXPECT_EQ(view->contentSize().height, 200.0f * rows) << t;
            EXPECT_EQ(view->contentOffset().y, -(200.0f * rows - 622 + (c.banner ? 225 : 0))) << t;
            EXPECT_EQ(view->position(), stage::Point(20000, 80)) << t;
            EXPECT_FALSE(view->isVisible()) << t;
            EXPECT_EQ(view->parent(), shop);
            EXPECT_EQ(view->zOrder(), 10);
            // Touches off up to 3 rows without the banner, 2 with it.
            EXPECT_EQ(view->isTouchEnabled(), rows > (c.banner ? 2 : 3)) << t << " rows " << rows;
        }
    }
    // Tab 0 with 10 products: 4 rows; tab 1 with 9: 3 rows, touches on with the banner only.
    ShowTab(4);
    Screenshot("shop_grid_banner");
    club->buy_dia_check = 1;
    CYvNet::getInstance()->banner_item_id = 0;
    shop->InitItemScroll();
    ShowTab(4);
    Screenshot("shop_grid");
}

TEST_F(ShopGridTest, CardsAndRowBackgroundsTakeTheirGridPlaces) {
    FillTab(1, 6);
    shop->InitItemScroll();
    ASSERT_EQ(shop->m_vCardList[1].size(), 6u);
    for (int i = 0; i < 6; ++i) {
        const int c = i % 4, r = i / 4;
        EXPECT_EQ(CardLayer(1, i)->position(), stage::Point(44.0f + 118 * c, (2 - 1 - r) * 200.0f + 5)) << i;
        EXPECT_EQ(CardLayer(1, i)->parent(), shop->m_pListView[1]->container());
        EXPECT_NE(shop->m_vCardList[1][static_cast<std::size_t>(i)]->findSprite("Body" + std::to_string(i)), nullptr);
    }
    int backs = 0;
    for (stage::Node* child : shop->m_pListView[1]->container()->children()) {
        if (child->name() != "ListBack") continue;
        EXPECT_EQ(child->positionX(), 285);
        EXPECT_EQ(child->anchorPoint(), stage::Point(0.5f, 0));
        EXPECT_EQ(child->zOrder(), -100);
        EXPECT_TRUE(child->isVisible());
        EXPECT_EQ(child->positionY(), 200.0f * backs);
        ++backs;
    }
    EXPECT_EQ(backs, 2);
    // An empty list: one row of background and no card.
    EXPECT_EQ(shop->m_vCardList[3].size(), 0u);
    EXPECT_EQ(shop->m_pListView[3]->contentSize().height, 200);
}

TEST_F(ShopGridTest, ARebuildReusesItsLoadersAndLeavesSurplusCardsOffTheGrid) {
    for (int t = 0; t < CShop::kTabs; ++t) FillTab(t, 6);
    const int before = Parses();
    shop->InitItemScroll();
    EXPECT_EQ(Parses() - before, 1);
    // The row backgrounds belong to their grids: rebuilds do not pile them up in the shop's layout.
    const std::size_t layoutSprites = shop->m_pShopLoader->allSprites().size();
    shop->InitItemScroll();
    EXPECT_EQ(shop->m_pShopLoader->allSprites().size(), layoutSprites);
    const std::vector<stage::LevelLoader*> first = shop->m_vCardList[2];
    CardLayer(2, 1)->setVisible(false);  // as a purchase limit leaves it

    FillTab(2, 3, 150001);
    shop->InitItemScroll();
    EXPECT_EQ(Parses() - before, 1);
    ASSERT_EQ(shop->m_vCardList[2], first);  // the same six loaders
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(CardLayer(2, i)->parent(), shop->m_pListView[2]->container()) << i;
        EXPECT_TRUE(CardLayer(2, i)->isVisible()) << i;
        EXPECT_EQ(d->text(CardLayer(2, i)->childByTag(shopcard::GRID_PRICE)), std::to_string(100 + i));
    }
    EXPECT_EQ(CardLayer(2, 1)->position(), stage::Point(162, 5));
    for (int i = 3; i < 6; ++i) EXPECT_EQ(CardLayer(2, i)->parent(), nullptr) << i;
    // A reused card keeps its body's name and its glow runs again.
    EXPECT_NE(first[1]->findSprite("Body1"), nullptr);
}

TEST_F(ShopGridTest, EventProductsComeFirstAndMainKindThreeJoinsTabZero) {
    Tab(0) = {Product(150000, 1, 0, 1, 0, -1), Product(150001, 1, 1, 2, 0, -1), Product(150002, 1, 2, 3, 0, -1)};
    shop->InitItemScroll();
    ASSERT_EQ(shop->m_vCardList[0].size(), 3u);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(shop->m_vCardList[0][static_cast<std::size_t>(i)]->findSprite("Cost")->frame(), i) << i;
}

// ---- the card fill itself, on a free card ----

// Item 199000 is balls wherever it is sold (the shops' rules count it against the ball limit): the item shop's
// product and the legend-point shop's carry the one name, and neither is drawn as a card pack.
TEST_F(ShopGridTest, TheBallProductIsNamedBallsInTheItemAndLegendPointShops) {
    for (int product : {199000, 812199}) {
        SCOPED_TRACE(product);
        const ShopItemRow row = ShopItemRow::ByProduct(product);
        ASSERT_TRUE(row.found);
        EXPECT_EQ(row.ItemID, 199000);
        EXPECT_EQ(GetStringData(row.NameStringID), "Balls");
        EXPECT_EQ(row.Class, -1) << "no card pack kind";
    }
}

class GridCardFillTest : public ShopTestStage {
public:
    void SetUp() override {
        ShopTestStage::SetUp();
        card = stage::LevelLoader::createFromCache(shopcard::kCardLevel);
        holder = stage::Layer::create();
        opener->addChild(holder);
        card->addObjects(holder);
        main = card->layer("MAIN_LAYER");
        body = card->sprite("Body");
        body->setUniqueName("Body0");
    }
    void TearDown() override {
        card->release();
        ShopTestStage::TearDown();
    }
    void Fill(const tagShopItem& item, int tab, bool inCash = false, int shopBonus = 0) {
        shopcard::GridCardContext context;
        context.inCashSet = inCash;
        context.shopBonus = shopBonus;
        context.userLevel = kUserLevel;
        shopcard::FillGridCard(card, main, body, item, ShopItemRow::ByProduct(item.item_seq), tab, context);
    }
    stage::LevelSprite* S(const char* name) { return card->findSprite(name); }
    std::string Label(int tag) {
        stage::Node* label = main->childByTag(tag);
        return label ? d->text(label) : std::string("<none>");
    }
    bool LabelShown(int tag) {
        stage::Node* label = main->childByTag(tag);
        return label && label->isVisible();
    }
    // Marks the elements a step may leave alone, each with a frame no step of these products gives it.
    static int MarkOf(const std::string& name) { return name == "Grade" ? 1 : 9; }
    void Mark() {
        for (const char* name : {"Grade", "Scout", "Position", "Add", "Title"}) {
            S(name)->setVisible(true);
            S(name)->setFrame(MarkOf(name));
        }
    }
    bool Marked(const char* name) { return S(name)->isVisible() && S(name)->frame() == MarkOf(name); }

    stage::LevelLoader* card = nullptr;
    stage::Layer* holder = nullptr;
    stage::Layer* main = nullptr;
    stage::LevelSprite* body = nullptr;
};

TEST_F(GridCardFillTest, HeadPriceCostAndDouble) {
    const struct {
        int seq, payKind, price;
        const char* text;
        float x, costY;
        bool inCash;
        int tag;
        bool dbl, icon;
    } cases[] = {
        {150003, 3, 99, "0.99", 65, 24, true, -1, false, false},
        {150000, 0, 1234567, "1,234,567", 72, 27, true, 2, false, true},
        {150000, 0, 999999, "999,999", 65, 27, true, 2, false, true},
        {160007, 1, 500, "500", 65, 27, false, 2, true, false},  // MainImage 7, not in the set: the double mark
        {160008, 1, 500, "500", 65, 27, false, 2, false, true},  // MainImage 8: never
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.seq) + "/" + std::to_string(c.price));
        Fill(Product(c.seq, 10, c.payKind, c.price, 0, c.tag), 3, c.inCash);
        EXPECT_EQ(Label(shopcard::GRID_PRICE), c.text);
        EXPECT_EQ(main->childByTag(shopcard::GRID_PRICE)->position(), stage::Point(c.x, 24));
        EXPECT_EQ(S("Cost")->frame(), c.payKind);
        EXPECT_EQ(S("Cost")->positionY(), c.costY);
        EXPECT_EQ(S("Double")->isVisible(), c.dbl);
        EXPECT_EQ(S("Icon")->isVisible(), c.icon);
    }
}

TEST_F(GridCardFillTest, TagBonusAndCount) {
    const struct {
        int count, tag, shopBonus;
        const char* countText;
        const char* bonus;
        bool dia;
    } cases[] = {
        {110, 4, 0, "X100", "+10", true},   {115, 5, 0, "X100", "+15", true},     {1, 8, 0, "X1", nullptr, true},
        {130, -1, 30, "X100", "+30", true}, {130, -1, 0, "X130", nullptr, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.count) + "/" + std::to_string(c.tag));
        // MainImage 7 and in the cash set: the base bonus counts, no double mark.
        Fill(Product(160007, c.count, 0, 100, 0, c.tag), 4, true, c.shopBonus);
        EXPECT_EQ(Label(shopcard::GRID_COUNT), c.countText);
        EXPECT_EQ(LabelShown(shopcard::GRID_BONUS), c.bonus != nullptr);
        if (c.bonus) {
            EXPECT_EQ(Label(shopcard::GRID_BONUS), c.bonus);
            EXPECT_EQ(main->childByTag(shopcard::GRID_BONUS)->position(), S("BonusDia")->position());
        }
        EXPECT_EQ(S("BonusDia")->isVisible(), c.dia);
    }
    // MainImage 8: no base bonus even with a shop bonus.
    Fill(Product(160008, 130, 0, 100, 0, -1), 4, true, 30);
    EXPECT_EQ(Label(shopcard::GRID_COUNT), "X130");
}

TEST_F(GridCardFillTest, LockAtTheLimitUnlockedAndBelowLocked) {
    Fill(Product(150000, 1, 0, 100, kUserLevel, -1), 2);
    EXPECT_FALSE(S("Lock")->isVisible());
    EXPECT_FALSE(LabelShown(shopcard::GRID_LEVEL));
    Fill(Product(150000, 1, 0, 100, kUserLevel + 1, -1), 2);
    EXPECT_TRUE(S("Lock")->isVisible());
    EXPECT_TRUE(S("Block")->isVisible());
    EXPECT_EQ(Label(shopcard::GRID_LEVEL), "Lv.11");
    EXPECT_EQ(main->childByTag(shopcard::GRID_LEVEL)->position(), stage::Point(72, 158));
    Fill(Product(150000, 1, 0, 100, -1, -1), 2);  // compared unsigned: a negative limit locks
    EXPECT_TRUE(S("Lock")->isVisible());
    Fill(Product(150000, 1, 0, 100, 0, -1), 2);
    EXPECT_FALSE(S("Lock")->isVisible());
    EXPECT_FALSE(LabelShown(shopcard::GRID_LEVEL));
}

TEST_F(GridCardFillTest, AVariantCarriesTheDifferencesOfAnotherShop) {
    // A fixed currency icon without tint, no base bonus or double mark, the level label under its own tag and the
    // popup's class table (42 with marks): what the legend-point shop asks of the same card.
    const shopcard::CardVariant other = {
        {shopcard::CardStep::Lock, shopcard::CardStep::PackTab1, shopcard::CardStep::None, shopcard::CardStep::None},
        4,
        false,
        150,
        true};
    shopcard::GridCardContext context;
    context.inCashSet = false;
    context.shopBonus = 30;
    context.userLevel = kUserLevel;
    S("Cost")->setColor({1, 2, 3});
    S("Double")->setVisible(false);
    shopcard::FillGridCard(card, main, body, Product(140042, 10, 2, 100, kUserLevel + 5, -1),
                           ShopItemRow::ByProduct(140042), other, context);
    EXPECT_EQ(S("Cost")->frame(), 4);
    EXPECT_EQ(S("Cost")->color(), (stage::Color3{1, 2, 3}));
    EXPECT_FALSE(S("Double")->isVisible());
    EXPECT_EQ(main->childByTag(shopcard::GRID_LEVEL), nullptr);
    EXPECT_EQ(Label(150), "Lv.15");
    EXPECT_TRUE(S("Grade")->isVisible());
    EXPECT_EQ(S("Grade")->frame(), 3);
    EXPECT_EQ(S("Scout")->frame(), 34);
    EXPECT_EQ(main->childByTag(shopcard::GRID_COUNT), nullptr);  // no count and bonus step
}

TEST_F(GridCardFillTest, TabVariantsTouchTheirElementsOnly) {
    // 140102: ShowCount 1, Class 2, SubImage 3 and 4, Title -1; tag 4 and count 110.
    const tagShopItem counted = Product(140102, 110, 0, 100, 0, 4);
    struct Expect {
        int tab;
        bool gradeTouched, subsTouched, titleTouched;
    };
    const Expect cases[] = {
        {0, true, true, true},   // count mode: marks hidden, sub-pictures, title
        {1, true, false, true},  // pack step with the title hidden; sub-pictures untouched
        {2, false, true, true},  // never the marks
        {3, false, false, true}, {4, false, false, true},
    };
    for (const Expect& c : cases) {
        SCOPED_TRACE(c.tab);
        Mark();
        Fill(counted, c.tab, true);
        EXPECT_EQ(Label(shopcard::GRID_COUNT), "X100");
        EXPECT_EQ(Label(shopcard::GRID_BONUS), "+10");
        EXPECT_EQ(!Marked("Grade"), c.gradeTouched);
        EXPECT_EQ(!Marked("Position"), c.subsTouched);
        EXPECT_EQ(!Marked("Title"), c.titleTouched);
        EXPECT_FALSE(S("Title")->isVisible());
    }
    Mark();
    Fill(counted, 0, true);
    EXPECT_FALSE(S("Grade")->isVisible());
    EXPECT_EQ(S("Position")->frame(), 3);
    EXPECT_EQ(S("Add")->frame(), 4);
    Mark();
    Fill(counted, 1, true);
    EXPECT_TRUE(S("Grade")->isVisible());
    EXPECT_EQ(S("Grade")->frame(), 2);
    EXPECT_EQ(S("Scout")->frame(), 2);

    // Tab 0 grade mode (ShowCount 0, Class 2): the full count, the bonus label and sub-pictures left alone.
    stage::LevelLoader* fresh = stage::LevelLoader::createFromCache(shopcard::kCardLevel);
    fresh->addObjects(holder);
    stage::Layer* freshMain = fresh->layer("MAIN_LAYER");
    fresh->sprite("Position")->setVisible(true);
    fresh->sprite("Position")->setFrame(7);
    shopcard::GridCardContext context;
    context.inCashSet = true;
    context.userLevel = kUserLevel;
    shopcard::FillGridCard(fresh, freshMain, fresh->sprite("Body"), Product(140002, 110, 0, 100, 0, 4),
                           ShopItemRow::ByProduct(140002), 0, context);
    EXPECT_EQ(d->text(freshMain->childByTag(shopcard::GRID_COUNT)), "X110");
    EXPECT_EQ(freshMain->childByTag(shopcard::GRID_BONUS), nullptr);
    EXPECT_EQ(fresh->findSprite("Position")->frame(), 7);
    EXPECT_TRUE(fresh->findSprite("Grade")->isVisible());
    EXPECT_EQ(fresh->findSprite("Scout")->frame(), 2);
    fresh->release();

    // Tab 1 with Class -1: marks hidden and the title step; tab 2's sub-pictures even at SubImage1 -1.
    Mark();
    Fill(Product(140000, 10, 0, 100, 0, -1), 1, true);
    EXPECT_FALSE(S("Grade")->isVisible());
    EXPECT_FALSE(S("Scout")->isVisible());
    Mark();
    Fill(Product(140000, 10, 0, 100, 0, -1), 2, true);
    EXPECT_TRUE(S("Position")->isVisible());
}

}  // namespace
