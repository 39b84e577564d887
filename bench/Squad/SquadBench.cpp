// The management hub's tab switch with nothing changed: a real tap on the tab button, alternating between the
// formation board (tab 0, which reloads the board) and the own-players page (tab 1). No request is sent.

#include <benchmark/benchmark.h>

#include "HubBenchStage.h"
#include "stage/LevelLoader.h"
#include "stage/LevelSprite.h"

namespace {

void BM_ManagementTabSwitchNothingToSave(benchmark::State& state) {
    AssetSandbox box(AssetSandbox::Root::Sample);
    auto d = hubbench::MakeDriver(box, hubbench::Layouts({"management.json", "team_board.json"}), 0, 22);
    CManagement* hub = hubbench::AttachHub();
    d->frames(1);
    hubbench::TimeTabSwitch(state, *d, hub, "TabButton0", "TabButton1");
}
BENCHMARK(BM_ManagementTabSwitchNothingToSave)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
