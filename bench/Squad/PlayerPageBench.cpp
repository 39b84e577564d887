// The own-players page at VIP 3 size (130 cards): the first build of the hub on tab 1 (the page and its 130 rows,
// each a row level loaded from the level cache), and a reload of the 130 rows from the squad.

#include <benchmark/benchmark.h>

#include <memory>

#include "CPlayerManagement.h"
#include "HubBenchStage.h"

namespace {

constexpr int kCards = 130;

std::unique_ptr<stage::TestDriver> MakeDriver(const AssetSandbox& box) {
    return hubbench::MakeDriver(box, hubbench::Layouts({"management.json", "squad_pages.json", "team_board.json"}), 1,
                                kCards);
}

// A fresh engine each round: the hub, its pages and the 130 rows are built from nothing, then shown on tab 1.
void BM_OwnPlayersFirstBuild130(benchmark::State& state) {
    AssetSandbox box(AssetSandbox::Root::Sample);
    int rows = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto d = MakeDriver(box);
        state.ResumeTiming();
        CManagement* hub = hubbench::AttachHub();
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
    CManagement* hub = hubbench::AttachHub();
    d->frames(1);
    CPlayerManagement* page = hub->GetPlayerManagement();
    for (auto _ : state) page->ReloadDate();
    state.counters["rows"] = page->RowCount();
}
BENCHMARK(BM_OwnPlayersReload130)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
