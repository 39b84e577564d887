#pragma once
// The engine thread, named worker threads and the one hand-over each worker uses to reach the engine thread.

#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace stage {

// The thread that runs Engine::frame(). Until one is set, any thread counts as the engine thread.
void setEngineThread(std::thread::id id);
void clearEngineThread();
bool isEngineThread();

// Starts a thread whose OS name is `name` (at most 15 characters are kept).
std::thread startNamedThread(const std::string& name, std::function<void()> fn);

// A mutex-guarded FIFO from one worker to the engine thread.
template <class T>
class Handover {
public:
    void push(T value) {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_items.push_back(std::move(value));
        }
        m_cond.notify_all();
    }
    std::optional<T> pop() {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_items.empty()) return std::nullopt;
        T v = std::move(m_items.front());
        m_items.pop_front();
        return v;
    }
    bool empty() const {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_items.empty();
    }
    std::size_t size() const {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_items.size();
    }
    void clear() {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_items.clear();
    }

private:
    mutable std::mutex m_mutex;
    std::condition_variable m_cond;
    std::deque<T> m_items;
};

}  // namespace stage

#ifndef STAGE_NO_THREAD_CHECKS
#define STAGE_ASSERT_ENGINE_THREAD()                                                    \
    do {                                                                                \
        if (!::stage::isEngineThread()) {                                               \
            std::fprintf(stderr, "stage: %s called off the engine thread\n", __func__); \
            std::abort();                                                               \
        }                                                                               \
    } while (0)
#else
#define STAGE_ASSERT_ENGINE_THREAD() ((void)0)
#endif
