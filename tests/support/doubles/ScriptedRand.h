#pragma once
// ScriptedRand: the scripted source of the game's random stream for tests. It hands out the draws it was given, in
// order, and then the tail draw for every further one: the last given draw again unless the suite names another
// (0 when none was given); or, made with Counting(), 0, 1, 2, ... Install it with SetRandSource, or use
// InstalledRand, which is the stream's source while it lives and puts the previous one back after.

#include <cstddef>
#include <utility>
#include <vector>

#include "Rand.h"

class ScriptedRand : public CRandSource {
public:
    // The draws in order, then the last of them for ever.
    explicit ScriptedRand(std::vector<long> draws = {})
        : m_draws(std::move(draws)), m_tail(m_draws.empty() ? 0 : m_draws.back()) {}
    // The draws in order, then `tail` for ever.
    ScriptedRand(std::vector<long> draws, long tail) : m_draws(std::move(draws)), m_tail(tail) {}
    // 0, 1, 2, ...: every draw one more than the one before.
    static ScriptedRand Counting() {
        ScriptedRand r;
        r.m_counting = true;
        return r;
    }

    long Draw() override {
        const std::size_t at = m_drawn++;
        if (m_counting) return static_cast<long>(at);
        return at < m_draws.size() ? m_draws[at] : m_tail;
    }
    // From the next draw on, `value` every time.
    void Set(long value) {
        m_draws.clear();
        m_tail = value;
        m_counting = false;
    }
    // Draws taken so far.
    std::size_t Drawn() const { return m_drawn; }

private:
    std::vector<long> m_draws;
    long m_tail = 0;
    bool m_counting = false;
    std::size_t m_drawn = 0;
};

// A ScriptedRand that is the random stream's source for its lifetime.
class InstalledRand : public ScriptedRand {
public:
    // `value` for every draw.
    explicit InstalledRand(long value) : InstalledRand(std::vector<long>{}, value) {}
    InstalledRand(std::vector<long> draws, long tail)
        : ScriptedRand(std::move(draws), tail), m_previous(SetRandSource(this)) {}
    ~InstalledRand() override { SetRandSource(m_previous); }
    InstalledRand(const InstalledRand&) = delete;
    InstalledRand& operator=(const InstalledRand&) = delete;

private:
    CRandSource* m_previous;
};
