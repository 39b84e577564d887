// The items page with 120 inventory records (40 per tab, each card a "Levels/ItemCard.plhs" read through the
// level cache): the first entry of the hub's items tab (the page and its 120 cards built), a re-entry of the page
// (its lists torn down and built again, as on every visit), and the hub's tab switch between the formation board
// and the items page with nothing to save.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "CItemEquip.h"
#include "HubBenchStage.h"
#include "stage/Fixture.h"
#include "stage/LevelLoader.h"
#include "stage/LevelSprite.h"

namespace {

constexpr int kPerTab = 40;
constexpr int kCodes[3][4] = {
    {402001, 402003, 402007, 402042}, {303100, 303101, 303102, 303103}, {305060, 305090, 306060, 307000}};

void FillInventory() {
    CClubInfoManager* club = CClubInfoManager::sharedClubInfoManager();
    int seq = 1;
    for (int tab = 0; tab < 3; ++tab) {
        club->inventory[tab].clear();
        for (int i = 0; i < kPerTab; ++i) club->inventory[tab].push_back({seq++, kCodes[tab][i % 4], 1 + i % 9});
    }
}

std::unique_ptr<stage::TestDriver> MakeDriver(const AssetSandbox& box) {
    auto d = hubbench::MakeDriver(box, stage::Fixture::filesIn(std::string(GAME_SOURCE_DIR) + "/assets/layout"), 0, 22);
    tagTeamInfo& team = CClubInfoManager::sharedClubInfoManager()->my_team;
    team.gk_item_seq = team.df_item_seq = team.mf_item_seq = team.fw_item_seq = -1;
    FillInventory();
    return d;
}

int Cards(CItemEquip* page) {
    int n = 0;
    for (int tab = 0; tab < 3; ++tab)
        for (int i = 0; page->CardLoader(tab, i); ++i) ++n;
    return n;
}

// A fresh engine each round: the hub is built on tab 0, then a tap on the items tab builds the page's 120 cards.
void BM_ItemsFirstEntry120(benchmark::State& state) {
    AssetSandbox box(AssetSandbox::Root::Sample);
    int cards = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto d = MakeDriver(box);
        CManagement* hub = hubbench::AttachHub();
        d->frames(1);
        stage::LevelSprite* tab = hub->GetLoader()->findSprite("TabButton2");
        state.ResumeTiming();
        d->tap(stage::TouchTarget(tab));
        d->frames(1);
        state.PauseTiming();
        cards = Cards(hub->GetItemEquip());
        d.reset();
        state.ResumeTiming();
    }
    state.counters["cards"] = cards;
}
BENCHMARK(BM_ItemsFirstEntry120)->Unit(benchmark::kMillisecond);

// The page leaves and enters the running scene again (as on the next visit): 120 cards torn down and rebuilt,
// the card level now from the cache.
void BM_ItemsReEntry120(benchmark::State& state) {
    AssetSandbox box(AssetSandbox::Root::Sample);
    auto d = MakeDriver(box);
    CManagement* hub = hubbench::AttachHub();
    d->frames(1);
    d->tap(stage::TouchTarget(hub->GetLoader()->findSprite("TabButton2")));
    d->frames(1);
    CItemEquip* page = hub->GetItemEquip();
    for (auto _ : state) {
        page->removeFromParent(false);
        hub->addChild(page, -50);
        d->frames(1);
    }
    state.counters["cards"] = Cards(page);
}
BENCHMARK(BM_ItemsReEntry120)->Unit(benchmark::kMillisecond);

// The hub's tab switch between the board and the items page, nothing changed (no request): the page only moves.
void BM_ItemsTabSwitchNothingToSave(benchmark::State& state) {
    AssetSandbox box(AssetSandbox::Root::Sample);
    auto d = MakeDriver(box);
    CManagement* hub = hubbench::AttachHub();
    d->frames(1);
    hubbench::TimeTabSwitch(state, *d, hub, "TabButton0", "TabButton2");
}
BENCHMARK(BM_ItemsTabSwitchNothingToSave)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
