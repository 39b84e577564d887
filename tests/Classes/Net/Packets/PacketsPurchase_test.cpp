// The real-money purchase road: the number asked before the store payment, the result request that carries every
// open number, delivered purchases kept once, the monthly item and the cancel that never drops a paid purchase;
// and the same road against the scripted game server with the scenes' re-send schedule.
#include "CClubInfoManager.h"
#include <chrono>

#include "JQSceneState.h"
#include "MC_net.h"
#include "PacketsLinks.h"
#include "PacketBodyStage.h"
#include "CPacketTable.h"
#include "stage/Clock.h"

namespace {

class PurchasePackets : public PacketBodyStage {};

Bytes PayRecord(int32_t seq, int32_t succes, int32_t product) {
    return Bytes().s32(seq).s32(succes).s32(product).s8(0).s8(0).text("", 64);
}

// 1803 with one or more delivery records.
std::string ResultBody(int32_t dia, int32_t vipStatus, int32_t vipLevel, const std::vector<Bytes>& records) {
    Bytes b;
    b.s32(dia).s32(300).u8(0).s32(vipStatus).s32(vipLevel).s32(9900).s32(static_cast<int32_t>(records.size()));
    for (const Bytes& r : records) b.raw(r);
    return b.str();
}

}  // namespace

TEST_F(PurchasePackets, NumberResultAndDeliveryAreKeptOnce) {
    net->item_seq = 1000;
    net->buy_kind = 1;
    net->friend_uin = 77;
    EXPECT_EQ(Build(1800), Bytes().s32(1000).s8(1).s32(77).str());

    const int32_t first = static_cast<int32_t>(stage::Clock::nowSeconds());
    ASSERT_TRUE(Reply(1801, Bytes().s32(15)));
    EXPECT_EQ(club->buy_seq_list, (std::vector<uint32_t>{15}));
    EXPECT_EQ(net->pay_retry_time, first);
    d->seconds(5);
    ASSERT_TRUE(Reply(1801, Bytes().s32(22)));
    ASSERT_TRUE(Reply(1801, Bytes().s32(22)));  // the same number again is the same purchase
    EXPECT_EQ(club->buy_seq_list, (std::vector<uint32_t>{15, 22}));
    EXPECT_EQ(net->pay_retry_time, first);  // only the first open number starts the schedule
    EXPECT_EQ(net->Buy_seq, 22);
    EXPECT_EQ(Build(1802), Bytes().s32(2).s32(15).s32(22).str());

    club->Dia = 10;
    ASSERT_TRUE(Reply(1803, ResultBody(510, 1, 1, {PayRecord(15, 1, 1000), PayRecord(22, 0, 2000)})));
    ASSERT_EQ(net->pay_info_list.size(), 1u);
    EXPECT_EQ(net->pay_info_list[0].Buy_Seq, 15);
    EXPECT_EQ(net->cash_item_seq_map.count(1000), 1u);
    EXPECT_EQ(net->cash_item_seq_map.count(2000), 0u);
    EXPECT_EQ(club->buy_dia_check, 2);
    EXPECT_EQ(club->Dia, 510);
    EXPECT_EQ(CPacketsLinks::Change(BAL_DIA), 500);
    EXPECT_TRUE(net->vip_status);
    EXPECT_EQ(net->prev_vip_grade, 0);
    EXPECT_EQ(net->charge_money, 9900);
    EXPECT_EQ(target.received, (std::vector<int>{1801, 1801, 1801, 1803}));
    // The parser forgets no number: the shop removes what it credits.
    EXPECT_EQ(club->buy_seq_list, (std::vector<uint32_t>{15, 22}));

    ASSERT_TRUE(Reply(1803, ResultBody(510, 0, 1, {PayRecord(15, 1, 1000)})));
    EXPECT_EQ(net->pay_info_list.size(), 1u);
    EXPECT_EQ(club->buy_dia_check, 1);
    EXPECT_EQ(net->cash_item_seq_map.size(), 1u);

    club->buy_seq_list.clear();
    EXPECT_EQ(Build(1802), Bytes().s32(0).str());
}

TEST_F(PurchasePackets, CapacityFollowsTheVipGrade) {
    const std::pair<int32_t, int32_t> cases[] = {{0, 99}, {1, 110}, {3, 130}, {15, 250}};
    for (const auto& [grade, capacity] : cases) {
        ASSERT_TRUE(Reply(1803, ResultBody(0, 0, grade, {})));
        EXPECT_EQ(club->my_team.vip_grade, grade);
        EXPECT_EQ(club->player_capacity, capacity) << grade;
        ASSERT_TRUE(Reply(1821, Bytes().s32(0).s32(30).u8(0).s32(0).s32(grade)));
        EXPECT_EQ(club->player_capacity, capacity) << grade;
    }
}

TEST_F(PurchasePackets, ResultsWaitWhileTheSceneTakesNone) {
    EnterScene(JQSCENE_RESULT);
    ASSERT_TRUE(Reply(1803, ResultBody(0, 0, 0, {PayRecord(3, 2, 7)})));
    EXPECT_TRUE(target.received.empty());
    EXPECT_EQ(net->pay_info_list.size(), 1u);
}

TEST_F(PurchasePackets, MonthlyItem) {
    club->buy_seq_list = {5};
    net->pay_retry_time = 1;
    ASSERT_TRUE(Reply(1819, Bytes().s32(31)));
    EXPECT_EQ(net->month_item_seq, 31);
    EXPECT_EQ(net->month_item_check, 2);
    EXPECT_EQ(club->MonthSeq, 31);
    EXPECT_EQ(net->pay_retry_time, 1);  // an ordinary number already runs the schedule

    d->seconds(3);
    EXPECT_EQ(Build(1820), Bytes().s32(31).str());
    EXPECT_EQ(net->pay_retry_time, static_cast<int32_t>(stage::Clock::nowSeconds()));
    club->Dia = 100;
    ASSERT_TRUE(Reply(1821, Bytes().s32(400).s32(65566).u8(1).s32(1).s32(2)));
    EXPECT_EQ(net->month_limit_day, 30);
    EXPECT_EQ(net->month_item_check, 1);
    EXPECT_EQ(CPacketsLinks::Change(BAL_DIA), 300);
    EXPECT_TRUE(net->mission_flg);
    EXPECT_EQ(club->my_team.vip_grade, 2);

    ASSERT_TRUE(Reply(1823, Bytes().s32(450).u8(0)));
    EXPECT_EQ(net->month_item_ev_check, 1);
    EXPECT_EQ(CPacketsLinks::Change(BAL_DIA), 50);
}

TEST_F(PurchasePackets, CancelNeverDropsAPaidOrdinaryPurchase) {
    struct Case {
        const char* what;
        bool exact;
        int32_t monthSeq;
        int32_t buySeq;
        int32_t sent;
        std::vector<uint32_t> openAfter;
        int32_t monthAfter;
        int monthCheckAfter;
    };
    const Case cases[] = {
        {"no monthly item: no purchase is named and the last one stays open", false, 0, 41, -1, {7, 41}, 0, 0},
        {"a monthly item is what is cancelled, not the larger ordinary number", false, 30, 41, 30, {7, 41}, 0, 0},
        {"the home screen's chosen number", true, 30, 30, 30, {7, 41}, 0, 0},
        {"a chosen ordinary number", true, 30, 41, 41, {7}, 30, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        club->buy_seq_list = {7, 41};
        club->MonthSeq = c.monthSeq;
        net->month_item_check = c.monthSeq ? 1 : 0;
        net->Buy_seq = c.buySeq;
        net->cancel_exact_seq = c.exact;
        EXPECT_EQ(Build(1832), Bytes().s32(c.sent).str());
        EXPECT_FALSE(net->cancel_exact_seq);
        EXPECT_EQ(net->cancel_buy_seq, c.sent);
        ASSERT_TRUE(Reply(1833, ""));
        EXPECT_EQ(club->buy_seq_list, c.openAfter);
        EXPECT_EQ(club->MonthSeq, c.monthAfter);
        EXPECT_EQ(net->month_item_check, c.monthCheckAfter);
    }
}

// The road through the packet singleton and the scripted server: number, store answer, result, re-sends.
TEST_F(PurchasePackets, RoadAgainstTheScriptedServer) {
    gameserver::ScriptedGameServer server;
    MC_netSetTimeoutMs(250);
    net->SetServerList(server.address().c_str(), "chat.example", "http://files.example/", -1);
    EnterScene(JQSCENE_SHOP);
    net->cmd_queue.clear();  // the shop's own list requests: here the test speaks for the screen
    net->recv_target = &target;
    net->Connect(NET_LINK_NONE);
    d->seconds(CYkNetCore::kDispatchInterval);
    ASSERT_EQ(net->m_nState, NET_STATE_IDLE);

    net->item_seq = 1000;
    // A refused number starts no payment.
    server.expect(1800).body(Bytes().s32(1000).s8(0).s32(0)).reply(1801, -5);
    net->Send(1800);
    EXPECT_TRUE(club->buy_seq_list.empty());
    EXPECT_EQ(net->pay_retry_time, 0);
    EXPECT_EQ(target.errors, (std::vector<std::pair<int, int>>{{1801, -5}}));
    d->frames(1);
    ASSERT_EQ(net->m_nState, NET_STATE_IDLE);

    server.expect(1800).body(Bytes().s32(1000).s8(0).s32(0)).reply(1801, 0, Bytes().s32(15));
    ASSERT_EQ(net->Send(1800), 1);
    EXPECT_EQ(club->buy_seq_list, (std::vector<uint32_t>{15}));

    // The store's answer: the shop asks for the result; the delivery is not yet known to the server.
    server.expect(1802).body(Bytes().s32(1).s32(15)).reply(1803, 0, ResultBody(0, 0, 0, {PayRecord(15, 0, 1000)}));
    ASSERT_EQ(net->Send(1802), 1);
    EXPECT_TRUE(net->pay_info_list.empty());

    // The scenes ask again: 10 s apart for the fast tries, then every 60 s.
    CClubInfoManager::sharedClubInfoManager()->result_retry_count = 1;
    server.expect(1802).body(Bytes().s32(1).s32(15)).reply(1803, 0, ResultBody(0, 0, 0, {PayRecord(15, 0, 1000)}));
    server.expect(1802).body(Bytes().s32(1).s32(15)).reply(1803, 0, ResultBody(0, 0, 0, {PayRecord(15, 1, 1000)}));
    server.expect(1802).body(Bytes().s32(1).s32(15)).reply(1803, 0, ResultBody(0, 0, 0, {PayRecord(15, 1, 1000)}));
    const std::size_t before = server.frames().size();
    d->seconds(2);
    EXPECT_EQ(server.frames().size(), before + 1);
    d->seconds(11);
    EXPECT_EQ(server.frames().size(), before + 2);
    d->seconds(30);
    EXPECT_EQ(server.frames().size(), before + 2);
    d->seconds(31);
    EXPECT_EQ(server.frames().size(), before + 3);
    EXPECT_EQ(net->pay_info_list.size(), 1u);  // the same delivery twice is credited once
    EXPECT_TRUE(server.failures().empty()) << ::testing::PrintToString(server.failures());
    net->Disconnect(false);
    MC_netSetTimeoutMs(kMC_netDefaultTimeoutMs);
}
