#pragma once
// The per-frame scheduler: update hooks, timers and one-shots on any target (a node, a plain engine object, a node
// that is never attached). One phase per frame: actions, then update hooks (lower priority first, ties in
// registration order), then the hand-over pumps, then timers in the order they were first scheduled.
// Entries added during the phase first run next frame; entries removed during it never run again.
// Targets are held weakly: a destroyed target's entries go away with it.

#include <climits>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "stage/Object.h"

namespace stage {

// "Forever" for the repeat argument.
constexpr unsigned kRepeatForever = UINT_MAX;

using TimerFn = std::function<void(float)>;  // argument: elapsed seconds

// Identity of one timer on a target: a member function, or a name for lambdas.
class TimerKey {
public:
    TimerKey() = default;
    TimerKey(const char* name) : m_key(std::string("n:") + name) {}
    TimerKey(const std::string& name) : m_key("n:" + name) {}
    template <class T>
    TimerKey(void (T::*fn)(float)) {
        char bytes[sizeof(fn)];
        std::memcpy(bytes, &fn, sizeof(fn));
        m_key.assign("m:");
        m_key.append(bytes, sizeof(fn));
    }
    bool operator==(const TimerKey& o) const { return m_key == o.m_key; }
    bool empty() const { return m_key.empty(); }

private:
    std::string m_key;
};

class Scheduler {
public:
    static Scheduler& shared();

    // Timer. A first firing waits `delay` seconds when delay > 0, else `interval`; `repeat` = firings after the
    // first. Scheduling an already scheduled (target, key) only changes its interval. `paused` sets the target's
    // pause state when the target is not known to the scheduler yet.
    void schedule(Object* target, const TimerKey& key, TimerFn fn, double interval, unsigned repeat = kRepeatForever,
                  double delay = 0, bool paused = false);
    template <class T>
    void schedule(T* target, void (T::*fn)(float), double interval, unsigned repeat = kRepeatForever, double delay = 0,
                  bool paused = false) {
        schedule(
            target, TimerKey(fn), [target, fn](float dt) { (target->*fn)(dt); }, interval, repeat, delay, paused);
    }
    void scheduleOnce(Object* target, const TimerKey& key, TimerFn fn, double delay, bool paused = false) {
        schedule(target, key, std::move(fn), 0, 0, delay, paused);
    }
    template <class T>
    void scheduleOnce(T* target, void (T::*fn)(float), double delay, bool paused = false) {
        schedule(target, fn, 0, 0, delay, paused);
    }
    void unschedule(Object* target, const TimerKey& key);
    bool isScheduled(Object* target, const TimerKey& key) const;

    // Per-frame hook with the frame's dt; one per target (a second call changes nothing).
    void scheduleUpdate(Object* target, int priority, TimerFn fn, bool paused = false);
    void unscheduleUpdate(Object* target);
    bool hasUpdate(Object* target) const;

    // Timers and the update hook of the target (actions are stopped by the action manager).
    void unscheduleAll(Object* target);

    // Records the target with this pause state unless it is known already (actions on a node off the stage).
    void noteTarget(Object* target, bool paused);

    // A paused target's timers, hooks and actions gather no time.
    void pauseTarget(Object* target);
    void resumeTarget(Object* target);
    bool isTargetPaused(const Object* target) const { return target && m_rows[target->m_schedulerRow].paused; }

    // Engine hand-over pumps: run every phase, first among the timers, in the order added; kept by clear().
    // A pump delivers at most one completion per call.
    void addPump(const std::string& name, std::function<void()> fn);
    void removePump(const std::string& name);

    // The scheduler phase of one frame (Engine::frame()).
    void tick(std::int64_t dtMicros);
    bool inPhase() const { return m_inPhase; }

    // Forgets every timer, hook and pause mark (the driver's reset).
    void clear();

    std::size_t timerCount() const;
    std::size_t hookCount() const;

private:
    Scheduler();
    struct Timer;
    struct Hook;
    // What the scheduler knows of one target. Rows live by value in one vector, the target keeps its row's index
    // and freed rows are reused, so a target costs no allocation of its own and a lookup no hashing. Row 0
    // stands for every target not known yet (never paused, nothing scheduled) and is never handed out.
    struct TargetInfo {
        Object* target = nullptr;  // null: a free row (or row 0)
        bool paused = false;
        Hook* hook = nullptr;
        std::vector<Timer*> timers;  // in first-scheduled order
    };
    static void onObjectDestroyed(Object* o);
    TargetInfo& info(Object* target, bool paused);
    TargetInfo* known(const Object* target);
    const TargetInfo* known(const Object* target) const;
    void forget(Object* target);
    Timer* findTimer(Object* target, const TimerKey& key) const;
    void dropTimer(Timer* t);
    void dropHook(Hook* h);
    // The first timer from index i (below n) that runs in this phase, or n.
    std::size_t nextRunnable(std::size_t i, std::size_t n) const;
    void compact();

    std::vector<std::unique_ptr<Timer>> m_timers;  // in first-scheduled order
    std::vector<std::unique_ptr<Hook>> m_hooks;    // sorted by (priority, registration)
    std::vector<TargetInfo> m_rows;                // indexed by Object::m_schedulerRow; row 0 unused
    std::vector<std::uint32_t> m_freeRows;         // rows of destroyed targets, reused first
    std::vector<Hook*> m_hookWalk;                 // the phase's copy of the hook order, kept for its storage
    std::vector<std::pair<std::string, std::function<void()>>> m_pumps;
    std::uint64_t m_phase = 0;    // counts phases; entries born in the running phase wait
    std::uint64_t m_hookSeq = 0;  // registration order of hooks
    bool m_inPhase = false;
    bool m_dirty = false;  // dead entries waiting for compaction
};

}  // namespace stage
