#include "PeerWork.h"

#include "PeerLoop.h"

namespace realtime_peer {

void PeerWork::run_on_peer_thread(std::mutex& mutex, std::condition_variable& changed, const bool& stop, int wake_fd,
                                  std::function<void()> work) {
    std::unique_lock<std::mutex> lock(mutex);
    work_.push_back(std::move(work));
    uint64_t ticket = ++posted_;
    lock.unlock();
    Wake(wake_fd);
    lock.lock();
    changed.wait(lock, [&] { return done_ >= ticket || stop; });
}

void PeerWork::run(std::deque<std::function<void()>>& work, std::mutex& mutex, std::condition_variable& changed) {
    for (auto& w : work) {
        w();
        std::lock_guard<std::mutex> lock(mutex);
        ++done_;
        changed.notify_all();
    }
}

}  // namespace realtime_peer
