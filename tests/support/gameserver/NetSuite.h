#pragma once
// What the game-connection suites share around their stages: the test driver's options on the sample assets,
// entering a scene the way the scene switch does, and the login reply body. Linked with NetSuiteEnvironment,
// which builds the shared club manager and game data once before any test runs.

#include <cstdint>
#include <string>

#include "stage/TestDriver.h"

class NetSuite {
public:
    // A scene whose screen is still empty and that takes purchase results: the connection suites' stand-in for
    // "some screen" (one place to change when that screen is built).
    static const int kPlainScene;
    // The sample assets as resource root; with `layouts` also the layout fixtures of the popups and overlays.
    static stage::DriverOptions DriverOptions(bool layouts);
    // Enters a scene of the id the way the scene switch does and runs frames until it runs.
    static void EnterScene(stage::TestDriver& d, int sceneId);
    // The login reply body: u64 server seconds, s32 ping time 30, s32 matching time 5.
    static std::string LoginReplyBody(uint64_t serverSeconds);
};
