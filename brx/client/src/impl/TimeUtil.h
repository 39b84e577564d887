// Whole seconds of the calendar clock, as the keep-alive, the idle supervision and the log count them. The clock
// is the caller's once it names a source (set_time_source in BRXClient.h), the system's until then.
#pragma once

#include <cstdint>
#include <ctime>
#include <functional>

namespace qmo {
namespace brx {
namespace client {

class TimeUtil {
public:
    // Seconds since the epoch from the caller's source, or the system clock while none is set. Any thread.
    static std::time_t now();
    // The source now() reads; an empty one gives the system clock back.
    static void set_source(std::function<int64_t()> source);
    // Whether at least `seconds` have passed since `since`; false while the clock is before `since`.
    static bool is_over_spent_time(double seconds, std::time_t since);
};

}  // namespace client
}  // namespace brx
}  // namespace qmo
