// A point on the monotonic clock in nanoseconds; used for connect deadlines.
#pragma once

#include <cstdint>
#include <ostream>

namespace qmo {
namespace brx {
namespace client {

class MonotonicStamp {
public:
    MonotonicStamp() : ns_(0) {}
    explicit MonotonicStamp(uint64_t ns) : ns_(ns) {}

    static uint64_t getts();  // CLOCK_MONOTONIC now, seconds * 1e9 + nanoseconds

    void set(uint64_t ns) { ns_ = ns; }
    void after(uint64_t d) { ns_ += d; }
    void now() { ns_ = getts(); }
    void now_after(uint64_t d) { ns_ = getts() + d; }
    bool is_expired() const { return getts() >= ns_; }
    uint64_t get() const { return ns_; }

private:
    uint64_t ns_;  // nanoseconds of the monotonic clock; 0 = unset
};

inline std::ostream& operator<<(std::ostream& out, const MonotonicStamp& s) {
    return out << s.get();
}

}  // namespace client
}  // namespace brx
}  // namespace qmo
