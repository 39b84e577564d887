/*
 * Carries what the scenes share: the switch, the per-frame work, the re-sending of purchase
 * results and the reaction to portal account events. SetState points g_pJqScene at the new scene
 * before the engine has replaced the running one, so the two can differ during a switch, which
 * IsSettled detects. Trips through the loading scene first write prev_scene and next_scene in
 * CGameData and then call SetState with the loading id.
 */
#include "JQScene.h"

#include <cstdint>

#include "CChatRole.h"
#include "CClubInfoManager.h"
#include "CGameData.h"
#include "PlatformBridge.h"
#include "CYvNet.h"
#include "PacketsIds.h"
#include "UserResetNotice.h"
#include "JQSceneTable.h"
#include "JqSound.h"
#include "ModelTypes.h"
#include "stage/Clock.h"
#include "stage/Dict.h"
#include "stage/Engine.h"
#include "stage/Layer.h"
#include "stage/LevelLoader.h"
#include "stage/Log.h"
#include "stage/NotificationCenter.h"
#include "stage/ResetRegistry.h"
#include "stage/TextureStore.h"

JQScene* g_pJqScene = nullptr;

namespace {

constexpr const char* kLoginSuccessNotification = "RQLoginSuccessNotification";
constexpr const char* kLoginFailNotification = "RQLoginFailNotification";
constexpr const char* kLogoutNotification = "RQLogoutNotification";

constexpr double kLoginDelaySeconds = 2.0;

// Purchase-result re-sends: intervals in seconds.
constexpr int32_t kFastRetryInterval = 10;
constexpr int32_t kSlowRetryInterval = 60;

void PurgeIfLowMemory() {
    CGameData* data = CGameData::sharedGameData();
    if (data && data->low_memory) stage::Engine::shared().purgeCachedData();
}

// Between tests the engine takes every scene down; the pointer goes with them.
void RegisterResetOnce() {
    // Every scene constructor comes through here, so the flag keeps the reset hook from being
    // added more than once.
    static bool registered = false;
    if (registered) return;
    registered = true;
    stage::ResetRegistry::onReset([] { g_pJqScene = nullptr; });
}

}  // namespace

JQScene::JQScene() {
    RegisterResetOnce();
    stage::NotificationCenter& center = stage::NotificationCenter::shared();
    // The lambdas hold a raw this pointer, so the destructor must remove each observer added here,
    // under the same name.
    center.addObserver(
        this, [this](stage::Object* p) { RQLoginSuccess(p); }, kLoginSuccessNotification);
    center.addObserver(
        this, [this](stage::Object* p) { RQLoginFail(p); }, kLoginFailNotification);
    center.addObserver(
        this, [this](stage::Object* p) { RQLoginOut(p); }, kLogoutNotification);
}

JQScene::~JQScene() {
    stage::NotificationCenter& center = stage::NotificationCenter::shared();
    center.removeObserver(this, kLoginSuccessNotification);
    center.removeObserver(this, kLoginFailNotification);
    center.removeObserver(this, kLogoutNotification);
    // A scene can go without a later switch (the engine's end, a run that never handed it over): never leave
    // the current-scene pointer dangling.
    if (g_pJqScene == this) g_pJqScene = nullptr;
}

int JQScene::GetSceneState() const {
    return JQSceneTable::IdOf(*this);
}

stage::Layer* JQScene::GetScreenLayer() const {
    return childCount() > 0 ? dynamic_cast<stage::Layer*>(childAt(0)) : nullptr;
}

void JQScene::SetState(int state) {
    JQScene* next = JQSceneTable::Create(state);
    if (!next) {
        // Keep the running scene and the pointer that names it: later code reads g_pJqScene without a check.
        stage::log("JQScene::SetState: no scene for id %d, the current scene stays", state);
        PurgeIfLowMemory();
        return;
    }
    // Turns key input off on the outgoing screen, so that a back key pressed during the switch
    // does not reach it.
    if (stage::Layer* leaving = GetScreenLayer()) leaving->setKeypadEnabled(false);
    // The row is used without a null check, which relies on each id that Create accepts also
    // having a row in the table.
    const JQSceneTable::Row* row = JQSceneTable::Find(state);
    if (row->analytics) PlatformBridge::sendEventFlurry(row->analytics, true);
    // Set before runScene, so code that runs while the new screen is being built already finds the
    // new scene here.
    g_pJqScene = next;
    next->runScene();
    next->autorelease();
    PurgeIfLowMemory();
}

bool JQScene::IsProcessItemResult(const JQScene* scene) {
    if (!scene) return true;
    const JQSceneTable::Row* row = JQSceneTable::Find(scene->GetSceneState());
    // A scene class without a table row accepts results, just as a null scene does.
    if (!row) return true;
    switch (row->itemResult) {
        case JQSceneTable::ITEM_RESULT_NO:
            return false;
        case JQSceneTable::ITEM_RESULT_RANK_ONLY: {
            // A rank-only scene accepts results just while the match mode is the rank league;
            // without a club object it refuses them.
            CClubInfoManager* club = CClubInfoManager::sharedClubInfoManager();
            return club && club->match_mode == MATCH_RANK_LEAGUE;
        }
        case JQSceneTable::ITEM_RESULT_YES:
            break;
    }
    return true;
}

void JQScene::onEnter() {
    CGameData* data = CGameData::sharedGameData();
    if (data && data->low_memory) {
        stage::LevelLoader::clearSheetCache();
        stage::LevelLoader::clearDocumentCache();
    }
    stage::Scene::onEnter();
    // Purchases delivered while no screen could show them go to the screen that now waits; the shop credits its
    // own on its result road.
    if (GetSceneState() == JQSCENE_SHOP) return;
    if (CYvNet* net = CYvNet::Peek()) net->CheckItemResult();
}

void JQScene::cleanup() {
    stage::Scene::cleanup();
}

void JQScene::draw() {
    // Pumped ahead of the early returns below, so the chat keeps running in the loading scene and
    // while there is no running screen layer.
    if (CChatRole* chat = CChatRole::Installed()) chat->OnFrame();
    stage::Layer* screen = GetScreenLayer();
    if (!screen) return;
    const int state = GetSceneState();
    if (state == JQSCENE_LOADING) return;
    if (!screen->isRunning()) return;
    CGameData* data = CGameData::sharedGameData();
    if (data && data->home_entered) {
        if (CClubInfoManager* club = CClubInfoManager::sharedClubInfoManager()) club->ProcessTeamworkInfo(screen);
    }
    if (CYvNet* net = CYvNet::Peek()) net->updatePing();
    ResendPurchaseResults(state);
}

void JQScene::ResendPurchaseResults(int state) {
    CClubInfoManager* club = CClubInfoManager::sharedClubInfoManager();
    if (!club) return;
    if (club->buy_seq_list.empty() && club->MonthSeq == 0) return;
    CYvNet* net = CYvNet::Peek();
    if (!net) return;
    const int32_t stamp = net->pay_retry_time;
    // A zero stamp means no re-send is due; this method never leaves zero by itself.
    if (stamp == 0) return;
    const int32_t now = static_cast<int32_t>(stage::Clock::nowSeconds());
    // Unsigned on purpose: a stamp in the future (the device clock moved back) counts as long past.
    const uint32_t elapsed = static_cast<uint32_t>(now) - static_cast<uint32_t>(stamp);
    // The comparison is strict: with stamp 1000 and interval 10, nothing goes out at 1010 and the
    // first chance is 1011. With now at 990 the difference wraps to 4294967286, so the re-send is
    // due at once instead of waiting for the clock to catch up.
    if (!(elapsed > static_cast<uint32_t>(club->result_retry_interval))) return;
    if (net->m_nState == NET_STATE_WAITING) return;  // a request still waits for its reply
    // This return and those above it leave the counter and the stamp untouched, so a blocked frame
    // costs no try and the next frame tests again.
    if (!IsProcessItemResult()) return;

    int32_t& tries = club->result_retry_count;
    // The interval chosen here governs the wait after this pass. With a count of 2, this pass and
    // the next set 10 seconds, the third sets 60, and it stays at 60 while the count is 0.
    if (tries > 0) {
        club->result_retry_interval = kFastRetryInterval;
        --tries;
    } else {
        club->result_retry_interval = kSlowRetryInterval;
    }
    // Restarting the wait keeps draw from sending on every frame. In the home scene a pending
    // monthly result goes first, and the ordinary list waits as long as MonthSeq is not 0.
    net->pay_retry_time = now;

    // A monthly-item result goes out only from the home scene; elsewhere its due check just uses up a try.
    if (state == JQSCENE_HOME && club->MonthSeq != 0)
        net->Send(API_JQ_CS_BUY_MONTH_ITEM_RESULT, false);
    else if (!club->buy_seq_list.empty())
        net->Send(API_JQ_CS_BUY_ITEM_RESULT, false);
}

bool JQScene::OnPortalEvent() {
    if (GetSceneState() == JQSCENE_TITLE) return false;
    if (CGameData* data = CGameData::sharedGameData()) data->touch_lock = 1;
    PostResetUserSetting(true);
    scheduleOnce(&JQScene::LoginDelay, kLoginDelaySeconds);
    return true;
}

void JQScene::RQLoginSuccess(stage::Object* payload) {
    if (!OnPortalEvent()) return;
    CGameData* data = CGameData::sharedGameData();
    if (!data) return;
    auto* dict = dynamic_cast<stage::Dict*>(payload);
    // A payload that is not a Dict clears login_data, so data from an earlier login does not
    // remain.
    data->login_data = dict ? dict->copy() : nullptr;
}

void JQScene::RQLoginFail(stage::Object*) {
    OnPortalEvent();
}

void JQScene::RQLoginOut(stage::Object*) {
    if (!OnPortalEvent()) return;
    if (CGameData* data = CGameData::sharedGameData()) data->login_data = nullptr;
}

void JQScene::LoginDelay(float) {
    if (CGameData* data = CGameData::sharedGameData()) {
        data->prev_scene = data->next_scene;
        data->next_scene = JQSCENE_TITLE;
    }
    SetState(JQSCENE_LOADING);
}

void JQScene::GoThroughLoading(stage::Node* from, int sceneId) {
    JQScene* scene = findParent<JQScene>(from);
    if (!scene) scene = g_pJqScene;
    if (!scene) return;
    CGameData* data = CGameData::sharedGameData();
    // The order matters: with next_scene 3 and sceneId 5, prev_scene becomes 3 and next_scene 5;
    // the other way round both would be 5.
    data->prev_scene = data->next_scene;
    data->next_scene = sceneId;
    scene->SetState(JQSCENE_LOADING);
}

bool JQScene::IsSettled() {
    const stage::Engine& engine = stage::Engine::shared();
    // The comparison fails between SetState and the engine's replacement of the scene; the second
    // test covers a transition still in progress.
    return engine.runningScene() == g_pJqScene && !engine.isRunningSceneTransition();
}

void JQScene::dumpTexture() {
    stage::Engine::shared().purgeCachedData();
    stage::TextureStore::shared().dump();
}

void JQScene::PlaySoundCallFunc(stage::Node*, void* data) {
    // The pointer value itself is the sound number and is never dereferenced; the step through
    // intptr_t allows the narrowing to int.
    JqPlaySound(static_cast<int>(reinterpret_cast<intptr_t>(data)), false, SOUND_TYPE_EFFECT);
}
