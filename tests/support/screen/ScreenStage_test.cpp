// The shared screen stage itself: a scene entered on it runs with the product's wiring, the packet singleton logs
// in against the scripted server, and a screenshot of the running scene is written.
#include "ScreenStage.h"

#include <filesystem>
#include <fstream>
#include <string>

#include "CNetErrorPopups.h"
#include "CYvNet.h"
#include "JQScene.h"
#include "JQSceneState.h"
#include "NetTypes.h"
#include "stage/Engine.h"
#include "stage/Image.h"

namespace {

using ScreenStageTest = ScreenStage;

TEST_F(ScreenStageTest, EntersASceneOnTheProductsWiringLogsInAndTakesAScreenshot) {
    JQScene* scene = Enter(JQSCENE_HOME);
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(stage::Engine::shared().runningScene(), scene);
    EXPECT_EQ(g_pJqScene, scene);
    EXPECT_EQ(CNetScreenRole::Installed(), &CNetErrorPopups::shared());

    ConnectAndLogin();
    EXPECT_EQ(net->m_nState, NET_STATE_IDLE);
    EXPECT_EQ(server->stepsLeft(), 0u);

    const std::string path = Screenshot("screen_stage", "home_empty");
    ASSERT_NE(path, "");
    EXPECT_TRUE(std::filesystem::exists(path));
    // Beside it, the note of the test that took it, for the contact sheet.
    std::ifstream note(std::filesystem::path(path).parent_path() / ".home_empty.test");
    std::string program, suite, test;
    std::getline(note, program);
    std::getline(note, suite);
    std::getline(note, test);
    EXPECT_EQ(program, "screenstage_tests");
    EXPECT_EQ(suite, "ScreenStageTest");
    EXPECT_EQ(test, "EntersASceneOnTheProductsWiringLogsInAndTakesAScreenshot");

    // With the stage's names off the same screen loses the names of its placeholder panels, and only them.
    ShowPlaceholderNames(false);
    const std::string bare = Screenshot("screen_stage", "home_empty_no_names");
    ShowPlaceholderNames(true);
    stage::Image named, unnamed;
    ASSERT_TRUE(named.initWithFile(path));
    ASSERT_TRUE(unnamed.initWithFile(bare));
    ASSERT_EQ(named.pixels().size(), unnamed.pixels().size());
    std::size_t differ = 0;
    for (std::size_t i = 0; i < named.pixels().size(); ++i) differ += named.pixels()[i] != unnamed.pixels()[i];
    EXPECT_GT(differ, 100u);
    EXPECT_LT(differ, named.pixels().size() / 20);
}

}  // namespace
