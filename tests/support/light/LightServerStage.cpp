/*
 * Ties the network singleton to a scripted server for the length of one test: set-up points it at
 * the server's free port, ConnectAndLogin drives frames until the login is answered, and tear-down
 * disconnects before the engine goes.
 */
#include "LightServerStage.h"

#include <algorithm>

#include "CNetErrorPopups.h"
#include "CNetScreenRole.h"
#include "CYkNetCore.h"
#include "CYvNet.h"
#include "MC_net.h"
#include "NetSuite.h"
#include "NetTypes.h"
#include "PacketsIds.h"

void LightServerStage::SetUp() {
    LightStage::SetUp();
    CNetScreenRole::Install(&CNetErrorPopups::shared());
    MC_netSetTimeoutMs(kTimeoutMs);
    server = std::make_unique<gameserver::ScriptedGameServer>();
    net = CYvNet::getInstance();
    net->SetServerList(server->address().c_str(), "chat.example", "http://files.example/", -1);
}

// The failures are read before the server is destroyed, and the time-out goes back to its default
// for later tests.
void LightServerStage::TearDown() {
    if (net) net->Disconnect(false);
    LightStage::TearDown();  // the packet singleton goes with the engine
    net = nullptr;
    EXPECT_TRUE(server->failures().empty()) << ::testing::PrintToString(server->failures());
    server.reset();
    MC_netSetTimeoutMs(kMC_netDefaultTimeoutMs);
}

void LightServerStage::ConnectAndLogin(uint64_t serverSeconds) {
    net->Connect(NET_LINK_NONE);
    d->seconds(CYkNetCore::kDispatchInterval);
    ASSERT_EQ(net->m_nState, NET_STATE_IDLE);
    // Scripted before the send, since the server's thread may read the request at once.
    server->expect(API_JQ_CS_LOGIN_V2).reply(API_JQ_SC_LOGIN_V2, 0, NetSuite::LoginReplyBody(serverSeconds));
    ASSERT_EQ(net->Send(API_JQ_CS_LOGIN_V2), 1);
    for (int i = 0; i < 120 && net->m_nState != NET_STATE_IDLE; ++i) d->frames(1);
    ASSERT_EQ(net->m_nState, NET_STATE_IDLE);
    m_loginFrames = server->frames().size();
}

// Drops the first m_loginFrames ids: with 1 login frame and 3 ids, the last 2 remain.
std::vector<uint16_t> LightServerStage::SentIds() const {
    std::vector<uint16_t> ids = server->ids();
    ids.erase(ids.begin(), ids.begin() + static_cast<std::ptrdiff_t>(std::min(m_loginFrames, ids.size())));
    return ids;
}
