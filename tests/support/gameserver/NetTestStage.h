#pragma once
// The stage of the game-connection suites: the engine's test driver on the sample assets with the layout
// fixtures of the popups and overlays, the scene classes registered, a scripted game server on loopback whose
// address is the server list's, the socket time-out lowered, a receive target that records what reaches it, and
// a trace listener that keeps the trace lines.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CYvNet.h"
#include "NetSuite.h"
#include "RecordingTarget.h"
#include "ScriptedGameServer.h"
#include "stage/TestDriver.h"

using gameserver::Bytes;
using gameserver::ScriptedGameServer;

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
    void EnterScene(int sceneId) { NetSuite::EnterScene(*d, sceneId); }
    bool TraceContains(const std::string& part) const;

    std::unique_ptr<stage::TestDriver> d;
    std::unique_ptr<ScriptedGameServer> server;
    CYvNet* net = nullptr;
    RecordingTarget target;
    std::vector<std::string> trace;
};
