#pragma once
// What the management hub's benchmarks share: a squad of plain cards, a test driver on the sample assets with the
// layouts the hub needs, and the hub attached to a fresh running scene.

#include <cstdio>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <benchmark/benchmark.h>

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

namespace hubbench {

// `cards` cards of footballers 5000 on (a goalkeeper first, midfielders after), every stat 70, and the formation.
inline void FillTeam(tagTeamInfo& team, int cards) {
    team.ClearPlainPart();
    team.team_work = 100;
    team.squad.clear();
    for (int i = 0; i < cards; ++i) {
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

// The driver with the given layout files, the hub to open on `tab` coming from home, and the own squad filled.
inline std::unique_ptr<stage::TestDriver> MakeDriver(const AssetSandbox& box, std::vector<std::string> fixtures,
                                                     int tab, int cards) {
    stage::DriverOptions options;
    options.resourceRoot = box.resourceRoot();
    options.fixtures = std::move(fixtures);
    auto d = std::make_unique<stage::TestDriver>(options);
    CGameData* data = CGameData::sharedGameData();
    data->prev_scene = JQSCENE_HOME;
    data->scene_arg = tab;
    data->tutorial_finished = 1;
    data->touch_lock = 0;
    FillTeam(CClubInfoManager::sharedClubInfoManager()->my_team, cards);
    return d;
}

// Layout files by name from the source tree's layout folder.
inline std::vector<std::string> Layouts(std::initializer_list<const char*> names) {
    std::vector<std::string> files;
    for (const char* n : names) files.push_back(std::string(GAME_SOURCE_DIR) + "/assets/layout/" + n);
    return files;
}

inline CManagement* AttachHub() {
    stage::Scene* scene = stage::Scene::create();
    stage::Engine::shared().runWithScene(scene);
    stage::Layer* layer = stage::Layer::create();
    scene->addChild(layer);
    CManagement* hub = CManagement::GetInstance();
    hub->InitManagementUI(layer);
    return hub;
}

// The hub's tab switch with nothing changed, timed: a real tap on the tab buttons, alternating between the two,
// from the first; the tab the hub ends on in the "tab" counter.
inline void TimeTabSwitch(benchmark::State& state, stage::TestDriver& d, CManagement* hub, const char* first,
                          const char* second) {
    stage::LevelSprite* tabs[2] = {hub->GetLoader()->findSprite(first), hub->GetLoader()->findSprite(second)};
    int next = 1;
    for (auto _ : state) {
        d.tap(stage::TouchTarget(tabs[next]));
        d.frames(1);
        next = 1 - next;
    }
    state.counters["tab"] = hub->CurrentTab();
}

}  // namespace hubbench
