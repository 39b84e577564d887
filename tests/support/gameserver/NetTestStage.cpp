/*
 * Each test gets its own driver and scripted server, while the network singleton and the game data
 * are shared and reset here; teardown turns what the server recorded as wrong into test failures.
 */
#include "NetTestStage.h"

#include "CGameData.h"
#include "CPopupNoticeUI.h"
#include "GameWiring.h"
#include "MC_net.h"

void NetStage::SetUp() {
    d = std::make_unique<stage::TestDriver>(NetSuite::DriverOptions(true));
    GameWiring::InstallAll();
    MC_netSetTimeoutMs(kTimeoutMs);
    MC_knlSetListener([](const char* line, void* self) { static_cast<NetStage*>(self)->trace.push_back(line); }, this);
    CGameData* data = CGameData::sharedGameData();
    data->prev_scene = -1;
    data->next_scene = 0;
    data->login_data = nullptr;
    data->push_on = 0;

    server = std::make_unique<ScriptedGameServer>();
    net = CYvNet::getInstance();
    net->SetServerList(server->address().c_str(), "chat.example", "http://files.example/", -1);
    net->recv_target = &target;
}

void NetStage::TearDown() {
    // The listener holds a plain pointer to this fixture, so it is removed before the fixture goes
    // away.
    MC_knlSetListener(nullptr, nullptr);
    d.reset();  // the packet singleton and the overlays go with the engine
    EXPECT_TRUE(server->failures().empty()) << ::testing::PrintToString(server->failures());
    server.reset();
    MC_netSetTimeoutMs(kMC_netDefaultTimeoutMs);
}

void NetStage::ConnectNow() {
    net->Connect(NET_LINK_NONE);
    d->seconds(CYkNetCore::kDispatchInterval);
}

void NetStage::Login(uint64_t serverSeconds) {
    // The reply is scripted before Send, because the server thread looks for a matching step as
    // soon as the request arrives.
    server->expect(API_JQ_CS_LOGIN_V2).reply(API_JQ_SC_LOGIN_V2, 0, NetSuite::LoginReplyBody(serverSeconds));
    ASSERT_EQ(net->Send(API_JQ_CS_LOGIN_V2), 1);
}

bool NetStage::TraceContains(const std::string& part) const {
    for (const std::string& line : trace)
        if (line.find(part) != std::string::npos) return true;
    return false;
}
