// Whole matches through the headless driver: logic steps per second in open play, a full match at skip speed
// (8 logic steps per tick, with the engine's phase each tick) and the tick that organises a restart. "allocs"
// counts the allocations inside the timed loop; the board's open-play ticks are expected to make none.

#include "AllocCounter.h"
#include "AssetSandbox.h"
#include "CClubInfoManager.h"
#include "CGameBoard.h"
#include "GameBoardTestView.h"
#include "CGameData.h"
#include "CMatchDriver.h"
#include "stage/FileUtils.h"
#include "stage/Settings.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <memory>

namespace {

// The calling thread's processor time in seconds: a tick's own work, whatever else the machine runs meanwhile.
double ThreadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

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
        const uint32_t before = GameBoardTestView(driver->board()).LogicSteps();
        const bool inPlay = driver->board()->GetState() == GAME_INPLAY;
        const long a0 = AllocationCount();
        driver->Tick();
        if (inPlay) {
            allocs += AllocationCount() - a0;
            ++inPlayTicks;
        }
        steps += GameBoardTestView(driver->board()).LogicSteps() - before;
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

// The match's set-up alone: the driver built and its board set up for kick-off.
void BM_MatchSetUp(benchmark::State& state) {
    EnsureAssets();
    long seed = 1;
    for (auto _ : state) {
        CMatchDriver::Options o;
        o.seed = seed++;
        o.speed = 2;
        CMatchDriver driver(o);
        benchmark::DoNotOptimize(driver.SetUp());
    }
}
BENCHMARK(BM_MatchSetUp)->Unit(benchmark::kMillisecond);

// A restart is being organised on this tick: its state is pending and the warm-up falls inside the tick.
bool SetPiecePending(CGameBoard* b) {
    const int s = b->GetState();
    return s >= GAME_GOALKICK && s <= GAME_PENALTYKICK && s != GAME_FOUL && s != GAME_OFFSIDE &&
           GameBoardTestView(b).StateFrm() >= 33 && GameBoardTestView(b).StateFrm() < 41;
}

// Every restart-organising tick of the matches of seeds 1 to 10 at skip speed, each timed alone in the thread's
// processor time; one iteration plays the ten matches and its time is the slowest such tick. "allocs_worst"
// counts the allocations of that tick, "set_pieces" the ticks timed.
void BM_WorstSetPieceTickSeeds1To10(benchmark::State& state) {
    EnsureAssets();
    for (auto _ : state) {
        double worst = 0;
        long worstAllocs = 0;
        long timed = 0;
        for (long seed = 1; seed <= 10; ++seed) {
            std::unique_ptr<CMatchDriver> driver = StartMatch(seed);
            while (!driver->IsOver()) {
                if (!SetPiecePending(driver->board())) {
                    driver->Tick();
                    continue;
                }
                const long a0 = AllocationCount();
                const double t0 = ThreadSeconds();
                driver->Tick();
                const double s = ThreadSeconds() - t0;
                ++timed;
                if (s > worst) {
                    worst = s;
                    worstAllocs = AllocationCount() - a0;
                }
            }
        }
        state.SetIterationTime(worst);
        state.counters["allocs_worst"] = static_cast<double>(worstAllocs);
        state.counters["set_pieces"] = static_cast<double>(timed);
    }
}
BENCHMARK(BM_WorstSetPieceTickSeeds1To10)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

// The tick that organises a restart at skip speed (its 50 warm-up steps plus the tick's own 8 steps), timed
// alone in the thread's processor time; "worst_ms" is the slowest such tick seen, against the 16.7 ms of a 60 Hz
// frame.
void BM_SetPieceTick(benchmark::State& state) {
    EnsureAssets();
    long seed = 1;
    std::unique_ptr<CMatchDriver> driver = StartMatch(seed);
    double worst = 0;
    long allocs = 0;
    for (auto _ : state) {
        while (!driver->IsOver() && !SetPiecePending(driver->board())) driver->Tick();
        if (driver->IsOver()) {
            driver = StartMatch(++seed);
            state.SetIterationTime(0);
            continue;
        }
        const long a0 = AllocationCount();
        const double t0 = ThreadSeconds();
        driver->Tick();
        const double s = ThreadSeconds() - t0;
        allocs += AllocationCount() - a0;
        worst = std::max(worst, s);
        state.SetIterationTime(s);
    }
    state.counters["worst_ms"] = worst * 1000.0;
    state.counters["allocs"] = static_cast<double>(allocs);
}
BENCHMARK(BM_SetPieceTick)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(200);

}  // namespace
