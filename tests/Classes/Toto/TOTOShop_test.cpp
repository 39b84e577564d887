// The TOTO ticket shop against the scripted game server on loopback: the product list of 1827 as item cards
// (rows, places, scrolling, the card looks by the "ShopItem" rows), the glint cycle on the test clock, presses and
// drags, the purchase checks and the exact 1828 bytes, the delivery into the inventory lists with the "new"
// markers, the mission list after a purchase and its failure, the purchase limit, the failed purchase, the back
// key, and the road from the TOTO screen to the shop and back through the loading scene.

#include <gtest/gtest.h>

#include <functional>

#include "WindowBackground.h"
#include "CClubInfoManager.h"
#include "CConnectLoadingUI.h"
#include "CGameData.h"
#include "CPopupBuyItem.h"
#include "CPopupGetItemUI.h"
#include "CPopupNoticeTopUI.h"
#include "CPopupNoticeUI.h"
#include "CTOTO.h"
#include "CTOTOShop.h"
#include "CTOTOShopRules.h"
#include "CYvNet.h"
#include "GameStrings.h"
#include "JQScene.h"
#include "PacketsIds.h"
#include "ScreenReads.h"
#include "ScreenStage.h"
#include "ShopItemRow.h"
#include "TotoReplies.h"
#include "XBPushAndPurchaseManager.h"
#include "stage/Engine.h"
#include "stage/GlyphLabel.h"
#include "stage/LevelLoader.h"
#include "stage/LevelSprite.h"
#include "stage/TextLabel.h"
#include "stage/Touch.h"
#include "stage/View.h"

using gameserver::Bytes;

namespace {

// One product as the scripted server sends it. seq picks the "ShopItem" row and goes back to the
// server on a purchase, id is the item delivered, count the number given, and tag the frame of the
// card's icon.
struct Product {
    int32_t seq;
    int32_t id;
    int32_t count;
    int32_t price;
    int8_t tag = -1;
};

// Builds the list reply's body: a 16-bit count, then 17 bytes a product, four 32-bit values and
// the tag byte. The order of the writes is the wire format, so it must match what the client
// reads.
std::string ProductList(const std::vector<Product>& products) {
    Bytes b;
    b.u16(products.size());
    for (const Product& p : products) b.s32(p.seq).s32(p.id).s32(p.count).s32(p.price).s8(p.tag);
    return b.str();
}

// An item record of a purchase reply (reward kind 3): the server's new total of the item.
struct ItemEntry {
    int32_t dbSeq;
    // Index into club->inventory, counted from 0: the entry with list 1 belongs to inventory[1],
    // which the delivery cases call list 2.
    uint8_t list;
    int32_t code;
    int32_t total;
};

// Builds the body of a purchase reply. The first value becomes the ticket balance, and the mission
// flag makes the shop ask for the mission list before it delivers.
std::string Bought(int32_t tickets, int32_t balls, bool mission, const std::vector<ItemEntry>& items = {}) {
    Bytes b;
    b.s32(tickets).s32(100).s32(5000).s32(balls).u8(mission ? 1 : 0);
    // The count is one more than the items because the balls entry goes first in each reply. With
    // no items it is 1.
    b.s32(static_cast<int64_t>(items.size()) + 1);
    b.u8(2).s32(balls);  // the balls as a value entry
    for (const ItemEntry& e : items) b.u8(3).s32(e.dbSeq).u8(1).u8(1).u8(e.list).s32(e.code).s32(e.total);
    return b.str();
}

// Drives the real shop screen against the scripted server. A case queues the replies it needs,
// enters through EnterWith, acts by touches and then checks with ExpectServerDone that the script
// was used up. shop is null until the screen has been entered.
class TOTOShop : public ScreenStage {
public:
    void SetUp() override {
        ScreenStage::SetUp();
        // A fatal failure in the base SetUp returns to this method without stopping it, so it has
        // to be checked before net and the server are used.
        if (HasFatalFailure()) return;
        // These lists belong to objects that outlive a case, so a product or a pending payment
        // from an earlier one would otherwise still be there.
        net->ticket_shop_list.clear();
        net->pay_info_list.clear();
        club = CClubInfoManager::sharedClubInfoManager();
        // Runs before the lines that follow, so that the tickets, the capacity and the empty
        // inventory set there stand.
        club->InitMyClubInfo();
        club->ticket = 1000;
        // Five free places let purchases pass the squad-room check unless a case fills the squad
        // on purpose.
        club->player_capacity = static_cast<int>(club->my_team.squad.size()) + 5;
        for (auto& list : club->inventory) list.clear();
        CGameData* data = CGameData::sharedGameData();
        data->touch_lock = 0;
        data->tutorial_finished = 1;
        data->next_scene = JQSCENE_TOTO;
        data->prev_scene = JQSCENE_TOTO;
        ConnectAndLogin();
        // Pings are answered whenever they come, so they need no place in a case's ordered script.
        server->standing(API_JQ_CS_PING, API_JQ_CS_PING + 1, 0);
    }
    void TearDown() override {
        // The screen goes away with the base TearDown, so the pointer is dropped first.
        shop = nullptr;
        ScreenStage::TearDown();
        // A case may end with the purchase popup open, which holds the global touch lock. Left at
        // 1, it would carry over to the next case.
        CGameData::sharedGameData()->touch_lock = 0;
    }

    // Enters the shop with the given list. A result other than 0 sends an empty body. The asserts
    // in here end this helper alone, so a caller that goes on to use shop should check
    // HasFatalFailure first.
    void EnterWith(const std::vector<Product>& products, int8_t result = 0) {
        // The reply is queued before Enter because the shop asks for its list on entry.
        server->expect(API_JQ_CS_INFO_TICKET_SHOP_LIST)
            .body("")
            .reply(API_JQ_CS_INFO_TICKET_SHOP_LIST + 1, result, result == 0 ? ProductList(products) : "");
        JQScene* scene = Enter(JQSCENE_TOTO_SHOP);
        ASSERT_NE(scene, nullptr);
        shop = dynamic_cast<CTOTOShop*>(scene->childByTag(CTOTOShop::kSceneTag));
        ASSERT_NE(shop, nullptr);
        // Gives the reply time to arrive and the cards time to be built.
        d->frames(4);
    }
    stage::LevelSprite* Card(int i, const char* name) {
        return shop->Cards()[static_cast<std::size_t>(i)]->sprite(name);
    }
    stage::Layer* Main(int i) { return shop->Cards()[static_cast<std::size_t>(i)]->layer("MAIN_LAYER"); }
    // The body sprite carries the card's index in its name, "Body3" on card 3, unlike the other
    // sprites, which have the same name on each card.
    stage::LevelSprite* Body(int i) {
        return shop->Cards()[static_cast<std::size_t>(i)]->findSprite("Body" + std::to_string(i));
    }
    void TapNode(stage::Node* node) {
        ASSERT_NE(node, nullptr);
        d->tap(stage::TouchTarget(node));
        d->frames(2);
    }
    // Opens the purchase popup of a card. The wait gives the popup time to come up before a case
    // taps its buttons.
    void OpenCard(int i) {
        TapNode(Body(i));
        d->seconds(0.3);
    }
    CPopupBuyItem* Popup() { return CPopupBuyItem::GetInstance(); }
    // Reads the instance pointer directly, so asking works before a popup exists. The parent check
    // rules out a popup that has been taken off or belongs to another screen.
    bool PopupOpen() { return CPopupBuyItem::m_Inst && CPopupBuyItem::m_Inst->parent() == shop; }
    static std::string ToastText() { return ShownToastText(); }
    // Taps through every announcement still queued, then takes the popup off.
    void DismissGetItem() {
        CPopupGetItemUI* popup = CPopupGetItemUI::m_Inst;
        if (!popup) return;
        // The limit of 40 taps ends the loop if the queue never empties. The half second before
        // each tap lets the current announcement get ready to be passed on.
        for (int i = 0; i < 40 && (popup->QueuedCount() > 0 || popup->parent()); ++i) {
            d->seconds(0.5);
            popup->EventBodyUp(nullptr);
            if (popup->QueuedCount() == 0) break;
        }
        d->frames(2);
        if (popup->parent()) popup->DisablePopUp();
    }
    static bool NoticeBoxShown() { return CPopupNoticeUI::m_Inst && CPopupNoticeUI::m_Inst->parent(); }
    void ExpectServerDone() { ExpectScriptDone(*server); }
    // Buys product i with the reply given.
    void Buy(int i, int32_t seq, const std::string& reply, int8_t result = 0,
             const std::function<void()>& next = nullptr) {
        // A product without a limit leaves the popup open after a purchase, so it is opened only
        // when needed. With a popup already open, i is not used.
        if (!PopupOpen()) OpenCard(i);
        ASSERT_TRUE(PopupOpen()) << int(CGameData::sharedGameData()->touch_lock) << " sel " << shop->Selected()
                                 << " overlay " << (CConnectLoadingUI::m_Inst && CConnectLoadingUI::m_Inst->m_bShown)
                                 << " state " << shop->State();
        // The request must consist of the product's seq and nothing else, four bytes. The script
        // is set before the tap that sends it.
        server->expect(API_JQ_CS_BUY_TICKET_SHOP_ITEM)
            .body(Bytes().s32(seq).str())
            .reply(API_JQ_CS_BUY_TICKET_SHOP_ITEM + 1, result, reply);
        // next queues further replies. It runs after the purchase is scripted and before Buy is
        // tapped, so the server expects the requests in the order the shop sends them.
        if (next) next();
        TapNode(Popup()->GetLHSprite("Buy"));
        d->frames(4);
    }
    // Returns the count of an item in one inventory list, counted from 0. -1 means no entry, which
    // differs from an entry with count 0. With duplicates the last one counts.
    int Count(int list, int code) {
        int n = -1;
        for (const tagInvenItem& e : club->inventory[list])
            if (e.item_seq == code) n = e.item_count;
        return n;
    }

    CTOTOShop* shop = nullptr;
    CClubInfoManager* club = nullptr;
};

// ---- the list --------------------------------------------------------------------------------------------------

TEST_F(TOTOShop, RowsAndScrollingFollowTheProductCount) {
    struct Case {
        int products;
        int rows;
        bool scrolls;
    };
    for (const Case& c :
         {Case{0, 1, false}, Case{4, 1, false}, Case{5, 2, false}, Case{8, 2, false}, Case{9, 3, true}}) {
        std::vector<Product> products;
        for (int i = 0; i < c.products; ++i) products.push_back({281050, 290001, 1, 10 + i});
        EnterWith(products);
        // EnterWith can fail inside its own asserts, and shop would then be null or left from the
        // round before.
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_EQ(shop->Cards().size(), static_cast<std::size_t>(c.products));
        stage::ScrollPane* view = shop->GetScroll();
        ASSERT_NE(view, nullptr);
        // A row is 200 points high, and an empty list still keeps one row.
        EXPECT_FLOAT_EQ(view->contentSize().height, 200.0f * c.rows) << c.products;
        // The offset holds the top row at the top of the 495-point view: one row gives 295, three
        // rows give -105. Two rows need 400 and fit, three need 600, so scrolling starts at the
        // ninth product.
        EXPECT_FLOAT_EQ(view->contentOffset().y, 495.0f - 200.0f * c.rows) << c.products;
        EXPECT_EQ(view->isTouchEnabled(), c.scrolls) << c.products;
        EXPECT_FLOAT_EQ(view->positionX(), 0);
        EXPECT_TRUE(view->isVisible());
        for (int i = 0; i < c.products; ++i) {
            // Cards fill a row of four from the left before the next begins: card 5 is column 1,
            // row 1.
            EXPECT_EQ(Main(i)->position(), totoshop::CardPosition(i % 4, i / 4, c.rows)) << c.products << " " << i;
        }
        if (c.products == 9) {
            d->seconds(0.5);
            Screenshot("toto", "ticket_shop_rows");
        }
        ExpectServerDone();
    }
}

TEST_F(TOTOShop, CardsTakeTheirLookFromTheShopItemRow) {
    // Pack look by Class, then count look without and with sub-pictures, then a product without a row.
    struct Look {
        int32_t seq;
        bool grade;
        int gradeFrame;
        bool scout;
        int scoutFrame;
        // True when the card shows its two sub-pictures, "Position" and "Add".
        bool sub;
    };
    // Sequence 999001 has no row, and its card must fall back to frame 0 for both the grade and
    // the scout picture.
    const Look looks[] = {
        {281000, true, 0, true, 0, false},  {281003, true, 3, true, 3, false},   {281017, true, 1, true, 1, false},
        {281020, true, 0, true, 16, false}, {281030, false, 0, true, 26, false}, {281040, true, 2, true, 2, false},
        {281042, true, 3, true, 34, false}, {281010, false, 0, true, 10, false}, {281050, false, 0, false, 0, false},
        {281051, false, 0, false, 0, true}, {999001, true, 0, true, 0, false},
    };
    std::vector<Product> products;
    // The products share count 3, tag 2 and the highest six-digit price. The last one is then
    // changed to 1,000,000, so one list covers both places of the price label.
    for (const Look& l : looks) products.push_back({l.seq, 290001, 3, 999999, 2});
    products.back().price = 1000000;
    products.back().tag = -1;
    EnterWith(products);
    ASSERT_EQ(shop->Cards().size(), std::size(looks));
    for (std::size_t i = 0; i < std::size(looks); ++i) {
        const Look& l = looks[i];
        const int c = static_cast<int>(i);
        EXPECT_EQ(Card(c, "Grade")->isVisible(), l.grade) << l.seq;
        // A frame is compared only where the picture shows, since a hidden sprite's frame says
        // nothing about the look.
        if (l.grade) {
            EXPECT_EQ(Card(c, "Grade")->frame(), l.gradeFrame) << l.seq;
        }
        EXPECT_EQ(Card(c, "Scout")->isVisible(), l.scout) << l.seq;
        if (l.scout) {
            EXPECT_EQ(Card(c, "Scout")->frame(), l.scoutFrame) << l.seq;
        }
        EXPECT_EQ(Card(c, "Position")->isVisible(), l.sub) << l.seq;
        EXPECT_EQ(Card(c, "Add")->isVisible(), l.sub) << l.seq;
        EXPECT_EQ(Card(c, "Cost")->frame(), 6);
        auto* count = dynamic_cast<stage::GlyphLabel*>(Main(c)->childByTag(totoshop::kCountLabelTag));
        ASSERT_NE(count, nullptr);
        EXPECT_EQ(count->string(), "X3");
    }
    // Index 9 is product 281051, the one in the table with sub-pictures.
    EXPECT_EQ(Card(9, "Position")->frame(), 3);
    EXPECT_EQ(Card(9, "Add")->frame(), 4);
    EXPECT_EQ(Card(9, "Title")->frame(), 1);
    EXPECT_TRUE(Card(9, "Title")->isVisible());
    // Pictures, tag icon and "BonusDia" (hidden up to picture 7).
    EXPECT_EQ(Body(1)->frame(), 1);
    EXPECT_EQ(Card(1, "Item")->frame(), 41);
    EXPECT_EQ(Card(0, "Icon")->frame(), 2);
    EXPECT_FALSE(Card(8, "BonusDia")->isVisible());
    // The price: 999,999 at x 65, 1,000,000 at x 72.
    auto* price = dynamic_cast<stage::TextLabel*>(Main(0)->childByTag(CTOTOShop::kPriceTag));
    ASSERT_NE(price, nullptr);
    EXPECT_EQ(price->string(), "999,999");
    EXPECT_FLOAT_EQ(price->positionX(), 65);
    price = dynamic_cast<stage::TextLabel*>(Main(10)->childByTag(CTOTOShop::kPriceTag));
    EXPECT_EQ(price->string(), "1,000,000");
    EXPECT_FLOAT_EQ(price->positionX(), 72);
    // The screen's frame: banner, ticket balance, shades above the list.
    ASSERT_NE(shop->Banner(), nullptr);
    EXPECT_EQ(shop->TicketLabel()->string(), "1,000");
    // The shade hangs on the shop itself, not in the scrolling list, so it stays in place above
    // the cards while they move.
    EXPECT_EQ(shop->GetLoader()->sprite("TopShadow")->parent(), shop);
    EXPECT_EQ(shop->GetLoader()->sprite("TopShadow")->zOrder(), 20);
}

// The background stands at the centre of the window (the 569 x 853 design), also on a tall screen, whose visible
// part is narrower.
TEST_F(TOTOShop, TheBackgroundStandsAtTheWindowsCentreOnATallScreen) {
    // The screen's shape is set before the shop is entered, because the background is placed when
    // the screen is built.
    ASSERT_NO_FATAL_FAILURE(screenback::UseATallScreen(*d));
    EnterWith({{281050, 290001, 1, 10}});
    screenback::ExpectBackgroundAtTheWindowsCentre(shop, "common_background.png");
}

TEST_F(TOTOShop, FailedListLeavesTheFrameWithoutCards) {
    // With a result of -4 the list has no body, so neither the cards nor the scroll pane may be
    // built.
    EnterWith({}, -4);
    EXPECT_TRUE(shop->Cards().empty());
    EXPECT_EQ(shop->GetScroll(), nullptr);
    EXPECT_FALSE(CConnectLoadingUI::m_Inst && CConnectLoadingUI::m_Inst->m_bShown);
    // The state stays at waiting for the list, yet the loading overlay is gone and the back key
    // must still lead out.
    EXPECT_EQ(shop->State(), TOTOSHOP_STATE_WAIT_LIST);
    d->back();
    d->frames(1);
    EXPECT_EQ(CGameData::sharedGameData()->next_scene, JQSCENE_TOTO);
    // A change of screen passes through the loading scene: next_scene names the goal while the
    // running scene is already the loading one.
    EXPECT_EQ(g_pJqScene->GetSceneState(), JQSCENE_LOADING);
}

TEST_F(TOTOShop, GlintRunsCardByCardThenRests) {
    EnterWith({{281050, 290001, 1, 10}, {281050, 290001, 1, 10}, {281050, 290001, 1, 10}});
    EXPECT_FALSE(Card(0, "SelectFX")->isVisible());
    d->seconds(1.0);
    EXPECT_TRUE(Card(0, "SelectFX")->isVisible());
    EXPECT_FALSE(Card(1, "SelectFX")->isVisible());
    // The cursor names the card that glints next, so it reads 1 once card 0 has lit up.
    EXPECT_EQ(shop->GlintCursor(), 1);
    d->seconds(0.2);
    EXPECT_TRUE(Card(1, "SelectFX")->isVisible());
    d->seconds(0.2);
    EXPECT_TRUE(Card(2, "SelectFX")->isVisible());
    EXPECT_EQ(shop->GlintCursor(), 0);  // the pass is over
    // The rest lasts 5 to 10 s: nothing before 5 s, the next pass within 10 s.
    Card(0, "SelectFX")->setVisible(false);
    // 4.9 s stays just under the shortest rest, so card 0, hidden by hand above, must still be
    // dark.
    d->seconds(4.9);
    EXPECT_FALSE(Card(0, "SelectFX")->isVisible());
    EXPECT_EQ(shop->GlintCursor(), 0);
    // Together with the 4.9 s this makes 10.1 s, past the longest rest, so the next pass has begun
    // whatever length was drawn.
    d->seconds(5.2);
    EXPECT_TRUE(Card(0, "SelectFX")->isVisible());
}

TEST_F(TOTOShop, DragSecondFingerAndBandAreNoTap) {
    EnterWith({{281050, 290001, 1, 10}, {281050, 290001, 1, 10}});
    // A drag of 10 points.
    d->touchBegan(stage::TouchTarget(Body(0)));
    // The press alone selects the card and shrinks it to 0.9. The popup waits for the release.
    EXPECT_EQ(shop->Selected(), 0);
    EXPECT_FLOAT_EQ(Main(0)->scale(), 0.9f);
    // 10 points is the smallest move that counts as a drag. It gives up the selection and puts the
    // card back to its full size and place, and the release then opens nothing.
    d->touchMoved(0, stage::Delta{0, 10});
    d->touchEnded(0);
    d->frames(2);
    EXPECT_EQ(shop->Selected(), -1);
    EXPECT_FALSE(PopupOpen());
    EXPECT_FLOAT_EQ(Main(0)->scale(), 1.0f);
    EXPECT_EQ(Main(0)->position(), totoshop::CardPosition(0, 0, 1));
    // 9 points is still a tap.
    d->touchBegan(stage::TouchTarget(Body(0)));
    d->touchMoved(0, stage::Delta{0, 9});
    d->touchEnded(0);
    d->frames(2);
    EXPECT_TRUE(PopupOpen());
    EXPECT_EQ(shop->Selected(), 0);
    d->back();  // closes the popup only
    d->frames(1);
    EXPECT_FALSE(PopupOpen());
    // Closing the popup must also clear the selection, which it had kept while open.
    EXPECT_EQ(shop->Selected(), -1);
    EXPECT_NE(g_pJqScene->GetSceneState(), JQSCENE_LOADING);
}

TEST_F(TOTOShop, ASecondFingerIsIgnoredAndCardsOutsideTheBandDoNotPress) {
    std::vector<Product> products;
    // Nine products make three rows, so the last card lies in a row that does not fit into the
    // view.
    for (int i = 0; i < 9; ++i) products.push_back({281050, 290001, 1, 10 + i});
    EnterWith(products);
    // The bottom row lies below the band (view y above 774): a press there selects nothing.
    EXPECT_GT(853 - Body(8)->parent()->convertToWorldSpace(Body(8)->position()).y, 774);
    d->touchBegan(stage::TouchTarget(Body(8)));
    EXPECT_EQ(shop->Selected(), -1);
    EXPECT_FLOAT_EQ(Main(8)->scale(), 1.0f);
    d->touchEnded(0);
    d->frames(1);
    EXPECT_FALSE(PopupOpen());
    // One finger holds card 0; a second one on card 1 changes nothing, its release neither.
    d->touchBegan(stage::TouchTarget(Body(0)), 0);
    d->touchBegan(stage::TouchTarget(Body(1)), 1);
    EXPECT_EQ(shop->Selected(), 0);
    EXPECT_FLOAT_EQ(Main(1)->scale(), 1.0f);
    // The second finger leaves while the first still holds card 0. Its release must neither open
    // the popup nor drop the selection.
    d->touchEnded(1);
    EXPECT_EQ(shop->Selected(), 0);
    EXPECT_FALSE(PopupOpen());
    d->touchEnded(0);
    d->frames(2);
    EXPECT_TRUE(PopupOpen());
    EXPECT_EQ(shop->Selected(), 0);
}

// ---- buying ----------------------------------------------------------------------------------------------------

TEST_F(TOTOShop, BuyChecksSquadRoomThenTickets) {
    // The prices sit on both sides of the 1000 tickets the fixture gives: 1000 can just be paid,
    // 1001 cannot.
    EnterWith({{281050, 290004, 1, 1000}, {281051, 290004, 1, 1001}});
    OpenCard(0);
    ASSERT_TRUE(PopupOpen());
    d->seconds(0.3);
    Screenshot("toto", "ticket_shop_popup");
    // A full squad refuses every product.
    club->player_capacity = static_cast<int>(club->my_team.squad.size());
    TapNode(Popup()->GetLHSprite("Buy"));
    EXPECT_EQ(ToastText(), GetStringData(1090005));
    // The shop is still idle, so the refusal came before any request was sent. The script holds no
    // purchase at this point either.
    EXPECT_EQ(shop->State(), TOTOSHOP_STATE_IDLE);
    // One free place is enough for the check to pass.
    club->player_capacity += 1;
    TapNode(Popup()->GetLHSprite("Close"));
    EXPECT_FALSE(PopupOpen());
    // One ticket short: 2090003 with the count.
    OpenCard(1);
    TapNode(Popup()->GetLHSprite("Buy"));
    EXPECT_EQ(ToastText(), "You need 1000 tickets.");
    EXPECT_TRUE(PopupOpen());
    TapNode(Popup()->GetLHSprite("Close"));
    // Tickets equal to the price: the purchase goes out with the product's item_seq.
    Buy(0, 281050, Bought(0, 7, false));
    ExpectServerDone();
    EXPECT_EQ(club->ticket, 0);
    EXPECT_EQ(shop->TicketLabel()->string(), "0");
    // The client counts the purchases of a product itself, on its entry of the list.
    EXPECT_EQ(net->ticket_shop_list[0].item_restriction_count, 1);
    EXPECT_TRUE(PopupOpen());  // no limit: the popup stays for another purchase
    EXPECT_EQ(net->buy_kind, 0);
    EXPECT_EQ(net->friend_uin, -1);
}

TEST_F(TOTOShop, DeliveryFilesItemsByTheirInventoryList) {
    // (product, what it gives, inventory before) -> announcements, lists, markers.
    struct Case {
        const char* what;
        int32_t itemId;
        int32_t count;
        // Item records the server puts into the reply. Where there are none, the client has to
        // file the delivery from the product's own data.
        std::vector<ItemEntry> entries;
        // Called with the running fixture after the purchase, so a check can read the club and its
        // counts.
        std::function<void(TOTOShop&)> check;
    };
    const Case cases[] = {
        {"single item of list 1: announced, not filed",
         290001,
         4,
         {},
         [](TOTOShop& t) { EXPECT_EQ(t.Count(0, 290001), -1); }},
        {"single item of list 2: marked and filed",
         290002,
         4,
         {},
         [](TOTOShop& t) { EXPECT_EQ(t.Count(1, 290002), 4); }},
        {"single item of list 3: marked and filed",
         290003,
         2,
         {},
         [](TOTOShop& t) { EXPECT_EQ(t.Count(2, 290003), 2); }},
        {"another category: announced only",
         290004,
         1,
         {},
         [](TOTOShop& t) {
             for (auto& list : t.club->inventory) EXPECT_TRUE(list.empty());
         }},
        {"package: list 1 filed, list 2 filed, other announced, zero entries skipped",
         291001,
         1,
         {},
         [](TOTOShop& t) {
             EXPECT_EQ(t.Count(0, 290001), 2);
             EXPECT_EQ(t.Count(1, 290002), 3);
             EXPECT_EQ(t.Count(2, 290003), -1);  // its count is 0
         }},
        {"all-zero package: nothing",
         291002,
         1,
         {},
         [](TOTOShop& t) {
             for (auto& list : t.club->inventory) EXPECT_TRUE(list.empty());
         }},
        {"the reply filed the item: its total stands",
         290002,
         4,
         {{55, 1, 290002, 10}},
         [](TOTOShop& t) {
             // The list starts with 6 and the reply gives the new total, 10. Adding the product's
             // 4 on top would make 14, and a second entry would break the size check.
             ASSERT_EQ(t.club->inventory[1].size(), 1u);
             EXPECT_EQ(t.Count(1, 290002), 10);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one club, so the last delivery is removed before the next is judged.
        for (auto& list : club->inventory) list.clear();
        // Entry 55 with count 6 is the one the server's record updates, so it is put in for the
        // case that has such a record.
        if (c.entries.size() == 1) club->inventory[1].push_back({55, 290002, 6});
        // The marker is kept outside the club and would stay set from an earlier case, hiding a
        // delivery that fails to set it.
        XBPushAndPurchaseManager::getInstance()->RemoveDBAlarmSetData(XBPushAndPurchaseManager::kItem);
        club->ticket = 1000;
        EnterWith({{281050, c.itemId, c.count, 10}});
        ASSERT_FALSE(HasFatalFailure());
        Buy(0, 281050, Bought(990, 7, false, c.entries));
        ExpectServerDone();
        EXPECT_EQ(shop->State(), TOTOSHOP_STATE_IDLE);
        EXPECT_EQ(shop->TicketLabel()->string(), "990");
        c.check(*this);
        const bool marked = XBPushAndPurchaseManager::getInstance()->IsAlarmItem();
        // The item of list 1 sold alone, the other category and the all-zero package leave no
        // marker. The package 291001 sets it, since it files items.
        const bool expectMark = c.itemId == 290002 || c.itemId == 290003 || c.itemId == 291001;
        EXPECT_EQ(marked, expectMark);
        DismissGetItem();
        // These products have no limit, so the popup stays open after the purchase and is closed
        // here before the next round enters the shop anew.
        if (PopupOpen()) Popup()->DisablePopUp(false);
    }
}

TEST_F(TOTOShop, MissionListComesBeforeTheDeliveryAndItsFailureDoesNotUndoThePurchase) {
    // Both rounds expect the same delivery, balance and purchase count. The refused mission list
    // may at most bring up a message.
    for (int8_t missionResult : {int8_t{0}, int8_t{-5}}) {
        SCOPED_TRACE(missionResult);
        for (auto& list : club->inventory) list.clear();
        club->ticket = 1000;
        EnterWith({{281050, 290002, 2, 100}});
        ASSERT_FALSE(HasFatalFailure());
        // The mission request follows the purchase reply, whose flag is true, so its answer is
        // handed in as the next step of the script.
        Buy(0, 281050, Bought(900, 7, true), 0, [&] {
            server->expect(API_JQ_CS_INFO_MISSION)
                .body("")
                .reply(API_JQ_CS_INFO_MISSION + 1, missionResult, missionResult == 0 ? Bytes().s32(0).str() : "");
        });
        // The second exchange with the server needs some more frames after those that Buy has run.
        d->frames(4);
        ExpectServerDone();
        EXPECT_EQ(shop->State(), TOTOSHOP_STATE_IDLE);
        EXPECT_EQ(shop->TicketLabel()->string(), "900");
        EXPECT_EQ(Count(1, 290002), 2);
        EXPECT_EQ(net->ticket_shop_list[0].item_restriction_count, 1);
        EXPECT_FALSE(CConnectLoadingUI::m_Inst && CConnectLoadingUI::m_Inst->m_bShown);
        DismissGetItem();
        // A message left by the failed mission list would lie over the next round's screen.
        if (NoticeBoxShown()) CPopupNoticeUI::GetInstance()->DisablePopUp(false);
        if (PopupOpen()) Popup()->DisablePopUp(false);
    }
}

TEST_F(TOTOShop, AnErrorOnAnotherReplyDoesNotEndTheWait) {
    EnterWith({{281050, 290002, 2, 100}});
    OpenCard(0);
    server->expect(API_JQ_CS_BUY_TICKET_SHOP_ITEM)
        .body(Bytes().s32(281050).str())
        .reply(API_JQ_CS_BUY_TICKET_SHOP_ITEM + 1, 0, Bought(900, 7, true));
    server->expect(API_JQ_CS_INFO_MISSION).body("").reply(API_JQ_CS_INFO_MISSION + 1, 0, Bytes().s32(0).str());
    // Tapped directly instead of through TapNode, whose extra frames could carry the shop past the
    // waiting state this case needs.
    d->tap(stage::TouchTarget(Popup()->GetLHSprite("Buy")));
    // The purchase is confirmed and the mission list waits; the purchase-result poll fails meanwhile.
    EXPECT_EQ(shop->State(), TOTOSHOP_STATE_WAIT_BUY);
    // The error belongs to a packet the shop is not waiting for. If it reset the state, the
    // mission reply would no longer lead to the delivery.
    shop->OnNetError(API_JQ_SC_BUY_ITEM_RESULT, -1);
    d->frames(6);
    ExpectServerDone();
    EXPECT_EQ(shop->State(), TOTOSHOP_STATE_IDLE);
    EXPECT_EQ(Count(1, 290002), 2);
    EXPECT_EQ(shop->TicketLabel()->string(), "900");
}

TEST_F(TOTOShop, PurchaseLimitTakesTheCardOff) {
    // Only 281060 in this list takes its card off after a single purchase. It stands second, so
    // there are cards behind it that have to move up.
    const std::vector<Product> products = {
        {281050, 290004, 1, 10}, {281060, 290004, 1, 10}, {281050, 290004, 1, 10}, {281051, 290004, 1, 10}};
    EnterWith(products);
    const stage::Point slot1 = Main(1)->position();
    const stage::Point slot2 = Main(2)->position();
    Buy(1, 281060, Bought(990, 7, false));
    ExpectServerDone();
    // The card is hidden and takes no touch but stays in the list, so the later cards keep their
    // indices: card 2 moves to slot 1 and card 3 to slot 2.
    EXPECT_FALSE(Main(1)->isVisible());
    EXPECT_TRUE(Body(1)->isTouchDisabled());
    EXPECT_EQ(Main(2)->position(), slot1);
    EXPECT_EQ(Main(3)->position(), slot2);
    // Unlike a product without a limit, this one closes the popup, and the selection and the touch
    // lock go with it.
    EXPECT_FALSE(PopupOpen());
    EXPECT_EQ(shop->Selected(), -1);
    EXPECT_EQ(CGameData::sharedGameData()->touch_lock, 0);
    DismissGetItem();
    // The counter starts again on the next visit.
    EnterWith(products);
    EXPECT_TRUE(Main(1)->isVisible());
    // Entering again reads a new list, whose counts start at 0.
    EXPECT_EQ(net->ticket_shop_list[1].item_restriction_count, 0);
}

TEST_F(TOTOShop, RefusedPurchaseShowsTheMessageAndKeepsThePopup) {
    EnterWith({{281050, 290002, 2, 100}});
    Buy(0, 281050, "", -3);
    ExpectServerDone();
    ASSERT_TRUE(NoticeBoxShown());
    EXPECT_EQ(CPopupNoticeUI::GetInstance()->GetLoader() != nullptr, true);
    EXPECT_TRUE(PopupOpen());
    // A refusal must neither deliver nor charge: the list stays empty and the balance stays at
    // 1,000.
    EXPECT_EQ(club->inventory[1].size(), 0u);
    EXPECT_EQ(shop->TicketLabel()->string(), "1,000");
    // Closing the message keeps the popup, its selection and the touch lock.
    d->seconds(0.3);
    TapNode(CPopupNoticeUI::GetInstance()->GetLHSprite("Close"));
    EXPECT_FALSE(NoticeBoxShown());
    EXPECT_TRUE(PopupOpen());
    EXPECT_EQ(shop->Selected(), 0);
    // The lock belongs to the purchase popup beneath the message, so closing the message must not
    // release it.
    EXPECT_EQ(CGameData::sharedGameData()->touch_lock, 1);
    // The back key: the popup, then the screen.
    d->back();
    d->frames(1);
    EXPECT_FALSE(PopupOpen());
    d->back();
    d->frames(1);
    EXPECT_EQ(CGameData::sharedGameData()->next_scene, JQSCENE_TOTO);
    EXPECT_EQ(g_pJqScene->GetSceneState(), JQSCENE_LOADING);
}

TEST_F(TOTOShop, PendingPurchaseResultLeadsToTheShopsItemTab) {
    EnterWith({});
    // Without a pending payment in the list the same packet must stay silent. The box appears once
    // there is an entry.
    shop->OnNetReceive(API_JQ_SC_BUY_ITEM_RESULT);
    d->frames(2);
    EXPECT_FALSE(NoticeBoxShown());
    net->pay_info_list.resize(1);
    shop->OnNetReceive(API_JQ_SC_BUY_ITEM_RESULT);
    d->frames(2);
    ASSERT_TRUE(NoticeBoxShown());
    TapNode(CPopupNoticeUI::GetInstance()->GetLHSprite("OK"));
    // The value 4 is the argument the shop screen is opened with.
    EXPECT_EQ(CGameData::sharedGameData()->scene_arg, 4);
    EXPECT_EQ(CGameData::sharedGameData()->next_scene, JQSCENE_SHOP);
}

// ---- the road --------------------------------------------------------------------------------------------------

TEST_F(TOTOShop, FromTheTotoScreenToTheShopAndBack) {
    gameserver::TotoMatchSpec match;
    match.playSeq = 5;
    match.status = 3;
    server->expect(API_JQ_CS_INFO_TOTO_MAIN_DATA)
        .body("")
        .reply(API_JQ_CS_INFO_TOTO_MAIN_DATA + 1, 0, gameserver::TotoMatchList({match}));
    JQScene* scene = Enter(JQSCENE_TOTO);
    ASSERT_NE(scene, nullptr);
    d->frames(6);
    auto* toto = dynamic_cast<CTOTO*>(scene->childByTag(CTOTO::kSceneTag));
    ASSERT_NE(toto, nullptr);
    // Collect the settled match, then on to the shop.
    server->expect(API_JQ_CS_GET_BATTING_INDEM)
        .body(Bytes().s32(5).str())
        .reply(API_JQ_CS_GET_BATTING_INDEM + 1, 0, gameserver::TicketBalance(1500));
    // The button of the only panel collects the match. The request must carry its playSeq, 5, and
    // the reply sets the balance to 1500.
    TapNode(toto->Panels()[0]->sprite("Button"));
    d->frames(4);
    DismissGetItem();
    EXPECT_EQ(club->ticket, 1500);
    server->expect(API_JQ_CS_INFO_TICKET_SHOP_LIST)
        .body("")
        .reply(API_JQ_CS_INFO_TICKET_SHOP_LIST + 1, 0, ProductList({{281051, 291001, 1, 400}}));
    TapNode(toto->GetLoader()->sprite("Shop"));
    // The tap starts the way to another scene, so the pointer must not be used any more.
    toto = nullptr;
    // Runs frames until the wanted scene really stands: the id matches, no transition runs and the
    // engine shows that same scene. The id alone could match while the change is still under way.
    // Gives up after 600 frames.
    auto arrived = [&](int id) {
        for (int i = 0; i < 600; ++i) {
            if (g_pJqScene && g_pJqScene->GetSceneState() == id && !d->isTransition() &&
                d->runningScene() == g_pJqScene)
                return true;
            d->frames(1);
        }
        return false;
    };
    ASSERT_TRUE(arrived(JQSCENE_TOTO_SHOP));
    d->frames(4);
    shop = dynamic_cast<CTOTOShop*>(g_pJqScene->childByTag(CTOTOShop::kSceneTag));
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->TicketLabel()->string(), "1,500");
    // 1500 tickets less the price of 400 leave 1100, the balance the scripted reply carries.
    Buy(0, 281051, Bought(1100, 9, false));
    EXPECT_EQ(shop->TicketLabel()->string(), "1,100");
    EXPECT_EQ(club->ball_all, 9);
    // Product 281051 delivers the package 291001, which files 2 of one item and 3 of the other.
    EXPECT_EQ(Count(0, 290001), 2);
    EXPECT_EQ(Count(1, 290002), 3);
    DismissGetItem();
    TapNode(Popup()->GetLHSprite("Close"));
    // The TOTO screen asks for its data each time it is entered, so this reply must be ready
    // before Back is tapped.
    server->expect(API_JQ_CS_INFO_TOTO_MAIN_DATA)
        .body("")
        .reply(API_JQ_CS_INFO_TOTO_MAIN_DATA + 1, 0, gameserver::TotoMatchList({}));
    TapNode(shop->GetLoader()->sprite("Back"));
    shop = nullptr;
    ASSERT_TRUE(arrived(JQSCENE_TOTO));
    d->frames(4);
    ExpectServerDone();
}

}  // namespace
