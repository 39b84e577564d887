// The shared screen stage itself: a scene entered on it runs with the product's wiring, the packet singleton logs
// in against the scripted server, and a screenshot of the running scene is written.
#include "ScreenStage.h"

#include <filesystem>

#include "CNetErrorPopups.h"
#include "CYvNet.h"
#include "JQScene.h"
#include "JQSceneState.h"
#include "NetTypes.h"
#include "stage/Engine.h"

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
}

}  // namespace
