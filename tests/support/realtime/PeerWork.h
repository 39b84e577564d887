// The work queue of a realtime peer's own thread (see PeerLoop.h): what the test's calls hand the thread.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>

namespace realtime_peer {

// Work handed to the peer's thread by the test's calls; the peer's mutex guards it, its condition tells the caller
// the work was done.
class PeerWork {
public:
    // The caller's side: queues the work, wakes the thread and waits until it has run (or the peer stops).
    void run_on_peer_thread(std::mutex& mutex, std::condition_variable& changed, const bool& stop, int wake_fd,
                            std::function<void()> work);
    // The peer thread's side, under the lock: what was queued, taken off the queue.
    std::deque<std::function<void()>> take() {
        std::deque<std::function<void()>> out;
        out.swap(work_);
        return out;
    }
    // The peer thread's side, not under the lock: runs the work taken, telling the callers each one is done.
    void run(std::deque<std::function<void()>>& work, std::mutex& mutex, std::condition_variable& changed);

private:
    std::deque<std::function<void()>> work_;
    uint64_t posted_ = 0, done_ = 0;
};

}  // namespace realtime_peer
