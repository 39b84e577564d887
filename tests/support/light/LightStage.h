#pragma once
// The light stage of the rule and widget suites: the engine's test driver on the sample assets with every layout
// fixture, and the shared club manager and game data built on the sample database before any test. No wiring, no
// connection and no scene: a suite on it links its own area alone, so a change to one of its rules or widgets
// relinks that suite without the whole game (the screen suites stay on the shared screen stage).

#include <gtest/gtest.h>

#include <memory>

#include "stage/TestDriver.h"

class LightStage : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    std::unique_ptr<stage::TestDriver> d;
};
