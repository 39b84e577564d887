#pragma once
// The queue that carries Java-thread results to the engine thread. Java threads append a notification name with
// a dictionary under a lock; once a second the engine thread takes the whole queue and hands each dictionary to
// every observer registered under that name, whatever object the observer registered with. The platform SDK's
// callback also queues engine-thread work here, which runs in the same pass in arrival order.

#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "stage/Node.h"

class JniThreadSafeHelper : public stage::Node {
public:
    // One queued event: a notification with its payload, or (SDK hand-overs) work for the engine thread.
    struct scheduleObj {
        stage::Object* payload = nullptr;  // one owned reference, may be null
        std::string name;                  // notification name, copied at queueing time
        std::function<void()> action;      // set instead of a name for engine-thread work
    };

    // The single instance, created on first use from any thread; the delivery pass is registered with the
    // scheduler by the first call made on the engine thread (the launch hook makes one).
    static JniThreadSafeHelper* getInst();
    static JniThreadSafeHelper* _inst;

    ~JniThreadSafeHelper() override;

    // Registers the delivery pass every 1.0 s, not paused. Engine thread.
    void initialJNIPostScheduler();
    // Unregisters the delivery pass. Engine thread.
    void finishJNIPostScheduler();
    bool isPassRegistered();

    // Any thread. The entry takes over the caller's reference to the payload.
    void addSchedule(const std::string& name, stage::Object* payload);
    // Any thread: `fn` runs on the engine thread in the next pass. Notifications it queues are delivered in that
    // same pass, after the entries already taken.
    void addEngineAction(std::function<void()> fn);

    // One delivery pass (the elapsed time is ignored). Engine thread.
    void scheduler(float dt);

    // Entries waiting for the next pass.
    std::size_t pendingCount();

private:
    JniThreadSafeHelper() = default;
    void push(std::unique_ptr<scheduleObj> entry);

    std::deque<std::unique_ptr<scheduleObj>> m_queue;  // guarded by the queue lock
    // The pass's own list while an engine action runs in it (engine thread only).
    std::deque<std::unique_ptr<scheduleObj>>* m_passList = nullptr;
};
