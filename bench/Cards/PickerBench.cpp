// The card picker's refresh of a 130-card squad after every row is built: the frame time the user sees when a
// sort tab is tapped (every view refilled and moved, no view rebuilt), and the sort by name alone.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "AssetSandbox.h"
#include "CClubInfoManager.h"
#include "CGameData.h"
#include "CPlayerCard.h"
#include "CPopupSelectCardUI.h"
#include "CStengthen.h"
#include "CardListRules.h"
#include "GameWiring.h"
#include "JQScene.h"
#include "JQSceneTable.h"
#include "stage/Fixture.h"
#include "stage/Engine.h"
#include "stage/LevelSprite.h"
#include "stage/Scene.h"
#include "stage/TestDriver.h"

namespace {

// Both benchmarks build a Stage, which fills the shared club's squad, runs the strengthen scene
// and drags the picker's list until its rows exist. That work sits in the constructor, outside the
// timed loops. One benchmark then repeats the picker's refresh, while the other sorts squad
// indices without touching the picker.
constexpr int kCards = 130;

// Replaces the squad of the shared club manager, so repeated set-ups don't pile up cards. Values
// cycle with the index while player_seq stays unique: cards 0, 40, 80 and 120 all get player_id
// 5001, but have seqs 70000, 70040, 70080 and 70120.
void FillSquad() {
    tagTeamInfo& team = CClubInfoManager::sharedClubInfoManager()->my_team;
    team.squad.clear();
    for (int i = 0; i < kCards; ++i) {
        tagPlayerInfo p = tagPlayerInfo::MakeBlank();
        p.player_seq = 70000 + static_cast<uint32_t>(i);
        p.player_id = 5001 + i % 40;
        p.player_card_class = static_cast<uint8_t>(i % 4);
        p.player_position = 1 + i % 3;
        for (uint16_t& s : p.base_stat) s = static_cast<uint16_t>(50 + i % 40);
        p.player_re_level = static_cast<uint8_t>(i % 16);
        p.player_potenial = 3;
        p.player_condition = 2;
        std::snprintf(p.Tran_CN, sizeof(p.Tran_CN), "Card %d", i);
        team.squad.push_back(p);
    }
}

// Member d owns the driver and so keeps it alive for the benchmark; picker is a borrowed pointer
// taken from the running screen.
struct Stage {
    std::unique_ptr<stage::TestDriver> d;
    CPopupSelectCardUI* picker = nullptr;
    Stage() {
        stage::DriverOptions options;
        options.resourceRoot = AssetSandbox::sampleRoot();
        options.fixtures = stage::Fixture::filesIn(std::string(GAME_SOURCE_DIR) + "/assets/layout");
        d = std::make_unique<stage::TestDriver>(options);
        GameWiring::InstallAll();
        CGameData::sharedGameData()->tutorial_finished = 1;
        // The squad must be in place before the picker's first refresh below, which lists it.
        FillSquad();
        JQScene* scene = JQSceneTable::Create(JQSCENE_STRENGTHEN);
        g_pJqScene = scene;
        scene->runScene();
        scene->autorelease();
        d->frames(60);
        auto* screen = dynamic_cast<CStengthen*>(scene->childByTag(CStengthen::kLayerTag));
        picker = screen->Picker();
        // Every row built: the list is extended the way a drag extends it, until all 130 views exist.
        picker->SetVisible(true, true, 0);
        picker->RefreshCardList(CPopupHandler(), false, true);
        // At most 20 drags are made, so the loop ends even if the list stops growing.
        for (int i = 0; i < 20 && static_cast<int>(picker->m_vecCardView.size()) < kCards; ++i) {
            d->drag(picker->ViewAt(1)->GetLHSprite("CardBody"), 0, 40);
            d->frames(10);
        }
    }
};

// Only the refresh call is timed, with no frame run in the loop. The views counter shows how many
// rows took part.
void BM_PickerRefresh130(benchmark::State& state) {
    Stage s;
    for (auto _ : state) s.picker->RefreshCardList(CPopupHandler(), false, true);
    state.counters["views"] = static_cast<double>(s.picker->m_vecCardView.size());
}
BENCHMARK(BM_PickerRefresh130)->Unit(benchmark::kMicrosecond);

void BM_NameSort130(benchmark::State& state) {
    Stage s;
    const tagTeamInfo& team = CClubInfoManager::sharedClubInfoManager()->my_team;
    for (auto _ : state) {
        // A fresh list in squad order each time keeps later iterations from sorting already sorted
        // input; filling it is part of the measured time.
        std::vector<int> list;
        for (int i = 0; i < kCards; ++i) list.push_back(i);
        cardpicker::SortCardList(list, team, cardpicker::SORT_NAME, true);
        benchmark::DoNotOptimize(list.data());
    }
}
BENCHMARK(BM_NameSort130)->Unit(benchmark::kMicrosecond);

}  // namespace
