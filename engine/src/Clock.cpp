/*
 * Keeps two times: engine time, which grows only by what advance is given, and wall time, which
 * comes from the system clock or, in test mode, from g_epochMicros plus engine time. The coarser
 * readings and localTime all derive from nowMicros, so switching the mode changes them together.
 */
#include "stage/Clock.h"

#include <atomic>
#include <chrono>
#include <cstdlib>

namespace stage {

namespace {
// Read from any thread (log time stamps, workers); written on the engine thread.
std::atomic<std::int64_t> g_engineMicros{0};
std::atomic<bool> g_testMode{false};
std::atomic<std::int64_t> g_epochMicros{0};  // wall time at engine time 0, test mode

std::int64_t realMicros() {
    using namespace std::chrono;
    return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}
}  // namespace

std::int64_t Clock::engineMicros() {
    return g_engineMicros.load(std::memory_order_relaxed);
}

void Clock::advance(std::int64_t dtMicros) {
    if (dtMicros > 0) g_engineMicros.fetch_add(dtMicros, std::memory_order_relaxed);
}

std::int64_t Clock::nowMicros() {
    if (g_testMode.load(std::memory_order_relaxed)) return g_epochMicros.load() + engineMicros();
    return realMicros();
}

std::int64_t Clock::nowMillis() {
    const std::int64_t us = nowMicros();
    // Rounds down for negative times too, where plain division would round toward zero: -1 gives
    // -((1 + 999) / 1000) = -1, and -1000 also gives -1.
    return us >= 0 ? us / 1000 : -((-us + 999) / 1000);
}

std::int64_t Clock::nowSeconds() {
    const std::int64_t us = nowMicros();
    return us >= 0 ? us / 1000000 : -((-us + 999999) / 1000000);
}

std::tm Clock::localTime() {
    std::time_t t = static_cast<std::time_t>(nowSeconds());
    std::tm out{};
    localtime_r(&t, &out);
    return out;
}

void Clock::useTestClock(std::int64_t epochMicros) {
    g_epochMicros = epochMicros;
    g_testMode = true;
}

void Clock::useRealClock() {
    g_testMode = false;
}

bool Clock::isTestClock() {
    return g_testMode.load();
}

void Clock::setWallClock(std::int64_t epochSeconds) {
    // Engine time is taken off because nowMicros adds it back: setting 100 s at engine time 5 s
    // stores 95 s, which reads as 100 s now.
    g_epochMicros = epochSeconds * 1000000 - engineMicros();
}

void Clock::setTimeZone(const std::string& tz) {
    setenv("TZ", tz.c_str(), 1);
    tzset();
}

void Clock::resetEngineTime() {
    g_engineMicros = 0;
}

}  // namespace stage
