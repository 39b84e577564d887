// Whole matches through the headless driver: logic steps per second in open play and a full match at skip
// speed (8 logic steps per tick). "allocs" counts the allocations inside the timed loop; the open-play ticks
// are expected to make none.

#include "AllocCounter.h"
#include "AssetSandbox.h"
#include "CClubInfoManager.h"
#include "CGameBoard.h"
#include "CGameData.h"
#include "CMatchDriver.h"
#include "stage/FileUtils.h"
#include "stage/Settings.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// The sample assets and the singletons built from them, for the whole run.
void EnsureAssets()
{
    // The engine's file and settings stores are built first so that they outlive the sandbox at exit.
    stage::FileUtils::shared();
    stage::Settings::shared();
    static AssetSandbox box(AssetSandbox::Root::Sample);
    static const bool ready = [] {
        CClubInfoManager::sharedClubInfoManager();
        CGameData::sharedGameData()->LoadXlsData();
        return true;
    }();
    (void)ready;
}

std::unique_ptr<CMatchDriver> StartMatch(long seed)
{
    CMatchDriver::Options o;
    o.seed = seed;
    o.speed = 2;
    auto driver = std::make_unique<CMatchDriver>(o);
    driver->SetUp();
    // Into open play, past the kick-off.
    while (!driver->IsOver() && driver->board()->GetState() != GAME_INPLAY)
        driver->Tick();
    return driver;
}

// Ticks of open play at skip speed; the rate counter "steps" is logic steps per second.
void BM_MatchLogicSteps(benchmark::State& state)
{
    EnsureAssets();
    long seed = 1;
    std::unique_ptr<CMatchDriver> driver = StartMatch(seed);
    uint32_t steps = 0;
    long allocs = 0;
    long inPlayTicks = 0;
    for (auto _ : state) {
        const uint32_t before = driver->board()->m_nLogicSteps;
        const bool inPlay = driver->board()->GetState() == GAME_INPLAY;
        const long a0 = AllocationCount();
        driver->Tick();
        if (inPlay) {
            allocs += AllocationCount() - a0;
            ++inPlayTicks;
        }
        steps += driver->board()->m_nLogicSteps - before;
        if (driver->IsOver()) {
            state.PauseTiming();
            driver = StartMatch(++seed);
            state.ResumeTiming();
        }
    }
    state.counters["steps"] = benchmark::Counter(static_cast<double>(steps), benchmark::Counter::kIsRate);
    state.counters["allocs_in_play"] = static_cast<double>(allocs);
    state.counters["ticks_in_play"] = static_cast<double>(inPlayTicks);
}
BENCHMARK(BM_MatchLogicSteps);

// One whole match from the set-up to the hand-over, at skip speed.
void BM_FullMatch(benchmark::State& state)
{
    EnsureAssets();
    long seed = 1;
    uint32_t steps = 0;
    for (auto _ : state) {
        CMatchDriver::Options o;
        o.seed = seed++;
        o.speed = 2;
        CMatchDriver driver(o);
        driver.SetUp();
        const CMatchDriver::Result r = driver.Run();
        steps += r.steps;
        benchmark::DoNotOptimize(r.goals[0]);
    }
    state.counters["steps_per_match"] =
        benchmark::Counter(static_cast<double>(steps), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_FullMatch)->Unit(benchmark::kMillisecond);

}  // namespace
