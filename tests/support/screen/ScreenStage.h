#pragma once
// The stage every screen suite builds on: the engine's test driver on the sample assets with every layout fixture
// of assets/layout/, the product's own wiring (GameWiring::InstallAll), the scripted game server on loopback with
// the packet singleton pointed at it, and helpers to enter a scene as the scene switch does, log in, touch named
// buttons and write software screenshots under the build's screenshots/<area>/. Each case starts with the game data
// and the club record as the program's start builds them, whatever ran before it in the process.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ScriptedGameServer.h"
#include "stage/TestDriver.h"

class CYvNet;
class JQScene;

class ScreenStage : public ::testing::Test {
public:
    static constexpr int kTimeoutMs = 250;  // the connection's read time-out on loopback

    void SetUp() override;
    void TearDown() override;

    // Every layout fixture under assets/layout/, in name order.
    static std::vector<std::string> LayoutFixtures();

    // Enters the scene of the id the way the scene switch does (it becomes the current scene) and runs frames
    // until it is the running scene.
    JQScene* Enter(int sceneId);
    // Opens the connection to the scripted server and logs in (server clock at serverSeconds); the connection is
    // idle afterwards.
    void ConnectAndLogin(uint64_t serverSeconds = 1700000000);
    // Taps the node of that name in the running scene; false when no handler took the touch. A name that no node
    // has fails the test.
    bool Tap(const std::string& name);
    // Draws the running scene (design size), checks its layout (a fault fails the test) and writes
    // <binary dir>/screenshots/<area>/<name>.png; the path, or "" when it could not be written.
    std::string Screenshot(const std::string& area, const std::string& name);
    // Whether placeholder panels of later screenshots carry their names (on at first).
    void ShowPlaceholderNames(bool on) { m_placeholderNames = on; }

    std::unique_ptr<stage::TestDriver> d;
    std::unique_ptr<gameserver::ScriptedGameServer> server;
    CYvNet* net = nullptr;

private:
    bool m_placeholderNames = true;
};
