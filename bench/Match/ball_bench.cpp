// Hot paths of a match step: the ball step, its flight predictions and the pitch geometry of the player pairs.
// Each benchmark reports "allocs", the allocations made inside its timed loop (expected 0).

#include "AllocCounter.h"
#include "CJqBall.h"
#include "JqP3D.h"
#include "Rand.h"

#include <benchmark/benchmark.h>

namespace {

struct BallPair {
    BallPair() { ball.m_pShadow = &scratch; }
    CJqBall scratch;
    CJqBall ball;
};

// A lofted cross from the right wing: 60 steps of flight, then bounces and a roll.
void KickLofted(CJqBall& ball) {
    *ball.m_pPos = JqP3D(20000, -15000, 0);
    ball.Force(0, 7, 330, 800, 220, 600);
}

void KickAlongTheGround(CJqBall& ball) {
    *ball.m_pPos = JqP3D(-5000, 0, 0);
    ball.Force(0, 7, 270, 500, 0, 0);
}

// A kick's life of ball steps: the lofted kick again every `kPeriod` steps.
template <int kPeriod, bool kPredicting>
void StepTheBall(benchmark::State& state) {
    BallPair p;
    KickLofted(p.ball);
    CJqBall start;
    start = p.ball;
    int step = 0;
    AllocCount allocs(state);
    for (auto _ : state) {
        if (++step == kPeriod) {
            p.ball = start;
            step = 0;
        }
        benchmark::DoNotOptimize(p.ball.Update(kPredicting));
    }
}

// One live ball step (post check, and a new flight prediction at every bounce), over a whole kick's life.
void BM_BallStepLive(benchmark::State& state) {
    SeedRand(1);
    StepTheBall<300, false>(state);
}
BENCHMARK(BM_BallStepLive);

// One predicting step: the inner step of every prediction.
void BM_BallStepPredict(benchmark::State& state) {
    StepTheBall<150, true>(state);
}
BENCHMARK(BM_BallStepPredict);

// The flight prediction after the kick, reading the field it sets.
template <void (*kKick)(CJqBall&), int CJqBall::*kRead>
void PredictTheFlight(benchmark::State& state) {
    BallPair p;
    kKick(p.ball);
    AllocCount allocs(state);
    for (auto _ : state) {
        p.ball.SetBoundPos();
        benchmark::DoNotOptimize(p.ball.*kRead);
    }
}

// Flight prediction after a lofted kick: runs until the first landing.
void BM_SetBoundPosLofted(benchmark::State& state) {
    PredictTheFlight<KickLofted, &CJqBall::m_nStopX>(state);
}
BENCHMARK(BM_SetBoundPosLofted);

// Flight prediction of a rolling ball: the worst case, all 150 steps.
void BM_SetBoundPosRolling(benchmark::State& state) {
    PredictTheFlight<KickAlongTheGround, &CJqBall::m_nDropX>(state);
}
BENCHMARK(BM_SetBoundPosRolling);

// A kick with its prediction, as a player's pass or shot.
void BM_ForceLofted(benchmark::State& state) {
    BallPair p;
    AllocCount allocs(state);
    for (auto _ : state) {
        KickLofted(p.ball);
        benchmark::DoNotOptimize(p.ball.m_nStopX);
    }
}
BENCHMARK(BM_ForceLofted);

void BM_GetPredictMovePos(benchmark::State& state) {
    BallPair p;
    KickLofted(p.ball);
    const int n = static_cast<int>(state.range(0));
    AllocCount allocs(state);
    for (auto _ : state) benchmark::DoNotOptimize(p.ball.GetPredictMovePos(n));
}
BENCHMARK(BM_GetPredictMovePos)->Arg(10)->Arg(30);

// 22 players spread over the pitch.
void SpreadPlayers(JqP3D (&players)[22]) {
    for (int i = 0; i < 22; ++i) players[i] = JqP3D((i * 7919) % 60000 - 30000, (i * 104729) % 40000 - 20000, 0);
}

// The 231 pairs of 22 players: squared range and direction of each pair, once per logic step.
void BM_PlayerPairs231(benchmark::State& state) {
    JqP3D players[22];
    SpreadPlayers(players);
    AllocCount allocs(state);
    for (auto _ : state) {
        unsigned sum = 0;
        for (int a = 0; a < 22; ++a)
            for (int b = a + 1; b < 22; ++b)
                sum += players[a].GetRangePow(players[b]) + static_cast<unsigned>(players[a].GetAngle(players[b]));
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_PlayerPairs231);

// The same pairs, squared range only (most pair tests compare squared ranges with thresholds).
void BM_PlayerPairsRange231(benchmark::State& state) {
    JqP3D players[22];
    SpreadPlayers(players);
    AllocCount allocs(state);
    for (auto _ : state) {
        unsigned sum = 0;
        for (int a = 0; a < 22; ++a)
            for (int b = a + 1; b < 22; ++b) sum += players[a].GetRangePow(players[b]);
        benchmark::DoNotOptimize(sum);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PlayerPairsRange231);

void BM_GetDD(benchmark::State& state) {
    JqP3D p(12345, -6789, 1500);
    AllocCount allocs(state);
    for (auto _ : state) {
        benchmark::DoNotOptimize(p);
        benchmark::DoNotOptimize(p.GetDD(true));
    }
}
BENCHMARK(BM_GetDD);

}  // namespace
