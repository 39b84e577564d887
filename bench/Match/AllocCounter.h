#pragma once
// AllocCount reports, as the benchmark counter "allocs", the allocations made while it lives (expected 0 in the
// timed loops of the match); the counting operator new comes from the shared allocation counter.

#include <benchmark/benchmark.h>

#include "AllocationCount.h"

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
