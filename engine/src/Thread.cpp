#include "stage/Thread.h"

#include <atomic>
#include <pthread.h>

namespace stage {

namespace {
std::mutex g_idMutex;
std::thread::id g_engineThread;
std::atomic<bool> g_engineSet{false};
}  // namespace

void setEngineThread(std::thread::id id) {
    std::lock_guard<std::mutex> lock(g_idMutex);
    g_engineThread = id;
    g_engineSet = true;
}

void clearEngineThread() {
    std::lock_guard<std::mutex> lock(g_idMutex);
    g_engineSet = false;
}

bool isEngineThread() {
    if (!g_engineSet) return true;
    std::lock_guard<std::mutex> lock(g_idMutex);
    return std::this_thread::get_id() == g_engineThread;
}

std::thread startNamedThread(const std::string& name, std::function<void()> fn) {
    return std::thread([name, fn = std::move(fn)]() {
        pthread_setname_np(pthread_self(), name.substr(0, 15).c_str());
        fn();
    });
}

}  // namespace stage
