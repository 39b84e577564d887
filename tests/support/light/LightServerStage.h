#pragma once
// The light stage with the scripted game server on loopback and the packet singleton pointed at it: for the widget
// suites whose widget talks to the server itself (a popup that asks for a club, a list that sends its picks). The
// connection answers errors as in the product (its screen role, the product's error popups, is installed); no
// other wiring and no scene of the game, as on the light stage. The server's failures fail the case at its end.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "LightStage.h"
#include "ScriptedGameServer.h"

class CYvNet;

class LightServerStage : public LightStage {
public:
    static constexpr int kTimeoutMs = 250;  // the connection's read time-out on loopback

    void SetUp() override;
    void TearDown() override;

    // Opens the connection to the scripted server and logs in (server clock at serverSeconds); the connection is
    // idle afterwards.
    void ConnectAndLogin(uint64_t serverSeconds = 1700000000);
    // Request ids the server received after the login.
    std::vector<uint16_t> SentIds() const;

    std::unique_ptr<gameserver::ScriptedGameServer> server;
    CYvNet* net = nullptr;

private:
    std::size_t m_loginFrames = 0;
};
