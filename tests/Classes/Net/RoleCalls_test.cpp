// What the scene base, the platform layer and the data model reach through their roles, and the hand-over of
// delivered purchases when a scene is entered.
#include "NetSuite.h"
#include "NetTestStage.h"

#include "CClubInfoManager.h"
#include "CModelHostRole.h"
#include "JQScene.h"
#include "PacketsIds.h"
#include "PlatformGameRole.h"
#include "stage/Clock.h"
#include "tabPayInfo.h"

using RoleCalls = NetStage;

TEST_F(RoleCalls, ThePlatformAndModelRolesReachThePacketSingleton) {
    EXPECT_EQ(PlatformGameRole::NetState(), NET_STATE_CLOSED);
    EXPECT_EQ(CModelHostRole::ServerTimeMs(), 0);
    server->standing(API_JQ_CS_NOTICE, API_JQ_SC_NOTICE, 0);
    ConnectNow();
    EXPECT_EQ(PlatformGameRole::NetState(), NET_STATE_IDLE);
    Login(1700000000);
    EXPECT_EQ(CModelHostRole::ServerTimeMs(), net->GetCurrentTimeServerTimeBase());
    EXPECT_EQ(CModelHostRole::ServerTimeMs(), 1700000000000);

    net->Send(API_JQ_CS_NOTICE, false);
    EXPECT_EQ(server->ids().back(), API_JQ_CS_NOTICE);
    net->send_ready = false;
    net->Send(API_JQ_CS_NOTICE, true);
    EXPECT_EQ(net->cmd_queue.size(), 1u);
    net->send_ready = true;
    net->updatePing();
    EXPECT_TRUE(net->cmd_queue.empty());
}

// The hand-over on scene entry follows the delivered purchases waiting to be credited (pay_info_list), not the
// numbers still open with the store (buy_seq_list): an open purchase alone sends no false 1803 and leaves the
// re-send clock alone, and a delivery whose number already left the open list is still handed over.
TEST_F(RoleCalls, DeliveredPurchasesAreHandedToTheTargetOnSceneEntry) {
    CClubInfoManager* club = CClubInfoManager::sharedClubInfoManager();
    tabPayInfo delivered{};
    delivered.Buy_Seq = 15;
    delivered.Succes = 1;
    delivered.iItem_Id = 1000;
    struct Case {
        const char* what;
        std::vector<uint32_t> open;       // buy_seq_list
        std::vector<tabPayInfo> waiting;  // pay_info_list
        int scene;
        bool handed;
    };
    const Case cases[] = {
        {"an open purchase, nothing delivered", {77}, {}, NetSuite::kPlainScene, false},
        {"delivered, its number already credited elsewhere", {}, {delivered}, NetSuite::kPlainScene, true},
        {"delivered and still open", {15}, {delivered}, NetSuite::kPlainScene, true},
        {"delivered, a scene that takes no purchase results", {15}, {delivered}, JQSCENE_TITLE, false},
        {"nothing pending", {}, {}, NetSuite::kPlainScene, false},
    };
    club->result_retry_interval = 60;  // no re-send falls due while a case runs
    for (const Case& c : cases) {
        club->buy_seq_list = c.open;
        net->pay_info_list = c.waiting;
        d->seconds(2);
        const int32_t before = static_cast<int32_t>(stage::Clock::nowSeconds()) - 1;
        net->pay_retry_time = before;
        target.events.clear();
        EnterScene(c.scene);
        EXPECT_EQ(target.events, c.handed ? std::vector<std::string>{"recv:1803"} : std::vector<std::string>{})
            << c.what;
        EXPECT_EQ(net->pay_retry_time, c.handed ? static_cast<int32_t>(stage::Clock::nowSeconds()) : before) << c.what;
        EXPECT_EQ(net->pay_info_list.size(), c.waiting.size())
            << c.what << ": the screen credits them, not the hand-over";
    }
    club->buy_seq_list.clear();
    net->pay_info_list.clear();
}

// While a purchase stays open with the store, changing screens does not postpone its re-sends: the result request
// goes out again once the fast interval has passed, however often the user changes screens meanwhile.
TEST_F(RoleCalls, SceneChangesDoNotPostponeTheReSendsOfAnOpenPurchase) {
    CClubInfoManager* club = CClubInfoManager::sharedClubInfoManager();
    club->buy_seq_list = {77};
    club->result_retry_interval = 10;
    net->pay_info_list.clear();
    EnterScene(NetSuite::kPlainScene);
    net->cmd_queue.clear();
    net->pay_retry_time = static_cast<int32_t>(stage::Clock::nowSeconds());
    const int32_t stamped = net->pay_retry_time;
    for (int i = 0; i < 5; ++i) {
        d->seconds(4);
        EnterScene(i % 2 ? NetSuite::kPlainScene : JQSCENE_MARKET);
    }
    int resends = 0;
    for (const tagCMDInfo& cmd : net->cmd_queue) resends += cmd.id == API_JQ_CS_BUY_ITEM_RESULT;
    EXPECT_EQ(resends, 1) << "one re-send after 10 s of the 20";
    EXPECT_GT(net->pay_retry_time, stamped + 10) << "stamped by the re-send";
    EXPECT_LT(net->pay_retry_time, stamped + 20) << "not by the last scene entry";
    EXPECT_TRUE(target.events.empty()) << "no purchase-arrived notice for an open number";
    club->buy_seq_list.clear();
    club->result_retry_interval = 0;
}
