// Builds the shared club manager and game data once, against the sample assets, before any test runs.
#include <gtest/gtest.h>

#include "AssetSandbox.h"
#include "CClubInfoManager.h"
#include "CGameData.h"

namespace {

class NetSuiteEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        AssetSandbox box(AssetSandbox::Root::Sample);
        ASSERT_NE(CClubInfoManager::sharedClubInfoManager(), nullptr);
        ASSERT_NE(CGameData::sharedGameData(), nullptr);
    }
};

const ::testing::Environment* const g_Env = ::testing::AddGlobalTestEnvironment(new NetSuiteEnvironment);

}  // namespace
