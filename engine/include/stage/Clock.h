#pragma once
// The injectable clock. Engine time is integer microseconds and moves only when a frame runs. Wall time is
// engine time plus a settable epoch in test mode, the real clock in the host. Game code reads time (and seeds its
// random streams) only through here.

#include <cstdint>
#include <ctime>
#include <string>

namespace stage {

class Clock {
public:
    // Engine time since the engine (or the driver's last reset) started, in microseconds.
    static std::int64_t engineMicros();
    static double engineSeconds() { return static_cast<double>(engineMicros()) / 1e6; }
    // Called by Engine::frame() only.
    static void advance(std::int64_t dtMicros);

    // Wall clock: whole seconds since 1970, milliseconds since 1970, and the broken-down local time.
    static std::int64_t nowSeconds();
    static std::int64_t nowMillis();
    static std::int64_t nowMicros();
    static std::tm localTime();

    // Test mode: wall time = epoch + engine time. The host uses the real clock (the default).
    static void useTestClock(std::int64_t epochMicros);
    static void useRealClock();
    static bool isTestClock();
    // Sets the wall clock to `epochSeconds` now (test mode only; later frames move it on).
    static void setWallClock(std::int64_t epochSeconds);
    // Sets TZ for localTime() ("UTC", "Asia/Seoul", ...).
    static void setTimeZone(const std::string& tz);

    // Engine time back to 0 (the driver's reset).
    static void resetEngineTime();
};

}  // namespace stage
