// Whole seconds of the calendar clock, as the keep-alive and the idle supervision count them.
#pragma once

#include <ctime>

namespace qmo {
namespace brx {
namespace client {

class TimeUtil {
public:
    // Whether at least `seconds` have passed since `since`; false while the clock is before `since`.
    static bool is_over_spent_time(double seconds, std::time_t since);
};

}  // namespace client
}  // namespace brx
}  // namespace qmo
