#pragma once
// PacketsStage, the stage of the packet suites that go over the wire: the engine's test driver on the sample assets
// (catalogue and balance tables), a scripted game server on loopback, the packet singleton connected to it with a
// receive target that records what reaches it, and every packet group's members, the user block, the own club,
// the inventory and the challenge ladder back at their start values. A case table runs one exchange per row:
// inputs, the golden request body, the scripted reply, then the row's checks. (PacketBodyStage, beside it, has no
// connection: it builds request bodies and hands reply bodies straight to the parsers.) Both start from
// ResetPacketState.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CClubInfoManager.h"
#include "CYvNet.h"
#include "RecordingTarget.h"
#include "ScriptedGameServer.h"
#include "stage/TestDriver.h"

using gameserver::Bytes;
using gameserver::ScriptedGameServer;

// The recording receive target of these suites.
using PacketsTarget = RecordingTarget;

// One exchange of a case table.
struct tagPacketCase {
    const char* name;
    uint16_t request;
    std::function<void()> arrange;         // the request's inputs (may be empty)
    std::string requestBody;               // the golden body
    std::string replyBody;                 // after the result byte
    std::function<void()> verify;          // the stored values (may be empty)
    std::vector<std::string> events = {};  // what reaches the target; empty: "recv:<request + 1>"; {"-"}: nothing
};

class PacketsStage : public ::testing::Test {
public:
    static constexpr int kTimeoutMs = 250;                  // socket time-out of the suites
    static constexpr uint64_t kServerSeconds = 1700000000;  // the server clock of Login()

    void SetUp() override;
    void TearDown() override;

    // Every packet group, the change entries, the user block, the own club, inventory, ladder and training back
    // to their start values; the target's record emptied.
    void ResetState();
    // Connect and run the dispatcher's 2.75 s.
    void ConnectNow();
    // The portal login, which teaches the packet singleton the server clock (kServerSeconds).
    void Login();
    // Runs a case table; each row starts from ResetState.
    void RunCases(const std::vector<tagPacketCase>& cases);
    // Pumps the queue until it is empty (at most `frames` calls).
    void Pump(int frames = 200);

    CClubInfoManager& club() { return *CClubInfoManager::sharedClubInfoManager(); }
    tagTeamInfo& team() { return club().my_team; }

    std::unique_ptr<stage::TestDriver> d;
    std::unique_ptr<ScriptedGameServer> server;
    CYvNet* net = nullptr;  // the packet singleton; it goes with the engine
    PacketsTarget target;
};

// Every packet group's members of the singleton back to their start values.
void ResetGroupMembers(CYvNet& net);
// What both packet stages put back before and after each test: the chance and reward groups' own state, every
// packet group's members (while the singleton exists), the own club with its inventory, episodes, training and
// match mode, the elite cup's team, the game data's team records and push flag, and `net`'s (when given) queue,
// received cards, card counts, mission flags, purchase re-send clock and link.
void ResetPacketState(CYvNet* net);

// A received card record (31 bytes).
Bytes CardRecord(int32_t serial, int32_t cardId, int32_t playerId, uint8_t position = 1, uint8_t key = 2,
                 uint8_t condition = 2, int32_t latent = 3, int32_t reLevel = 0, uint8_t grade = 1,
                 uint8_t saleLimit = 5);
// A received item record (15 bytes).
Bytes ItemRecord(int32_t dbSeq, uint8_t kind, int32_t itemSeq, int32_t count);
