// The legend-point shop against the scripted game server on loopback: the list chain (1814 before 1810 under one
// overlay, the grids on the next frame), the grid geometry and the legend-point card fill as tables, tabs, the
// product popup, the Buy checks in their order, the purchase (1812 bytes) and its delivery into the squad and the
// inventories, sold-out cards, the failure box over the popup, the back key and the purchase poll's errors.

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>

#include "WindowBackground.h"
#include "CClubInfoManager.h"
#include "CConnectLoadingUI.h"
#include "CGameData.h"
#include "CPlayerCard.h"
#include "CPopupBuyItem.h"
#include "CPopupGetItemUI.h"
#include "CPopupNoticeTopUI.h"
#include "CPopupNoticeUI.h"
#include "CSLPShop.h"
#include "CYvNet.h"
#include "CardOnScreen.h"
#include "GameStrings.h"
#include "JQScene.h"
#include "JQSceneState.h"
#include "PacketsIds.h"
#include "PurchaseReplies.h"
#include "RestClock.h"
#include "SLPShopReplies.h"
#include "ScreenReads.h"
#include "ScreenStage.h"
#include "SeenBeside.h"
#include "XBPushAndPurchaseManager.h"
#include "ZKSQLiteHelper.h"
#include "stage/Array.h"
#include "stage/Engine.h"
#include "stage/GlyphLabel.h"
#include "stage/LevelLoader.h"
#include "stage/LevelSprite.h"
#include "stage/TextLabel.h"
#include "stage/Touch.h"
#include "stage/View.h"

using gameserver::Bytes;
using gameserver::SlpBuyReply;
using gameserver::SlpEventList;
using gameserver::SlpNormalList;
using gameserver::SlpProductSpec;

namespace {

// A product of kind 1, a player card, which the shop puts on tab 0. The defaults give a card
// without a level limit that has not been bought yet, so a test names only the values it checks.
SlpProductSpec Card(int32_t seq, int32_t cardId, int32_t price = 500, int32_t level = 0, int32_t bought = 0) {
    SlpProductSpec p;
    p.kind = 1;
    p.seq = seq;
    p.id = cardId;
    p.price = price;
    p.levelLimit = level;
    p.bought = bought;
    return p;
}

// A product of kind 5, which lands on tab 1. The level limit and the bought count are not set
// here, and the default tag of -1 stands for no badge; the sample with tag 3 shows badge frame 3.
SlpProductSpec Item(int32_t seq, int32_t itemId, int32_t count, int32_t price = 100, int8_t tag = -1) {
    SlpProductSpec p;
    p.kind = 5;
    p.seq = seq;
    p.id = itemId;
    p.count = count;
    p.price = price;
    p.tag = tag;
    return p;
}

// Each test scripts the server's list replies, enters the shop through EnterShop and then acts by
// real taps: OpenProduct brings up the popup and Buy scripts one purchase and presses its button.
// The club manager, game data and network object are shared singletons, so SetUp writes the
// starting values that the checks build on. The shop pointer is valid only after an entry.
class SLPShopScreen : public ScreenStage {
public:
    void SetUp() override {
        ScreenStage::SetUp();
        // A fatal failure in the base SetUp returns only from that function, so it has to be asked
        // for here before the network object and the server are used.
        if (HasFatalFailure()) return;
        XBPushAndPurchaseManager::destroyInstance();
        XBPushAndPurchaseManager::getInstance();
        CClubInfoManager* club = CClubInfoManager::sharedClubInfoManager();
        club->InitMyClubInfo();
        // These values are the starting point for the limits tested below: level 10 is under the
        // limit of 12 on the third sample card, 5000 points show as "5,000", and a capacity of 100
        // refuses a purchase with 100 players in the squad.
        club->Level = 10;
        club->SLP = 5000;
        club->ball_all = 20;
        club->player_capacity = 100;
        // A number left in this list would make the scene base poll for a purchase result, adding
        // requests that the script does not expect.
        club->buy_seq_list.clear();
        club->MonthSeq = 0;
        for (auto& inventory : club->inventory) inventory.clear();
        net->pay_info_list.clear();
        net->received_cards.clear();
        CGameData* data = CGameData::sharedGameData();
        data->touch_lock = 0;
        data->tutorial_finished = 1;
        data->next_scene = JQSCENE_SLP_SHOP;
        data->prev_scene = JQSCENE_SLM;
        // The sub-tab is set to 1 on purpose: the shop must still open on tab 0, and the first
        // test checks that opening leaves this value as it is.
        data->scene_arg = 1;
        ConnectAndLogin();
        // Pings come on their own schedule, so they get a standing answer instead of a place in
        // the script. SentSince leaves them out for the same reason.
        server->standing(API_JQ_CS_PING, API_JQ_CS_PING + 1, 0);
    }
    void TearDown() override {
        // The layer belongs to the scene that the base tears down, so the borrowed pointer is
        // dropped first.
        shop = nullptr;
        ScreenStage::TearDown();
        XBPushAndPurchaseManager::destroyInstance();
        // A test may end with the product popup open, which holds the lock at 1, and the game data
        // outlives the test.
        CGameData::sharedGameData()->touch_lock = 0;
    }

    // Index 2 is the card for the limit checks: it costs 1,000,000 and needs level 12. The other
    // two have no level limit.
    static std::vector<SlpProductSpec> SampleCards() {
        return {Card(811001, 100101), Card(811002, 100102, 1500), Card(811003, 100103, 1000000, 12)};
    }
    // Tests address these by position, so new products belong at the end. Index 1 costs 200 and
    // gives 5, index 7 gives the 10 balls of the ball limit check, and index 8 is the package at
    // 900. Nine products make three rows, which is what lets the list scroll.
    static std::vector<SlpProductSpec> SampleItems() {
        return {Item(812001, 290001, 2),       Item(812002, 290002, 5, 200, 3), Item(812003, 290003, 1, 300),
                Item(812004, 290004, 1, 400),  Item(812005, 290002, 10, 500),   Item(812006, 290002, 10, 500),
                Item(812007, 290002, 10, 500), Item(812199, 199000, 10, 50),    Item(830001, 830001, 1, 900)};
    }

    // Enters the shop with the event list (first) and the normal list the server sends.
    void EnterShop(const std::vector<SlpProductSpec>& event, const std::vector<SlpProductSpec>& normal = {}) {
        // The event list is scripted first because the shop asks for it first; both requests must
        // have an empty body.
        server->expect(API_JQ_CS_INFO_SLP_EVENT_SHOP_LIST)
            .body("")
            .reply(API_JQ_CS_INFO_SLP_EVENT_SHOP_LIST + 1, 0, SlpEventList(event));
        server->expect(API_JQ_CS_INFO_SLP_SHOP_LIST)
            .body("")
            .reply(API_JQ_CS_INFO_SLP_SHOP_LIST + 1, 0, SlpNormalList(normal));
        JQScene* scene = Enter(JQSCENE_SLP_SHOP);
        ASSERT_NE(scene, nullptr);
        shop = dynamic_cast<CSLPShop*>(scene->childByTag(CSLPShop::kSceneTag));
        ASSERT_NE(shop, nullptr);
        // Time for both replies to arrive and for the grids, which are built on a later frame, to
        // stand before a test reads them.
        d->seconds(0.2);
    }
    void EnterSample() {
        // Everything goes into the event list and the normal list stays empty. The shop sorts by
        // kind, so the cards get indices 0 to 2 on tab 0 and the items start again at 0 on tab 1.
        std::vector<SlpProductSpec> all = SampleCards();
        for (const SlpProductSpec& p : SampleItems()) all.push_back(p);
        EnterShop(all);
    }
    void Step(int frames = 2) { d->frames(frames); }

    stage::LevelSprite* Body(int tab, int index) {
        // The sprite's name carries the card's index within its tab, so card 3 has "Body3".
        return shop->Cards(tab)[static_cast<std::size_t>(index)]->findSprite("Body" + std::to_string(index));
    }
    stage::Layer* Main(int tab, int index) {
        return shop->Cards(tab)[static_cast<std::size_t>(index)]->layer("MAIN_LAYER");
    }
    void ShowTab(int tab) {
        d->tap(stage::TouchTarget(shop->GetLoader()->sprite("Tab" + std::to_string(tab))));
        Step();
    }
    void TapCard(int index) {
        d->tap(stage::TouchTarget(Body(shop->CurrentTab(), index)));
        Step();
    }
    // Up to index 7 the list is put at its top, at 435 - 200 * rows: with nine items in three rows
    // that is 435 - 600 = -165. From index 8 on the offset is 0, the end of the list. Setting it
    // each time also undoes a scroll left by an earlier step.
    void OpenProduct(int tab, int index) {
        if (shop->CurrentTab() != tab) ShowTab(tab);
        // The third row lies below the window until the list is scrolled to its end.
        shop->ListView(tab)->setContentOffset(
            {0, index >= 8 ? 0.0f : 435.0f - 200.0f * CSLPShop::RowsOf(static_cast<int>(shop->Cards(tab).size()))},
            false);
        TapCard(index);
        ASSERT_TRUE(ProductOpen());
    }
    // With 0 frames it returns straight after the tap, for a caller such as Buy that runs the
    // clock itself.
    void TapPopup(const std::string& name, int frames = 2) {
        stage::LevelSprite* sprite = CPopupBuyItem::GetInstance()->GetLHSprite(name);
        ASSERT_NE(sprite, nullptr);
        d->tap(stage::TouchTarget(sprite));
        Step(frames);
    }
    void Buy(const std::string& reply, int8_t result = 0) {
        // Off the stage the received-item popup keeps its messages queued for the checks.
        if (CPopupGetItemUI::m_Inst) CPopupGetItemUI::m_Inst->DisablePopUp();
        // The request is scripted before the tap, since the tap is what sends it. A result other
        // than 0 plays a refusal by the server.
        server->expect(API_JQ_CS_BUY_SLP_SHOP_ITEM)
            .check([this](const gameserver::Frame& f) {
                // The body must be the product number alone, as one 32-bit value. It is read from
                // the network object when the request is checked, so it is the number the shop has
                // just chosen. An empty string means a match; other text is the reason for the
                // failure.
                const std::string want = Bytes().s32(CYvNet::getInstance()->item_seq).str();
                return f.body == want ? "" : "body " + gameserver::Hex(f.body);
            })
            .reply(API_JQ_CS_BUY_SLP_SHOP_ITEM + 1, result, reply);
        TapPopup("Buy", 0);
        // Lets the request reach the server and the reply come back and be handled before the
        // caller checks the outcome.
        d->seconds(0.2);
    }
    // Takes the frame count noted before an action and returns the ids sent after it, in order and
    // without pings.
    std::vector<uint16_t> SentSince(std::size_t before) {
        std::vector<uint16_t> sent;
        const auto frames = server->frames();
        for (std::size_t i = before; i < frames.size(); ++i)
            if (frames[i].id != API_JQ_CS_PING) sent.push_back(frames[i].id);
        return sent;
    }
    // The popup object is shared and stays alive after a close, so its existence alone proves
    // nothing: it counts as open only while it has a parent.
    static bool ProductOpen() { return CPopupBuyItem::m_Inst && CPopupBuyItem::m_Inst->parent(); }
    static bool NoticeOpen() { return CPopupNoticeUI::m_Inst && CPopupNoticeUI::m_Inst->parent(); }
    static bool OverlayShown() { return LoadingOverlayShown(); }
    static std::string ToastText() { return ShownToastText(); }
    // Counts as 0 while the popup has not been created. Tests compare it with an earlier count,
    // because messages pile up in the queue.
    static std::size_t Messages() { return CPopupGetItemUI::m_Inst ? CPopupGetItemUI::m_Inst->QueuedCount() : 0; }
    // Needs a queue with at least one message, so check Messages first.
    static const stGetItem& LastMessage() { return CPopupGetItemUI::m_Inst->Queued().back(); }
    // A failed query counts as no rows, and an entry with the key "query_result" is not counted as
    // a row. The table can hold rows from earlier purchases, so tests compare the count before and
    // after.
    static std::size_t AlarmRows() {
        stage::Array* rows = ZKSQLiteHelper::selectQuery("TempReposit.sqlite", "AlarmSet", nullptr);
        if (!rows) return 0;
        std::size_t n = 0;
        for (std::size_t i = 0; i < rows->count(); ++i)
            if (!rows->at<stage::Dict>(i)->has("query_result")) ++n;
        return n;
    }
    void ExpectServerDone() { ExpectScriptDone(*server); }

    CSLPShop* shop = nullptr;
};

}  // namespace

// Scripts both lists itself instead of using EnterShop, because it has to look at the screen
// between the entry and the last reply.
TEST_F(SLPShopScreen, EventListGoesBeforeTheNormalListAndTheGridsOpenOnTabZero) {
    server->expect(API_JQ_CS_INFO_SLP_EVENT_SHOP_LIST)
        .body("")
        .reply(API_JQ_CS_INFO_SLP_EVENT_SHOP_LIST + 1, 0,
               SlpEventList({Card(811001, 100101), Item(812001, 290001, 2)}));
    // The 50 ms pause holds the second reply back, so that the overlay and the missing grid can
    // still be seen right after the entry.
    server->expect(API_JQ_CS_INFO_SLP_SHOP_LIST)
        .body("")
        .pause(std::chrono::milliseconds(50))
        .reply(API_JQ_CS_INFO_SLP_SHOP_LIST + 1, 0, SlpNormalList({Card(811002, 100102), Item(812002, 290002, 5)}));
    JQScene* scene = Enter(JQSCENE_SLP_SHOP);
    ASSERT_NE(scene, nullptr);
    shop = dynamic_cast<CSLPShop*>(scene->childByTag(CSLPShop::kSceneTag));
    ASSERT_NE(shop, nullptr);
    EXPECT_TRUE(OverlayShown());
    EXPECT_EQ(shop->ListView(0), nullptr);
    d->seconds(0.3);
    ExpectServerDone();
    EXPECT_EQ(server->ids().size() >= 2, true);
    EXPECT_FALSE(OverlayShown());
    EXPECT_EQ(shop->State(), CSLPShop::STATE_IDLE);
    // Event products first, then the normal ones; tab 0 whatever sub-tab the previous screen left.
    ASSERT_EQ(net->slp_shop_list.size(), 2u);
    // Four products were sent, but this list holds only the two of kind 1; the items are kept in
    // slp_kind5_list. Their order shows that the event reply was added before the normal one.
    EXPECT_EQ(net->slp_shop_list[0].item_seq, 811001);
    EXPECT_EQ(net->slp_shop_list[1].item_seq, 811002);
    EXPECT_EQ(shop->CurrentTab(), 0);
    EXPECT_EQ(shop->Cards(0).size(), 2u);
    EXPECT_EQ(shop->Cards(1).size(), 2u);
    EXPECT_EQ(shop->PlayerCards().size(), 2u);
    // Both grids exist from the start. The one not shown is moved to kHiddenX and made invisible,
    // so a tab switch only swaps places.
    EXPECT_EQ(shop->ListView(0)->positionX(), 0);
    EXPECT_TRUE(shop->ListView(0)->isVisible());
    EXPECT_EQ(shop->ListView(1)->positionX(), CSLPShop::kHiddenX);
    EXPECT_EQ(shop->PointLabel()->string(), "5,000");
    // Still the value from SetUp although tab 0 is shown: opening the shop does not write the
    // sub-tab, only a switch does.
    EXPECT_EQ(CGameData::sharedGameData()->scene_arg, 1);

    // The player-card widget of tab 0.
    stage::Layer* root = shop->PlayerCards()[0]->GetMainLayer();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->positionX(), 63);
    EXPECT_EQ(root->positionY(), -620);
    EXPECT_FLOAT_EQ(root->scale(), 0.9f);
    EXPECT_EQ(root->zOrder(), 4);
    EXPECT_EQ(root->parent(), Main(0, 0));
    EXPECT_LT(cardscreen::CardOff(shop->PlayerCards()[0], shop->Cards(0)[0]->findSprite("Body0")), 6)
        << "the 0.9-scaled card lies on its product card";
    shots::RunToRest(*d);
    Screenshot("leagues", "slp_shop_tab0");

    // A tab switch writes the sub-tab; the shown tab, or a release outside, changes nothing.
    CGameData::sharedGameData()->scene_arg = 7;
    // The 7 is a marker that no tab would write. If a tap on the shown tab counted as a switch,
    // the value would turn to 0.
    ShowTab(0);
    EXPECT_EQ(CGameData::sharedGameData()->scene_arg, 7);
    stage::LevelSprite* tab1 = shop->GetLoader()->sprite("Tab1");
    // Pressed on the tab but lifted at (10, 10), away from it: the switch depends on where the
    // finger is released, not only on where it went down.
    d->touchBegan(stage::TouchTarget(tab1), 3);
    d->touchEnded(3, stage::TouchTarget(stage::GlPt{10, 10}));
    Step();
    EXPECT_EQ(shop->CurrentTab(), 0);
    EXPECT_EQ(shop->GetLoader()->sprite("TabText1")->frame(), 0);
    ShowTab(1);
    EXPECT_EQ(shop->CurrentTab(), 1);
    EXPECT_EQ(CGameData::sharedGameData()->scene_arg, 1);
    EXPECT_EQ(shop->ListView(0)->positionX(), CSLPShop::kHiddenX);
    EXPECT_FALSE(shop->ListView(0)->isVisible());
    // The highlight's place for tab 1, one step of 96 on from 93, which is 189.
    EXPECT_EQ(shop->GetLoader()->sprite("TabBack")->positionX(), 93 + 96);
    d->seconds(0.5);
    Screenshot("leagues", "slp_shop_tab1");
}

// The background stands at the centre of the window (the 569 x 853 design), also on a tall screen, whose visible
// part is narrower.
TEST_F(SLPShopScreen, TheBackgroundStandsAtTheWindowsCentreOnATallScreen) {
    // Done before the entry, so that the shop is laid out on the tall screen from the start.
    ASSERT_NO_FATAL_FAILURE(screenback::UseATallScreen(*d));
    EnterShop({}, SampleItems());
    screenback::ExpectBackgroundAtTheWindowsCentre(shop, "common_background.png");
}

// Four products fill a row and a started row counts in full, so 5 products need 2 rows and 13 need
// 4. No products still give one row, which keeps the container's height at 200.
TEST_F(SLPShopScreen, GridRowsPlacesAndScrollingFollowTheProductCount) {
    const struct {
        int products, rows;
        bool scrolls;
    } cases[] = {{0, 1, false}, {4, 1, false}, {5, 2, false}, {8, 2, false}, {9, 3, true}, {13, 4, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.products);
        std::vector<SlpProductSpec> items;
        // The products all have the same number, and each still gets a card of its own: the grid
        // goes by position in the list, not by product number.
        for (int i = 0; i < c.products; ++i) items.push_back(Item(812001, 290001, 2));
        EnterShop({}, items);
        EXPECT_EQ(CSLPShop::RowsOf(c.products), c.rows);
        ShowTab(1);
        ASSERT_EQ(shop->CurrentTab(), 1);
        stage::ScrollPane* view = shop->ListView(1);
        // Two rows are 400 high and fit into the 435 of the view; three are 600 and do not, so
        // scrolling starts with the ninth product.
        EXPECT_EQ(view->isTouchEnabled(), c.scrolls);
        EXPECT_EQ(view->container()->contentSize().height, 200.0f * c.rows);
        // This offset puts the first row at the top of the view: 235 for one row, 35 for two, -165
        // for three and -365 for four.
        EXPECT_EQ(view->contentOffset().y, 435.0f - 200.0f * c.rows);
        for (int i = 0; i < c.products; ++i) {
            const int col = i % 4, row = i / 4;
            EXPECT_EQ(Main(1, i)->positionX(), 44 + 118 * col) << i;
            // The y axis points up, so the first row has the largest y. With 9 products, index 4
            // is in row 1 at 200 * (3 - 1 - 1) + 5 = 205, and index 8 in the last row is at 5.
            EXPECT_EQ(Main(1, i)->positionY(), 200 * (c.rows - 1 - row) + 5) << i;
        }
        if (c.products == 0) {
            // An empty tab runs the sweep with nothing to shine.
            d->seconds(12);
            EXPECT_TRUE(shop->ShineList().empty());
        }
    }
    ExpectServerDone();
}

TEST_F(SLPShopScreen, CardsTakeTheLegendPointLook) {
    // Set before the entry, because the cards take their look when the grid is built. A limit of
    // 12 is met by level 12 and leaves the card open, while a limit of 13 locks the next one.
    CClubInfoManager::sharedClubInfoManager()->Level = 12;
    EnterShop({Card(811001, 100101, 500, 12), Card(811003, 100103, 1000000, 13)},
              {Item(812001, 290001, 2), Item(812002, 290002, 5, 200, 3), Item(812003, 290003, 1, 1234567),
               Item(812005, 290002, 10), Item(812006, 290002, 10), Item(812007, 290002, 10)});
    // Some values switch a check off instead of expecting something: a title of -1, a scoutFrame
    // of 0 and a false bonusDiaHidden are not checked at all. A false grade or subPictures, by
    // contrast, requires those sprites to be hidden. The item columns, from "item" on, are read
    // only for tab 1.
    struct Look {
        int tab, index;
        const char* price;
        float priceX;
        bool locked;
        int title;  // -1: as laid out
        int item;   // "Item" frame on tab 1
        bool bonusDiaHidden;
        bool grade;
        int gradeFrame, scoutFrame;
        bool subPictures;
        const char* count;
    };
    // The prices of seven digits stand at x 72 and the shorter ones at 65.
    const Look looks[] = {
        {0, 0, "500", 65, false, -1, -1, false, false, 0, 0, false, nullptr},
        {0, 1, "1,000,000", 72, true, 5, -1, false, false, 0, 0, false, nullptr},
        {1, 0, "100", 65, false, -1, 20, true, false, 0, 0, false, "X2"},
        {1, 1, "200", 65, false, 2, 21, true, false, 0, 0, false, "X5"},
        {1, 2, "1,234,567", 72, false, -1, 22, true, false, 0, 0, true, "X1"},
        {1, 3, "100", 65, false, -1, 7, true, true, 3, 34, false, "X10"},    // Class 42
        {1, 4, "100", 65, false, -1, 8, false, true, 0, 16, false, "X10"},   // Class 20
        {1, 5, "100", 65, false, -1, 8, false, false, 0, 45, false, "X10"},  // Class 45
    };
    for (const Look& l : looks) {
        SCOPED_TRACE(std::to_string(l.tab) + "/" + std::to_string(l.index));
        stage::LevelLoader* card = shop->Cards(l.tab)[static_cast<std::size_t>(l.index)];
        stage::Layer* main = card->layer("MAIN_LAYER");
        auto* price = main->childByTag<stage::TextLabel>(shopcard::GRID_PRICE);
        ASSERT_NE(price, nullptr);
        EXPECT_EQ(price->string(), l.price);
        EXPECT_EQ(price->positionX(), l.priceX);
        EXPECT_EQ(card->sprite("Cost")->frame(), 4);
        auto* level = main->childByTag<stage::TextLabel>(CSLPShop::kLevelLabelTag);
        // An open card may have no level label or a hidden one; both count as not locked.
        EXPECT_EQ(level != nullptr && level->isVisible(), l.locked);
        // The shop puts its level text under its own tag, so the grid's usual level and bonus
        // labels must not be there as well.
        EXPECT_EQ(main->childByTag(shopcard::GRID_LEVEL), nullptr);
        EXPECT_EQ(main->childByTag(shopcard::GRID_BONUS), nullptr);
        if (l.locked) {
            // The text is fixed because just one row of the table is locked; another locked card
            // with a different limit would need its own text here.
            EXPECT_EQ(level->string(), "Lv.13");
            EXPECT_TRUE(card->sprite("Lock")->isVisible());
            EXPECT_TRUE(card->sprite("Block")->isVisible());
        }
        if (l.title >= 0) {
            EXPECT_TRUE(card->sprite("Title")->isVisible());
            EXPECT_EQ(card->sprite("Title")->frame(), l.title);
        }
        if (l.tab == 1) {
            EXPECT_EQ(card->sprite("Item")->frame(), l.item);
            if (l.bonusDiaHidden) {
                EXPECT_FALSE(card->sprite("BonusDia")->isVisible());
            }
            EXPECT_EQ(card->sprite("Grade")->isVisible(), l.grade);
            if (l.grade) {
                EXPECT_EQ(card->sprite("Grade")->frame(), l.gradeFrame);
            }
            if (l.scoutFrame) {
                EXPECT_TRUE(card->sprite("Scout")->isVisible());
                EXPECT_EQ(card->sprite("Scout")->frame(), l.scoutFrame);
            }
            EXPECT_EQ(card->sprite("Position")->isVisible(), l.subPictures);
            EXPECT_EQ(card->sprite("Add")->isVisible(), l.subPictures);
            if (l.subPictures) {
                EXPECT_EQ(card->sprite("Position")->frame(), 3);
                EXPECT_EQ(card->sprite("Add")->frame(), 4);
            }
            auto* count = main->childByTag<stage::GlyphLabel>(shopcard::GRID_COUNT);
            ASSERT_NE(count, nullptr);
            EXPECT_EQ(count->string(), l.count);
        }
    }
    // The badge by item_tag.
    stage::LevelLoader* tagged = shop->Cards(1)[1];
    EXPECT_TRUE(tagged->sprite("Icon")->isVisible());
    // The frame is the item_tag itself: product 812002 was sent with tag 3.
    EXPECT_EQ(tagged->sprite("Icon")->frame(), 3);
    ExpectServerDone();
}

TEST_F(SLPShopScreen, TapsOpenThePopupOnlyInsideTheBandAndWithoutADrag) {
    EnterSample();
    // A drag of 9 points still opens, 10 does not.
    const struct {
        float dy;
        bool opens;
    } drags[] = {{9, true}, {10, false}};
    for (const auto& c : drags) {
        SCOPED_TRACE(c.dy);
        stage::LevelSprite* body = Body(0, 0);
        d->touchBegan(stage::TouchTarget(body), 1);
        // Moves the finger by the distance under test before it is lifted, so the two cases sit on
        // either side of the limit at which a tap turns into a drag.
        d->touchMoved(1, stage::Delta{0, -c.dy});
        d->touchEnded(1);
        Step();
        EXPECT_EQ(ProductOpen(), c.opens);
        if (ProductOpen()) TapPopup("Close");
        // Holds in both cases: after the popup is closed, and after a drag that never opened it.
        EXPECT_EQ(shop->SelectedIndex(), -1);
    }
    // A second finger on another card while one is pressed changes nothing.
    d->touchBegan(stage::TouchTarget(Body(0, 0)), 1);
    // The card is chosen on the press already, before the finger is lifted. That is why the second
    // finger can be seen to change nothing.
    EXPECT_EQ(shop->SelectedIndex(), 0);
    d->touchBegan(stage::TouchTarget(Body(0, 1)), 2);
    EXPECT_EQ(shop->SelectedIndex(), 0);
    // The second finger goes up first and must not open its own card. The popup then opens for the
    // first finger's card, 100101 at 500.
    d->touchEnded(2);
    d->touchEnded(1);
    Step();
    ASSERT_TRUE(ProductOpen());
    EXPECT_EQ(CPopupBuyItem::GetInstance()->m_nCardId, 100101);
    EXPECT_EQ(CPopupBuyItem::GetInstance()->m_nPrice, 500);
    EXPECT_EQ(CGameData::sharedGameData()->touch_lock, 1);
    TapPopup("Close");
    EXPECT_EQ(CGameData::sharedGameData()->touch_lock, 0);
    // Tab 1 opens the single-item form with its price and count.
    OpenProduct(1, 1);
    EXPECT_EQ(CPopupBuyItem::GetInstance()->m_nPrice, 200);
    EXPECT_EQ(CPopupBuyItem::GetInstance()->m_nCount, 5);
    shots::RunToRest(*d);
    Screenshot("leagues", "slp_shop_product_popup");
    ExpectServerDone();
}

// The product popup is modal: a touch on the part of a card still seen beside its window, and a drag there, reach
// neither the card nor the list under it (the shop's touch lock alone left the list free to scroll under the
// popup): the popup keeps its product, the list does not move, nothing is sent. It holds on the popup shown again
// after a close (the shared popup is taken off and put back), whose Close still answers; once closed, the same drag
// scrolls the list again.
TEST_F(SLPShopScreen, TouchesBesideTheOpenProductPopupReachNeitherTheCardsNorTheListUnderIt) {
    EnterSample();
    CPopupBuyItem* popup = CPopupBuyItem::GetInstance();
    // A point of the card that no window piece holds: where the player still sees it.
    const auto besideTheWindow = [&](int index, stage::GlPt* at) {
        // Both window pieces are needed to know what the popup covers. If one is missing the
        // helper returns false, and the caller's assertion fails instead of touching a wrong
        // point.
        std::vector<stage::Rect> window;
        for (const char* name : {"Body1", "Body2"})
            if (stage::LevelSprite* piece = popup->GetLHSprite(name)) window.push_back(piece->worldBoundingBox());
        stage::Point p;
        if (window.size() != 2u || !beside::PointBeside(Body(1, index)->worldBoundingBox(), window, &p, 1))
            return false;
        *at = stage::GlPt{p.x, p.y};
        return true;
    };
    for (int shown : {1, 2}) {
        SCOPED_TRACE(shown);
        // The second round starts with the list scrolled by the first; OpenProduct puts it back to
        // the top, so the offset noted below is again that of the full three rows.
        OpenProduct(1, shown);
        shots::RunToRest(*d);
        const int price = popup->m_nPrice;
        const int count = popup->m_nCount;
        ASSERT_EQ(CGameData::sharedGameData()->touch_lock, 1);
        const stage::Point offset = shop->ListView(1)->contentOffset();
        // The outer cards of both rows show beside the window.
        for (int index : {0, 3, 4, 7}) {
            SCOPED_TRACE(index);
            stage::GlPt at;
            ASSERT_TRUE(besideTheWindow(index, &at)) << "the card shows beside the window";
            EXPECT_TRUE(seen::Drag(*d, at)) << "a handler takes the touch";
            // The selection stays on the product in the popup, not on the card that was touched.
            EXPECT_EQ(shop->SelectedIndex(), shown);
            EXPECT_TRUE(ProductOpen());
            EXPECT_EQ(popup->m_nPrice, price);
            EXPECT_EQ(popup->m_nCount, count);
            EXPECT_EQ(shop->ListView(1)->contentOffset().y, offset.y);
            EXPECT_EQ(CGameData::sharedGameData()->touch_lock, 1);
        }
        stage::GlPt at;
        // Found while the popup is still up, because the point is worked out from where its window
        // pieces stand.
        ASSERT_TRUE(besideTheWindow(0, &at));
        TapPopup("Close");
        EXPECT_FALSE(ProductOpen());
        EXPECT_EQ(CGameData::sharedGameData()->touch_lock, 0);
        // The same point and the same movement as before, now with nothing above the list: the
        // drag scrolls it and, being a drag, opens no product.
        seen::Drag(*d, at);
        EXPECT_NE(shop->ListView(1)->contentOffset().y, offset.y) << "the list scrolls once the popup is closed";
        EXPECT_FALSE(ProductOpen());
    }
    ExpectServerDone();
}

// Buy stands at the foot of the product popup's window, over the item pictures of the list's cards under the popup
// (the next row's cards reach up behind the window): Buy takes a tap on the part of it over those pictures, the
// cards under it take none, and the list stays where it was. A short balance makes the tap show its toast.
TEST_F(SLPShopScreen, BuyTakesTheTapOverTheCardsUnderTheProductPopup) {
    EnterSample();
    OpenProduct(1, 1);
    shots::RunToRest(*d);
    // Lowered after the popup is open. Each tap on Buy then ends in the toast without a purchase,
    // so the popup stays and the next overlap can be tried.
    CClubInfoManager::sharedClubInfoManager()->SLP = 199;  // the product costs 200
    stage::LevelSprite* buy = CPopupBuyItem::GetInstance()->GetLHSprite("Buy");
    ASSERT_NE(buy, nullptr);
    const stage::Rect b = buy->worldBoundingBox();
    const float offset = shop->ListView(1)->contentOffset().y;
    const std::size_t before = server->frames().size();
    int tapped = 0;
    for (stage::LevelLoader* card : shop->Cards(1)) {
        stage::LevelSprite* item = card->sprite("Item");
        if (!item || !item->isVisible()) continue;
        const stage::Rect p = item->worldBoundingBox();
        // The overlap of the button and the picture runs from the larger of the two lower edges to
        // the smaller of the two upper ones. For x ranges 100 to 200 and 150 to 250 that is 150 to
        // 200, and the tap lands in the middle at 175.
        const float x0 = std::max(b.minX(), p.minX()), x1 = std::min(b.maxX(), p.maxX());
        const float y0 = std::max(b.minY(), p.minY()), y1 = std::min(b.maxY(), p.maxY());
        // No common area, or only a shared edge, leaves nothing to tap.
        if (x0 >= x1 || y0 >= y1) continue;
        SCOPED_TRACE(tapped);
        // Takes the last toast away, so that the text read below can only come from this tap.
        if (CPopupNoticeTopUI::m_Inst) CPopupNoticeTopUI::m_Inst->DisablePopUp();
        d->tap(stage::TouchTarget(stage::GlPt{(x0 + x1) / 2, (y0 + y1) / 2}));
        Step();
        EXPECT_EQ(ToastText(), "You have only 199 legend points.");
        EXPECT_TRUE(ProductOpen());
        EXPECT_EQ(shop->SelectedIndex(), 1);
        EXPECT_EQ(CPopupBuyItem::GetInstance()->m_nPrice, 200);
        EXPECT_EQ(shop->ListView(1)->contentOffset().y, offset);
        ++tapped;
    }
    // Without this the test would pass if no picture lay under the button and the loop never
    // tapped.
    EXPECT_GE(tapped, 2) << "Buy lies over the pictures of two cards";
    EXPECT_EQ(server->frames().size(), before);
    TapPopup("Close");
    EXPECT_FALSE(ProductOpen());
    ExpectServerDone();
}

TEST_F(SLPShopScreen, BuyChecksRunInOrderAndOnlyThePassingOneSends) {
    CClubInfoManager* club = CClubInfoManager::sharedClubInfoManager();
    // The expected text is built from the game's own string, with the placeholder "#[]" replaced
    // by the card's level limit. A string without the placeholder would make replace throw.
    const std::string level = [] {
        std::string t = GetStringData(1230008);
        SetRemakeEnterLine(t);
        return t.replace(t.find("#[]"), 3, "12");
    }();
    // The cases come in pairs on either side of one limit, with the other values kept within
    // theirs, so a refusal has one cause. The ball item gives 10: 989 + 10 = 999 is allowed and
    // 990 + 10 = 1000 is not. A balance equal to the price is enough.
    const struct {
        const char* what;
        int tab, index;
        int userLevel, squad, balls, points;
        std::string toast;
        bool sends;
    } cases[] = {
        {"level equal", 0, 2, 12, 10, 20, 1000000, "", true},
        {"level one below", 0, 2, 11, 10, 20, 1000000, level, false},
        {"squad one below", 0, 0, 10, 99, 20, 5000, "", true},
        {"squad at the limit", 0, 0, 10, 100, 20, 5000, GetStringData(1090005), false},
        {"balls to 999", 1, 7, 10, 10, 989, 5000, "", true},
        {"balls to 1000", 1, 7, 10, 10, 990, 5000, GetStringData(4050000), false},
        {"points equal", 1, 8, 10, 10, 20, 900, "", true},
        {"points one less", 1, 8, 10, 10, 20, 899, "You have only 899 legend points.", false},
    };
    EnterSample();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (CPopupNoticeTopUI::m_Inst) CPopupNoticeTopUI::m_Inst->DisablePopUp();
        club->Level = c.userLevel;
        // Fills the squad with copies of one player, since the size is what the capacity check
        // needs: 99 leaves room for one more and 100 does not.
        club->my_team.squad.assign(static_cast<std::size_t>(c.squad), club->MakePlayerInfo("100101", 0));
        club->ball_all = c.balls;
        club->SLP = c.points;
        net->received_cards.clear();
        OpenProduct(c.tab, c.index);
        // Noted after the popup is open, so that only what the tap on Buy sends is counted.
        const std::size_t before = server->frames().size();
        if (c.sends) {
            Buy(SlpBuyReply(c.points, 0, 0, c.balls));
            EXPECT_EQ(ToastText(), "");
            EXPECT_EQ(SentSince(before), (std::vector<uint16_t>{API_JQ_CS_BUY_SLP_SHOP_ITEM}));
            EXPECT_EQ(server->frames().back().body, Bytes().s32(net->item_seq).str());
        } else {
            TapPopup("Buy");
            EXPECT_EQ(ToastText(), c.toast);
            EXPECT_TRUE(SentSince(before).empty());
        }
        if (ProductOpen()) TapPopup("Close");
        // Longer than the two seconds a toast stays in view, so the next case does not begin under
        // an old one.
        d->seconds(2.5);
    }
    ExpectServerDone();
}

TEST_F(SLPShopScreen, APurchaseDeliversTheCardOnlyWhenTheReplyCarriedOne) {
    EnterSample();
    CClubInfoManager* club = CClubInfoManager::sharedClubInfoManager();
    club->my_team.squad.clear();
    OpenProduct(0, 0);
    const std::size_t messages = Messages();
    // The first value is the new balance, which replaces the old one. The last three make up the
    // card record, whose presence is what adds a player to the squad.
    Buy(SlpBuyReply(4500, 10, 20, 30, 100101, 77, 5001));
    EXPECT_EQ(club->SLP, 4500);
    EXPECT_EQ(shop->PointLabel()->string(), "4,500");
    ASSERT_EQ(club->my_team.squad.size(), 1u);
    EXPECT_EQ(club->my_team.squad[0].player_cardId, 100101);
    ASSERT_EQ(Messages(), messages + 1);
    EXPECT_EQ(LastMessage().kind, 1);
    EXPECT_EQ(LastMessage().content, 100);
    // The product was sent with 0 bought, and the shop counts this purchase itself without asking
    // for the list again.
    EXPECT_EQ(net->slp_shop_list[0].item_restriction_count, 1);
    EXPECT_TRUE(ProductOpen());  // no limit: open for another purchase

    // A reply without a card record announces nothing (the newest squad card was not bought).
    Buy(SlpBuyReply(4000, 10, 20, 30));
    EXPECT_EQ(club->my_team.squad.size(), 1u);
    EXPECT_EQ(Messages(), messages + 1);
    // The balance is taken from the reply even when it delivers no card.
    EXPECT_EQ(club->SLP, 4000);
    ExpectServerDone();
}

TEST_F(SLPShopScreen, ItemsGoIntoTheirInventoriesAndPackagesSkipEmptyContents) {
    EnterSample();
    CClubInfoManager* club = CClubInfoManager::sharedClubInfoManager();
    // The held entry of 3 makes merging visible: buying 5 more gives 8, and the package later
    // brings it to 12, all in this one entry.
    club->inventory[1].push_back({1, 290002, 3});
    // The inventory index is the category less one. Each case starts from what the earlier ones
    // left, so their order matters.
    const struct {
        int index;
        int inventory;  // -1 none
        int count;      // of the item afterwards
        std::size_t entries;
        std::size_t alarms;  // new "AlarmSet" rows
        std::size_t messages;
    } cases[] = {
        {0, 0, 0, 0, 0, 1},   // category 1 sold alone: announced only
        {1, 1, 8, 1, 1, 1},   // category 2 merged into the entry already held
        {2, 2, 1, 1, 1, 1},   // category 3 appended
        {3, -1, 0, 0, 0, 1},  // other: announced only
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        const std::size_t alarms = AlarmRows();
        const std::size_t messages = Messages();
        OpenProduct(1, c.index);
        Buy(SlpBuyReply(4000, 0, 0, 20));
        // Only purchases that go into an inventory add an alarm row; those that are just announced
        // add none.
        EXPECT_EQ(AlarmRows(), alarms + c.alarms);
        EXPECT_EQ(Messages(), messages + c.messages);
        if (c.inventory >= 0) {
            ASSERT_EQ(club->inventory[c.inventory].size(), c.entries);
            // With no entries there is no last element to read, so the count is checked only for a
            // filled inventory.
            if (c.entries) {
                EXPECT_EQ(club->inventory[c.inventory].back().item_count, c.count);
            }
        }
        if (ProductOpen()) TapPopup("Close");
    }
    EXPECT_TRUE(club->inventory[0].empty());

    // The package: content 1 to inventory 1, 2 to inventory 2 (merged), 3 has count 0, 4 announced only.
    const std::size_t messages = Messages();
    OpenProduct(1, 8);
    Buy(SlpBuyReply(3000, 0, 0, 20));
    // One message for each content that has a count: the first, second and fourth.
    EXPECT_EQ(Messages(), messages + 3);
    ASSERT_EQ(club->inventory[0].size(), 1u);
    EXPECT_EQ(club->inventory[0][0].item_seq, 290001);
    EXPECT_EQ(club->inventory[0][0].item_count, 2);
    // The entry carries the package's number, not one of its own.
    EXPECT_EQ(club->inventory[0][0].db_seq, 830001);
    ASSERT_EQ(club->inventory[1].size(), 1u);
    EXPECT_EQ(club->inventory[1][0].item_count, 12);
    EXPECT_EQ(club->inventory[2].size(), 1u);  // the content without count added nothing
    ExpectServerDone();
}

TEST_F(SLPShopScreen, ALimitedProductLeavesTheGridAtItsLimitAndTheLaterCardsMoveUp) {
    // Product 812003 at index 1 is the limited one. It has neighbours on both sides, so the test
    // can tell the cards that must move from the one that must stay.
    EnterShop({}, {Item(812001, 290001, 2), Item(812003, 290003, 1, 300), Item(812004, 290004, 1),
                   Item(812002, 290002, 5), Item(812001, 290001, 2)});
    ShowTab(1);
    // The places are noted before anything is bought. Entry 0 belongs to card 1, so after the sale
    // card 2 is expected at entry 0, card 3 at entry 1 and card 4 at entry 2.
    const stage::Point places[] = {Main(1, 1)->position(), Main(1, 2)->position(), Main(1, 3)->position(),
                                   Main(1, 4)->position()};
    OpenProduct(1, 1);
    // The popup has to be open before each of the three purchases and closed after the last, so
    // the limit takes effect at the third and not earlier.
    for (int n = 1; n <= 3; ++n) {
        SCOPED_TRACE(n);
        ASSERT_TRUE(ProductOpen());
        Buy(SlpBuyReply(4000 - n, 0, 0, 20));
        EXPECT_EQ(net->slp_kind5_list[1].item_restriction_count, n);
    }
    EXPECT_FALSE(ProductOpen());
    EXPECT_EQ(shop->SelectedIndex(), -1);
    // The sold-out card is hidden and its touch switched off, but it stays in the list, so the
    // indices of the later cards do not change.
    EXPECT_FALSE(Main(1, 1)->isVisible());
    EXPECT_TRUE(Body(1, 1)->isTouchDisabled());
    EXPECT_EQ(Main(1, 2)->position(), places[0]);
    EXPECT_EQ(Main(1, 3)->position(), places[1]);
    EXPECT_EQ(Main(1, 4)->position(), places[2]);
    EXPECT_EQ(Main(1, 0)->positionX(), 44);
    ExpectServerDone();
}

TEST_F(SLPShopScreen, ARefusedPurchaseShowsTheBoxOverThePopupAndTheBackKeyClosesOneLayerAtATime) {
    EnterSample();
    OpenProduct(1, 0);
    Buy("", -3);
    ASSERT_TRUE(NoticeOpen());
    EXPECT_TRUE(ProductOpen());
    EXPECT_EQ(CPopupNoticeUI::GetInstance()->m_pLabel->string(), GetStringData(4050006));
    // Back to idle after the refusal, so the shop is not left waiting for a reply that has already
    // come.
    EXPECT_EQ(shop->State(), CSLPShop::STATE_IDLE);
    shots::RunToRest(*d);
    Screenshot("leagues", "slp_shop_buy_failed");

    d->back();
    Step();
    EXPECT_FALSE(NoticeOpen());
    EXPECT_TRUE(ProductOpen());
    // The lock belongs to the product popup, so closing the box above it must not release it.
    EXPECT_EQ(CGameData::sharedGameData()->touch_lock, 1);
    d->back();
    Step();
    EXPECT_FALSE(ProductOpen());
    EXPECT_EQ(shop->SelectedIndex(), -1);
    EXPECT_EQ(CGameData::sharedGameData()->touch_lock, 0);
    d->back();
    Step();
    // With both popups gone the key leaves the shop for the scene that SetUp stored as the
    // previous one.
    EXPECT_EQ(CGameData::sharedGameData()->next_scene, JQSCENE_SLM);
    EXPECT_EQ(CGameData::sharedGameData()->prev_scene, JQSCENE_SLP_SHOP);
    ExpectServerDone();
}

TEST_F(SLPShopScreen, AListErrorLeavesTheScreenIdleAndLeavable) {
    server->expect(API_JQ_CS_INFO_SLP_EVENT_SHOP_LIST)
        .body("")
        .reply(API_JQ_CS_INFO_SLP_EVENT_SHOP_LIST + 1, 0, SlpEventList({Card(811001, 100101)}));
    // The first list arrives and the second fails. No grid is built from the event products alone,
    // which the missing list view below shows.
    server->expect(API_JQ_CS_INFO_SLP_SHOP_LIST).body("").reply(API_JQ_CS_INFO_SLP_SHOP_LIST + 1, -3, "");
    JQScene* scene = Enter(JQSCENE_SLP_SHOP);
    shop = dynamic_cast<CSLPShop*>(scene->childByTag(CSLPShop::kSceneTag));
    ASSERT_NE(shop, nullptr);
    d->seconds(0.3);
    EXPECT_FALSE(OverlayShown());
    EXPECT_EQ(shop->ListView(0), nullptr);
    ShowTab(1);  // only the captions and the highlight move
    EXPECT_EQ(shop->GetLoader()->sprite("TabBack")->positionX(), 93 + 96);
    d->tap(stage::TouchTarget(shop->GetLoader()->sprite("Back")));
    Step();
    EXPECT_EQ(CGameData::sharedGameData()->next_scene, JQSCENE_SLM);
    ExpectServerDone();
}

TEST_F(SLPShopScreen, AnErrorOnThePurchasePollDoesNotEndTheListWait) {
    // A purchase is waiting for its result: the scene base polls in its draw, right after the list request.
    PendingPurchaseWithFailingPolls(*net, *server);
    CClubInfoManager* club = CClubInfoManager::sharedClubInfoManager();
    EnterShop({Card(811001, 100101)}, {Item(812001, 290001, 2)});
    d->seconds(0.3);
    const auto ids = server->ids();
    // Proves that the poll really went out; without it the test could pass with no error ever
    // sent.
    EXPECT_NE(std::find(ids.begin(), ids.end(), API_JQ_CS_BUY_ITEM_RESULT), ids.end());
    ASSERT_NE(shop->ListView(0), nullptr);
    EXPECT_EQ(shop->Cards(1).size(), 1u);
    EXPECT_EQ(shop->CurrentTab(), 0);
    // The club manager is shared, so the waiting purchase is taken out again before the next test.
    club->buy_seq_list.clear();
}

TEST_F(SLPShopScreen, DeliveredStorePurchasesLeadToTheItemShop) {
    EnterSample();
    // An entry with default values is enough: the notice depends on the list not being empty.
    net->pay_info_list.push_back(tabPayInfo{});
    // The message is handed to the shop directly, without a packet from the server.
    shop->OnNetReceive(API_JQ_SC_BUY_ITEM_RESULT);
    Step();
    ASSERT_TRUE(NoticeOpen());
    EXPECT_EQ(CPopupNoticeUI::GetInstance()->m_pLabel->string(), GetStringData(991003));
    d->tap(stage::TouchTarget(CPopupNoticeUI::GetInstance()->GetLHSprite("OK")));
    Step();
    // OK sets the argument for the next scene together with the scene itself.
    EXPECT_EQ(CGameData::sharedGameData()->scene_arg, 4);
    EXPECT_EQ(CGameData::sharedGameData()->next_scene, JQSCENE_SHOP);
    net->pay_info_list.clear();
    // An empty list shows nothing.
}

TEST_F(SLPShopScreen, TheSweepShinesOneCardEveryFifthOfASecondThenPauses) {
    EnterShop({Card(811001, 100101), Card(811002, 100102)});
    ASSERT_EQ(shop->ShineList().size(), 2u);
    stage::LevelSprite* fx0 = shop->Cards(0)[0]->sprite("SelectFX");
    stage::LevelSprite* fx1 = shop->Cards(0)[1]->sprite("SelectFX");
    // Both effects are hidden by hand, so one that is visible later was shown by the sweep.
    fx0->setVisible(false);
    fx1->setVisible(false);
    // Counts on the time EnterShop has already run after the grid was built; a different wait
    // there shifts this moment. The check falls after the first card's turn and before the
    // second's, a fifth of a second later.
    d->seconds(0.85);  // 1.0 s after the build
    EXPECT_TRUE(fx0->isVisible());
    EXPECT_FALSE(fx1->isVisible());
    d->seconds(0.2);
    EXPECT_TRUE(fx1->isVisible());
    ExpectServerDone();
}
