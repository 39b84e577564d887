#include "ScreenStage.h"

#include "Screenshot.h"

#include <filesystem>
#include <new>

#include "AssetSandbox.h"
#include "CClubInfoManager.h"
#include "CGameData.h"
#include "CYvNet.h"
#include "GameWiring.h"
#include "JQScene.h"
#include "JQSceneTable.h"
#include "JniThreadSafeHelper.h"
#include "MC_net.h"
#include "NetSuite.h"
#include "NetTypes.h"
#include "PacketsIds.h"
#include "stage/Engine.h"
#include "stage/Fixture.h"
#include "stage/Scene.h"

namespace {

// Builds the shared instance again where it stands, so that a pointer to it that a suite keeps stays good; false
// when its start fails.
template <class T>
bool StartAfresh(T* instance) {
    if (!instance) return false;
    instance->~T();
    new (instance) T();
    return instance->Create() != 0;
}

}  // namespace

std::vector<std::string> ScreenStage::LayoutFixtures() {
    return stage::Fixture::filesIn((std::filesystem::path(GAME_SOURCE_DIR) / "assets" / "layout").string());
}

void ScreenStage::SetUp() {
    stage::DriverOptions options;
    options.resourceRoot = AssetSandbox::sampleRoot();
    options.fixtures = LayoutFixtures();
    options.workersBeforeFrames = true;  // the loading scene's decodes arrive by frame count, not by thread speed
    d = std::make_unique<stage::TestDriver>(options);
    GameWiring::InstallAll();
    // Java-thread results a case left queued (a store's late answer) belong to that case's run: they are handed
    // over now, before this case builds anything that would take them.
    if (JniThreadSafeHelper::_inst && JniThreadSafeHelper::_inst->pendingCount() > 0)
        JniThreadSafeHelper::_inst->scheduler(0);
    MC_netSetTimeoutMs(kTimeoutMs);

    // A case is a fresh start of the program: the game data and the club record are built again, as the program's
    // start builds them, whatever a case before it in this process left in them. Among what would leak otherwise:
    // the club's balls (the top bar refills them while a screen shows), the sub-tab the next screen opens on (the
    // home's hidden build of the management hub would mark that tab seen, and its "new" marks would go), a home
    // screen already entered (its frame hook would announce a finished training over the next case's screens) and a
    // team-work training left running.
    EXPECT_TRUE(StartAfresh(CGameData::sharedGameData()));
    EXPECT_TRUE(StartAfresh(CClubInfoManager::sharedClubInfoManager()));

    server = std::make_unique<gameserver::ScriptedGameServer>();
    // The home screen asks for the free-draw record on every entry: no free draw, the next ones in an hour.
    server->standing(API_JQ_CS_INFO_USER_FREE_LOT, API_JQ_CS_INFO_USER_FREE_LOT + 1, 0,
                     gameserver::Bytes().s32(0).s64(3600).s32(0).s64(3600));
    net = CYvNet::getInstance();
    net->SetServerList(server->address().c_str(), "chat.example", "http://files.example/", -1);
}

void ScreenStage::TearDown() {
    if (net) net->Disconnect(false);
    d.reset();  // the packet singleton, the scenes and the overlays go with the engine
    net = nullptr;
    EXPECT_TRUE(server->failures().empty()) << ::testing::PrintToString(server->failures());
    server.reset();
    MC_netSetTimeoutMs(kMC_netDefaultTimeoutMs);
}

JQScene* ScreenStage::Enter(int sceneId) {
    JQScene* scene = JQSceneTable::Create(sceneId);
    if (!scene) return nullptr;
    g_pJqScene = scene;
    CGameData::sharedGameData()->next_scene = sceneId;
    scene->runScene();
    scene->autorelease();
    for (int i = 0; i < 120 && (d->isTransition() || d->runningScene() != scene); ++i) d->frames(1);
    return scene;
}

void ScreenStage::ConnectAndLogin(uint64_t serverSeconds) {
    net->Connect(NET_LINK_NONE);
    d->seconds(CYkNetCore::kDispatchInterval);
    ASSERT_EQ(net->m_nState, NET_STATE_IDLE);
    server->expect(API_JQ_CS_LOGIN_V2).reply(API_JQ_SC_LOGIN_V2, 0, NetSuite::LoginReplyBody(serverSeconds));
    ASSERT_EQ(net->Send(API_JQ_CS_LOGIN_V2), 1);
    for (int i = 0; i < 120 && net->m_nState != NET_STATE_IDLE; ++i) d->frames(1);
    ASSERT_EQ(net->m_nState, NET_STATE_IDLE);
}

bool ScreenStage::Tap(const std::string& name) {
    stage::Node* node = d->find(name);
    if (!node) {
        ADD_FAILURE() << "no node named " << name << " in the running scene";
        return false;
    }
    return d->tap(stage::TouchTarget(node));
}

std::string ScreenStage::Screenshot(const std::string& area, const std::string& name) {
    shots::ShotOptions options;
    options.names = m_placeholderNames;
    return shots::Write(area, name, options);
}
