// The item shop's popups over the product popup are modal as a player meets them: the double-chance popup and the
// gift popup take no touch beside their windows on the shop's cards, its scrolling list or the product popup's own
// buttons; the goods announcement takes every touch while it shows; and a product popup left open when a road
// leaves the shop does not come back with the shop.

#include "RestClock.h"
#include "ShopScreenStage.h"

#include "BesideTheWindow.h"
#include "CPopupGetItemUI.h"

#include <cstdio>
#include <functional>

using namespace shoptest;

namespace {

constexpr int32_t kCashBefore = 150002;  // bought with money before: Gift opens the gift popup
constexpr int32_t kCashNew = 150003;     // never bought with money: Gift opens the double chance first
constexpr int kFillers = 14;             // more than a tab shows, so the tab's list scrolls

// Tab 0 with both real-money products, the monthly item and enough diamond products to scroll.
std::vector<Product> ScrollingTab() {
    std::vector<Product> products = {{0, kCashBefore, kCashBefore, 10, 2, 1200},
                                     {0, kCashNew, kCashNew, 10, 3, 1999},
                                     {0, 100001, 100001, 30, 5, 3000}};
    for (int i = 0; i < kFillers; ++i) products.push_back({0, 150000, 150000, 10, 0, 500});
    return products;
}

class ShopModalPopups : public ShopScreenStage {
public:
    // Began at the point, moved 40 up, ended: a drag on the list, or a tap that wanders.
    bool Drag(stage::Point at) {
        const bool taken = beside::Drag(*d, at);
        Step();
        return taken;
    }
    bool Tap(stage::Point at) {
        const bool taken = beside::Tap(*d, at);
        Step();
        return taken;
    }
};

// The double chance and the gift popup each open over the product popup from its Gift button. While either is up a
// tap or a drag beside its window (on the cards of both visible rows and the product popup's Buy and Close where
// they show, on the list and on the screen's Back) reaches nothing under it: the popup stays, the product popup
// keeps its product, the list under them does not move, nothing is sent and no toast shows. The popup's own Close
// still answers.
TEST_F(ShopModalPopups, TouchesBesideTheDoubleChanceAndGiftPopupsReachNothingUnderThem) {
    tagFriendListInfo pal;
    pal.friend_seq = 7001;
    std::snprintf(pal.friend_team_name, sizeof pal.friend_team_name, "%s", "Friend FC");
    net->friend_list = {pal};
    EnterShop(0, ScrollingTab());
    struct Case {
        const char* name;
        int32_t product;
        std::function<bool()> open;
        std::function<stage::LevelSprite*()> close;
        std::function<stage::LevelLoader*()> layout;
    };
    const Case cases[] = {
        {"double chance", kCashNew, [this] { return DoubleOpen(); },
         [this] { return shop->m_pDoubleBuyPopup->GetLHSprite("Close"); },
         [this] { return shop->m_pDoubleBuyPopup->GetLoader(); }},
        {"gift", kCashBefore, [] { return GiftOpen(); },
         [] { return CPopupSendGiftUI::GetInstance()->GetLHSprite("Close"); },
         [] { return CPopupSendGiftUI::GetInstance()->GetLoader(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OpenProduct(0, c.product);
        TapProduct("Gift");
        Step();
        ASSERT_TRUE(c.open());
        shots::RunToRest(*d);
        CPopupBuyItem* product = CPopupBuyItem::GetInstance();
        const int price = product->m_nPrice;
        const int selected = shop->m_nSelectIndex;
        const float offset = shop->m_pListView[0]->contentOffset().y;
        const std::size_t requests = Requests().size();
        ASSERT_TRUE(shop->m_pListView[0]->isTouchEnabled()) << "the list under the popups scrolls";

        // Beside the window: a point of each card and button that none of the popup's own pieces holds.
        std::vector<stage::Rect> window;
        for (stage::LevelSprite* piece : c.layout()->allSprites())
            if (beside::Shown(piece)) window.push_back(piece->worldBoundingBox());
        ASSERT_FALSE(window.empty());
        std::vector<stage::Node*> under;
        for (int index = 0; index < 8; ++index) under.push_back(Body(0, index));
        for (const char* name : {"Buy", "Close"}) under.push_back(product->GetLHSprite(name));
        under.push_back(shop->m_pShopLoader->sprite("Back"));
        under.push_back(shop->m_pListView[0]);
        std::vector<stage::Point> seen;
        for (stage::Node* node : under) {
            stage::Point at;
            if (beside::SeenBeside(node, window, &at)) seen.push_back(at);
        }
        ASSERT_GE(seen.size(), 2u) << "the list and the screen's Back show beside the window";
        for (const stage::Point& at : seen) {
            SCOPED_TRACE(testing::Message() << at.x << ", " << at.y);
            Tap(at);
            Drag(at);
            EXPECT_TRUE(c.open());
            EXPECT_TRUE(ProductOpen());
            EXPECT_EQ(product->m_nPrice, price);
            EXPECT_EQ(shop->m_nSelectIndex, selected);
            EXPECT_EQ(shop->m_pListView[0]->contentOffset().y, offset);
            EXPECT_EQ(Requests().size(), requests);
            EXPECT_EQ(ToastText(), "");
            EXPECT_EQ(CGameData::sharedGameData()->next_scene, JQSCENE_SHOP);
        }

        TapSprite(c.close());
        d->seconds(0.3);  // the double chance leaves 0.2 s after its Close
        EXPECT_FALSE(c.open());
        EXPECT_TRUE(ProductOpen());
        TapProduct("Close");
        Step();
        EXPECT_FALSE(ProductOpen());
    }
    ExpectServerDone();
}

// A game-currency purchase keeps the product popup open and announces the goods over it. While the announcement
// shows it takes every touch of the screen: the product popup's own Buy and Close, which stand in front of the
// product popup's swallow, do not answer, nor does the list beside them move; once the announcement has gone,
// Close answers again.
TEST_F(ShopModalPopups, TheGoodsAnnouncementTakesEveryTouchWhileItShows) {
    EnterShop(0, ScrollingTab());
    OpenProduct(0, 150000);
    server->expect(API_JQ_CS_BUY_SHOP_ITEM).reply(API_JQ_CS_BUY_SHOP_ITEM + 1, 0, ShopBuyReply(500, 5000));
    TapProduct("Buy");
    Step();
    CPopupGetItemUI* announcement = CPopupGetItemUI::m_Inst;
    ASSERT_TRUE(announcement && announcement->parent() && announcement->m_bShowing);
    ASSERT_TRUE(ProductOpen());
    CPopupBuyItem* product = CPopupBuyItem::GetInstance();
    const float offset = shop->m_pListView[0]->contentOffset().y;
    const std::size_t requests = Requests().size();
    // Within the announcement's first second, before a tap may skip it.
    for (const char* name : {"Close", "Buy"}) {
        SCOPED_TRACE(name);
        const stage::Rect box = product->GetLHSprite(name)->worldBoundingBox();
        EXPECT_TRUE(Tap({box.midX(), box.midY()})) << "the announcement takes the touch";
        EXPECT_TRUE(ProductOpen());
        EXPECT_EQ(Requests().size(), requests);
        EXPECT_EQ(ToastText(), "");
    }
    const stage::Rect list = shop->m_pListView[0]->worldBoundingBox();
    Drag({list.minX() + 4, list.midY()});
    EXPECT_EQ(shop->m_pListView[0]->contentOffset().y, offset);
    EXPECT_TRUE(announcement->m_bShowing);

    d->seconds(2.5);
    ASSERT_FALSE(announcement->m_bShowing);
    TapProduct("Close");
    Step();
    EXPECT_FALSE(ProductOpen()) << "Close answers once the announcement has gone";
    ExpectServerDone();
}

// A purchase request answered with a code that sends the user back to the title leaves the shop with the product
// popup still on the shop's layer (the shop is one layer for the whole run). The shop closes it as it leaves: the
// next visit shows the cards, not a product popup whose buttons went with the last visit, and a card opens one whose
// Close answers.
TEST_F(ShopModalPopups, AProductPopupOpenWhenTheShopIsLeftDoesNotComeBackWithIt) {
    EnterShop(1);
    OpenProduct(1, 150000);  // diamonds
    server->expect(API_JQ_CS_BUY_SHOP_ITEM).reply(API_JQ_CS_BUY_SHOP_ITEM + 1, -1);
    TapProduct("Buy");
    d->seconds(0.6);  // the title notice shows half a second after the error
    ASSERT_TRUE(NoticeOpen());
    ASSERT_TRUE(ProductOpen()) << "the product popup is still open under the title notice";
    TapNotice("OK");
    ASSERT_EQ(CGameData::sharedGameData()->next_scene, JQSCENE_TITLE);
    d->seconds(0.5);
    EXPECT_FALSE(ProductOpen()) << "the popup left with the shop";

    Enter(JQSCENE_HOME);
    EnterShop(1);
    shots::RunToRest(*d);
    EXPECT_FALSE(ProductOpen());
    EXPECT_EQ(CGameData::sharedGameData()->touch_lock, 0);
    OpenProduct(1, 150001);
    shots::RunToRest(*d);
    EXPECT_EQ(CGameData::sharedGameData()->touch_lock, 1);
    TapProduct("Close");
    Step();
    EXPECT_FALSE(ProductOpen()) << "the popup's Close answers";
    EXPECT_EQ(CGameData::sharedGameData()->touch_lock, 0);
    ExpectServerDone();
}

}  // namespace
