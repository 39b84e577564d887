/*
 * Brings the engine, a scripted server and the packet singleton up for each test, and puts shared
 * state back between tests and between table rows. The singleton and the club manager are global,
 * so a value that is not reset here leaks into whatever runs next. A test calls ConnectNow first,
 * then Login if it needs the server clock, and then scripts a step before each Send, since the
 * reply is expected while Send is still running. RunCases does that for a table, comparing the
 * request with its golden body, the events at the target and finally the stored values.
 */
#include "PacketsStage.h"

#include "CGameData.h"
#include "GameWiring.h"
#include "MC_net.h"
#include "NetSuite.h"
#include "PacketsChallenge.h"
#include "PacketsChance.h"
#include "PacketsClub.h"
#include "PacketsGrowth.h"
#include "PacketsMail.h"
#include "PacketsManage.h"
#include "PacketsMarket.h"
#include "PacketsMission.h"
#include "PacketsReward.h"
#include "PacketsSquad.h"
#include "PacketsTraining.h"
#include "stage/Settings.h"

// Adds up to 31 bytes: three 4-byte ids, five single bytes, three more 4-byte values and two
// closing bytes. The field order is the wire's, so the calls must not be rearranged.
Bytes CardRecord(int32_t serial, int32_t cardId, int32_t playerId, uint8_t position, uint8_t key, uint8_t condition,
                 int32_t latent, int32_t reLevel, uint8_t grade, uint8_t saleLimit) {
    return Bytes()
        .s32(serial)
        .s32(cardId)
        .s32(playerId)
        .u8(position)
        .u8(key)
        .u8(7)  // cardtype
        .u8(8)  // attrib
        .u8(condition)
        .s32(latent)
        .s32(99)  // the second potential value, not kept
        .s32(reLevel)
        .u8(grade)
        .u8(saleLimit);
}

Bytes ItemRecord(int32_t dbSeq, uint8_t kind, int32_t itemSeq, int32_t count) {
    return Bytes().s32(dbSeq).u8(1).u8(0).u8(kind).s32(itemSeq).s32(count);
}

// Assigns a fresh State over each group's part of the singleton, so the start values are those of
// the State types themselves. A new packet group needs its own line here, or its members carry
// over from test to test.
void ResetGroupMembers(CYvNet& n) {
    static_cast<CPacketsClub::State&>(n) = CPacketsClub::State{};
    static_cast<CPacketsMail::State&>(n) = CPacketsMail::State{};
    static_cast<CPacketsMission::State&>(n) = CPacketsMission::State{};
    static_cast<CPacketsManage::State&>(n) = CPacketsManage::State{};
    static_cast<CPacketsSquad::State&>(n) = CPacketsSquad::State{};
    static_cast<CPacketsGrowth::State&>(n) = CPacketsGrowth::State{};
    static_cast<CPacketsTraining::State&>(n) = CPacketsTraining::State{};
    static_cast<CPacketsChallenge::State&>(n) = CPacketsChallenge::State{};
    static_cast<CPacketsFriend::State&>(n) = CPacketsFriend::State{};
    static_cast<CPacketsOtherClub::State&>(n) = CPacketsOtherClub::State{};
    static_cast<CPacketsShop::State&>(n) = CPacketsShop::State{};
    static_cast<CPacketsPurchase::State&>(n) = CPacketsPurchase::State{};
    static_cast<CPacketsItem::State&>(n) = CPacketsItem::State{};
    static_cast<CPacketsRank::State&>(n) = CPacketsRank::State{};
    static_cast<CPacketsRanking::State&>(n) = CPacketsRanking::State{};
    static_cast<CPacketsMarket::State&>(n) = CPacketsMarket::State{};
    static_cast<CPacketsLegend::State&>(n) = CPacketsLegend::State{};
    static_cast<CPacketsToto::State&>(n) = CPacketsToto::State{};
    static_cast<CPacketsElite::State&>(n) = CPacketsElite::State{};
}

void PacketsStage::SetUp() {
    d = std::make_unique<stage::TestDriver>(NetSuite::DriverOptions(false));
    GameWiring::InstallAll();
    MC_netSetTimeoutMs(kTimeoutMs);
    server = std::make_unique<ScriptedGameServer>();
    net = CYvNet::getInstance();
    net->SetServerList(server->address().c_str(), "chat.example", "http://files.example/", -1);
    net->recv_target = &target;
    ResetState();
}

void PacketsStage::TearDown() {
    // The pointer is dropped before the engine goes, because the singleton goes with it.
    // ResetState then passes null and skips the singleton's own fields. The server outlasts the
    // engine, and its failures are read before it is released.
    net = nullptr;
    d.reset();
    EXPECT_TRUE(server->failures().empty()) << ::testing::PrintToString(server->failures());
    server.reset();
    MC_netSetTimeoutMs(kMC_netDefaultTimeoutMs);
    ResetState();
}

void PacketsStage::ResetState() {
    ResetPacketState(net);
    target.events.clear();
    target.onReceive = nullptr;
    target.onError = nullptr;
}

void ResetPacketState(CYvNet* net) {
    CPacketsChance::Reset();
    CPacketsReward::Reset();
    if (CYvNet* singleton = CYvNet::Peek()) ResetGroupMembers(*singleton);
    CClubInfoManager& c = *CClubInfoManager::sharedClubInfoManager();
    c.InitMyClubInfo();
    for (auto& tab : c.inventory) tab.clear();
    c.episode_list.clear();
    c.episode_level = c.episode_match_index = c.episode_clear_count = 0;
    c.episode_cleared = 0;
    c.squad_snapshot.clear();
    c.training_active = 0;
    // 0 is a real training kind, so none is marked by -1.
    c.training_kind = -1;
    c.training_end = 0;
    c.match_mode = MATCH_FRIEND;
    c.opp_team = tagTeamInfo();
    c.result_retry_interval = 0;
    CGameData* g = CGameData::sharedGameData();
    g->elite_cup_team = tagTeamInfo();
    g->team_record[0] = tagRecordTeam{};
    g->team_record[1] = tagRecordTeam{};
    g->push_on = 0;
    if (net) {
        net->received_cards.clear();
        net->player_id_count.clear();
        net->mission_flg = net->daily_mission_flg = false;
        net->player_reset_flag = 0;
        net->item_id = 0;
        net->pay_retry_time = 0;
        // A request left in the queue would otherwise go out in the next test and meet a step
        // scripted for another one.
        net->cmd_queue.clear();
        net->link_type = NET_LINK_NONE;
    }
}

void PacketsStage::ConnectNow() {
    net->Connect(NET_LINK_NONE);
    d->seconds(CYkNetCore::kDispatchInterval);
    // A failed ASSERT leaves this function but not the calling test, which goes on without a
    // connection.
    ASSERT_EQ(net->m_nState, NET_STATE_IDLE);
    target.events.clear();
}

void PacketsStage::Login() {
    server->expect(API_JQ_CS_LOGIN_V2).reply(API_JQ_SC_LOGIN_V2, 0, NetSuite::LoginReplyBody(kServerSeconds));
    ASSERT_EQ(net->Send(API_JQ_CS_LOGIN_V2), 1);
    target.events.clear();
}

void PacketsStage::Pump(int frames) {
    // The cap ends the loop for a queue that does not drain, so the test fails on its checks
    // instead of hanging.
    for (int i = 0; i < frames && !net->cmd_queue.empty(); ++i) net->updatePing();
}

void PacketsStage::RunCases(const std::vector<tagPacketCase>& cases) {
    for (const tagPacketCase& c : cases) {
        SCOPED_TRACE(c.name);
        ResetState();
        // Has to follow the reset, which would wipe the row's inputs, and precede Send, which
        // builds the body from them.
        if (c.arrange) c.arrange();
        const std::size_t before = server->frames().size();
        const std::size_t failuresBefore = server->failures().size();
        // A reply's id is its request's id plus one: request 1024 is answered by 1025, and the
        // default event is then "recv:1025".
        server->expect(c.request).body(c.requestBody).reply(static_cast<uint16_t>(c.request + 1), 0, c.replyBody);
        EXPECT_EQ(net->Send(c.request), 1);
        EXPECT_EQ(server->frames().size(), before + 1);
        EXPECT_EQ(server->stepsLeft(), 0u);
        const std::vector<std::string> failures = server->failures();
        EXPECT_EQ(failures.size(), failuresBefore) << "request not as golden: " << ::testing::PrintToString(failures);
        std::vector<std::string> expected = c.events;
        if (expected.empty())
            expected.push_back("recv:" + std::to_string(c.request + 1));
        else if (expected == std::vector<std::string>{"-"})
            expected.clear();
        EXPECT_EQ(target.events, expected);
        if (c.verify) c.verify();
        if (::testing::Test::HasFatalFailure()) return;
    }
}
