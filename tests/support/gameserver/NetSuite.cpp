#include "NetSuite.h"

#include <gtest/gtest.h>

#include "JQSceneState.h"
#include "AssetSandbox.h"
#include "JQScene.h"
#include "JQSceneTable.h"
#include "ScriptedGameServer.h"
#include "stage/Engine.h"
#include "stage/Layer.h"

namespace {

// The connection suites' "some screen": an empty layer as child 0 and no requests of its own. Registered over the
// plain scene's id when that id is entered, so the row's purchase-result flag is the table's and no product screen
// runs behind the suites.
class PlainScene : public JQScene {
public:
    void runScene() override {
        addChild(stage::Layer::create());
        stage::Engine::shared().replaceScene(this);
    }
};

}  // namespace

stage::DriverOptions NetSuite::DriverOptions(bool layouts) {
    stage::DriverOptions options;
    options.resourceRoot = AssetSandbox::sampleRoot();
    if (layouts)
        options.fixtures = {std::string(GAME_SOURCE_DIR) + "/assets/layout/ui_spine.json",
                            std::string(GAME_SOURCE_DIR) + "/assets/layout/net_overlays.json"};
    return options;
}

// Any id whose row takes purchase results: the screen of the id is replaced by the plain one in these suites.
const int NetSuite::kPlainScene = JQSCENE_VIP_SHOP;

void NetSuite::EnterScene(stage::TestDriver& d, int sceneId) {
    if (sceneId == kPlainScene)
        JQSceneTable::Register(
            kPlainScene, []() -> JQScene* { return new PlainScene(); }, typeid(PlainScene));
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
