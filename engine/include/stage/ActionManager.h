#pragma once
// Runs the actions of every node in the scheduler phase, in runAction order. A target with actions is retained
// until its last action is gone, so a step always has a live node.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace stage {

class Action;
class Node;

class ActionManager {
public:
    static ActionManager& shared();

    // Starts the action on the target (start values captured now); its first step comes in the next phase.
    void add(Action* action, Node* target);
    void remove(Action* action);
    void removeAll(Node* target);
    void removeByTag(int tag, Node* target);
    Action* byTag(int tag, Node* target) const;
    // Attached and not finished, paused ones included.
    std::size_t count(Node* target) const;
    std::size_t total() const;

    // One step of every action whose target is not paused (Scheduler::tick).
    void step(std::int64_t dtMicros);
    // Stops and drops every action (the driver's reset).
    void clear();

private:
    ActionManager() = default;
    struct Entry;
    void drop(Entry& e);
    void compact();

    std::vector<std::unique_ptr<Entry>> m_entries;        // in runAction order
    std::unordered_map<const Node*, std::size_t> m_live;  // live entries per target (count() is asked per frame)
    std::uint64_t m_phase = 0;
    bool m_inStep = false;
    bool m_dirty = false;
};

}  // namespace stage
