/*
 * Runs the real game wiring on a test driver and records what scenes do, so that tests can check
 * it. The constructor wires the roles, hooks the log into notifications and Java calls, and resets
 * the shared game data; Connect() is an optional step that adds a scripted server. Start() then
 * enters a scene and drops whatever its entry recorded. Requests are not intercepted: the chat
 * role's frame call and the accessors compare the packet singleton's queue with a count of entries
 * already seen.
 */
#include "SceneStage.h"

#include <cxxabi.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "AssetSandbox.h"
#include "CClubInfoManager.h"
#include "CGameData.h"
#include "GameWiring.h"
#include "CYvNet.h"
#include "MC_net.h"
#include "NetPacketIds.h"
#include "PacketsIds.h"
#include "ShopReplies.h"
#include "JQSceneTable.h"
#include "UserResetNotice.h"
#include "stage/Dict.h"
#include "stage/NotificationCenter.h"
#include "stage/Clock.h"
#include "stage/Engine.h"
#include "stage/JavaBridge.h"
#include "stage/JniHelper.h"

std::string ClassName(const std::type_info& type) {
    // The demangled name is allocated with malloc, hence the free; when demangling fails, name is
    // null, the raw type name is returned and free does nothing.
    int status = 0;
    char* name = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string out = status == 0 && name ? name : type.name();
    std::free(name);
    return out;
}

SceneStage::SceneStage() {
    stage::DriverOptions options;
    options.resourceRoot = AssetSandbox::sampleRoot();
    options.fixtures = {std::string(GAME_SOURCE_DIR) + "/assets/layout/ui_spine.json"};
    d = std::make_unique<stage::TestDriver>(options);

    GameWiring::InstallAll();
    chatLog.stage = this;
    // This comes after InstallAll, which installs a chat role of its own; the log has to take that
    // role's place to get the frame calls.
    CChatRole::Install(&chatLog);
    CYvNet::getInstance()->cmd_queue.clear();
    // The account reset reaches the home area's handler as a notification; the stage logs it as well.
    stage::NotificationCenter::shared().addObserver(
        &resetObserver,
        [this](stage::Object* payload) {
            // A null payload or one of another type gives a null dict here and is logged as
            // "reset:false".
            auto* dict = dynamic_cast<stage::Dict*>(payload);
            const bool disconnect = dict && dict->getString("disconnect") == "true";
            log.push_back(std::string("reset:") + (disconnect ? "true" : "false"));
            ++resets;
        },
        kResetUserSettingNotification);
    // The scene base's analytics events reach the Java shell's Flurry call.
    d->java().define(stage::JniHelper::kHelperClass, "sendEventFlurry", "(Ljava/lang/String;Z)V",
                     [this](const std::vector<stage::JavaValue>& args) {
                         const std::string name = std::get<std::string>(args.at(0));
                         flurry.push_back(name);
                         log.push_back("flurry:" + name + (std::get<bool>(args.at(1)) ? "" : ":untimed"));
                         return stage::JavaValue{};
                     });

    CGameData* data = CGameData::sharedGameData();
    // These singletons outlive a stage, so whatever an earlier test left in them is overwritten
    // here.
    data->prev_scene = -1;
    data->next_scene = 0;
    data->scene_arg = 0;
    data->touch_lock = 0;
    data->low_memory = 0;
    data->home_entered = 0;
    data->bgm_on = data->fx_on = data->voice_on = 1;
    data->login_data = nullptr;
    CClubInfoManager* club = CClubInfoManager::sharedClubInfoManager();
    club->buy_seq_list.clear();
    club->MonthSeq = 0;
    club->result_retry_interval = 0;
    club->match_mode = MATCH_FRIEND;
    club->training_active = 0;
    club->training_end = 0;
}

SceneStage::~SceneStage() {
    d.reset();  // the packet singleton goes before its server
    // chatLog is a member of this stage, so the role must let go of it before the stage's memory
    // goes.
    CChatRole::Install(nullptr);
    if (server) {
        EXPECT_TRUE(server->failures().empty()) << ::testing::PrintToString(server->failures());
        server.reset();
        MC_netSetTimeoutMs(kMC_netDefaultTimeoutMs);
    }
}

void SceneStage::Connect() {
    server = std::make_unique<gameserver::ScriptedGameServer>();
    // Standing replies are registered before the client connects, so the first request already
    // finds its answer.
    server->standing(API_JQ_CS_PING, API_JQ_SC_PING, 0);
    // What the screens ask for on entry: the market's recommended offers (none), the free draws (none left), the
    // item shop's products, main list and VIP list (none).
    server->standing(API_JQ_CS_INFO_RECOMMEND_TRANSFER_LIST, API_JQ_SC_INFO_RECOMMEND_TRANSFER_LIST, 0,
                     gameserver::Bytes().s32(0));
    server->standing(API_JQ_CS_INFO_USER_FREE_LOT, API_JQ_CS_INFO_USER_FREE_LOT + 1, 0,
                     gameserver::Bytes().s32(0).s64(0).s32(0).s64(0));
    server->standing(API_JQ_CS_INFO_EVENT_SHOP_LIST, API_JQ_CS_INFO_EVENT_SHOP_LIST + 1, 0, shopwire::EventList({}));
    server->standing(API_JQ_CS_INFO_SHOP_LIST, API_JQ_CS_INFO_SHOP_LIST + 1, 0, shopwire::MainList({}));
    server->standing(API_JQ_CS_INFO_VIP_SHOP_LIST, API_JQ_CS_INFO_VIP_SHOP_LIST + 1, 0, shopwire::VIPList());
    // The shorter timeout is global to the socket layer; the destructor puts the default back when
    // a server was made.
    MC_netSetTimeoutMs(250);
    CYvNet* net = CYvNet::getInstance();
    net->SetServerList(server->address().c_str(), "", "", -1);
    net->Connect(NET_LINK_NONE);
    d->seconds(CYkNetCore::kDispatchInterval);
    // A failed ASSERT leaves only this function; the calling test runs on unless it checks for
    // fatal failures itself.
    ASSERT_EQ(net->m_nState, NET_STATE_IDLE);
}

void SceneStage::ChatLog::OnFrame() {
    // Observe() runs before the frame time moves on: entries found now were queued since the
    // previous call and must carry that frame's time.
    stage->Observe();
    stage->m_frameWall = stage::Clock::nowSeconds();
    stage->log.push_back("chat");
    CYvNet* net = CYvNet::getInstance();
    if (stage->server && !stage->m_pingQueued && net->cmd_queue.empty()) {
        net->cmd_queue.push_back(tagCMDInfo{API_JQ_CS_PING, 0});
        stage->m_pingQueued = true;
        // Counting the ping as seen keeps it out of Sent(); it was pushed to an empty queue, so
        // the count becomes 1.
        stage->m_seen = net->cmd_queue.size();
    }
}

void SceneStage::Observe() {
    CYvNet* net = CYvNet::getInstance();
    // An empty queue means the ping has left it; the count returns to 0 so that the next request,
    // at index 0, is recorded.
    if (m_pingQueued && net->cmd_queue.empty()) {
        log.push_back("ping");
        m_pingQueued = false;
        m_seen = 0;
    }
    // The queue shrinks as requests leave. With 3 seen and 1 left the count drops to 1, and the
    // loop then records only entries from index 1 on.
    if (m_seen > net->cmd_queue.size()) m_seen = net->cmd_queue.size();
    for (; m_seen < net->cmd_queue.size(); ++m_seen) {
        const tagCMDInfo& cmd = net->cmd_queue[m_seen];
        m_sent.push_back({cmd.id, cmd.flag != 0, m_frameWall});
    }
}

const std::vector<std::string>& SceneStage::Log() {
    Observe();
    return log;
}

void SceneStage::ClearLog() {
    Observe();
    log.clear();
}

const std::vector<SentRequest>& SceneStage::Sent() {
    Observe();
    return m_sent;
}

void SceneStage::ClearSent() {
    // Observing first marks requests already queued as seen; without it they would turn up in the
    // next Sent().
    Observe();
    m_sent.clear();
}

void SceneStage::HoldRequest(int id) {
    CYvNet* net = CYvNet::getInstance();
    // Passing -1 ends the hold by restoring the saved state, so it must follow a hold; a second
    // hold in between would save the waiting state instead.
    if (id == -1) {
        net->m_nState = m_stateBeforeHold;
        return;
    }
    m_stateBeforeHold = net->m_nState;
    net->m_nState = NET_STATE_WAITING;
    CYvNet::last_send_cmd = static_cast<uint16_t>(id);
}

JQScene* SceneStage::Start(int state) {
    JQScene* scene = JQSceneTable::Create(state);
    g_pJqScene = scene;
    scene->runScene();
    // Create() hands over a reference, which is given up only once the scene has been run.
    scene->autorelease();
    CGameData::sharedGameData()->next_scene = state;
    // Entry has to finish before the clearing below, or its log lines and requests would count as
    // the test's own. The reset counter is not cleared.
    Settle();
    ClearLog();
    ClearSent();
    flurry.clear();
    return scene;
}

int SceneStage::Settle() {
    int n = 0;
    // Steps until no transition runs and the engine shows the current scene, but at most 120
    // frames; a result of 120 can mean it never settled.
    while (n < 120 && (d->isTransition() || d->runningScene() != g_pJqScene)) {
        d->frames(1);
        ++n;
    }
    return n;
}
