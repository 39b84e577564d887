#include "impl/TimeUtil.h"

#include <mutex>
#include <utility>

namespace qmo {
namespace brx {
namespace client {

namespace {
// Read by the I/O threads and the log writer, set by the caller's thread.
std::mutex g_sourceMutex;
std::function<int64_t()> g_source;
}  // namespace

std::time_t TimeUtil::now() {
    std::lock_guard<std::mutex> lock(g_sourceMutex);
    if (g_source) return static_cast<std::time_t>(g_source());
    return std::time(nullptr);
}

void TimeUtil::set_source(std::function<int64_t()> source) {
    std::lock_guard<std::mutex> lock(g_sourceMutex);
    g_source = std::move(source);
}

bool TimeUtil::is_over_spent_time(double seconds, std::time_t since) {
    double spent = std::difftime(now(), since);
    if (spent < 0) return false;
    return spent >= seconds;
}

void set_time_source(std::function<int64_t()> now) {
    TimeUtil::set_source(std::move(now));
}

}  // namespace client
}  // namespace brx
}  // namespace qmo
