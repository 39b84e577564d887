#pragma once
// The light stage of the rule and widget suites: the engine's test driver on the sample assets with every layout
// fixture, the shared club manager and game data built on the sample database before any test, and software
// screenshots of the running scene under the build's screenshots/<area>/. No wiring, no connection and no scene of
// the game: a suite on it links its own area alone, so a change to one of its rules or widgets relinks that suite
// without the whole game (the screen suites stay on the shared screen stage).

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "stage/TestDriver.h"

class LightStage : public ::testing::Test {
public:
    void SetUp() override;
    void TearDown() override;

    // Draws the running scene (design size), checks its layout (a fault fails the test) and writes
    // <binary dir>/screenshots/<area>/<name>.png with the placeholder panels' names; the path, or "" when it could
    // not be written.
    std::string Screenshot(const std::string& area, const std::string& name);

    std::unique_ptr<stage::TestDriver> d;
};
