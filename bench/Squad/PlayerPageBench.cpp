// The own-players page at VIP 3 size (130 cards): the first build of the hub on tab 1 (the page and its 130 rows,
// each a row level loaded from the level cache), and a reload of the 130 rows from the squad.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>

#include "AssetSandbox.h"
#include "CClubInfoManager.h"
#include "CGameData.h"
#include "CManagement.h"
#include "CPlayerManagement.h"
#include "JQSceneState.h"
#include "stage/Engine.h"
#include "stage/Layer.h"
#include "stage/Scene.h"
#include "stage/TestDriver.h"

namespace {

constexpr int kCards = 130;

void FillTeam(tagTeamInfo& team) {
    team.ClearPlainPart();
    team.team_work = 100;
    team.squad.clear();
    for (int i = 0; i < kCards; ++i) {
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

std::unique_ptr<stage::TestDriver> MakeDriver(const AssetSandbox& box) {
    stage::DriverOptions options;
    options.resourceRoot = box.resourceRoot();
    options.fixtures = {std::string(GAME_SOURCE_DIR) + "/assets/layout/management.json",
                        std::string(GAME_SOURCE_DIR) + "/assets/layout/squad_pages.json",
                        std::string(GAME_SOURCE_DIR) + "/assets/layout/team_board.json"};
    auto d = std::make_unique<stage::TestDriver>(options);
    CGameData* data = CGameData::sharedGameData();
    data->prev_scene = JQSCENE_HOME;
    data->scene_arg = 1;
    data->tutorial_finished = 1;
    FillTeam(CClubInfoManager::sharedClubInfoManager()->my_team);
    return d;
}

CManagement* AttachHub() {
    stage::Scene* scene = stage::Scene::create();
    stage::Engine::shared().runWithScene(scene);
    stage::Layer* layer = stage::Layer::create();
    scene->addChild(layer);
    CManagement* hub = CManagement::GetInstance();
    hub->InitManagementUI(layer);
    return hub;
}

// A fresh engine each round: the hub, its pages and the 130 rows are built from nothing, then shown on tab 1.
void BM_OwnPlayersFirstBuild130(benchmark::State& state) {
    AssetSandbox box(AssetSandbox::Root::Sample);
    int rows = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto d = MakeDriver(box);
        state.ResumeTiming();
        CManagement* hub = AttachHub();
        d->frames(1);
        rows = hub->GetPlayerManagement()->RowCount();
        state.PauseTiming();
        d.reset();
        state.ResumeTiming();
    }
    state.counters["rows"] = rows;
}
BENCHMARK(BM_OwnPlayersFirstBuild130)->Unit(benchmark::kMillisecond);

void BM_OwnPlayersReload130(benchmark::State& state) {
    AssetSandbox box(AssetSandbox::Root::Sample);
    auto d = MakeDriver(box);
    CManagement* hub = AttachHub();
    d->frames(1);
    CPlayerManagement* page = hub->GetPlayerManagement();
    for (auto _ : state) page->ReloadDate();
    state.counters["rows"] = page->RowCount();
}
BENCHMARK(BM_OwnPlayersReload130)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
