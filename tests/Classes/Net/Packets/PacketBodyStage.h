#pragma once
// PacketBodyStage, the stage of the packet suites that need no connection: the engine's test driver on the sample
// assets, the packet singleton unconnected with a recording receive target, and helpers that build a request
// body or hand a reply body (after its result byte) straight to its parser the way the packet table does.
// (PacketsStage, beside it, runs the exchanges against a scripted game server on loopback.) Both start from
// ResetPacketState; this one also leaves the squad-rows role uninstalled, so a card joining the squad reaches no
// management page.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CClubInfoManager.h"
#include "CYkRecvTarget.h"
#include "CYvNet.h"
#include "NetSuite.h"
#include "CPacketTable.h"
#include "PacketsIds.h"
#include "Rand.h"
#include "ScriptedGameServer.h"
#include "ScriptedRand.h"
#include "stage/TestDriver.h"

using gameserver::Bytes;

class PacketBodyTarget final : public CYkRecvTarget {
public:
    void OnNetReceive(int replyId) override { received.push_back(replyId); }
    void OnNetError(int cmd, int code) override { errors.push_back({cmd, code}); }
    std::vector<int> received;
    std::vector<std::pair<int, int>> errors;
};

class PacketBodyStage : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The body request `id` writes.
    std::string Build(uint16_t id);
    // Enters a scene of the id the way the scene switch does and runs frames until it runs.
    void EnterScene(int sceneId) { NetSuite::EnterScene(*d, sceneId); }
    // Parses a reply body (without the result byte); false when no parser took it.
    bool Reply(uint16_t replyId, const std::string& body);

    std::unique_ptr<stage::TestDriver> d;
    CYvNet* net = nullptr;
    CClubInfoManager* club = nullptr;
    PacketBodyTarget target;
};

// A received card record (31 bytes).
Bytes& PutReceivedCard(Bytes& b, int32_t seq, int32_t cardId, int32_t playerId, uint8_t key = 0, uint8_t cls = 1);
