// Purchase limits of the item shop: a product's card leaves its grid once its bought count reaches the product's
// "RestrictionCnt", the visible cards behind it close the gap, and the product popup closes only then.

#include <vector>

#include "CClubInfoManager.h"
#include "CPopupBuyItem.h"
#include "CShop.h"
#include "CYvNet.h"
#include "ShopTestStage.h"
#include "tagShopItem.h"
#include "stage/LevelLoader.h"
#include "stage/LevelSprite.h"

namespace {

constexpr int kPlain = 150000;   // RestrictionCnt 0
constexpr int kOnce = 180001;    // RestrictionCnt 1
constexpr int kThrice = 180003;  // RestrictionCnt 3

class ShopLimitsTest : public ShopTestStage {
public:
    void SetUp() override {
        ShopTestStage::SetUp();
        shop = CShop::GetInstance();
        scene->addChild(shop, 1);
        shop->LoadLayout();
    }
    // Tab 1 with these products, built, current and with the product at `selected` bought `bought` times.
    void Build(const std::vector<int>& seqs, int selected, int bought) {
        auto& list = CYvNet::getInstance()->shop_item_list[1];
        list.clear();
        for (int seq : seqs) list.push_back(Product(seq, 1, 0, 50, 0, -1));
        shop->InitItemScroll();
        shop->m_nCurrentTab = 1;
        Select(selected, bought);
    }
    void Select(int index, int bought) {
        shop->m_nSelectIndex = index;
        CYvNet::getInstance()->shop_item_list[1][static_cast<std::size_t>(index)].item_restriction_count = bought;
    }
    stage::Layer* Card(int i) { return shop->m_vCardList[1][static_cast<std::size_t>(i)]->layer("MAIN_LAYER"); }
    stage::LevelSprite* Body(int i) {
        return shop->m_vCardList[1][static_cast<std::size_t>(i)]->findSprite("Body" + std::to_string(i));
    }
    std::vector<stage::Point> Places(int n) {
        std::vector<stage::Point> p;
        for (int i = 0; i < n; ++i) p.push_back(Card(i)->position());
        return p;
    }

    CShop* shop = nullptr;
};

TEST_F(ShopLimitsTest, TheCardGoesWhenTheBoughtCountReachesTheLimit) {
    const struct {
        int seq, bought;
        bool goes;
    } cases[] = {{kPlain, 0, false},  {kPlain, 50, false}, {kOnce, 0, false},  {kOnce, 1, true},
                 {kThrice, 1, false}, {kThrice, 2, false}, {kThrice, 3, true}, {kThrice, 4, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.seq) + " bought " + std::to_string(c.bought));
        Build({kPlain, c.seq, kPlain}, 1, c.bought);
        CPopupBuyItem::GetInstance()->ShowSinglePopup(shop, c.seq, 50, 1, -1, "", "", opener, &ShopOpener::OnButton,
                                                      false, true, 100);
        shop->CheckRestrictionItem();
        EXPECT_EQ(Card(1)->isVisible(), !c.goes);
        // (Only the screen's touch binding after a rebuild makes a body touchable again.)
        if (c.goes) {
            EXPECT_TRUE(Body(1)->isTouchDisabled());
        }
        EXPECT_EQ(shop->m_nSelectIndex, c.goes ? -1 : 1);
        // The popup closes only when the limit is reached.
        EXPECT_EQ(CPopupBuyItem::m_Inst->parent() == nullptr, c.goes);
        CPopupBuyItem::m_Inst->DisablePopUp(false);
    }
}

TEST_F(ShopLimitsTest, CardsBehindCloseTheGapInReadingOrder) {
    // Nine products: the first card of a full row goes; the three others move left, the next row's first up.
    Build({kOnce, kPlain, kPlain, kPlain, kPlain, kPlain, kPlain, kPlain, kPlain}, 0, 1);
    const std::vector<stage::Point> before = Places(9);
    shop->CheckRestrictionItem();
    EXPECT_FALSE(Card(0)->isVisible());
    for (int i = 1; i < 9; ++i) EXPECT_EQ(Card(i)->position(), before[static_cast<std::size_t>(i - 1)]) << i;

    // The last card: nothing moves.
    Build({kPlain, kPlain, kOnce}, 2, 1);
    const std::vector<stage::Point> three = Places(3);
    shop->CheckRestrictionItem();
    EXPECT_FALSE(Card(2)->isVisible());
    EXPECT_EQ(Places(3), three);
}

TEST_F(ShopLimitsTest, CardsHiddenEarlierAreSkipped) {
    Build({kOnce, kOnce, kPlain, kPlain, kPlain}, 1, 1);
    const std::vector<stage::Point> grid = Places(5);
    shop->CheckRestrictionItem();
    // Card 1 went: 2 -> place 1, 3 -> place 2, 4 -> place 3.
    EXPECT_EQ(Places(5), (std::vector<stage::Point>{grid[0], grid[1], grid[1], grid[2], grid[3]}));
    Select(0, 1);
    shop->CheckRestrictionItem();
    // Card 0 went: only visible cards move, each into the current place of the visible card before it.
    EXPECT_FALSE(Card(0)->isVisible());
    EXPECT_EQ(Card(2)->position(), grid[0]);
    EXPECT_EQ(Card(3)->position(), grid[1]);
    EXPECT_EQ(Card(4)->position(), grid[2]);

    // The next rebuild brings every card back at its grid place.
    shop->InitItemScroll();
    EXPECT_EQ(Places(5), grid);
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(Card(i)->isVisible()) << i;
}

TEST_F(ShopLimitsTest, CardsLeftOverFromALongerListStayOutOfTheReflow) {
    Build({kPlain, kPlain, kPlain, kPlain, kPlain, kPlain}, 0, 0);
    const std::vector<stage::Point> six = Places(6);
    Build({kPlain, kOnce, kPlain}, 1, 1);
    const std::vector<stage::Point> three = Places(3);
    shop->CheckRestrictionItem();
    EXPECT_FALSE(Card(1)->isVisible());
    EXPECT_EQ(Card(2)->position(), three[1]);
    for (int i = 3; i < 6; ++i) {
        EXPECT_EQ(Card(i)->parent(), nullptr) << i;
        EXPECT_EQ(Card(i)->position(), six[static_cast<std::size_t>(i)]) << i;
    }
}

TEST_F(ShopLimitsTest, WithoutASelectedProductNothingHappens) {
    Build({kOnce, kOnce}, 0, 1);
    for (int index : {-1, 2, 40}) {
        shop->m_nSelectIndex = index;
        shop->CheckRestrictionItem();
        EXPECT_TRUE(Card(0)->isVisible()) << index;
        EXPECT_TRUE(Card(1)->isVisible()) << index;
    }
    shop->m_nSelectIndex = 0;
    shop->m_nCurrentTab = -1;
    shop->CheckRestrictionItem();
    EXPECT_TRUE(Card(0)->isVisible());
}

}  // namespace
