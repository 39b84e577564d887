#include "stage/ActionManager.h"

#include <algorithm>

#include "stage/Action.h"
#include "stage/Node.h"
#include "stage/Scheduler.h"
#include "stage/Thread.h"

namespace stage {

struct ActionManager::Entry {
    Node* target;    // retained
    Action* action;  // retained
    std::uint64_t born;
    bool dead = false;
};

ActionManager& ActionManager::shared() {
    static ActionManager* instance = new ActionManager();
    return *instance;
}

void ActionManager::add(Action* action, Node* target) {
    STAGE_ASSERT_ENGINE_THREAD();
    if (!action || !target) return;
    for (auto& e : m_entries)
        if (!e->dead && e->action == action) return;  // already running
    action->retain();
    target->retain();
    auto e = std::make_unique<Entry>();
    e->target = target;
    e->action = action;
    e->born = m_inStep ? m_phase : 0;
    m_entries.push_back(std::move(e));
    ++m_live[target];
    action->start(target);
}

void ActionManager::drop(Entry& e) {
    if (e.dead) return;
    e.dead = true;
    m_dirty = true;
    auto live = m_live.find(e.target);
    if (live != m_live.end() && --live->second == 0) m_live.erase(live);
    e.action->stop();
    if (!m_inStep) compact();
}

void ActionManager::remove(Action* action) {
    STAGE_ASSERT_ENGINE_THREAD();
    for (auto& e : m_entries)
        if (!e->dead && e->action == action) {
            drop(*e);
            return;
        }
}

void ActionManager::removeAll(Node* target) {
    STAGE_ASSERT_ENGINE_THREAD();
    const bool inStep = m_inStep;
    m_inStep = true;  // defer releases until the walk is over
    for (std::size_t i = 0; i < m_entries.size(); ++i)
        if (!m_entries[i]->dead && m_entries[i]->target == target) drop(*m_entries[i]);
    m_inStep = inStep;
    if (!m_inStep && m_dirty) compact();
}

void ActionManager::removeByTag(int tag, Node* target) {
    STAGE_ASSERT_ENGINE_THREAD();
    for (auto& e : m_entries)
        if (!e->dead && e->target == target && e->action->tag() == tag) {
            drop(*e);
            return;
        }
}

Action* ActionManager::byTag(int tag, Node* target) const {
    for (auto& e : m_entries)
        if (!e->dead && e->target == target && e->action->tag() == tag) return e->action;
    return nullptr;
}

std::size_t ActionManager::count(Node* target) const {
    auto live = m_live.find(target);
    return live == m_live.end() ? 0 : live->second;
}

std::size_t ActionManager::total() const {
    std::size_t n = 0;
    for (auto& e : m_entries)
        if (!e->dead) ++n;
    return n;
}

void ActionManager::step(std::int64_t dtMicros) {
    STAGE_ASSERT_ENGINE_THREAD();
    if (m_inStep) return;
    ++m_phase;
    m_inStep = true;
    Scheduler& sched = Scheduler::shared();
    const std::size_t n = m_entries.size();
    for (std::size_t i = 0; i < n && i < m_entries.size(); ++i) {
        Entry* e = m_entries[i].get();
        if (e->dead || e->born == m_phase || sched.isTargetPaused(e->target)) continue;
        e->action->step(dtMicros);
        if (!e->dead && e->action->isDone()) drop(*e);
    }
    m_inStep = false;
    if (m_dirty) compact();
}

void ActionManager::compact() {
    if (m_inStep) return;
    // Releasing may destroy nodes whose clean-up removes more actions: take the dead entries out first.
    std::vector<std::unique_ptr<Entry>> dead;
    std::vector<std::unique_ptr<Entry>> live;
    live.reserve(m_entries.size());
    for (auto& e : m_entries) (e->dead ? dead : live).push_back(std::move(e));
    m_entries.swap(live);
    m_dirty = false;
    for (auto& e : dead) {
        e->action->release();
        e->target->release();
    }
}

void ActionManager::clear() {
    STAGE_ASSERT_ENGINE_THREAD();
    const bool inStep = m_inStep;
    m_inStep = true;
    for (std::size_t i = 0; i < m_entries.size(); ++i) drop(*m_entries[i]);
    m_inStep = inStep;
    if (!m_inStep) compact();
}

}  // namespace stage
