#include "stage/Scheduler.h"

#include <algorithm>
#include <cmath>

#include "stage/ActionManager.h"
#include "stage/Thread.h"

namespace stage {

namespace {
constexpr std::size_t kReservedRows = 1024;

std::int64_t toMicros(double seconds) {
    return seconds > 0 ? static_cast<std::int64_t>(std::llround(seconds * 1e6)) : 0;
}
}  // namespace

struct Scheduler::Timer {
    Object* target = nullptr;
    std::uint32_t row = 0;  // the target's row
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
    std::uint32_t row = 0;  // the target's row
    int priority = 0;
    std::uint64_t seq = 0;
    TimerFn fn;
    std::uint64_t born = 0;
    bool dead = false;
};

Scheduler& Scheduler::shared() {
    // Never destroyed: objects released during static destruction may still reach it.
    static Scheduler* instance = new Scheduler();
    return *instance;
}

Scheduler::Scheduler() : m_rows(1) {
    // Room for the targets of a full screen (every node that enters gets a row), reserved once.
    m_rows.reserve(kReservedRows);
    m_freeRows.reserve(kReservedRows);
    Object::addDestroyHook(&Scheduler::onObjectDestroyed);
}

void Scheduler::onObjectDestroyed(Object* o) {
    Scheduler& s = shared();
    if (!o->m_schedulerRow) return;
    s.unscheduleAll(o);
    s.forget(o);
}

Scheduler::TargetInfo* Scheduler::known(const Object* target) {
    return target && target->m_schedulerRow ? &m_rows[target->m_schedulerRow] : nullptr;
}

const Scheduler::TargetInfo* Scheduler::known(const Object* target) const {
    return target && target->m_schedulerRow ? &m_rows[target->m_schedulerRow] : nullptr;
}

Scheduler::TargetInfo& Scheduler::info(Object* target, bool paused) {
    if (TargetInfo* ti = known(target)) return *ti;
    target->markTracked();
    std::uint32_t row;
    if (!m_freeRows.empty()) {
        row = m_freeRows.back();
        m_freeRows.pop_back();
    } else {
        row = static_cast<std::uint32_t>(m_rows.size());
        m_rows.emplace_back();
    }
    TargetInfo& ti = m_rows[row];
    ti.target = target;
    ti.paused = paused;
    target->m_schedulerRow = row;
    return ti;
}

void Scheduler::forget(Object* target) {
    const std::uint32_t row = target->m_schedulerRow;
    TargetInfo& ti = m_rows[row];
    ti.target = nullptr;
    ti.paused = false;
    ti.hook = nullptr;
    ti.timers.clear();  // keeps its storage for the row's next target
    target->m_schedulerRow = 0;
    m_freeRows.push_back(row);
}

Scheduler::Timer* Scheduler::findTimer(Object* target, const TimerKey& key) const {
    const TargetInfo* ti = known(target);
    if (!ti) return nullptr;
    for (Timer* t : ti->timers)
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
    t->row = target->m_schedulerRow;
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
    auto& v = m_rows[t->row].timers;
    v.erase(std::remove(v.begin(), v.end(), t), v.end());
    if (!m_inPhase) compact();
}

void Scheduler::dropHook(Hook* h) {
    if (h->dead) return;
    h->dead = true;
    m_dirty = true;
    TargetInfo& ti = m_rows[h->row];
    if (ti.hook == h) ti.hook = nullptr;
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
    h->row = target->m_schedulerRow;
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
    if (TargetInfo* ti = known(target); ti && ti->hook) dropHook(ti->hook);
}

bool Scheduler::hasUpdate(Object* target) const {
    const TargetInfo* ti = known(target);
    return ti && ti->hook != nullptr;
}

void Scheduler::unscheduleAll(Object* target) {
    STAGE_ASSERT_ENGINE_THREAD();
    TargetInfo* ti = known(target);
    if (!ti || (ti->timers.empty() && !ti->hook)) return;
    // The row lists only live timers: they all die, and one compaction takes the lot.
    for (Timer* t : ti->timers) t->dead = true;
    ti->timers.clear();
    if (ti->hook) {
        ti->hook->dead = true;
        ti->hook = nullptr;
    }
    m_dirty = true;
    if (!m_inPhase) compact();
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

    // Hooks: a walk over a copy of the order (a hook may add hooks, which were born in this phase and wait).
    m_hookWalk.clear();
    for (auto& h : m_hooks) m_hookWalk.push_back(h.get());
    for (Hook* h : m_hookWalk) {
        if (h->dead || h->born == m_phase || m_rows[h->row].paused) continue;
        h->fn(dt);
    }

    for (std::size_t i = 0; i < m_pumps.size(); ++i) {
        auto fn = m_pumps[i].second;
        if (fn) fn();
    }

    const std::size_t n = m_timers.size();
    for (std::size_t i = nextRunnable(0, n); i < n; i = nextRunnable(i + 1, n)) {
        Timer* t = m_timers[i].get();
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

std::size_t Scheduler::nextRunnable(std::size_t i, std::size_t n) const {
    // Most timers wait on targets off the stage: they are passed over in this tight loop, which reads nothing a
    // callback may have changed since. The list only grows during the phase (removals mark entries dead and the
    // compaction waits for the phase's end), so the first n entries stay where they are.
    const std::unique_ptr<Timer>* timers = m_timers.data();
    const TargetInfo* rows = m_rows.data();
    const std::uint64_t phase = m_phase;
    for (; i < n; ++i) {
        const Timer* t = timers[i].get();
        if (!t->dead && t->born != phase && !rows[t->row].paused) break;
    }
    return i;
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
    for (TargetInfo& ti : m_rows)
        if (ti.target) ti.target->m_schedulerRow = 0;
    m_rows.assign(1, TargetInfo());
    m_freeRows.clear();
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
