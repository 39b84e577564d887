#pragma once
// Shared set-up of the platform suites: a headless engine (test driver with the fake Java bridge) over a resource
// root of the sample assets or of the suite's own small databases, and the platform singletons back to their
// start state around every test.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "AssetSandbox.h"
#include "ScriptedPlatformRole.h"
#include "stage/JavaBridge.h"
#include "stage/TestDriver.h"

class PlatformFixture : public ::testing::Test {
protected:
    // Own databases: the suite fills the sandbox before calling start(); otherwise the sample assets.
    explicit PlatformFixture(AssetSandbox::Root root = AssetSandbox::Root::Sample);
    ~PlatformFixture() override;

    void SetUp() override;
    void TearDown() override;
    // Starts the driver over the sandbox's resource root (SetUp does it for the sample root).
    void start();

    stage::FakeJavaBackend& java() { return m_driver->java(); }
    stage::TestDriver& driver() { return *m_driver; }
    AssetSandbox& sandbox() { return m_sandbox; }
    // The platform role the suite scripts, over the product's, from start() to the end of the test.
    ScriptedPlatformRole& platformRole() { return *m_platformRole; }

    // Calls that reached an existing fake method of that name.
    std::vector<stage::JavaCallRecord> calls(const std::string& method) { return java().callsTo(method); }
    // One second of frames: exactly one delivery pass of the Java-thread queue runs in it.
    void runPass();

private:
    AssetSandbox m_sandbox;
    bool m_own;
    std::unique_ptr<stage::TestDriver> m_driver;
    std::unique_ptr<ScriptedPlatformRole> m_platformRole;
};
