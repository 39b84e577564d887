#pragma once
// The stage of the item shop screen's suites: the shared screen stage (sample assets, every layout fixture, the
// product's wiring, the scripted game server on loopback, logged in) with a fresh "TempReposit.sqlite" in the
// driver's folder, a user at level 10 with 1000 diamonds and 5000 GP, and helpers that build the shop's list
// replies, enter the shop the way the scene switch does, touch its cards and popups, and read the requests the
// server got. A store stand-in answers the platform SDK's doPayment on a thread of its own, as a phone's store
// does, after recording the order it took.

#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "CClubInfoManager.h"
#include "CConnectLoadingUI.h"
#include "CGameData.h"
#include "CPlayerCard.h"
#include "CPopupBuyItem.h"
#include "CPopupDoubleBuyItem.h"
#include "CPopupNoticeTopUI.h"
#include "CPopupNoticeUI.h"
#include "CPopupSendGiftUI.h"
#include "CShop.h"
#include "CVIPShop.h"
#include "CTesselSDK.h"
#include "CYvNet.h"
#include "GameStrings.h"
#include "JQScene.h"
#include "JQSceneState.h"
#include "JniThreadSafeHelper.h"
#include "PacketsIds.h"
#include "ScreenReads.h"
#include "ScreenStage.h"
#include "ShopReplies.h"
#include "XBPushAndPurchaseManager.h"
#include "stage/JavaBridge.h"
#include "stage/LevelLoader.h"
#include "stage/LevelSprite.h"
#include "stage/TextLabel.h"
#include "stage/Touch.h"
#include "tagShopItem.h"

namespace shoptest {

using gameserver::Bytes;

using shopwire::EventList;
using shopwire::MainList;
using shopwire::Product;
using shopwire::VIPLimit;
using shopwire::VIPList;
using shopwire::VIPProduct;

// A node's content box on the screen, for where a piece stands against another.
inline stage::Rect ScreenBox(const stage::Node* n) {
    return n->nodeToWorldTransform().apply(stage::Rect(0, 0, n->contentSize().width, n->contentSize().height));
}

// Whether box `a` lies inside box `b`, give or take a point (whole pixels).
inline bool Inside(const stage::Rect& a, const stage::Rect& b) {
    return a.minX() >= b.minX() - 1 && a.minY() >= b.minY() - 1 && a.maxX() <= b.maxX() + 1 && a.maxY() <= b.maxY() + 1;
}

// A player card laid on a shop card stands on its body and leaves its ribbon seen: the card's body inside the shop
// card's body, its top edge at most a sliver into the ribbon.
inline void ExpectOnTheBodyBelowTheRibbon(CPlayerCard* card, stage::LevelSprite* body, stage::LevelSprite* ribbon) {
    const stage::Rect face = ScreenBox(card->GetLHSprite("CardBody"));
    EXPECT_TRUE(Inside(face, ScreenBox(body))) << "the player card stands on the shop card's body";
    EXPECT_LE(face.maxY(), ScreenBox(ribbon).minY() + 3) << "the player card leaves the ribbon seen";
}

// One delivered purchase of a result reply.
struct Paid {
    Paid(int32_t n, int32_t p, int8_t dc = 0, int8_t g = 0, std::string name = "", int32_t s = 2)
        : number(n), product(p), doubleChance(dc), gift(g), friendName(std::move(name)), success(s) {}
    int32_t number;
    int32_t product;
    int8_t doubleChance;
    int8_t gift;
    std::string friendName;
    int32_t success;
};

// The result reply (1803).
inline std::string Result(int32_t dia, int32_t gp, const std::vector<Paid>& paid, bool mission = false,
                          bool vipChanged = false, int32_t vipGrade = 0) {
    Bytes b;
    b.s32(dia).s32(gp).s8(mission ? 1 : 0).s32(vipChanged ? 1 : 0).s32(vipGrade).s32(0).s32(paid.size());
    for (const Paid& p : paid)
        b.s32(p.number).s32(p.success).s32(p.product).s8(p.doubleChance).s8(p.gift).text(p.friendName, 64);
    return b.str();
}

// The reply of a purchase paid with diamonds or GP (1795): balances, mission flags, no goods.
inline std::string ShopBuyReply(int32_t dia, int32_t gp, bool mission = false, bool daily = false) {
    return Bytes().s32(dia).s32(gp).s32(5).s8(mission ? 1 : 0).s8(daily ? 1 : 0).s32(0).str();
}

inline std::string Number(int32_t n) {
    return Bytes().s32(n).str();
}

// The request 1802: the count, then every pending number in order.
inline std::string ResultRequest(const std::vector<uint32_t>& numbers) {
    Bytes b;
    b.s32(numbers.size());
    for (uint32_t n : numbers) b.u32(n);
    return b.str();
}

// 1800: item_seq, buy_kind, friend_uin (9 bytes).
inline std::string CashRequest(int32_t seq, int8_t kind, int32_t uin) {
    return Bytes().s32(seq).s8(kind).s32(uin).str();
}

// What the store stand-in took: one payment per doPayment, in order.
struct StorePayment {
    std::string productId, title, order;
    int count = 0, price = 0;
};

constexpr const char* kPaymentSignature =
    "(Ljava/lang/String;Ljava/lang/String;IILjava/lang/String;Ljava/lang/String;Ljava/lang/String;"
    "Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V";

class ShopScreenStage : public ScreenStage {
public:
    // The sample's products: tab 0 real money (one bought with money before, one not, the monthly item), tab 1
    // diamonds and GP, tab 4 real money.
    static std::vector<Product> SampleProducts() {
        return {
            {0, 150002, 150002, 10, 2, 1200},   {0, 150003, 150003, 10, 3, 1999},  {0, 100001, 100001, 30, 5, 3000},
            {1, 150000, 150000, 10, 0, 500},    {1, 150001, 150001, 10, 1, 5000},  {1, 252030, 252030, 1, 0, 250},
            {1, 170020, 170020, 1, 0, 800, 20}, {4, 150004, 150004, 10, 4, 12500},
        };
    }

    void SetUp() override {
        ScreenStage::SetUp();
        if (HasFatalFailure()) return;
        XBPushAndPurchaseManager::destroyInstance();
        XBPushAndPurchaseManager::getInstance();
        ResetClub();
        CGameData* data = CGameData::sharedGameData();
        data->touch_lock = 0;
        data->tutorial_finished = 1;
        data->next_scene = JQSCENE_HOME;
        data->prev_scene = JQSCENE_HOME;
        data->scene_arg = 0;
        ConnectAndLogin();
        server->standing(API_JQ_CS_PING, API_JQ_CS_PING + 1, 0);
        // The shop's VIP child asks for its list once the shop's lists have arrived.
        server->standing(API_JQ_CS_INFO_VIP_SHOP_LIST, API_JQ_CS_INFO_VIP_SHOP_LIST + 1, 0, VIPList());
        JniThreadSafeHelper::getInst();
        d->java().define(tesselsdk::CTesselSDK::kClass, "doPayment", kPaymentSignature,
                         [this](const std::vector<stage::JavaValue>& a) { return Pay(a); });
    }
    void TearDown() override {
        if (m_storeThread.joinable()) m_storeThread.join();
        shop = nullptr;
        ScreenStage::TearDown();
        XBPushAndPurchaseManager::destroyInstance();
        CGameData::sharedGameData()->touch_lock = 0;
    }

    void ResetClub() {
        CClubInfoManager* club = CClubInfoManager::sharedClubInfoManager();
        club->InitMyClubInfo();
        club->Level = 10;
        club->Dia = 1000;
        club->game_point = 5000;
        club->buy_dia_check = 1;
        club->buy_seq_list.clear();
        club->MonthSeq = 0;
        club->result_retry_interval = 100000;  // no re-send of the scene base until a payment arms it
        club->result_retry_count = 0;
        club->player_capacity = 100;
        club->my_team.vip_grade = 0;
        club->my_team.preset_count = 1;
        club->my_team.preset_index = 0;
        net->pay_info_list.clear();
        net->cash_item_seq_map.clear();
        net->month_item_check = 0;
        net->vip_status = false;
        net->prev_vip_grade = 0;
        net->mission_flg = false;
        net->daily_mission_flg = false;
        net->friend_list.clear();
        net->banner_item_id = 0;
        net->pay_retry_time = 0;
    }

    // Enters the shop on the sub-tab with the lists the server sends; runs the rebuild 0.1 s later.
    void EnterShop(int subTab = 0, const std::vector<Product>& products = SampleProducts(),
                   const std::vector<int32_t>& cash = {150002, 150004}, int32_t banner = 0) {
        server->expect(API_JQ_CS_INFO_EVENT_SHOP_LIST)
            .body("")
            .reply(API_JQ_CS_INFO_EVENT_SHOP_LIST + 1, 0, EventList(products));
        server->expect(API_JQ_CS_INFO_SHOP_LIST)
            .body("")
            .reply(API_JQ_CS_INFO_SHOP_LIST + 1, 0, MainList(cash, banner));
        CGameData::sharedGameData()->scene_arg = subTab;
        JQScene* scene = Enter(JQSCENE_SHOP);
        ASSERT_NE(scene, nullptr);
        shop = CShop::m_Inst;
        ASSERT_NE(shop, nullptr);
        d->seconds(0.2);
    }

    // Frames enough for the state machine's next step.
    void Step(int frames = 2) { d->frames(frames); }

    stage::LevelSprite* Body(int tab, int index) {
        return shop->m_vCardList[tab][static_cast<std::size_t>(index)]->findSprite("Body" + std::to_string(index));
    }
    // Taps a card of the current tab (it must be on screen, inside the card band).
    void TapCard(int index) {
        stage::LevelSprite* body = Body(shop->m_nCurrentTab, index);
        ASSERT_NE(body, nullptr);
        d->tap(stage::TouchTarget(body));
        Step();
    }
    // Taps a button of the product popup, double-chance popup, gift popup or notice.
    // `frames` after the touch: 0 leaves the state machine's next step to the test.
    void TapSprite(stage::LevelSprite* sprite, int frames = 2) {
        ASSERT_NE(sprite, nullptr);
        d->tap(stage::TouchTarget(sprite));
        if (frames > 0) Step(frames);
    }
    void TapProduct(const std::string& name) { TapSprite(CPopupBuyItem::GetInstance()->GetLHSprite(name), 0); }
    void TapDoubleChance(const std::string& name) { TapSprite(shop->m_pDoubleBuyPopup->GetLHSprite(name), 0); }
    void TapNotice(const std::string& name) { TapSprite(CPopupNoticeUI::GetInstance()->GetLHSprite(name)); }

    // Opens the product popup on the card of that product.
    void OpenProduct(int tab, int32_t seq) {
        shop->InitFirstTab(tab);
        Step();
        const auto& list = net->shop_item_list[tab];
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (list[i].item_seq != seq) continue;
            TapCard(static_cast<int>(i));
            ASSERT_TRUE(ProductOpen()) << seq;
            return;
        }
        FAIL() << "no product " << seq << " on tab " << tab;
    }

    static bool ProductOpen() { return CPopupBuyItem::m_Inst && CPopupBuyItem::m_Inst->parent(); }
    static bool NoticeOpen() { return CPopupNoticeUI::m_Inst && CPopupNoticeUI::m_Inst->parent(); }
    static bool GiftOpen() { return CPopupSendGiftUI::m_Inst && CPopupSendGiftUI::m_Inst->parent(); }
    bool DoubleOpen() const { return shop->m_pDoubleBuyPopup && shop->m_pDoubleBuyPopup->parent(); }
    static bool OverlayShown() { return LoadingOverlayShown(); }
    static std::string ToastText() { return ShownToastText(); }
    static std::string NoticeText() {
        CPopupNoticeUI* box = CPopupNoticeUI::m_Inst;
        if (!box || !box->parent() || !box->m_pLabel) return "";
        return box->m_pLabel->string();
    }
    std::vector<uint16_t> Requests() const {
        std::vector<uint16_t> ids;
        for (uint16_t id : server->ids())
            if (id != API_JQ_CS_PING && id != API_JQ_CS_LOGIN_V2) ids.push_back(id);
        return ids;
    }
    void ExpectServerDone() { ExpectScriptDone(*server); }
    // Rows of "Data" in "TempReposit.sqlite": the stored purchase numbers in row order.
    static std::vector<int> StoredNumbers() {
        std::vector<int> numbers;
        for (const auto& row : XBPushAndPurchaseManager::getInstance()->StoredPurchases())
            numbers.push_back(row.second);
        return numbers;
    }
    static std::vector<uint32_t> Pending() { return CClubInfoManager::sharedClubInfoManager()->buy_seq_list; }

    // The store stand-in: "pay", "decline" (100002) or "cancel" (100003, no notification).
    std::string storeAnswer = "pay";
    std::vector<StorePayment> storePayments() {
        std::lock_guard<std::mutex> lock(m_storeMutex);
        return m_storePayments;
    }
    // Waits for the store's thread; its answer then waits in the Java-thread queue.
    void StoreAnswered() {
        if (m_storeThread.joinable()) m_storeThread.join();
    }

    CShop* shop = nullptr;

private:
    stage::JavaValue Pay(const std::vector<stage::JavaValue>& a) {
        StorePayment p;
        p.productId = std::get<std::string>(a[0]);
        p.title = std::get<std::string>(a[1]);
        p.count = std::get<int32_t>(a[2]);
        p.price = std::get<int32_t>(a[3]);
        p.order = std::get<std::string>(a[6]);
        {
            std::lock_guard<std::mutex> lock(m_storeMutex);
            m_storePayments.push_back(p);
        }
        if (m_storeThread.joinable()) m_storeThread.join();
        const std::string answer = storeAnswer;
        const std::string data = "{\"productId\":\"" + p.productId + "\",\"order\":\"" + p.order + "\"}";
        // A phone's store answers on a thread of its own, after the call has returned.
        m_storeThread = std::thread([answer, data] {
            if (answer == "pay")
                tesselsdk::CTesselSDK::OnCallback("PAYMENT", 100000, "", data);
            else if (answer == "decline")
                tesselsdk::CTesselSDK::OnCallback("PAYMENT", 100002, "", data);
            else
                tesselsdk::CTesselSDK::OnCallback("PAYMENT", 100003, "", data);
        });
        return stage::JavaValue();
    }

    std::mutex m_storeMutex;
    std::vector<StorePayment> m_storePayments;
    std::thread m_storeThread;
};

}  // namespace shoptest
