// Nothing of a real-money purchase is lost when the process ends at any step of its road: the process's memory is
// dropped at each step in turn (the pending list, the monthly number, the delivered records waiting to be
// credited, the push-and-purchase manager), the repository "TempReposit.sqlite" stays, and the next start restores
// the stored numbers the way the title does, enters the shop and lets the scene base's result report run. The
// scripted server plays the purchase's server side: a number paid by the store is delivered once (the balance
// credited once) and reported again, without a second credit, to a later report.

#include "ShopScreenStage.h"

#include "PacketsPurchase.h"
#include "stage/NotificationCenter.h"

using namespace shoptest;

namespace {

class ShopRestart : public ShopScreenStage {
public:
    // The process ends: what lived only in memory is gone.
    void EndOfProcess() {
        StoreAnswered();
        // Nothing runs any more: the shop's timers and delayed steps go first, then the stage moves on.
        if (CShop::m_Inst) {
            CShop::m_Inst->stopAllActions();
            CShop::m_Inst->unscheduleAll();
        }
        stage::NotificationCenter::shared().removeObserver(CShop::m_Inst, CShop::kPurchaseSuccess);
        stage::NotificationCenter::shared().removeObserver(CShop::m_Inst, CShop::kPurchaseFail);
        Enter(JQSCENE_HOME);
        CClubInfoManager* club = CClubInfoManager::sharedClubInfoManager();
        club->buy_seq_list.clear();
        club->MonthSeq = 0;
        club->result_retry_interval = 100000;
        club->result_retry_count = 0;
        net->pay_info_list.clear();
        net->pay_retry_time = 0;
        XBPushAndPurchaseManager::destroyInstance();
    }
    // The next start: the title restores the stored numbers, the shop is entered.
    void NextStart() {
        XBPushAndPurchaseManager::getInstance()->LoadPurchaseSetData();
        CPacketsPurchase::RestoreStoredNumbers();
        EnterShop(0);
    }
};

}  // namespace

TEST_F(ShopRestart, AnEndAtAnyStepEndsWithOneDeliveryOnceTheStoreHasPaid) {
    enum EndAt { NumberStored, PaymentStarted, SuccessShown, ReportReceived, Credited };
    const struct {
        const char* what;
        EndAt endAt;
        bool paid;          // the store took the payment before the end
        bool reportedOnce;  // the server had already delivered it before the end
    } cases[] = {
        {"number stored, no payment yet", NumberStored, false, false},
        {"the store's payment returned", PaymentStarted, true, false},
        {"the success shown", SuccessShown, true, false},
        {"the report received, not credited", ReportReceived, true, true},
        {"credited and its row deleted", Credited, true, true},
    };
    constexpr int32_t kNumber = 9301;
    constexpr int32_t kDiamondsBefore = 1000, kDiamondsAfter = 1600;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ResetClub();
        CClubInfoManager* club = CClubInfoManager::sharedClubInfoManager();
        club->Dia = kDiamondsBefore;
        int32_t serverDiamonds = kDiamondsBefore;
        EnterShop(0);
        const std::size_t payments = storePayments().size();
        OpenProduct(0, 150002);
        server->expect(1800).body(CashRequest(150002, 0, -1)).reply(1801, 0, Number(kNumber));
        TapProduct("Buy");
        ASSERT_EQ(StoredNumbers(), (std::vector<int>{kNumber}));
        if (c.endAt >= PaymentStarted) {
            Step();
            ASSERT_EQ(storePayments().size(), payments + 1);
        }
        if (c.endAt >= SuccessShown) {
            StoreAnswered();
            d->seconds(1.05);
            ASSERT_TRUE(NoticeOpen());
            TapNotice("OK");
        }
        if (c.endAt >= ReportReceived) {
            serverDiamonds = kDiamondsAfter;  // the delivery credits the server's balance once
            server->expect(1802)
                .body(ResultRequest({kNumber}))
                .reply(1803, 0, Result(serverDiamonds, 5000, {{kNumber, 150002, 0, 0, "", 1}}));
            net->Send(API_JQ_CS_BUY_ITEM_RESULT, false);
            ASSERT_EQ(net->pay_info_list.size(), 1u);
        }
        if (c.endAt >= Credited) {
            d->seconds(0.15);
            ASSERT_TRUE(Pending().empty());
            ASSERT_TRUE(StoredNumbers().empty());
        }
        EndOfProcess();

        NextStart();
        const bool pendingAfterRestart = c.endAt < Credited;
        EXPECT_EQ(Pending(), pendingAfterRestart ? std::vector<uint32_t>{kNumber} : std::vector<uint32_t>{});
        if (pendingAfterRestart) {
            // The report resumes in the shop; a paid number is delivered (again reported, never credited twice).
            if (c.paid) serverDiamonds = kDiamondsAfter;
            const std::vector<Paid> records = c.paid ? std::vector<Paid>{{kNumber, 150002, 0, 0, "", 1}}
                                                     : std::vector<Paid>{{kNumber, 150002, 0, 0, "", 0}};
            server->expect(1802).body(ResultRequest({kNumber})).reply(1803, 0, Result(serverDiamonds, 5000, records));
            d->seconds(11.5);
            d->seconds(0.2);
        }
        if (c.paid) {
            EXPECT_TRUE(Pending().empty()) << "delivered exactly once";
            EXPECT_TRUE(StoredNumbers().empty());
        } else {
            EXPECT_EQ(Pending(), std::vector<uint32_t>{kNumber}) << "unpaid: still pending, nothing delivered";
            EXPECT_EQ(StoredNumbers(), std::vector<int>{kNumber});
        }
        EXPECT_EQ(club->Dia, serverDiamonds) << "the client's balance is the server's";
        ExpectServerDone();
        // The next case starts from an empty repository.
        for (int n : StoredNumbers()) XBPushAndPurchaseManager::getInstance()->RemoveDBPurchaseData(n);
        Enter(JQSCENE_HOME);
    }
}

TEST_F(ShopRestart, TwoPendingPurchasesSurviveAnEndDuringTheCrediting) {
    EnterShop(0);
    for (int32_t number : {9311, 9312}) {
        OpenProduct(0, 150002);
        server->expect(1800).body(CashRequest(150002, 0, -1)).reply(1801, 0, Number(number));
        TapProduct("Buy");
        Step();
        StoreAnswered();
        d->seconds(1.05);
        TapNotice("OK");
    }
    ASSERT_EQ(StoredNumbers(), (std::vector<int>{9311, 9312}));
    // Both delivered; the process ends before the crediting 0.1 s later.
    server->expect(1802)
        .body(ResultRequest({9311, 9312}))
        .reply(1803, 0, Result(2200, 5000, {{9311, 150002, 0, 0, "", 1}, {9312, 150002, 0, 0, "", 1}}));
    net->Send(API_JQ_CS_BUY_ITEM_RESULT, false);
    EndOfProcess();

    NextStart();
    EXPECT_EQ(Pending(), (std::vector<uint32_t>{9311, 9312}));
    server->expect(1802)
        .body(ResultRequest({9311, 9312}))
        .reply(1803, 0, Result(2200, 5000, {{9311, 150002, 0, 0, "", 1}, {9312, 150002, 0, 0, "", 1}}));
    d->seconds(11.5);
    d->seconds(0.2);
    EXPECT_TRUE(Pending().empty());
    EXPECT_TRUE(StoredNumbers().empty());
    EXPECT_EQ(CClubInfoManager::sharedClubInfoManager()->Dia, 2200);
    ExpectServerDone();
}
