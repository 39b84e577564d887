// The item shop screen against the scripted game server: the list chain on entry and the rebuild 0.1 s after the
// main list, the layout kept across visits, the tabs (the VIP child on tab 3, the sub-tab a tab button keeps and
// the top bar's diamond button does not), the scroll rule, the ways out, the back key's order over the popups, and
// the purchase checks of Buy and Gift with the exact bytes of every request they send.

#include "WindowBackground.h"
#include "RestClock.h"
#include "ShopScreenStage.h"

#include "CPopupGetItemUI.h"
#include "CTopUI.h"
#include "tagFriendRecords.h"
#include <cstdio>
#include "CScreenNavigationRole.h"
#include "stage/Engine.h"
#include "stage/GlyphLabel.h"
#include "stage/Keypad.h"
#include "stage/Sprite.h"
#include "stage/View.h"

using namespace shoptest;

namespace {

// The fixture adds nothing itself: it gives these tests their suite name, while the shop, the
// scripted server and the tap helpers come with the stage it extends.
class ShopScreen : public ShopScreenStage {};

// Looks at the shop's direct children only. A node counts when it is a sprite at z-order -100 and
// not a scroll pane, so a second visit that added its own background would give 2 instead of 1.
int CountBackgrounds(stage::Node* shop) {
    int n = 0;
    for (stage::Node* child : shop->children()) {
        auto* sprite = dynamic_cast<stage::Sprite*>(child);
        if (sprite && sprite->zOrder() == -100 && !dynamic_cast<stage::ScrollPane*>(child)) ++n;
    }
    return n;
}

}  // namespace

// The test first enters normally, then feeds one more main list reply by hand and reads the card
// count on both sides of the delay.
TEST_F(ShopScreen, EntryAsksForBothListsThenRebuildsATenthOfASecondAfterTheMainList) {
    EnterShop(4);
    // The whole vector is compared, so a changed order or an extra request fails as well as a
    // missing one.
    EXPECT_EQ(Requests(), (std::vector<uint16_t>{API_JQ_CS_INFO_EVENT_SHOP_LIST, API_JQ_CS_INFO_SHOP_LIST,
                                                 API_JQ_CS_INFO_VIP_SHOP_LIST}))
        << "the VIP child asks for its list once the shop's lists are in";
    EXPECT_EQ(shop->m_nState, CShop::STATE_IDLE);
    EXPECT_EQ(shop->m_nCurrentTab, 4);
    EXPECT_EQ(shop->m_vCardList[0].size(), 3u);
    ASSERT_NE(shop->m_pVIPShop, nullptr);
    // An x of 20000 is how a view that is not the current tab is parked out of sight; the shown
    // one stands at 0.
    EXPECT_EQ(shop->m_pVIPShop->positionX(), 20000);
    EXPECT_FALSE(OverlayShown());
    EXPECT_EQ(CYvNet::getInstance()->recv_target, static_cast<CYkRecvTarget*>(shop));

    // The main list reply runs the check in the same call; the rebuild waits 0.1 s.
    net->shop_item_list[1].push_back(tagShopItem{150005, 150005, 1, 5, 99, 0, 0, -1});
    // Reply ids are the request id + 1. Calling the handler directly, with the item already pushed
    // into the list, needs no scripted exchange with the server.
    shop->OnNetReceive(API_JQ_CS_INFO_SHOP_LIST + 1);
    EXPECT_EQ(shop->m_nState, CShop::STATE_IDLE);
    EXPECT_EQ(shop->m_vCardList[1].size(), 4u);
    // The two waits straddle the delay: at 0.05 s the old 4 cards must still stand, at 0.05 + 0.08
    // = 0.13 s the fifth must be there.
    d->seconds(0.05);
    EXPECT_EQ(shop->m_vCardList[1].size(), 4u);
    d->seconds(0.08);
    EXPECT_EQ(shop->m_vCardList[1].size(), 5u);
    ExpectServerDone();
}

// The pointers taken on the first visit are compared after each later entry; equal addresses show
// that the layout was kept and not built anew.
TEST_F(ShopScreen, ASecondVisitReusesTheLayoutAndRefreshesOnlyTheTopBar) {
    EnterShop();
    stage::LevelLoader* loader = shop->m_pShopLoader;
    stage::LevelLoader* banner0 = shop->m_pBannerCard[0];
    EXPECT_EQ(CountBackgrounds(shop), 1);
    // Running to rest lets the entry animations end, so the picture does not depend on the moment
    // it is taken.
    shots::RunToRest(*d);
    Screenshot("shop", "tab0");

    // Leave for home and come back with another club power.
    CClubInfoManager* club = CClubInfoManager::sharedClubInfoManager();
    club->my_team.squad.assign(11, club->MakePlayerInfo("100101", 0));
    // Eleven of the catalogue's keeper (stats 59, 46, 60, 64) at level 0 and condition 100 %: 57 in goal, 42 out
    // of position (x 75 / 100) in the ten other places; 57 + 10 x 42 = 477, / 11 = 43, then the teamwork's share.
    const struct {
        int teamwork;
        // The figures fit 43 x (100 + teamwork) / 200 cut to a whole number: 43 at 100, 32.25
        // shown as 32 at 50, and 21.5 shown as 21 at 0.
        const char* shown;
    } powers[] = {{100, "43"}, {50, "32"}, {0, "21"}};
    for (const auto& p : powers) {
        const int teamwork = p.teamwork;
        SCOPED_TRACE(teamwork);
        club->my_team.team_work = teamwork;
        // Each pass needs fresh expectations, because every entry asks for both lists again. They
        // must be queued before Enter, which sets the requests off.
        server->expect(API_JQ_CS_INFO_EVENT_SHOP_LIST)
            .reply(API_JQ_CS_INFO_EVENT_SHOP_LIST + 1, 0, EventList(SampleProducts()));
        server->expect(API_JQ_CS_INFO_SHOP_LIST).reply(API_JQ_CS_INFO_SHOP_LIST + 1, 0, MainList({}));
        JQScene* scene = Enter(JQSCENE_SHOP);
        ASSERT_NE(scene, nullptr);
        // Waiting 0.2 s passes the rebuild at 0.1 s, so the checks below also cover what the
        // rebuild might have replaced or added twice.
        d->seconds(0.2);
        EXPECT_EQ(CShop::m_Inst, shop);
        EXPECT_EQ(shop->m_pShopLoader, loader);
        EXPECT_EQ(shop->m_pBannerCard[0], banner0);
        EXPECT_EQ(CountBackgrounds(shop), 1);
        EXPECT_EQ(shop->parent()->parent(), scene);
        EXPECT_EQ(CTopUI::GetInstance()->parent(), shop);
        EXPECT_EQ(CTopUI::GetInstance()->m_pPower->string(), p.shown);
    }
    ExpectServerDone();
}

// The background stands at the centre of the window (the 569 x 853 design), also on a tall screen, whose visible
// part is narrower: centred on the visible part, it ended short of the window's right edge.
TEST_F(ShopScreen, TheBackgroundStandsAtTheWindowsCentreOnATallScreen) {
    // The window has to change before the shop is entered, so that the screen is laid out for the
    // tall shape. The macro ends the test here if the helper fails, since a fatal failure inside a
    // helper returns from the helper alone.
    ASSERT_NO_FATAL_FAILURE(screenback::UseATallScreen(*d));
    EnterShop();
    screenback::ExpectBackgroundAtTheWindowsCentre(shop, "common_background.png");
}

// The cases are pairs around each limit: 12 cards fit without the banner and 13 scroll, 8 fit with
// the banner and 9 scroll.
TEST_F(ShopScreen, TheScrollRuleCountsTheCardsThatFit) {
    const struct {
        int cards;
        int buyDiaCheck;  // 0 shows the banner
        bool scrolls;
    } cases[] = {{12, 1, false}, {13, 1, true}, {8, 0, false}, {9, 0, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.cards) + (c.buyDiaCheck == 0 ? " with banner" : ""));
        // Set before entering, because the entry decides whether the banner takes room from the
        // list.
        CClubInfoManager::sharedClubInfoManager()->buy_dia_check = c.buyDiaCheck;
        std::vector<Product> products;
        // The same product is repeated, since the rule depends on the number of cards and not on
        // what they sell.
        for (int i = 0; i < c.cards; ++i) products.push_back({1, 150000, 150000, 10, 0, 500});
        EnterShop(1, products, {});
        EXPECT_EQ(shop->m_pListView[1]->isTouchEnabled(), c.scrolls);
        EXPECT_EQ(shop->m_bBannerShown != 0, c.buyDiaCheck == 0);
        // Card counts 9 and 13 each occur in one case, so each picture is taken once, with and
        // without the banner.
        if (c.cards == 9) {
            shots::RunToRest(*d);
            Screenshot("shop", "tab1_banner");
        }
        if (c.cards == 13) {
            shots::RunToRest(*d);
            Screenshot("shop", "tab1");
        }
    }
    ExpectServerDone();
}

// Two values are followed side by side: m_nCurrentTab is the tab on view, scene_arg the sub-tab
// that is remembered. A tab button changes both; InitFirstTab called from the top bar changes the
// first alone.
TEST_F(ShopScreen, TabsMoveTheViewsAndOnlyTheTabButtonsKeepTheSubTab) {
    EnterShop(0);
    CGameData* data = CGameData::sharedGameData();
    // A tab button: the view, the caption, the marker and the sub-tab.
    TapSprite(shop->m_pShopLoader->sprite("Tab1"));
    EXPECT_EQ(shop->m_nCurrentTab, 1);
    EXPECT_EQ(data->scene_arg, 1);
    EXPECT_EQ(shop->m_pListView[1]->positionX(), 0);
    EXPECT_TRUE(shop->m_pListView[1]->isVisible());
    EXPECT_EQ(shop->m_pListView[0]->positionX(), 20000);
    EXPECT_EQ(shop->m_pTabText[1]->frame(), 1);
    EXPECT_EQ(shop->m_pTabText[0]->frame(), 0);
    // For tab 1 the marker's x is 93 + 96 = 189.
    EXPECT_EQ(shop->m_pTabBack->positionX(), 93 + 96);

    // Tab 3 is the VIP child, and opening it clears the VIP flag.
    net->vip_status = true;
    // The flag was raised just before the tap, so finding it false afterwards shows that opening
    // the tab cleared it.
    TapSprite(shop->m_pShopLoader->sprite("Tab3"));
    EXPECT_EQ(shop->m_nCurrentTab, 3);
    EXPECT_EQ(shop->m_pVIPShop->positionX(), 0);
    EXPECT_FALSE(net->vip_status);
    EXPECT_FALSE(shop->m_pListView[1]->isVisible());
    Screenshot("shop", "tab3_vip");

    // The top bar's diamond button inside the shop: tab 4, the sub-tab stays.
    CScreenNavigationRole::ShopInitFirstTab(4);
    EXPECT_EQ(shop->m_nCurrentTab, 4);
    EXPECT_EQ(shop->m_pVIPShop->positionX(), 20000);
    // The 3 is left from the tap on Tab3. It differs from the current tab 4, which proves that
    // this way in did not write the sub-tab.
    EXPECT_EQ(data->scene_arg, 3);
    shots::RunToRest(*d);
    Screenshot("shop", "tab4");

    // Pressed and released outside: nothing changes but the pressed caption.
    stage::LevelSprite* tab2 = shop->m_pShopLoader->sprite("Tab2");
    // The press alone already switches the caption to frame 1; the tab itself changes on a release
    // over the button. The release at (5, 5) is off it, so the caption goes back to 0 and tab 4
    // stays.
    d->touchBegan(stage::TouchTarget(tab2));
    EXPECT_EQ(shop->m_pTabText[2]->frame(), 1);
    d->touchEnded(0, stage::TouchTarget(stage::GlPt{5, 5}));
    Step();
    EXPECT_EQ(shop->m_nCurrentTab, 4);
    EXPECT_EQ(shop->m_pTabText[2]->frame(), 0);
    ExpectServerDone();
}

// Each case forces the previous scene and leaves by the Back button or the back key. The two ways
// differ in one situation: when the previous scene is the shop itself, the button does nothing
// while the key still goes through the switch.
TEST_F(ShopScreen, LeavingGoesHomeAfterTheCupOrTheCardsAndBackOtherwise) {
    const struct {
        int prev;
        bool backKey;
        int next;  // -1: the Back button does nothing
    } cases[] = {
        {JQSCENE_ELITE_WORLDCUP, false, JQSCENE_HOME},
        {JQSCENE_CARDOPEN, true, JQSCENE_HOME},
        {JQSCENE_STRATEGY, false, JQSCENE_STRATEGY},
        {JQSCENE_SLP_SHOP, true, JQSCENE_SLP_SHOP},
        {JQSCENE_SHOP, false, -1},
        {JQSCENE_SHOP, true, JQSCENE_SHOP},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.prev) + (c.backKey ? " back key" : " Back"));
        EnterShop(2);
        CGameData* data = CGameData::sharedGameData();
        // Written after the entry, so that the case and not the way the test came in decides where
        // leaving leads.
        data->prev_scene = c.prev;
        data->next_scene = JQSCENE_SHOP;
        // These three checks are preconditions: with an overlay up or a transition running, a tap
        // or key that had no effect would say nothing about the exit rule.
        EXPECT_FALSE(OverlayShown());
        EXPECT_EQ(static_cast<stage::Scene*>(g_pJqScene), stage::Engine::shared().runningScene());
        EXPECT_FALSE(stage::Engine::shared().isRunningSceneTransition());
        if (c.backKey)
            shop->keyBackClicked();
        else
            TapSprite(shop->m_pShopLoader->sprite("Back"));
        // The target is the shop in both self-referring cases, so scene_arg tells them apart: it
        // keeps 2 when the button is ignored, and drops to 0 when the back key makes the switch.
        if (c.next < 0) {
            EXPECT_EQ(data->next_scene, JQSCENE_SHOP);
            EXPECT_EQ(data->scene_arg, 2);
            continue;
        }
        EXPECT_EQ(data->next_scene, c.next);
        EXPECT_EQ(data->prev_scene, JQSCENE_SHOP);
        // Going home keeps the sub-tab: entered with 2, it is still 2 after the cup or the card
        // scene. On the way back to another scene it becomes 0.
        const bool home = c.prev == JQSCENE_ELITE_WORLDCUP || c.prev == JQSCENE_CARDOPEN;
        EXPECT_EQ(data->scene_arg, home ? 2 : 0) << "the sub-tab returns to 0 on the way back";
        // The switch goes through the loading scene, which opens the target.
        EXPECT_TRUE(g_pJqScene->GetSceneState() == JQSCENE_LOADING || g_pJqScene->GetSceneState() == c.next);
        // Moves off the loading scene or the target, so that the next case enters the shop from
        // home.
        Enter(JQSCENE_HOME);
    }
}

// Each press must close one layer and leave those below untouched. Five presses are made in all:
// double chance, gift, notice, product popup, and at last the screen.
TEST_F(ShopScreen, TheBackKeyClosesTheLastPopupFirst) {
    EnterShop(0);
    OpenProduct(0, 150003);  // a real-money product whose double chance is open
    TapProduct("Gift");
    ASSERT_TRUE(DoubleOpen());
    // The product popup carries this flag while the double chance lies over it. It must fall with
    // the double chance, or the product popup would still count as covered.
    EXPECT_TRUE(CPopupBuyItem::GetInstance()->m_bDoubleChance);
    shots::RunToRest(*d);
    Screenshot("shop", "double_chance_over_product");

    shop->keyBackClicked();
    Step();
    EXPECT_FALSE(DoubleOpen());
    EXPECT_FALSE(CPopupBuyItem::GetInstance()->m_bDoubleChance);
    EXPECT_TRUE(ProductOpen());

    // The gift popup above the product popup goes first too.
    shop->m_bGiftMode = 1;
    // Opened directly, with the gift mode set by hand, so that the order is tested apart from the
    // Gift button's own checks.
    CPopupSendGiftUI::GetInstance()->ShowPopup(shop, 150003, 1999, 10, &CShop::EventGiftSendPopupUp, true, 100, false);
    ASSERT_TRUE(GiftOpen());
    shots::RunToRest(*d);
    Screenshot("shop", "gift_popup");
    shop->keyBackClicked();
    EXPECT_FALSE(GiftOpen());
    EXPECT_TRUE(ProductOpen());

    // A notice, then the product popup, then the screen.
    CPopupNoticeUI::GetInstance()->ShowOKPopup(shop, 4030000, shop, &CShop::EventNoticeCloseUp, true, 100, true);
    shop->keyBackClicked();
    EXPECT_FALSE(NoticeOpen());
    EXPECT_TRUE(ProductOpen());
    shop->keyBackClicked();
    EXPECT_FALSE(ProductOpen());
    // Closing the product popup also drops the selected card, and next_scene is still the shop:
    // the press was used up by the popup.
    EXPECT_EQ(shop->m_nSelectIndex, -1);
    EXPECT_EQ(CGameData::sharedGameData()->next_scene, JQSCENE_SHOP);
    shop->keyBackClicked();
    EXPECT_EQ(CGameData::sharedGameData()->next_scene, JQSCENE_HOME);
    ExpectServerDone();
}

// ---- buying ----------------------------------------------------------------------------------------------------

TEST_F(ShopScreen, BuyChecksRefuseWithTheirMessagesAndSendTheRightRequest) {
    // Builds the expected level message as the player sees it: the line marks are converted and
    // the placeholder "#[]" is filled with 20, the level product 170020 asks for.
    const std::string levelText = [] {
        std::string t = GetStringData(1230008);
        SetRemakeEnterLine(t);
        // The 3 is the length of the placeholder. If the text had none, find would give npos and
        // replace would throw, which fails the test instead of comparing a half-made text.
        t.replace(t.find("#[]"), 3, "20");
        return t;
    }();
    // Most rows come in pairs on either side of a limit: level 19 and 20, squad 20 and 19 of 20
    // places, diamonds 499 and 500, GP 4999 and 5000. Having exactly the needed amount is enough
    // to buy.
    const struct {
        const char* what;
        int tab;
        int32_t seq;
        int level, dia, gp, buyDiaCheck, squad, capacity;
        int8_t monthState;
        std::string toast;  // "" none
        int notice;         // text id of the notice box, 0 none
        uint16_t request;   // 0 none
        std::string body;
        bool doubleChance;
    } cases[] = {
        {"level short", 1, 170020, 19, 1000, 5000, 1, 0, 100, 0, levelText, 0, 0, "", false},
        {"level equal", 1, 170020, 20, 1000, 5000, 1, 0, 100, 0, "", 0, 1794, Bytes().s32(170020), false},
        {"squad full", 1, 252030, 10, 1000, 5000, 1, 20, 20, 0, GetStringData(1090005), 0, 0, "", false},
        {"squad room", 1, 252030, 10, 1000, 5000, 1, 19, 20, 0, "", 0, 1794, Bytes().s32(252030), false},
        {"diamonds equal", 1, 150000, 10, 500, 5000, 1, 0, 100, 0, "", 0, 1794, Bytes().s32(150000), false},
        {"diamonds short", 1, 150000, 10, 499, 5000, 1, 0, 100, 0, "", 4030000, 0, "", false},
        {"GP equal", 1, 150001, 10, 1000, 5000, 1, 0, 100, 0, "", 0, 1794, Bytes().s32(150001), false},
        {"GP short", 1, 150001, 10, 1000, 4999, 1, 0, 100, 0, GetStringData(1230009), 0, 0, "", false},
        {"monthly running", 0, 100001, 10, 1000, 5000, 1, 0, 100, 1, GetStringData(1230014), 0, 0, "", false},
        {"monthly", 0, 100001, 10, 1000, 5000, 1, 0, 100, 0, "", 0, 1818, Bytes().s32(100001), false},
        {"money, bought before", 0, 150002, 10, 1000, 5000, 1, 0, 100, 0, "", 0, 1800, CashRequest(150002, 0, -1),
         false},
        {"money, double chance first", 0, 150003, 10, 1000, 5000, 1, 0, 100, 0, "", 0, 0, "", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EnterShop(0);
        CClubInfoManager* club = CClubInfoManager::sharedClubInfoManager();
        // The player's values are set after entering and before the product opens, so each row's
        // numbers are the ones the Buy checks read.
        club->Level = c.level;
        club->Dia = c.dia;
        club->game_point = c.gp;
        club->buy_dia_check = c.buyDiaCheck;
        club->player_capacity = c.capacity;
        // The check depends on the number of players, so default-made ones will do.
        club->my_team.squad.resize(static_cast<std::size_t>(c.squad));
        net->month_item_check = c.monthState;
        OpenProduct(c.tab, c.seq);
        // Remembers how many frames the entry has already sent; what is counted below starts from
        // here and belongs to the purchase.
        const std::size_t before = server->frames().size();
        // The three request ids follow the kind of product: 1794 for diamonds or GP, 1800 for real
        // money, 1818 for the monthly item. Each expectation is set before the tap, with the reply
        // one id higher.
        if (c.request == 1794)
            server->expect(1794).body(c.body).reply(1795, 0, ShopBuyReply(club->Dia, club->game_point));
        if (c.request == 1800) server->expect(1800).body(c.body).reply(1801, 0, Number(9001));
        if (c.request == 1818) server->expect(1818).body(c.body).reply(1819, 0, Number(9101));
        TapProduct("Buy");
        // Compared in every row, also with an empty text, so a message on a purchase that should
        // pass is a failure too.
        EXPECT_EQ(ToastText(), c.toast);
        EXPECT_EQ(NoticeOpen(), c.notice != 0);
        if (c.notice) {
            EXPECT_EQ(NoticeText(), GetStringData(c.notice));
        }
        EXPECT_EQ(DoubleOpen(), c.doubleChance);
        std::vector<uint16_t> sent;
        // Pings are left out, since they are not part of the purchase and would upset the exact
        // comparison.
        const auto frames = server->frames();
        for (std::size_t i = before; i < frames.size(); ++i)
            if (frames[i].id != API_JQ_CS_PING) sent.push_back(frames[i].id);
        if (c.request)
            EXPECT_EQ(sent, (std::vector<uint16_t>{c.request}));
        else
            EXPECT_TRUE(sent.empty());
        if (!c.request && !c.doubleChance) {
            EXPECT_TRUE(ProductOpen()) << "a refused check keeps the product popup";
        }
        if (c.notice) {
            shots::RunToRest(*d);
            Screenshot("shop", "notice_diamonds_short");
        }
        d->seconds(1);
        StoreAnswered();
        d->seconds(1.1);
        // A notice left open would lie over the shop in the next row.
        if (NoticeOpen()) CPopupNoticeUI::GetInstance()->DisablePopUp(false);
        ExpectServerDone();
        Enter(JQSCENE_HOME);
        // The club data is a shared object, so levels, balances and squads set here would
        // otherwise carry over.
        ResetClub();
    }
}

TEST_F(ShopScreen, AFreeDiamondProductIsOnlyForBuyersAndShortDiamondsLeadToTabFour) {
    std::vector<Product> products = SampleProducts();
    // The sample fills cards 0 to 3 of tab 1, so the appended product takes index 4. Its last
    // field, the price, is 0.
    products.push_back({1, 150000, 150000, 10, 0, 0});  // the free product, card 4 of tab 1
    EnterShop(1, products);
    CClubInfoManager* club = CClubInfoManager::sharedClubInfoManager();
    // With buy_dia_check at 0 the purchase is refused although it costs nothing; the same tap
    // passes below once the value is 1, with the popup still open from the first try.
    club->buy_dia_check = 0;
    TapCard(4);
    TapProduct("Buy");
    EXPECT_EQ(ToastText(), GetStringData(4050005));
    EXPECT_TRUE(ProductOpen());

    club->buy_dia_check = 1;
    server->expect(1794).body(Bytes().s32(150000)).reply(1795, 0, ShopBuyReply(1000, 5000));
    TapProduct("Buy");
    Step();
    EXPECT_EQ(shop->m_nState, CShop::STATE_IDLE);
    EXPECT_TRUE(ProductOpen()) << "a game-currency purchase keeps the popup";

    // One diamond short: the OK of the notice closes the popup and shows the diamond tab.
    CPopupBuyItem::GetInstance()->DisablePopUp(false);
    // The popup was closed by a direct call and not through the shop, so the selection is cleared
    // by hand before the next card is tapped.
    shop->m_nSelectIndex = -1;
    club->Dia = 499;
    // The received goods' announcement covers the screen until it is dismissed.
    if (CPopupGetItemUI::m_Inst && CPopupGetItemUI::m_Inst->parent()) CPopupGetItemUI::m_Inst->DisablePopUp();
    TapCard(0);
    ASSERT_TRUE(ProductOpen());
    TapProduct("Buy");
    ASSERT_TRUE(NoticeOpen());
    TapNotice("OK");
    EXPECT_FALSE(NoticeOpen());
    EXPECT_FALSE(ProductOpen());
    // One OK must do all of this: close the notice, close the product popup under it, drop the
    // selection and move to the diamond tab.
    EXPECT_EQ(shop->m_nCurrentTab, 4);
    EXPECT_EQ(shop->m_nSelectIndex, -1);
    ExpectServerDone();
}

TEST_F(ShopScreen, TheMonthlyItemWaitingForItsConfirmationGoesHomeToTheAttendance) {
    EnterShop(0);
    // State 2 is the third case beside 0, which buys, and 1, which is refused with a message: here
    // Buy sends nothing and leaves the shop instead.
    net->month_item_check = 2;
    OpenProduct(0, 100001);
    TapProduct("Buy");
    EXPECT_FALSE(ProductOpen());
    EXPECT_EQ(CGameData::sharedGameData()->home_attendance, 1);
    EXPECT_EQ(CGameData::sharedGameData()->next_scene, JQSCENE_HOME);
    EXPECT_TRUE(Requests().size() == 3u) << "no request after the three lists";
}

// Close must leave the product popup ready for use, which the second Buy proves by opening the
// double chance again. Normal then sends the plain money request.
TEST_F(ShopScreen, TheDoubleChanceCloseReturnsToTheProductAndNormalBuys) {
    EnterShop(0);
    OpenProduct(0, 150003);
    TapProduct("Buy");
    ASSERT_TRUE(DoubleOpen());
    TapDoubleChance("Close");
    d->seconds(0.3);
    EXPECT_FALSE(DoubleOpen());
    EXPECT_TRUE(ProductOpen());
    EXPECT_FALSE(CPopupBuyItem::GetInstance()->m_bDoubleChance);

    TapProduct("Buy");
    ASSERT_TRUE(DoubleOpen());
    // A purchase for oneself carries kind 0 and -1 in place of a friend; a gift carries 1 and the
    // friend's number.
    server->expect(1800).body(CashRequest(150003, 0, -1)).reply(1801, 0, Number(7001));
    TapDoubleChance("Normal");
    // The order number from the 1801 reply is kept as pending.
    EXPECT_EQ(Pending(), (std::vector<uint32_t>{7001}));
    ExpectServerDone();
}

TEST_F(ShopScreen, AGiftNeedsAChosenFriendAndSendsKindOneWithTheUin) {
    tagFriendListInfo pal;
    pal.friend_seq = 424242;
    std::snprintf(pal.friend_team_name, sizeof pal.friend_team_name, "%s", "Harbour FC");
    // Added before entering, so that the gift popup has a friend at index 0 to choose.
    net->friend_list.push_back(pal);
    EnterShop(0);
    OpenProduct(0, 150002);  // bought with money before: the gift popup at once
    TapProduct("Gift");
    ASSERT_TRUE(GiftOpen());
    CPopupSendGiftUI* gift = CPopupSendGiftUI::GetInstance();
    // With no friend chosen the button only shows the message; the popup stays and no request is
    // expected.
    TapSprite(gift->GetLHSprite("Gift"));
    EXPECT_EQ(ToastText(), "선물을 보낼 친구를 선택하세요.");
    EXPECT_TRUE(GiftOpen());

    // Sets the choice directly instead of tapping the friend's row.
    gift->m_nSelectIndex = 0;
    server->expect(1800).body(CashRequest(150002, 1, 424242)).reply(1801, 0, Number(7002));
    // The 0 keeps the helper from stepping on, so that the state between the request and its reply
    // can be seen: STATE_GIFT_NUMBER now, STATE_IDLE after the next Step.
    TapSprite(gift->GetLHSprite("Gift"), 0);
    EXPECT_FALSE(GiftOpen());
    EXPECT_EQ(shop->m_nState, CShop::STATE_GIFT_NUMBER);
    Step();
    EXPECT_EQ(shop->m_nState, CShop::STATE_IDLE);
    ASSERT_EQ(storePayments().size(), 1u);
    // The number 7002 from the reply reaches the store as text, which ties the payment to the
    // order the server made.
    EXPECT_EQ(storePayments()[0].order, "7002");
    ExpectServerDone();
}
