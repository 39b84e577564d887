#include "stage/Thread.h"

#include <atomic>
#include <pthread.h>

namespace stage {

namespace {
// Read on every engine-thread check (each node, timer and touch change makes one): atomics, not a lock.
std::atomic<std::thread::id> g_engineThread;
std::atomic<bool> g_engineSet{false};
}  // namespace

void setEngineThread(std::thread::id id) {
    g_engineThread = id;
    g_engineSet = true;
}

void clearEngineThread() {
    g_engineSet = false;
}

bool isEngineThread() {
    if (!g_engineSet) return true;
    return std::this_thread::get_id() == g_engineThread.load();
}

std::thread startNamedThread(const std::string& name, std::function<void()> fn) {
    return std::thread([name, fn = std::move(fn)]() {
        pthread_setname_np(pthread_self(), name.substr(0, 15).c_str());
        fn();
    });
}

}  // namespace stage
