#pragma once
// Counts the allocations of the benchmark program: the program's operator new is replaced by a counting one.
// AllocCount reports, as the counter "allocs", the allocations made while it lives (expected 0 in the timed
// loops of the match).

#include <benchmark/benchmark.h>

long AllocationCount();

class AllocCount {
public:
    explicit AllocCount(benchmark::State& state) : m_state(state), m_start(AllocationCount()) {}
    ~AllocCount() { m_state.counters["allocs"] = static_cast<double>(AllocationCount() - m_start); }
    AllocCount(const AllocCount&) = delete;
    AllocCount& operator=(const AllocCount&) = delete;

private:
    benchmark::State& m_state;
    long m_start;
};
