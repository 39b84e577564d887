#pragma once
// The light stage of the league rules and widgets: the engine's test driver on the sample assets with every layout
// fixture, and the shared club manager and game data built on the sample database before any test. No wiring, no
// connection and no scene: the suite links the league area alone, so a change to one of its rules relinks only
// this suite (the screen suites stay on the shared screen stage).

#include <gtest/gtest.h>

#include <memory>

#include "stage/TestDriver.h"

class LeagueRulesStage : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    std::unique_ptr<stage::TestDriver> d;
};
