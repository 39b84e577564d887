#include "LightStage.h"

#include <filesystem>

#include "AssetSandbox.h"
#include "CClubInfoManager.h"
#include "CGameData.h"
#include "Screenshot.h"
#include "stage/Fixture.h"

namespace {

// Builds the shared club manager and game data once, against the sample assets, before any test runs.
class SampleModelEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        AssetSandbox box(AssetSandbox::Root::Sample);
        ASSERT_NE(CClubInfoManager::sharedClubInfoManager(), nullptr);
        ASSERT_NE(CGameData::sharedGameData(), nullptr);
    }
};

const ::testing::Environment* const g_Env = ::testing::AddGlobalTestEnvironment(new SampleModelEnvironment);

}  // namespace

void LightStage::SetUp() {
    stage::DriverOptions options;
    options.resourceRoot = AssetSandbox::sampleRoot();
    options.fixtures = stage::Fixture::filesIn((std::filesystem::path(GAME_SOURCE_DIR) / "assets" / "layout").string());
    options.workersBeforeFrames = true;  // decodes arrive by frame count, not by thread speed
    d = std::make_unique<stage::TestDriver>(options);
}

void LightStage::TearDown() {
    d.reset();
}

std::string LightStage::Screenshot(const std::string& area, const std::string& name) {
    shots::ShotOptions options;
    options.names = true;
    return shots::Write(area, name, options);
}
