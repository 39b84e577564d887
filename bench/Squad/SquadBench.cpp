// The management hub's tab switch with nothing changed: a real tap on the tab button, alternating between the
// formation board (tab 0, which reloads the board) and the own-players page (tab 1). No request is sent.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>

#include "AssetSandbox.h"
#include "CClubInfoManager.h"
#include "CGameData.h"
#include "CManagement.h"
#include "JQSceneState.h"
#include "stage/Engine.h"
#include "stage/Layer.h"
#include "stage/LevelLoader.h"
#include "stage/LevelSprite.h"
#include "stage/Scene.h"
#include "stage/TestDriver.h"

namespace {

void FillTeam(tagTeamInfo& team) {
    team.ClearPlainPart();
    team.team_work = 100;
    team.squad.clear();
    for (int i = 0; i < 22; ++i) {
        tagPlayerInfo c = tagPlayerInfo::MakeBlank();
        c.player_seq = 1000 + static_cast<uint32_t>(i);
        c.player_id = 5000 + i;
        c.player_position = i == 0 ? POS_GK : POS_MF;
        for (uint16_t& s : c.base_stat) s = 70;
        c.CardCategory = 14;
        std::snprintf(c.Tran_CN, sizeof(c.Tran_CN), "P%d", i);
        team.squad.push_back(c);
    }
    team.MakeFormation();
}

void BM_ManagementTabSwitchNothingToSave(benchmark::State& state) {
    AssetSandbox box(AssetSandbox::Root::Sample);
    stage::DriverOptions options;
    options.resourceRoot = box.resourceRoot();
    options.fixtures = {std::string(GAME_SOURCE_DIR) + "/assets/layout/management.json",
                        std::string(GAME_SOURCE_DIR) + "/assets/layout/team_board.json"};
    auto d = std::make_unique<stage::TestDriver>(options);
    CGameData* data = CGameData::sharedGameData();
    data->prev_scene = JQSCENE_HOME;
    data->scene_arg = 0;
    data->tutorial_finished = 1;
    FillTeam(CClubInfoManager::sharedClubInfoManager()->my_team);
    stage::Scene* scene = stage::Scene::create();
    stage::Engine::shared().runWithScene(scene);
    stage::Layer* layer = stage::Layer::create();
    scene->addChild(layer);
    CManagement* hub = CManagement::GetInstance();
    hub->InitManagementUI(layer);
    d->frames(1);
    stage::LevelSprite* tabs[2] = {hub->GetLoader()->findSprite("TabButton0"),
                                   hub->GetLoader()->findSprite("TabButton1")};
    int next = 1;
    for (auto _ : state) {
        d->tap(stage::TouchTarget(tabs[next]));
        d->frames(1);
        next = 1 - next;
    }
    state.counters["tab"] = hub->CurrentTab();
}
BENCHMARK(BM_ManagementTabSwitchNothingToSave)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
