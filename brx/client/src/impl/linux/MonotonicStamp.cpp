/*
 * Reads the monotonic clock as one nanosecond count, so 2 s plus 5 ns gives 2000000005; wall-clock
 * changes do not move it.
 */
#include "impl/linux/MonotonicStamp.h"

#include <time.h>

namespace qmo {
namespace brx {
namespace client {

uint64_t MonotonicStamp::getts() {
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<uint64_t>(ts.tv_sec) * 1000000000ull + static_cast<uint64_t>(ts.tv_nsec);
}

}  // namespace client
}  // namespace brx
}  // namespace qmo
