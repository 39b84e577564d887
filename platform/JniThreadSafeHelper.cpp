#include "JniThreadSafeHelper.h"

#include "stage/Array.h"
#include "stage/NotificationCenter.h"
#include "stage/Scheduler.h"
#include "stage/Thread.h"

JniThreadSafeHelper* JniThreadSafeHelper::_inst = nullptr;

namespace {
std::mutex g_queueLock;                // the queue lock
std::mutex g_instLock;                 // creation of the single instance
constexpr double kPassInterval = 1.0;  // seconds between delivery passes
}  // namespace

JniThreadSafeHelper* JniThreadSafeHelper::getInst() {
    JniThreadSafeHelper* inst;
    {
        std::lock_guard<std::mutex> lock(g_instLock);
        if (!_inst) {
            _inst = new JniThreadSafeHelper();
            _inst->markStatic();  // lives for the whole process
        }
        inst = _inst;
    }
    // The scheduler is not thread-safe: only the engine thread registers the pass.
    if (stage::isEngineThread() && !inst->isPassRegistered()) inst->initialJNIPostScheduler();
    return inst;
}

JniThreadSafeHelper::~JniThreadSafeHelper() {
    std::lock_guard<std::mutex> lock(g_queueLock);
    for (auto& e : m_queue)
        if (e->payload) e->payload->release();
    m_queue.clear();
}

void JniThreadSafeHelper::initialJNIPostScheduler() {
    stage::Scheduler::shared().schedule(this, &JniThreadSafeHelper::scheduler, kPassInterval, stage::kRepeatForever, 0,
                                        false);
}

void JniThreadSafeHelper::finishJNIPostScheduler() {
    stage::Scheduler::shared().unschedule(this, stage::TimerKey(&JniThreadSafeHelper::scheduler));
}

bool JniThreadSafeHelper::isPassRegistered() {
    return stage::Scheduler::shared().isScheduled(this, stage::TimerKey(&JniThreadSafeHelper::scheduler));
}

void JniThreadSafeHelper::push(std::unique_ptr<scheduleObj> entry) {
    // Work handed over by an engine action in a running pass joins that pass (only the engine thread looks).
    if (stage::isEngineThread() && m_passList) {
        m_passList->push_back(std::move(entry));
        return;
    }
    std::lock_guard<std::mutex> lock(g_queueLock);
    m_queue.push_back(std::move(entry));
}

void JniThreadSafeHelper::addSchedule(const std::string& name, stage::Object* payload) {
    auto entry = std::make_unique<scheduleObj>();
    entry->payload = payload;
    entry->name = name;
    push(std::move(entry));
}

void JniThreadSafeHelper::addEngineAction(std::function<void()> fn) {
    auto entry = std::make_unique<scheduleObj>();
    entry->action = std::move(fn);
    push(std::move(entry));
}

std::size_t JniThreadSafeHelper::pendingCount() {
    std::lock_guard<std::mutex> lock(g_queueLock);
    return m_queue.size();
}

void JniThreadSafeHelper::scheduler(float) {
    std::deque<std::unique_ptr<scheduleObj>> pass;
    {
        std::lock_guard<std::mutex> lock(g_queueLock);
        if (m_queue.empty()) return;
        pass.swap(m_queue);
    }
    // Observers run without the lock, so an event they cause is queued for the next pass.
    for (std::size_t i = 0; i < pass.size(); ++i) {
        scheduleObj& e = *pass[i];
        if (e.action) {
            m_passList = &pass;
            e.action();
            m_passList = nullptr;
            continue;
        }
        stage::Array* observers = stage::NotificationCenter::shared().observersFor(e.name);
        for (stage::Object* o : *observers)
            if (auto* obs = dynamic_cast<stage::NotificationObserver*>(o)) obs->perform(e.payload);
        observers->removeAll();
        observers->release();
    }
    for (auto& e : pass)
        if (e->payload) e->payload->release();
}
