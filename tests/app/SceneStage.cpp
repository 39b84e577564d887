#include "SceneStage.h"

#include <cxxabi.h>

#include <cstdlib>

#include "AssetSandbox.h"
#include "CClubInfoManager.h"
#include "CGameData.h"
#include "GameWiring.h"
#include "CUISeams.h"
#include "JQSceneTable.h"
#include "UserResetNotice.h"
#include "stage/Dict.h"
#include "stage/NotificationCenter.h"
#include "stage/Clock.h"
#include "stage/Engine.h"
#include "stage/JavaBridge.h"
#include "stage/JniHelper.h"

std::string ClassName(const std::type_info& type) {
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
    chatLog.log = &log;
    CChatRole::Install(&chatLog);
    CUISeams::Reset();
    CUISeams::Hooks& h = CUISeams::hooks();
    h.UpdatePing = [this] { log.push_back("ping"); };
    h.Send = [this](unsigned short id, bool flag) {
        log.push_back("send:" + std::to_string(id));
        sent.push_back({id, flag, stage::Clock::nowSeconds()});
    };
    h.HeldRequestId = [this] { return heldRequest; };
    h.CheckItemResult = [this] {
        log.push_back("check");
        ++checks;
    };
    // The account reset reaches the home area's handler as a notification; the stage logs it as well.
    stage::NotificationCenter::shared().addObserver(
        &resetObserver,
        [this](stage::Object* payload) {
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
    d.reset();
    CChatRole::Install(nullptr);
    CUISeams::Reset();
}

JQScene* SceneStage::Start(int state) {
    JQScene* scene = JQSceneTable::Create(state);
    g_pJqScene = scene;
    scene->runScene();
    scene->autorelease();
    CGameData::sharedGameData()->next_scene = state;
    Settle();
    log.clear();
    flurry.clear();
    checks = 0;
    return scene;
}

int SceneStage::Settle() {
    int n = 0;
    while (n < 120 && (d->isTransition() || d->runningScene() != g_pJqScene)) {
        d->frames(1);
        ++n;
    }
    return n;
}
