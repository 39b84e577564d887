// Whole matches through the headless driver: logic steps per second in open play, a full match at skip speed
// (8 logic steps per tick, with the engine's phase each tick) and the tick that organises a restart. "allocs"
// counts the allocations inside the timed loop; the board's open-play ticks are expected to make none.

#include "AllocCounter.h"
#include "AssetSandbox.h"
#include "CClubInfoManager.h"
#include "CGameBoard.h"
#include "CGameData.h"
#include "CMatchDriver.h"
#include "stage/FileUtils.h"
#include "stage/Settings.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>

namespace {

// The sample assets and the singletons built from them, for the whole run.
void EnsureAssets() {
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

// The board alone: its tick called directly (skip speed plays no cut-scene).
std::unique_ptr<CMatchDriver> StartMatch(long seed) {
    CMatchDriver::Options o;
    o.seed = seed;
    o.speed = 2;
    o.engineFrames = false;
    auto driver = std::make_unique<CMatchDriver>(o);
    driver->SetUp();
    // Into open play, past the kick-off.
    while (!driver->IsOver() && driver->board()->GetState() != GAME_INPLAY) driver->Tick();
    return driver;
}

// Ticks of open play at skip speed; the rate counter "steps" is logic steps per second.
void BM_MatchLogicSteps(benchmark::State& state) {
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
void BM_FullMatch(benchmark::State& state) {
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
    state.counters["steps_per_s"] = benchmark::Counter(static_cast<double>(steps), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_FullMatch)->Unit(benchmark::kMillisecond);

// The tick that organises a restart at skip speed (its 50 warm-up steps plus the tick's own 8 steps), timed
// alone; "worst_ms" is the slowest such tick seen, against the 16.7 ms of a 60 Hz frame.
void BM_SetPieceTick(benchmark::State& state) {
    EnsureAssets();
    long seed = 1;
    std::unique_ptr<CMatchDriver> driver = StartMatch(seed);
    double worst = 0;
    long allocs = 0;
    const auto pending = [](const CGameBoard* b) {
        const int s = b->GetState();
        return s >= GAME_GOALKICK && s <= GAME_PENALTYKICK && s != GAME_FOUL && s != GAME_OFFSIDE &&
               b->m_nStateFrm >= 33 && b->m_nStateFrm < 41;
    };
    for (auto _ : state) {
        while (!driver->IsOver() && !pending(driver->board())) driver->Tick();
        if (driver->IsOver()) {
            driver = StartMatch(++seed);
            state.SetIterationTime(0);
            continue;
        }
        const long a0 = AllocationCount();
        const auto t0 = std::chrono::steady_clock::now();
        driver->Tick();
        const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        allocs += AllocationCount() - a0;
        worst = std::max(worst, s);
        state.SetIterationTime(s);
    }
    state.counters["worst_ms"] = worst * 1000.0;
    state.counters["allocs"] = static_cast<double>(allocs);
}
BENCHMARK(BM_SetPieceTick)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(200);

}  // namespace
