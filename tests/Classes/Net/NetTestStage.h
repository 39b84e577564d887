#pragma once
// The stage of the game-connection suites: the engine's test driver on the sample assets with the layout
// fixtures of the popups and overlays, the scene classes registered, a scripted game server on loopback whose
// address is the server list's, the socket time-out lowered, a receive target that records what reaches it, and
// a trace listener that keeps the trace lines.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CYkRecvTarget.h"
#include "CYvNet.h"
#include "ScriptedGameServer.h"
#include "stage/TestDriver.h"

using gameserver::Bytes;
using gameserver::ScriptedGameServer;

// Records every call as text: "connect", "send", "recv:<id>", "error:<cmd>:<code>", "connerr:<code>".
class RecordingTarget : public CYkRecvTarget {
public:
    void OnNetConnect() override;
    void OnNetSend() override { events.push_back("send"); }
    void OnNetReceive(int replyId) override;
    void OnNetError(int cmd, int code) override;
    void OnNetConnectError(int code) override;

    std::vector<std::string> events;
    std::function<void()> onConnect;
    std::function<void(int)> onReceive;
};

class NetStage : public ::testing::Test {
public:
    static constexpr int kTimeoutMs = 250;  // socket time-out of the suites

    void SetUp() override;
    void TearDown() override;

    // Connect(-1) and run the dispatcher's 2.75 s: connected (idle) unless the attempt failed.
    void ConnectNow();
    // A successful portal login whose reply carries `serverSeconds`.
    void Login(uint64_t serverSeconds);
    // Enters a scene of the id the way the scene switch does and runs frames until it runs.
    void EnterScene(int sceneId);
    bool TraceContains(const std::string& part) const;

    std::unique_ptr<stage::TestDriver> d;
    std::unique_ptr<ScriptedGameServer> server;
    CYvNet* net = nullptr;
    RecordingTarget target;
    std::vector<std::string> trace;
};

// The login reply body: u64 server seconds, s32 ping time, s32 matching time.
std::string LoginReplyBody(uint64_t serverSeconds);
