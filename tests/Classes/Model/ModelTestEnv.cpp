// Builds the shared club manager once, against the sample assets, before any test runs, so that no test's own
// writable folder ends up holding the balance tables and no database copy lands outside a sandbox.
#include <gtest/gtest.h>

#include "AssetSandbox.h"
#include "CClubInfoManager.h"
#include "CGameData.h"

namespace {

class ModelEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        AssetSandbox box(AssetSandbox::Root::Sample);
        ASSERT_NE(CClubInfoManager::sharedClubInfoManager(), nullptr);
        ASSERT_NE(CGameData::sharedGameData(), nullptr);
    }
};

const ::testing::Environment* const g_Env = ::testing::AddGlobalTestEnvironment(new ModelEnvironment);

}  // namespace
