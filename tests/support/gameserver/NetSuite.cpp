#include "NetSuite.h"

#include <gtest/gtest.h>

#include "JQSceneState.h"
#include "AssetSandbox.h"
#include "JQScene.h"
#include "JQSceneTable.h"
#include "ScriptedGameServer.h"
#include "stage/Engine.h"

stage::DriverOptions NetSuite::DriverOptions(bool layouts) {
    stage::DriverOptions options;
    options.resourceRoot = AssetSandbox::sampleRoot();
    if (layouts)
        options.fixtures = {std::string(GAME_SOURCE_DIR) + "/assets/layout/ui_spine.json",
                            std::string(GAME_SOURCE_DIR) + "/assets/layout/net_overlays.json"};
    return options;
}

const int NetSuite::kPlainScene = JQSCENE_VIP_SHOP;

void NetSuite::EnterScene(stage::TestDriver& d, int sceneId) {
    JQScene* scene = JQSceneTable::Create(sceneId);
    ASSERT_NE(scene, nullptr);
    g_pJqScene = scene;
    scene->runScene();
    scene->autorelease();
    for (int i = 0; i < 120 && stage::Engine::shared().runningScene() != scene; ++i) d.frames(1);
    ASSERT_EQ(stage::Engine::shared().runningScene(), scene);
}

std::string NetSuite::LoginReplyBody(uint64_t serverSeconds) {
    return gameserver::Bytes().u64(serverSeconds).s32(30).s32(5).str();
}
