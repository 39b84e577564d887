#pragma once
// The stage of the packet suites: the engine's test driver on the sample assets, the packet singleton with a
// recording receive target, the club manager back to a fresh club, and helpers that build a request body or hand
// a reply body (after its result byte) to the parser the way the packet table does.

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
#include "stage/TestDriver.h"

using gameserver::Bytes;

class PacketBodyTarget final : public CYkRecvTarget {
public:
    void OnNetReceive(int replyId) override { received.push_back(replyId); }
    void OnNetError(int cmd, int code) override { errors.push_back({cmd, code}); }
    std::vector<int> received;
    std::vector<std::pair<int, int>> errors;
};

// Draws scripted in order (then 0).
class ScriptedRand : public CRandSource {
public:
    explicit ScriptedRand(std::vector<long> draws) : m_draws(std::move(draws)) {}
    long Draw() override { return m_next < m_draws.size() ? m_draws[m_next++] : 0; }

private:
    std::vector<long> m_draws;
    std::size_t m_next = 0;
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
