/*
 * Builds the fixture that the game-connection tests run on and records what the connection does.
 * SetUp starts the engine driver, resets the seams and shared game data, then points the
 * connection singleton at a scripted loopback server. Tests drive it through ConnectNow, Login and
 * EnterScene, while replies and errors arrive as strings in the target's event list and trace
 * lines collect in the fixture. TearDown undoes this and reports whatever the server found wrong.
 */
#include "NetTestStage.h"

#include "AssetSandbox.h"
#include "CGameData.h"
#include "CPopupNoticeUI.h"
#include "CSceneFactory.h"
#include "CUISeams.h"
#include "JQScene.h"
#include "JQSceneTable.h"
#include "MC_net.h"
#include "PlatformSeams.h"
#include "stage/Engine.h"

void RecordingTarget::OnNetConnect()
{
    // The event is stored before the hook runs, so a hook that sends again keeps the list in call
    // order.
    events.push_back("connect");
    if (onConnect)
        onConnect();
}

void RecordingTarget::OnNetReceive(int replyId)
{
    events.push_back("recv:" + std::to_string(replyId));
    if (onReceive)
        onReceive(replyId);
}

void RecordingTarget::OnNetError(int cmd, int code)
{
    events.push_back("error:" + std::to_string(cmd) + ":" + std::to_string(code));
}

void RecordingTarget::OnNetConnectError(int code)
{
    events.push_back("connerr:" + std::to_string(code));
}

std::string LoginReplyBody(uint64_t serverSeconds)
{
    return Bytes().u64(serverSeconds).s32(30).s32(5).str();
}

void NetStage::SetUp()
{
    stage::DriverOptions options;
    options.resourceRoot = AssetSandbox::sampleRoot();
    options.fixtures = {std::string(GAME_SOURCE_DIR) + "/assets/layout/ui_spine.json",
                        std::string(GAME_SOURCE_DIR) + "/assets/layout/net_overlays.json"};
    d = std::make_unique<stage::TestDriver>(options);
    CSceneFactory::Install();
    CUISeams::Reset();
    PlatformSeams::Reset();
    CYvNet::InstallSeams();
    MC_netSetTimeoutMs(kTimeoutMs);
    MC_knlSetListener([](const char* line, void* self) { static_cast<NetStage*>(self)->trace.push_back(line); },
                      this);
    CGameData* data = CGameData::sharedGameData();
    data->prev_scene = -1;
    data->next_scene = 0;
    data->login_data = nullptr;
    data->push_on = 0;

    // The server must exist before the list is set, since its address is taken from it.
    server = std::make_unique<ScriptedGameServer>();
    net = CYvNet::getInstance();
    net->SetServerList(server->address().c_str(), "chat.example", "http://files.example/", -1);
    net->recv_target = &target;
}

void NetStage::TearDown()
{
    // The listener holds a pointer to this fixture, so it goes first.
    MC_knlSetListener(nullptr, nullptr);
    d.reset();  // the packet singleton and the overlays go with the engine
    EXPECT_TRUE(server->failures().empty()) << ::testing::PrintToString(server->failures());
    server.reset();
    MC_netSetTimeoutMs(kMC_netDefaultTimeoutMs);
    CUISeams::Reset();
    PlatformSeams::Reset();
}

void NetStage::ConnectNow()
{
    net->Connect(NET_LINK_NONE);
    d->seconds(CYkNetCore::kDispatchInterval);
}

void NetStage::Login(uint64_t serverSeconds)
{
    // The reply is scripted before Send, which expects the exchange to succeed.
    server->expect(API_JQ_CS_LOGIN_V2).reply(API_JQ_SC_LOGIN_V2, 0, LoginReplyBody(serverSeconds));
    ASSERT_EQ(net->Send(API_JQ_CS_LOGIN_V2), 1);
}

void NetStage::EnterScene(int sceneId)
{
    JQScene* scene = JQSceneTable::Create(sceneId);
    ASSERT_NE(scene, nullptr);
    g_pJqScene = scene;
    scene->runScene();
    scene->autorelease();
    // Runs at most 120 frames, so a scene that never takes over fails the assertion below instead
    // of hanging.
    for (int i = 0; i < 120 && stage::Engine::shared().runningScene() != scene; ++i)
        d->frames(1);
    ASSERT_EQ(stage::Engine::shared().runningScene(), scene);
}

bool NetStage::TraceContains(const std::string& part) const
{
    for (const std::string& line : trace)
        if (line.find(part) != std::string::npos)
            return true;
    return false;
}
