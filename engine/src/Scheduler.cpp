#include "stage/Scheduler.h"

#include <algorithm>
#include <cmath>

#include "stage/ActionManager.h"
#include "stage/Thread.h"

namespace stage {

namespace {
std::int64_t toMicros(double seconds) {
    return seconds > 0 ? static_cast<std::int64_t>(std::llround(seconds * 1e6)) : 0;
}
}  // namespace

struct Scheduler::Timer {
    Object* target = nullptr;
    TimerKey key;
    TimerFn fn;
    std::int64_t interval = 0;  // µs
    std::int64_t delay = 0;     // µs, threshold of the first firing when > 0
    unsigned repeat = 0;        // firings after the first, or kRepeatForever
    unsigned fired = 0;
    std::int64_t elapsed = 0;  // µs since the last firing (or since scheduling)
    std::uint64_t born = 0;    // phase it was added in, 0 = between phases
    bool dead = false;
};

struct Scheduler::Hook {
    Object* target = nullptr;
    int priority = 0;
    std::uint64_t seq = 0;
    TimerFn fn;
    std::uint64_t born = 0;
    bool dead = false;
};

struct Scheduler::TargetInfo {
    bool paused = false;
    std::vector<Timer*> timers;
    Hook* hook = nullptr;
};

Scheduler& Scheduler::shared() {
    // Never destroyed: objects released during static destruction may still reach it.
    static Scheduler* instance = new Scheduler();
    return *instance;
}

Scheduler::Scheduler() {
    Object::addDestroyHook(&Scheduler::onObjectDestroyed);
}

void Scheduler::onObjectDestroyed(Object* o) {
    Scheduler& s = shared();
    if (s.m_targets.count(o)) s.unscheduleAll(o);
    auto it = s.m_targets.find(o);
    if (it != s.m_targets.end()) s.m_targets.erase(it);
}

Scheduler::TargetInfo& Scheduler::info(Object* target, bool paused) {
    auto it = m_targets.find(target);
    if (it != m_targets.end()) return *it->second;
    target->markTracked();
    auto ti = std::make_unique<TargetInfo>();
    ti->paused = paused;
    TargetInfo& ref = *ti;
    m_targets.emplace(target, std::move(ti));
    return ref;
}

Scheduler::Timer* Scheduler::findTimer(Object* target, const TimerKey& key) const {
    auto it = m_targets.find(target);
    if (it == m_targets.end()) return nullptr;
    for (Timer* t : it->second->timers)
        if (t->key == key) return t;
    return nullptr;
}

void Scheduler::schedule(Object* target, const TimerKey& key, TimerFn fn, double interval, unsigned repeat,
                         double delay, bool paused) {
    STAGE_ASSERT_ENGINE_THREAD();
    if (!target || !fn) return;
    if (Timer* t = findTimer(target, key)) {
        t->interval = toMicros(interval);
        return;
    }
    TargetInfo& ti = info(target, paused);
    auto t = std::make_unique<Timer>();
    t->target = target;
    t->key = key;
    t->fn = std::move(fn);
    t->interval = toMicros(interval);
    t->delay = toMicros(delay);
    t->repeat = repeat;
    t->born = m_inPhase ? m_phase : 0;
    ti.timers.push_back(t.get());
    m_timers.push_back(std::move(t));
}

void Scheduler::dropTimer(Timer* t) {
    if (t->dead) return;
    t->dead = true;
    m_dirty = true;
    auto it = m_targets.find(t->target);
    if (it != m_targets.end()) {
        auto& v = it->second->timers;
        v.erase(std::remove(v.begin(), v.end(), t), v.end());
    }
    if (!m_inPhase) compact();
}

void Scheduler::dropHook(Hook* h) {
    if (h->dead) return;
    h->dead = true;
    m_dirty = true;
    auto it = m_targets.find(h->target);
    if (it != m_targets.end() && it->second->hook == h) it->second->hook = nullptr;
    if (!m_inPhase) compact();
}

void Scheduler::unschedule(Object* target, const TimerKey& key) {
    STAGE_ASSERT_ENGINE_THREAD();
    if (Timer* t = findTimer(target, key)) dropTimer(t);
}

bool Scheduler::isScheduled(Object* target, const TimerKey& key) const {
    return findTimer(target, key) != nullptr;
}

void Scheduler::scheduleUpdate(Object* target, int priority, TimerFn fn, bool paused) {
    STAGE_ASSERT_ENGINE_THREAD();
    if (!target || !fn) return;
    TargetInfo& ti = info(target, paused);
    if (ti.hook) return;
    auto h = std::make_unique<Hook>();
    h->target = target;
    h->priority = priority;
    h->seq = ++m_hookSeq;
    h->fn = std::move(fn);
    h->born = m_inPhase ? m_phase : 0;
    ti.hook = h.get();
    auto pos = std::upper_bound(m_hooks.begin(), m_hooks.end(), priority,
                                [](int p, const std::unique_ptr<Hook>& e) { return p < e->priority; });
    m_hooks.insert(pos, std::move(h));
}

void Scheduler::unscheduleUpdate(Object* target) {
    STAGE_ASSERT_ENGINE_THREAD();
    auto it = m_targets.find(target);
    if (it != m_targets.end() && it->second->hook) dropHook(it->second->hook);
}

bool Scheduler::hasUpdate(Object* target) const {
    auto it = m_targets.find(target);
    return it != m_targets.end() && it->second->hook != nullptr;
}

void Scheduler::unscheduleAll(Object* target) {
    STAGE_ASSERT_ENGINE_THREAD();
    auto it = m_targets.find(target);
    if (it == m_targets.end()) return;
    TargetInfo& ti = *it->second;
    std::vector<Timer*> timers = ti.timers;
    // One compaction for the lot.
    const bool inPhase = m_inPhase;
    m_inPhase = true;
    for (Timer* t : timers) dropTimer(t);
    if (ti.hook) dropHook(ti.hook);
    m_inPhase = inPhase;
    if (!m_inPhase && m_dirty) compact();
}

void Scheduler::noteTarget(Object* target, bool paused) {
    STAGE_ASSERT_ENGINE_THREAD();
    if (target) info(target, paused);
}

void Scheduler::pauseTarget(Object* target) {
    STAGE_ASSERT_ENGINE_THREAD();
    if (target) info(target, true).paused = true;
}

void Scheduler::resumeTarget(Object* target) {
    STAGE_ASSERT_ENGINE_THREAD();
    if (target) info(target, false).paused = false;
}

bool Scheduler::isTargetPaused(Object* target) const {
    auto it = m_targets.find(target);
    return it != m_targets.end() && it->second->paused;
}

void Scheduler::addPump(const std::string& name, std::function<void()> fn) {
    for (auto& p : m_pumps)
        if (p.first == name) {
            p.second = std::move(fn);
            return;
        }
    m_pumps.emplace_back(name, std::move(fn));
}

void Scheduler::removePump(const std::string& name) {
    m_pumps.erase(std::remove_if(m_pumps.begin(), m_pumps.end(), [&](const auto& p) { return p.first == name; }),
                  m_pumps.end());
}

void Scheduler::tick(std::int64_t dtMicros) {
    STAGE_ASSERT_ENGINE_THREAD();
    if (m_inPhase) return;
    if (dtMicros < 0) dtMicros = 0;
    ++m_phase;
    m_inPhase = true;
    const float dt = static_cast<float>(dtMicros) / 1e6f;

    ActionManager::shared().step(dtMicros);

    // Hooks: an index walk; hooks added now sit in the vector but were born in this phase.
    std::vector<Hook*> hooks;
    hooks.reserve(m_hooks.size());
    for (auto& h : m_hooks) hooks.push_back(h.get());
    for (Hook* h : hooks) {
        if (h->dead || h->born == m_phase || isTargetPaused(h->target)) continue;
        h->fn(dt);
    }

    for (std::size_t i = 0; i < m_pumps.size(); ++i) {
        auto fn = m_pumps[i].second;
        if (fn) fn();
    }

    const std::size_t n = m_timers.size();
    for (std::size_t i = 0; i < n && i < m_timers.size(); ++i) {
        Timer* t = m_timers[i].get();
        if (t->dead || t->born == m_phase || isTargetPaused(t->target)) continue;
        t->elapsed += dtMicros;
        const std::int64_t threshold = (t->fired == 0 && t->delay > 0) ? t->delay : t->interval;
        if (t->elapsed < threshold) continue;
        const float arg = static_cast<float>(t->elapsed) / 1e6f;
        t->elapsed = 0;
        ++t->fired;
        // The last firing leaves the table first, so a callback that schedules itself again makes a fresh timer.
        if (t->repeat != kRepeatForever && t->fired > t->repeat) dropTimer(t);
        t->fn(arg);
    }

    m_inPhase = false;
    if (m_dirty) compact();
}

void Scheduler::compact() {
    if (m_inPhase) return;
    m_timers.erase(std::remove_if(m_timers.begin(), m_timers.end(), [](const auto& t) { return t->dead; }),
                   m_timers.end());
    m_hooks.erase(std::remove_if(m_hooks.begin(), m_hooks.end(), [](const auto& h) { return h->dead; }), m_hooks.end());
    m_dirty = false;
}

void Scheduler::clear() {
    STAGE_ASSERT_ENGINE_THREAD();
    for (auto& t : m_timers) t->dead = true;
    for (auto& h : m_hooks) h->dead = true;
    m_targets.clear();
    m_dirty = true;
    compact();
}

std::size_t Scheduler::timerCount() const {
    std::size_t n = 0;
    for (auto& t : m_timers) n += t->dead ? 0 : 1;
    return n;
}

std::size_t Scheduler::hookCount() const {
    std::size_t n = 0;
    for (auto& h : m_hooks) n += h->dead ? 0 : 1;
    return n;
}

}  // namespace stage
