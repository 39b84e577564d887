// Builds the shared club manager and match-data singleton once, against the sample assets, before any test
// runs; the sandbox then stays for the whole run so that the match tables load from the sample root.
#include <gtest/gtest.h>

#include <memory>

#include "AssetSandbox.h"
#include "CClubInfoManager.h"
#include "CGameData.h"

namespace {

class MatchEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        m_pBox = std::make_unique<AssetSandbox>(AssetSandbox::Root::Sample);
        ASSERT_NE(CClubInfoManager::sharedClubInfoManager(), nullptr);
        ASSERT_NE(CGameData::sharedGameData(), nullptr);
        CGameData::sharedGameData()->LoadXlsData();
    }
    void TearDown() override { m_pBox.reset(); }

private:
    std::unique_ptr<AssetSandbox> m_pBox;
};

const ::testing::Environment* const g_Env = ::testing::AddGlobalTestEnvironment(new MatchEnvironment);

}  // namespace
