// The item shop's real-money road against the scripted game server and the store stand-in: the purchase number
// stored before the payment starts, the payment's arguments, the store's answers delivered on the engine thread
// through the Java-thread queue, the state machine's replies and errors, the result report re-sent by the scene
// base, the crediting with its presets, missions, messages and gift notices, the mailbox refresh after a double
// chance and the first-purchase claim; the purchase and result roads kept apart; and the stored numbers that
// survive a restart.

#include "RestClock.h"
#include "ShopScreenStage.h"

#include <algorithm>
#include <functional>

#include "CShopPresets.h"
#include "CTopUI.h"
#include "CPopupGetItemUI.h"
#include "PacketsPurchase.h"
#include "stage/NotificationCenter.h"
#include "stage/TimelineReader.h"

using namespace shoptest;

namespace {

// A received-item announcement pops in, waits in view and pops out within two seconds; a picture of the screen under
// it waits it out (the rest clock stops while it waits in view).
constexpr double kAnnouncementSeconds = 2.5;

// The helpers lean on replies being handled inside the call that sends the request: after
// BuyCash() the shop is already in STATE_CASH_NUMBER, and after Report() the scene has already
// taken the result. Later steps, such as starting the payment or crediting, need frames, so the
// tests advance the clock between the two and can look at the state in between.
class ShopPurchaseRoad : public ShopScreenStage {
public:
    // Buys the real-money product (bought with money before: no double chance) up to the store's payment.
    void BuyCash(int32_t seq, int32_t number) {
        OpenProduct(0, seq);
        // The request must be scripted before the tap, because the tap sends it and has its answer
        // by the time it returns. The helper stops there: the payment itself waits for the
        // caller's next Step().
        server->expect(1800).body(CashRequest(seq, 0, -1)).reply(1801, 0, Number(number));
        TapProduct("Buy");
    }
    // The scene base's result report as it goes out (no request held), with its reply.
    // `then` scripts the requests that follow the report.
    void Report(const std::vector<uint32_t>& numbers, const std::string& reply,
                const std::function<void()>& then = {}) {
        // The report is expected first and `then` runs before the send, so requests that the reply
        // sets off at once already have their script, in the order they leave. Scripting them
        // after Report() returns would be too late for those.
        server->expect(1802).body(ResultRequest(numbers)).reply(1803, 0, reply);
        if (then) then();
        net->Send(API_JQ_CS_BUY_ITEM_RESULT, false);
    }
    // Counts the announcements waiting in the queue plus the one on screen, and gives 0 while no
    // popup instance exists. With two queued and one showing the result is 3. Announcements from
    // earlier purchases may still be counted, so callers compare the value before and after a
    // report.
    static int Messages() {
        CPopupGetItemUI* popup = CPopupGetItemUI::m_Inst;
        return popup ? static_cast<int>(popup->QueuedCount()) + (popup->m_bShowing ? 1 : 0) : 0;
    }
};

}  // namespace

TEST_F(ShopPurchaseRoad, TheNumberIsStoredThenTheStorePaysWithTheProductsRow) {
    EnterShop(0);
    BuyCash(150002, 8801);
    // The number is pending and stored before the payment starts.
    EXPECT_EQ(shop->m_nState, CShop::STATE_CASH_NUMBER);
    EXPECT_EQ(Pending(), (std::vector<uint32_t>{8801}));
    EXPECT_EQ(StoredNumbers(), (std::vector<int>{8801}));
    EXPECT_TRUE(storePayments().empty());
    EXPECT_EQ(XBPushAndPurchaseManager::getInstance()->GetDBPurchaseDataProductID(), 150002);
    EXPECT_EQ(XBPushAndPurchaseManager::getInstance()->GetDBPurchaseDataPayCode(), "transaction_id");

    // One frame lets the shop's scheduled state check act on STATE_CASH_NUMBER: it hands the
    // product to the store, closes the popup, gives back the touch lock, clears the selection and
    // returns to idle. The checks above had to run before this step to show that the number was
    // stored while no payment existed.
    Step();
    EXPECT_EQ(shop->m_nState, CShop::STATE_IDLE);
    ASSERT_EQ(storePayments().size(), 1u);
    const StorePayment p = storePayments()[0];
    EXPECT_EQ(p.productId, "cash_2");
    EXPECT_EQ(p.title, "10 " + GetStringData(1300022));
    EXPECT_EQ(p.count, 1);
    EXPECT_EQ(p.price, 1200);
    // The order text is the server's purchase number in decimal, which ties the store's payment to
    // the pending number 8801.
    EXPECT_EQ(p.order, "8801");
    EXPECT_FALSE(ProductOpen());
    EXPECT_EQ(CGameData::sharedGameData()->touch_lock, 0);
    EXPECT_EQ(shop->m_nSelectIndex, -1);
    EXPECT_FALSE(OverlayShown());
    // The result report is armed: ten seconds, five quick tries.
    CClubInfoManager* club = CClubInfoManager::sharedClubInfoManager();
    EXPECT_EQ(club->result_retry_interval, 10);
    EXPECT_EQ(club->result_retry_count, 5);
    // The retry clock starts at the payment, in whole seconds of wall time, so the first report is
    // timed from here and not from when the shop was entered.
    EXPECT_EQ(net->pay_retry_time, static_cast<int32_t>(d->wallSeconds()));
    stage::NotificationCenter& nc = stage::NotificationCenter::shared();
    EXPECT_TRUE(nc.isObserving(shop, CShop::kPurchaseSuccess));
    EXPECT_TRUE(nc.isObserving(shop, CShop::kPurchaseFail));

    // The store's answer comes on its thread and reaches the shop on the engine thread within a second.
    StoreAnswered();
    EXPECT_FALSE(NoticeOpen());
    // Just over the one second that the queue may take to hand the answer to the engine thread.
    // The check before it shows that the store's answer alone opens nothing.
    d->seconds(1.05);
    ASSERT_TRUE(NoticeOpen());
    EXPECT_EQ(NoticeText(), GetStringData(1230015));
    // The success observer goes when the answer is handled, so a later payment has to register it
    // again and one answer cannot open two notices.
    EXPECT_FALSE(nc.isObserving(shop, CShop::kPurchaseSuccess));
    Screenshot("shop", "payment_notice");
    TapNotice("OK");
    EXPECT_FALSE(NoticeOpen());
    EXPECT_EQ(CGameData::sharedGameData()->next_scene, JQSCENE_SHOP);
    ExpectServerDone();
}

// The order is picked from the last pending number and MonthSeq, whichever is larger: {40, 41}
// with 0 gives "41", {40} with 90 gives "90", {95} with 90 gives "95". With no pending number and
// no monthly one the text is "0", and the payment still starts.
TEST_F(ShopPurchaseRoad, TheOrderTextIsTheLargerOfTheNewestNumberAndTheMonthlyNumber) {
    const struct {
        std::vector<uint32_t> pending;
        int32_t month;
        std::string order;
    } cases[] = {{{}, 0, "0"}, {{40, 41}, 0, "41"}, {{40}, 90, "90"}, {{95}, 90, "95"}};
    EnterShop(0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.order);
        CClubInfoManager* club = CClubInfoManager::sharedClubInfoManager();
        club->buy_seq_list = c.pending;
        club->MonthSeq = c.month;
        shop->InitFirstTab(0);
        // The state is set directly and CheckState() called once, so the payment starts without a
        // purchase request and the chosen numbers stay as the case put them. The first tab and a
        // selected index are needed because the payment takes its product from them.
        shop->m_nSelectIndex = 0;
        shop->m_nState = CShop::STATE_CASH_NUMBER;
        shop->CheckState(0);
        ASSERT_FALSE(storePayments().empty());
        // Payments of earlier cases may still be in the list, so the newest one is compared. The
        // answer below then closes this payment before the next case begins.
        EXPECT_EQ(storePayments().back().order, c.order);
        StoreAnswered();
    }
    ExpectServerDone();
}

// Rows pair a starting state with one reply or one error. The two number replies differ: 1801
// moves even an idle shop to STATE_CASH_NUMBER, while 1819 counts just from STATE_MONTH_REQUESTED
// and leaves idle and STATE_CASH_REQUESTED as they were. For an error on 1801, buy_kind 1 selects
// the gift text.
TEST_F(ShopPurchaseRoad, RepliesAndErrorsMoveTheStateAsTheTableSays) {
    EnterShop(0);
    const struct {
        int before;
        int reply;    // a reply id, or 0 for the error below
        int errorOn;  // a reply id whose error arrives
        int8_t buyKind;
        int after;
        const char* notice;  // the failure text the state machine shows next, "" none
    } cases[] = {
        {CShop::STATE_CASH_REQUESTED, 1801, 0, 0, CShop::STATE_CASH_NUMBER, ""},
        {CShop::STATE_GIFT_REQUESTED, 1801, 0, 0, CShop::STATE_GIFT_NUMBER, ""},
        {CShop::STATE_IDLE, 1801, 0, 0, CShop::STATE_CASH_NUMBER, ""},
        {CShop::STATE_MONTH_REQUESTED, 1819, 0, 0, CShop::STATE_CASH_NUMBER, ""},
        {CShop::STATE_IDLE, 1819, 0, 0, CShop::STATE_IDLE, ""},
        {CShop::STATE_CASH_REQUESTED, 1819, 0, 0, CShop::STATE_CASH_REQUESTED, ""},
        {CShop::STATE_MAIL_REFRESH, 541, 0, 0, CShop::STATE_MAIL_REFRESHED, ""},
        {CShop::STATE_BUY_SENT, 0, 1795, 0, CShop::STATE_BUY_FAILED, "The request failed. Please try again."},
        {CShop::STATE_MONTH_REQUESTED, 0, 1819, 0, CShop::STATE_BUY_FAILED, "The request failed. Please try again."},
        {CShop::STATE_CASH_REQUESTED, 0, 1801, 0, CShop::STATE_BUY_FAILED, "The request failed. Please try again."},
        {CShop::STATE_GIFT_REQUESTED, 0, 1801, 1, CShop::STATE_BUY_FAILED,
         "The gift could not be sent. Please try again."},
        {CShop::STATE_IDLE, 0, 1803, 0, CShop::STATE_IDLE, ""},
        {CShop::STATE_MAIL_REFRESH, 0, 541, 0, CShop::STATE_MAIL_REFRESH, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.before) + " " + std::to_string(c.reply) + "/" + std::to_string(c.errorOn));
        shop->m_nState = c.before;
        // The check and the overlay are put in place anew for each row, since a row may stop the
        // one and remove the other. Without them the later checks that the overlay is gone or the
        // check unscheduled would pass without proving anything.
        shop->schedule(&CShop::CheckState, 0);
        CConnectLoadingUI::GetInstance()->EnableConnectLayer(shop, false, 500);
        net->buy_kind = c.buyKind;
        if (c.reply)
            shop->OnNetReceive(c.reply);
        else
            shop->OnNetError(c.errorOn, -3);
        // Compared before a frame runs, because STATE_BUY_FAILED lasts until the next state check,
        // which shows the notice and returns to idle.
        EXPECT_EQ(shop->m_nState, c.after);
        if (c.errorOn == 541) {
            // An unlisted error: the overlay goes and the check stops; the state stays.
            EXPECT_FALSE(OverlayShown());
            EXPECT_FALSE(shop->isScheduled(&CShop::CheckState));
        }
        if (*c.notice) {
            Step();
            EXPECT_EQ(shop->m_nState, CShop::STATE_IDLE);
            EXPECT_EQ(NoticeText(), c.notice);
            EXPECT_FALSE(OverlayShown());
            // Several rows show the same failure text; this condition picks a single one of them,
            // so the picture is taken once.
            if (c.errorOn == 1801 && c.buyKind == 0) {
                shots::RunToRest(*d);
                Screenshot("shop", "failure_notice");
            }
            TapNotice("Close");
            EXPECT_FALSE(NoticeOpen());
        }
        shop->unschedule(&CShop::CheckState);
        CConnectLoadingUI::GetInstance()->DisableConnectLayer();
        shop->m_nState = CShop::STATE_IDLE;
    }
    ExpectServerDone();
}

// The two flags in the purchase reply ask for both mission lists. Delivery waits behind them: the
// state stays STATE_BUY_SENT after the first frame, and the shop is idle again once 535 and 563
// have both arrived.
TEST_F(ShopPurchaseRoad, AGPPurchaseRefreshesBothMissionListsBeforeItIsDelivered) {
    EnterShop(1);
    OpenProduct(1, 150001);
    server->expect(1794).body(Bytes().s32(150001)).reply(1795, 0, ShopBuyReply(1000, 0, true, true));
    server->expect(534).body("").reply(535, 0, Bytes().s32(0));
    server->expect(562).body("").reply(563, 0, Bytes().s32(0));
    TapProduct("Buy");
    // The mission requests go out from the next frames, one after the other; state 3 only after the last.
    EXPECT_EQ(shop->m_nState, CShop::STATE_BUY_SENT);
    Step(1);
    EXPECT_EQ(shop->m_nState, CShop::STATE_BUY_SENT);
    Step(4);
    EXPECT_EQ(shop->m_nState, CShop::STATE_IDLE);
    EXPECT_EQ(net->shop_item_list[1][1].item_restriction_count, 1);
    EXPECT_FALSE(OverlayShown());
    // The first three ids belong to entering the shop. After them come the purchase and then the
    // two mission requests, 534 before 562.
    EXPECT_EQ(Requests(), (std::vector<uint16_t>{1804, 1792, 1816, 1794, 534, 562}));
    ExpectServerDone();
}

TEST_F(ShopPurchaseRoad, TheSceneBaseReportsEveryPendingNumberTenSecondsApartThenEveryMinute) {
    EnterShop(0);
    BuyCash(150002, 8801);
    Step();
    StoreAnswered();
    d->seconds(1.05);
    if (NoticeOpen()) TapNotice("OK");
    // Six re-sends about ten seconds apart, then one a minute; each answered "not delivered yet".
    const std::string nothing = Result(1000, 5000, {});
    // Seven reports are scripted with an empty delivery list. As nothing is delivered, 8801 stays
    // both pending and stored, and the same body goes out each time.
    for (int i = 0; i < 7; ++i) server->expect(1802).body(ResultRequest({8801})).reply(1803, 0, nothing);
    std::vector<double> at;
    const double start = d->wallSeconds();
    std::size_t seen = 0;
    // The loop polls every quarter second for at most 150 seconds of engine time. That is enough:
    // a first report near 11 s, five gaps of about 11 s and one of about 61 s end near 127 s. It
    // stops early once seven reports are seen, so an eighth is not waited for.
    for (int t = 0; t < 150 * 4 && seen < 7; ++t) {
        d->seconds(0.25);
        std::size_t n = 0;
        for (uint16_t id : server->ids()) n += id == 1802;
        // Notes a time for each report that is new since the last poll; `seen` carries over
        // between polls, so a report is not timed twice.
        for (; seen < n; ++seen) at.push_back(d->wallSeconds() - start);
    }
    ASSERT_EQ(at.size(), 7u);
    // The expected gap is one second above the ten-second interval, with room for the whole-second
    // retry clock and the quarter-second polling, so 9.99 to 12.01 s passes. Reports 0 to 5 make
    // the five short gaps; the step from 5 to 6 is the first long one, checked below.
    for (int i = 1; i < 6; ++i) EXPECT_NEAR(at[i] - at[i - 1], 11, 1.01) << i;
    EXPECT_NEAR(at[6] - at[5], 61, 1.01);
    EXPECT_EQ(Pending(), (std::vector<uint32_t>{8801}));
    EXPECT_EQ(StoredNumbers(), (std::vector<int>{8801}));
    ExpectServerDone();
}

TEST_F(ShopPurchaseRoad, ADeclinedOrCancelledPaymentLeavesTheNumberPendingAndNothingShown) {
    for (const char* answer : {"decline", "cancel"}) {
        SCOPED_TRACE(answer);
        storeAnswer = answer;
        EnterShop(0);
        ResetClub();
        // The second round starts from a reset club. The product's entry in cash_item_seq_map is
        // in place before BuyCash(), which expects the tap to send 1800 directly and not to open
        // the double-chance popup.
        net->cash_item_seq_map = {{150002, 0}};
        BuyCash(150002, 8802);
        Step();
        StoreAnswered();
        d->seconds(1.05);
        EXPECT_FALSE(NoticeOpen()) << "a failure is never reported as a success";
        EXPECT_EQ(Pending(), (std::vector<uint32_t>{8802}));
        EXPECT_EQ(StoredNumbers(), (std::vector<int>{8802}));
        const bool declined = std::string(answer) == "decline";
        // The two answers differ in what they leave behind. A declined payment reaches the shop
        // and removes the failure observer; a cancelled one leaves it registered. The success
        // observer stays in both cases, and the number is kept either way.
        EXPECT_EQ(stage::NotificationCenter::shared().isObserving(shop, CShop::kPurchaseFail), !declined);
        EXPECT_TRUE(stage::NotificationCenter::shared().isObserving(shop, CShop::kPurchaseSuccess));
        if (declined) {
            EXPECT_TRUE(d->logContains("order 8802 failed or was cancelled"));
        }
        // The stored row outlives ResetClub(), so it is removed here; otherwise the next round,
        // which uses 8802 again, would not start from an empty store.
        XBPushAndPurchaseManager::getInstance()->RemoveDBPurchaseData(8802);
        Enter(JQSCENE_HOME);
    }
    ExpectServerDone();
}

TEST_F(ShopPurchaseRoad, ASecondPurchaseObservesAgainWithoutASecondNotice) {
    EnterShop(0);
    BuyCash(150002, 8803);
    Step();
    StoreAnswered();
    d->seconds(1.05);
    ASSERT_TRUE(NoticeOpen());
    TapNotice("OK");
    // The second payment has to register the observers that the first answer removed. If a
    // registration from the first payment were left over, this answer would be handled twice, and
    // the two-second wait below would find another notice.
    BuyCash(150002, 8804);
    Step();
    StoreAnswered();
    d->seconds(1.05);
    EXPECT_TRUE(NoticeOpen());
    TapNotice("OK");
    // One notice per payment: the observers went with each answer.
    d->seconds(2);
    EXPECT_FALSE(NoticeOpen());
    EXPECT_EQ(Pending(), (std::vector<uint32_t>{8803, 8804}));
    ExpectServerDone();
}

TEST_F(ShopPurchaseRoad, TheMonthlyItemIsPaidUnderItsOwnNumberAndItsNoticeLeadsHome) {
    EnterShop(0);
    OpenProduct(0, 100001);
    // The monthly item has its own request and reply, 1818 and 1819. Its number goes to MonthSeq
    // instead of the pending list, yet it is stored in the same table as the others, so it too can
    // be found after a restart.
    server->expect(1818).body(Bytes().s32(100001)).reply(1819, 0, Number(5501));
    TapProduct("Buy");
    EXPECT_EQ(shop->m_nState, CShop::STATE_CASH_NUMBER);
    EXPECT_EQ(CClubInfoManager::sharedClubInfoManager()->MonthSeq, 5501);
    EXPECT_EQ(StoredNumbers(), (std::vector<int>{5501}));
    Step();
    ASSERT_EQ(storePayments().size(), 1u);
    EXPECT_EQ(storePayments()[0].productId, "month_item");
    EXPECT_EQ(storePayments()[0].order, "5501");
    StoreAnswered();
    d->seconds(1.05);
    EXPECT_EQ(NoticeText(), GetStringData(1230016));
    // The flag marks the notice as belonging to a monthly purchase: its text differs from that of
    // an ordinary payment, and OK leads to the home scene where the ordinary notice stays in the
    // shop.
    EXPECT_EQ(shop->m_bMonthPurchase, 1);
    TapNotice("OK");
    EXPECT_EQ(CGameData::sharedGameData()->next_scene, JQSCENE_HOME);
    ExpectServerDone();
}

// ---- the result road -------------------------------------------------------------------------------------------

TEST_F(ShopPurchaseRoad, TwoOwnRecordsAreAnnouncedInOrderAndTheirNumbersAndRowsGo) {
    EnterShop(0);
    BuyCash(150002, 8811);
    Step();
    StoreAnswered();
    d->seconds(1.05);
    TapNotice("OK");
    BuyCash(150002, 8812);
    Step();
    StoreAnswered();
    d->seconds(1.05);
    TapNotice("OK");
    ASSERT_EQ(StoredNumbers(), (std::vector<int>{8811, 8812}));

    const int before = Messages();
    // The reply puts 8999, which was not pending, between the two own numbers. All three records
    // are announced, so the count rises by 3, and the unknown number does not stop 8812 behind it
    // from being credited.
    Report({8811, 8812}, Result(1500, 5000, {{8811, 150002}, {8999, 150004}, {8812, 150002}}));
    // Crediting runs 0.1 s after the reply is handled, so 0.15 s is enough to see its result.
    d->seconds(0.15);
    EXPECT_EQ(Pending(), (std::vector<uint32_t>{}));
    EXPECT_EQ(StoredNumbers(), (std::vector<int>{}));
    EXPECT_TRUE(net->pay_info_list.empty());
    EXPECT_EQ(Messages() - before, 3) << "the number that was not pending is credited without error";
    EXPECT_FALSE(shop->m_pVIPShop == nullptr);
    EXPECT_EQ(CGameData::sharedGameData()->touch_lock, 0);
    EXPECT_FALSE(shop->m_vCardList[0][0]->sprite("Double")->isVisible());
    ExpectServerDone();
}

TEST_F(ShopPurchaseRoad, AGiftIsAnnouncedWithTheFriendsNameAndTheCountAfterAShortPause) {
    EnterShop(0);
    CClubInfoManager::sharedClubInfoManager()->buy_seq_list = {8821, 8822};
    const struct {
        std::string name;
        std::string text;
    } cases[] = {{"Harbour FC", "Harbour FC received your gift (10 pcs)."},
                 {"A#[]B", "A10B received your gift (#[] pcs)."}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const int32_t number = c.name == "A#[]B" ? 8822 : 8821;
        // The first report carries both pending numbers, but its reply delivers 8821 alone; the
        // second round therefore reports just 8822. Taking the body from Pending() keeps the
        // script in step with what the scene sends.
        Report(Pending(), Result(1000, 5000, {{number, 150002, 0, 1, c.name}}));
        // Crediting comes at 0.1 s and the gift notice 0.05 s later, at about 0.15 s. The two
        // waits look on either side of it: at 0.12 s there is no text yet, at 0.18 s there is.
        d->seconds(0.12);
        EXPECT_EQ(ToastText(), "") << "the notice waits 0.05 s after the crediting";
        d->seconds(0.06);
        EXPECT_EQ(ToastText(), c.text);
        // Gives the toast time to go, so the next round's check for an empty text is not met by
        // this one.
        d->seconds(4);
    }
    EXPECT_TRUE(Pending().empty());
    ExpectServerDone();
}

TEST_F(ShopPurchaseRoad, ADoubleChanceDeliveryRefreshesTheMailboxAndClaimsTheFirstPurchasePackage) {
    EnterShop(0);
    CClubInfoManager* club = CClubInfoManager::sharedClubInfoManager();
    club->buy_seq_list = {8831};
    club->buy_dia_check = 0;  // the first diamonds: the report makes it 2
    OpenProduct(0, 150003);
    TapProduct("Buy");
    ASSERT_TRUE(DoubleOpen());
    // Both popups are closed directly and the selection cleared, which leaves the shop idle
    // without any purchase request sent. The double-chance popup object still exists at this
    // point; its release is part of what the crediting is checked for.
    CPopupBuyItem::GetInstance()->DisablePopUp(false);
    shop->m_pDoubleBuyPopup->DisablePopUp(false, 0);
    shop->m_nSelectIndex = -1;
    Step();
    int reloads = 0;
    stage::Object watcher;
    stage::NotificationCenter::shared().addObserver(
        &watcher, [&reloads](stage::Object*) { ++reloads; }, "ReloadMailList");

    // The crediting finds the state idle and claims the first-purchase package at once.
    Report({8831}, Result(1000, 5000, {{8831, 150003, 1, 0, "", 1}}), [this] {
        server->expect(1794).body(Bytes().s32(110120)).reply(1795, 0, ShopBuyReply(1000, 5000));
        server->expect(540).body("").reply(541, 0, Bytes().s32(0));
    });
    // buy_dia_check runs through three values here: 0 before, 2 as soon as the report is handled,
    // and 1 once the reply to the package claim (1794) is in. The crediting that sends the claim
    // comes between the last two.
    EXPECT_EQ(club->buy_dia_check, 2);
    d->seconds(0.15);
    EXPECT_EQ(shop->m_pDoubleBuyPopup, nullptr) << "the double-chance popup is released";
    EXPECT_TRUE(Pending().empty());
    EXPECT_EQ(Requests().back(), 1794);
    Step();
    EXPECT_EQ(club->buy_dia_check, 1);
    // The mailbox request follows about three seconds after the delivery. At the end of this wait
    // no reload has happened yet; the extra 0.2 s below covers the request, its reply and the
    // reload.
    d->seconds(2.9);
    EXPECT_EQ(reloads, 0);
    d->seconds(0.2);
    EXPECT_EQ(Requests().back(), 540);
    EXPECT_EQ(reloads, 1) << "the mailbox reloads once the refresh is back";
    EXPECT_EQ(shop->m_nState, CShop::STATE_IDLE);
    // The watcher and the counter are locals, while the notification centre is shared and outlives
    // the test. Leaving the observer in place would let a later "ReloadMailList" call a lambda
    // that refers to a dead counter.
    stage::NotificationCenter::shared().removeObserver(&watcher, "ReloadMailList");
    ExpectServerDone();
}

TEST_F(ShopPurchaseRoad, AMissionFlagRefreshesTheMissionsBeforeTheCrediting) {
    EnterShop(0);
    CClubInfoManager::sharedClubInfoManager()->buy_seq_list = {8841};
    Report({8841}, Result(1000, 5000, {{8841, 150002}}, true),
           [this] { server->expect(534).body("").reply(535, 0, Bytes().s32(0)); });
    // The mission flag holds the delivery back: the state is STATE_MISSION_REFRESH until 535
    // arrives, and the pending number is untouched. Even the return to idle a frame later does not
    // credit it yet.
    EXPECT_EQ(shop->m_nState, CShop::STATE_MISSION_REFRESH);
    Step(1);
    EXPECT_EQ(shop->m_nState, CShop::STATE_IDLE);
    EXPECT_EQ(Pending(), (std::vector<uint32_t>{8841})) << "credited 0.1 s after the mission reply";
    d->seconds(0.15);
    EXPECT_TRUE(Pending().empty());

    // The pay check of a report kept while elsewhere: the mission flag, then the crediting.
    net->pay_info_list.push_back(tabPayInfo{8842, 2, 150002, 0, 0, {}});
    CClubInfoManager::sharedClubInfoManager()->buy_seq_list = {8842};
    // With both flags set the pay check asks for both lists, 534 and then 562, where the report
    // above had one flag and asked for 534 alone. StartPayCheck() itself credits nothing, as the
    // next check shows.
    net->mission_flg = true;
    net->daily_mission_flg = true;
    server->expect(534).body("").reply(535, 0, Bytes().s32(0));
    server->expect(562).body("").reply(563, 0, Bytes().s32(0));
    shop->StartPayCheck();
    EXPECT_EQ(Pending(), (std::vector<uint32_t>{8842}));
    Step(3);
    d->seconds(0.15);
    EXPECT_TRUE(Pending().empty());
    ExpectServerDone();
}

// The new grade and the number of presets already set up decide how many position updates go out.
// From one preset, grade 2 needs two updates and ends at three presets; grade 3 with two presets
// needs one; grade 3 with three presets needs none, whatever the old grade was.
TEST_F(ShopPurchaseRoad, AVipLevelUpSetsUpOnlyThePresetsNotSetUpYet) {
    const struct {
        int from, to, countBefore;
        int updates, countAfter;
    } cases[] = {{0, 1, 1, 1, 2}, {0, 2, 1, 2, 3}, {1, 3, 2, 1, 3}, {2, 3, 3, 0, 3}, {0, 1, 2, 0, 2}};
    EnterShop(0);
    CClubInfoManager* club = CClubInfoManager::sharedClubInfoManager();
    const std::size_t squad = club->my_team.squad.size();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + "->" + std::to_string(c.to));
        club->my_team.vip_grade = c.from;
        club->my_team.preset_count = c.countBefore;
        club->my_team.preset_index = 0;
        club->buy_seq_list = {8851};
        // Marks where this case's frames begin, as the server keeps those of earlier cases; the
        // count below starts from this index.
        const std::size_t before = server->frames().size();
        Report({8851}, Result(1000, 5000, {{8851, 150002}}, false, true, c.to), [this, &c, squad] {
            for (int i = 0; i < c.updates; ++i)
                server->expect(1024)
                    .check([squad](const gameserver::Frame& f) {
                        // A check returns an empty string to accept the frame and a text to reject
                        // it. The body must hold 4 bytes plus 14 for each squad member, so a squad
                        // of 18 would make 256 bytes. Sending part of the squad would fail here.
                        return f.body.size() == 4 + 14 * squad ? std::string() : "a position update of the whole squad";
                    })
                    .reply(1025, 0, Bytes().s8(0));
        });
        d->seconds(0.15);
        std::size_t updates = 0;
        const auto frames = server->frames();
        for (std::size_t i = before; i < frames.size(); ++i) updates += frames[i].id == 1024;
        EXPECT_EQ(updates, static_cast<std::size_t>(c.updates));
        EXPECT_EQ(club->my_team.preset_count, c.countAfter);
        EXPECT_EQ(club->my_team.preset_index, 0) << "the user's preset is back";
        EXPECT_TRUE(Pending().empty());
        if (c.to == 3 && c.from == 1) {
            ASSERT_NE(shop->m_pLevelUpReader, nullptr);
            EXPECT_EQ(shop->m_strLevelUpIcon, "vipicon_03_big.png");
            EXPECT_EQ(CGameData::sharedGameData()->touch_lock, 1) << "the animation holds the screen";
            d->seconds(kAnnouncementSeconds);  // the level-up the bought items' announcement leaves
            shots::RunToRest(*d);
            Screenshot("shop", "vip_level_up");
        }
        d->seconds(2);
        // The level-up animation takes the touch lock. It is cleared directly so that one case's
        // lock does not carry into the next.
        CGameData::sharedGameData()->touch_lock = 0;
    }
    // A failed update still reaches the crediting, with the user's preset back.
    club->my_team.vip_grade = 0;
    club->my_team.preset_count = 1;
    // A preset index other than 0 tells a real return to the user's preset from a plain reset. The
    // failed update must also leave preset_count at 1, since the new preset was not set up.
    club->my_team.preset_index = 2;
    club->buy_seq_list = {8852};
    Report({8852}, Result(1000, 5000, {{8852, 150002}}, false, true, 1),
           [this] { server->expect(1024).reply(1025, -5); });
    d->seconds(0.15);
    EXPECT_EQ(club->my_team.preset_index, 2);
    EXPECT_EQ(club->my_team.preset_count, 1);
    EXPECT_TRUE(Pending().empty());
    ExpectServerDone();
}

// The result is the index of the next preset to set up, or -1 when none is due. It equals the
// count as long as the grade reaches it: grade 2 with two presets gives 2, grade 1 with two gives
// -1. A high grade does not skip ahead, so grade 5 with two presets still gives 2.
TEST_F(ShopPurchaseRoad, PresetDueRuleAsATable) {
    const struct {
        int grade, count, due;
    } rows[] = {{0, 1, -1}, {1, 1, 1}, {1, 2, -1}, {2, 1, 1}, {2, 2, 2}, {2, 3, -1}, {5, 2, 2}};
    for (const auto& r : rows)
        EXPECT_EQ(CShopPresetSetUp::NextDue(r.grade, r.count), r.due) << r.grade << "/" << r.count;
}

// ---- the two roads kept apart ----------------------------------------------------------------------------------

TEST_F(ShopPurchaseRoad, AReportArrivingDuringAPurchaseWaitsUntilThePurchaseIsDone) {
    const struct {
        const char* what;
        int state;  // the purchase road's state when the report arrives
    } cases[] = {
        {"GP purchase sent", CShop::STATE_BUY_SENT},           {"GP purchase delivered", CShop::STATE_BUY_DELIVERED},
        {"real money requested", CShop::STATE_CASH_REQUESTED}, {"number received", CShop::STATE_CASH_NUMBER},
        {"gift requested", CShop::STATE_GIFT_REQUESTED},       {"gift number", CShop::STATE_GIFT_NUMBER},
        {"monthly requested", CShop::STATE_MONTH_REQUESTED},   {"mailbox refresh", CShop::STATE_MAIL_REFRESH},
        {"mailbox refreshed", CShop::STATE_MAIL_REFRESHED},
    };
    EnterShop(0);
    CClubInfoManager* club = CClubInfoManager::sharedClubInfoManager();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Two numbers are pending and stored but the report delivers just 8861. 8862 shows that
        // crediting removes what was delivered and leaves the rest.
        club->buy_seq_list = {8861, 8862};
        XBPushAndPurchaseManager::getInstance()->AddDBPurchaseData(150002, 8861);
        XBPushAndPurchaseManager::getInstance()->AddDBPurchaseData(150002, 8862);
        shop->InitFirstTab(0);
        shop->m_nSelectIndex = 0;  // the product the purchase is for
        shop->m_nState = c.state;
        // The state was set directly, so the check that drives it is scheduled here too; without
        // it the purchase road would not reach its end.
        shop->schedule(&CShop::CheckState, 0);
        Report({8861, 8862}, Result(1000, 5000, {{8861, 150002}}));
        // A request still out keeps the report waiting over frames; the other states act in the next frame.
        const bool waiting = c.state == CShop::STATE_BUY_SENT || c.state == CShop::STATE_CASH_REQUESTED ||
                             c.state == CShop::STATE_GIFT_REQUESTED || c.state == CShop::STATE_MONTH_REQUESTED ||
                             c.state == CShop::STATE_MAIL_REFRESH;
        // Longer than the 0.1 s crediting delay, so a report that did not wait would show by now.
        // The other states get no time at all, because their next frame would already end the
        // purchase and let the report through.
        if (waiting) d->seconds(0.15);
        // Nothing credited, nothing overwritten.
        EXPECT_EQ(shop->m_nState, c.state);
        EXPECT_EQ(net->pay_info_list.size(), 1u);
        EXPECT_EQ(Pending().size(), 2u);
        EXPECT_EQ(shop->m_nSelectIndex, 0);
        // The purchase road ends in its own state: the report is credited once, the other number kept.
        if (c.state == CShop::STATE_BUY_SENT) {
            shop->OnNetReceive(1795);
        } else if (c.state == CShop::STATE_CASH_REQUESTED || c.state == CShop::STATE_GIFT_REQUESTED) {
            // OnNetReceive() is called directly, without a packet, so the number that a real 1801
            // would have added to the list and the store is put in first. The payment in the next
            // frame then has 8863 as its newest number.
            club->buy_seq_list.push_back(8863);
            XBPushAndPurchaseManager::getInstance()->AddDBPurchaseData(150002, 8863);
            shop->OnNetReceive(1801);
        } else if (c.state == CShop::STATE_MONTH_REQUESTED) {
            shop->OnNetReceive(1819);
        } else if (c.state == CShop::STATE_MAIL_REFRESH) {
            shop->OnNetReceive(541);
        }
        Step();
        EXPECT_EQ(shop->m_nState, CShop::STATE_IDLE);
        d->seconds(0.15);
        EXPECT_TRUE(net->pay_info_list.empty());
        const std::vector<uint32_t> pending = Pending();
        EXPECT_EQ(std::count(pending.begin(), pending.end(), 8861u), 0);
        // Looked up by value and not compared as a whole list, because the cash and gift cases
        // also leave 8863 pending.
        EXPECT_EQ(std::count(pending.begin(), pending.end(), 8862u), 1);
        const std::vector<int> stored = StoredNumbers();
        EXPECT_EQ(std::count(stored.begin(), stored.end(), 8861), 0) << "only the credited number's row goes";
        EXPECT_EQ(std::count(stored.begin(), stored.end(), 8862), 1);
        // Some of these states started a payment. Its answer and notice are dealt with here, and
        // the stored rows and the monthly number removed, so that the next case does not inherit
        // them.
        StoreAnswered();
        d->seconds(1.1);
        if (NoticeOpen()) CPopupNoticeUI::GetInstance()->DisablePopUp(false);
        for (int n : StoredNumbers()) XBPushAndPurchaseManager::getInstance()->RemoveDBPurchaseData(n);
        club->MonthSeq = 0;
    }
    ExpectServerDone();
}

TEST_F(ShopPurchaseRoad, WhileTheResultRoadRunsTheCardsAndPopupButtonsWait) {
    EnterShop(0);
    CClubInfoManager::sharedClubInfoManager()->buy_seq_list = {8871};
    OpenProduct(0, 150002);
    // The mission flag keeps the result road in STATE_MISSION_REFRESH across the next tap; without
    // it there would be no moment in which Buy meets a running report.
    Report({8871}, Result(1000, 5000, {{8871, 150002}}, true),
           [this] { server->expect(534).body("").reply(535, 0, Bytes().s32(0)); });
    ASSERT_TRUE(shop->ResultRoadBusy());
    TapProduct("Buy");  // ignored: no 1800 is scripted
    EXPECT_EQ(shop->m_nState, CShop::STATE_MISSION_REFRESH);
    d->seconds(0.3);
    EXPECT_FALSE(shop->ResultRoadBusy());
    EXPECT_EQ(CGameData::sharedGameData()->touch_lock, 1) << "the product popup still holds the lock";
    EXPECT_EQ(shop->m_nSelectIndex, 0) << "the open product popup keeps its product";
    // The credited goods are announced over the popup, and that announcement takes touches while
    // it shows, so it is dismissed before Buy is tapped again.
    if (CPopupGetItemUI::m_Inst && CPopupGetItemUI::m_Inst->parent()) CPopupGetItemUI::m_Inst->DisablePopUp();
    server->expect(1800).body(CashRequest(150002, 0, -1)).reply(1801, 0, Number(8872));
    TapProduct("Buy");
    // 8871 went with the crediting, and the same Buy button that was ignored before now completes
    // its request, so the new number stands alone.
    EXPECT_EQ(Pending(), (std::vector<uint32_t>{8872}));
    Step();
    StoreAnswered();
    d->seconds(1.1);
    ExpectServerDone();
}

// ---- nothing lost across a restart -----------------------------------------------------------------------------

TEST_F(ShopPurchaseRoad, StoredNumbersComeBackAtStartAndTheirReportResumes) {
    EnterShop(0);
    BuyCash(150002, 8881);
    Step();
    StoreAnswered();
    d->seconds(1.05);
    TapNotice("OK");
    // The process ends here: the memory goes, the repository stays.
    CClubInfoManager* club = CClubInfoManager::sharedClubInfoManager();
    club->buy_seq_list.clear();
    club->MonthSeq = 0;
    // Dropping the instance makes the next getInstance() read the stored rows again, as a fresh
    // start would.
    XBPushAndPurchaseManager::destroyInstance();
    XBPushAndPurchaseManager::getInstance()->AddDBPurchaseData(100001, 5511);  // a monthly number stored too
    // Both rows count, but they go to different places according to their product: the one for
    // 100001 sets MonthSeq, the other joins the pending list. Restoring also arms the retry values
    // as a payment does, so the report resumes without a new purchase.
    EXPECT_EQ(CPacketsPurchase::RestoreStoredNumbers(), 2);
    EXPECT_EQ(Pending(), (std::vector<uint32_t>{8881}));
    EXPECT_EQ(club->MonthSeq, 5511);
    EXPECT_EQ(club->result_retry_interval, 10);
    EXPECT_EQ(club->result_retry_count, 5);
    // The user record of the login replaces the list with the server's: the stored numbers stay.
    club->buy_seq_list = {777};
    // Merges the stored numbers into the list the login brought: {777} becomes {777, 8881}, the
    // server's numbers first. The monthly number 5511 stays out of this list, as it has its own
    // field.
    CPacketsPurchase::KeepStoredNumbers();
    EXPECT_EQ(Pending(), (std::vector<uint32_t>{777, 8881}));
    // Reduced to the one number so that the report's body matches the script below.
    club->buy_seq_list = {8881};

    // The shop's scene takes results: the report goes out and the delivery is credited once.
    server->expect(1802).body(ResultRequest({8881})).reply(1803, 0, Result(1500, 5000, {{8881, 150002}}));
    // Past the ten-second interval, whose gaps come out near 11 s, so one report leaves. The short
    // wait after it covers the 0.1 s until the crediting.
    d->seconds(11.5);
    d->seconds(0.2);
    EXPECT_TRUE(Pending().empty());
    // The delivery removes the row of 8881 and leaves the monthly row, which no result has
    // confirmed.
    EXPECT_EQ(StoredNumbers(), (std::vector<int>{5511}));
    ExpectServerDone();
}
