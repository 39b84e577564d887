#include "stage/ActionManager.h"

#include <algorithm>
#include <cassert>
#include <cstdint>

#include "stage/Action.h"
#include "stage/Node.h"
#include "stage/Scheduler.h"
#include "stage/Thread.h"

namespace stage {

namespace {
// Room for the actions a busy screen runs at once (a match runs a few hundred), reserved once so the lists do not
// grow in steps while the first screens start their actions.
constexpr std::size_t kReservedEntries = 512;
}  // namespace

ActionManager::ActionManager() {
    m_entries.reserve(kReservedEntries);
    m_released.reserve(kReservedEntries);
}

ActionManager& ActionManager::shared() {
    static ActionManager* instance = new ActionManager();
    return *instance;
}

// The count lives on the node (count() is asked per frame, and a table by target costs a search on every start
// and end of an action).
void ActionManager::countUp(Node* target) {
    ++target->m_liveActions;
}

void ActionManager::countDown(Node* target) {
    --target->m_liveActions;
}

void ActionManager::push(Action* action, Node* target) {
    action->m_attached = true;
    action->m_entry = m_entries.size();
    m_entries.push_back(Entry{target, action, m_inStep ? m_phase : 0, false, true});
}

void ActionManager::add(Action* action, Node* target) {
    STAGE_ASSERT_ENGINE_THREAD();
    if (!action || !target) return;
    if (action->m_attached) return;  // already running
    action->retain();
    target->retain();
    push(action, target);
    countUp(target);
    ++m_liveTotal;
    action->start(target);
}

void ActionManager::rerun(Action* action, Node* target) {
    STAGE_ASSERT_ENGINE_THREAD();
    if (!action || !target) return;
    if (!action->m_attached) {
        add(action, target);
        return;
    }
    Entry& old = m_entries[action->m_entry];
    assert(old.action == action && !old.dead);
    if (old.target != target) {
        action->retain();  // the removal may release the manager's last reference
        remove(action);
        add(action, target);
        action->release();
        return;
    }
    // Same target: the old entry gives its references to a new one at the end of the order, so nothing is
    // released and the target's count stays as it is. The emptied entry goes at the next compaction.
    markDead(old);
    old.holds = false;
    action->m_attached = false;
    action->stop();
    push(action, target);
    action->start(target);
    if (!m_inStep && m_entries.size() > 2 * m_liveTotal + 32) compact();
}

void ActionManager::markDead(Entry& e) {
    e.dead = true;
    m_dirty = true;
    m_firstDead = std::min(m_firstDead, static_cast<std::size_t>(&e - m_entries.data()));
}

void ActionManager::drop(Entry& e) {
    if (e.dead) return;
    markDead(e);
    countDown(e.target);
    --m_liveTotal;
    Action* action = e.action;  // the entry may move once the action has been told
    action->m_attached = false;
    action->stop();
    if (!m_inStep) compact();
}

void ActionManager::remove(Action* action) {
    STAGE_ASSERT_ENGINE_THREAD();
    if (!action || !action->m_attached) return;
    Entry& e = m_entries[action->m_entry];
    assert(e.action == action && !e.dead);
    drop(e);
}

void ActionManager::removeAll(Node* target) {
    STAGE_ASSERT_ENGINE_THREAD();
    std::size_t live = count(target);
    if (live == 0) return;
    const bool inStep = m_inStep;
    m_inStep = true;  // defer releases until the walk is over
    for (std::size_t i = 0; i < m_entries.size() && live > 0; ++i)
        if (!m_entries[i].dead && m_entries[i].target == target) {
            drop(m_entries[i]);
            --live;
        }
    m_inStep = inStep;
    if (!m_inStep && m_dirty) compact();
}

void ActionManager::removeByTag(int tag, Node* target) {
    STAGE_ASSERT_ENGINE_THREAD();
    for (auto& e : m_entries)
        if (!e.dead && e.target == target && e.action->tag() == tag) {
            drop(e);
            return;
        }
}

Action* ActionManager::byTag(int tag, Node* target) const {
    for (auto& e : m_entries)
        if (!e.dead && e.target == target && e.action->tag() == tag) return e.action;
    return nullptr;
}

std::size_t ActionManager::count(Node* target) const {
    return target ? target->m_liveActions : 0;
}

void ActionManager::step(std::int64_t dtMicros) {
    STAGE_ASSERT_ENGINE_THREAD();
    if (m_inStep) return;
    ++m_phase;
    m_inStep = true;
    const Scheduler& sched = Scheduler::shared();
    const std::uint64_t phase = m_phase;
    // The list only grows during the step (removals mark entries dead and the compaction waits for its end), so
    // the first n entries stay in place.
    const std::size_t n = m_entries.size();
    for (std::size_t i = 0; i < n; ++i) {
        const Entry& e = m_entries[i];
        if (e.dead || e.born == phase || sched.isTargetPaused(e.target)) continue;
        Action* action = e.action;
        action->step(dtMicros);
        // Entries are not compacted during the walk, but actions added by the step may have moved them.
        Entry& after = m_entries[i];
        if (!after.dead && action->isDone()) drop(after);
    }
    m_inStep = false;
    if (m_dirty) compact();
}

void ActionManager::compact() {
    if (m_inStep || m_compacting) return;
    m_compacting = true;
    // Releasing may destroy nodes whose clean-up removes more actions (or adds some): the dead entries are taken
    // out first, and the walk repeats while those releases left more dead entries behind.
    while (m_dirty) {
        m_dirty = false;
        // Entries before the first dead one stay where they are.
        std::size_t kept = std::min(m_firstDead, m_entries.size());
        m_firstDead = SIZE_MAX;
        for (std::size_t i = kept; i < m_entries.size(); ++i) {
            const Entry e = m_entries[i];
            if (e.dead) {
                if (e.holds) m_released.push_back(e);
                continue;
            }
            e.action->m_entry = kept;
            m_entries[kept++] = e;
        }
        m_entries.resize(kept);
        for (const Entry& e : m_released) {
            e.action->release();
            e.target->release();
        }
        m_released.clear();
    }
    m_compacting = false;
}

void ActionManager::clear() {
    STAGE_ASSERT_ENGINE_THREAD();
    const bool inStep = m_inStep;
    m_inStep = true;
    for (std::size_t i = 0; i < m_entries.size(); ++i) drop(m_entries[i]);
    m_inStep = inStep;
    if (!m_inStep) compact();
}

}  // namespace stage
