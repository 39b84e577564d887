#pragma once
// What the game-connection suites share around their stages: the test driver's options on the sample assets,
// entering a scene the way the scene switch does, and the login reply body. Linked with NetSuiteEnvironment,
// which builds the shared club manager and game data once before any test runs.

#include <cstdint>
#include <string>

#include "stage/TestDriver.h"

class NetSuite {
public:
    // A scene that takes purchase results and whose screen, entered through EnterScene, is an empty test layer
    // (registered over the id's product screen for the rest of the process): the connection suites' stand-in
    // for "some screen".
    static const int kPlainScene;
    // The sample assets as resource root; with `layouts` also the layout fixtures of the popups and overlays.
    static stage::DriverOptions DriverOptions(bool layouts);
    // Enters a scene of the id the way the scene switch does and runs frames until it runs; kPlainScene enters
    // the empty test screen.
    static void EnterScene(stage::TestDriver& d, int sceneId);
    // The login reply body: u64 server seconds, s32 ping time 30, s32 matching time 5.
    static std::string LoginReplyBody(uint64_t serverSeconds);
};
