#pragma once
// Runs the actions of every node in the scheduler phase, in runAction order. A target with actions is retained
// until its last action is gone, so a step always has a live node.
//
// The bookkeeping keeps its storage: entries live by value in one vector that is compacted in place, each
// attached action knows its entry, and each target carries its own live count. Once they have grown,
// starting, stopping and finishing actions allocate nothing, and an action kept by its owner can be run again
// (rerun) without a new object.

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace stage {

class Action;
class Node;

class ActionManager {
public:
    static ActionManager& shared();

    // Starts the action on the target (start values captured now); its first step comes in the next phase.
    // An action already running is left as it is.
    void add(Action* action, Node* target);
    // Starts the action on the target as add() would; when it is already running it is stopped first, so it
    // starts over from now, last in the run order.
    void rerun(Action* action, Node* target);
    void remove(Action* action);
    void removeAll(Node* target);
    void removeByTag(int tag, Node* target);
    Action* byTag(int tag, Node* target) const;
    // Attached and not finished, paused ones included.
    std::size_t count(Node* target) const;
    std::size_t total() const { return m_liveTotal; }

    // One step of every action whose target is not paused (Scheduler::tick).
    void step(std::int64_t dtMicros);
    // Stops and drops every action (the driver's reset).
    void clear();

private:
    ActionManager();
    struct Entry {
        Node* target;
        Action* action;
        std::uint64_t born;
        bool dead;
        bool holds;  // holds a reference on the target and the action (given on to a rerun's new entry)
    };
    void push(Action* action, Node* target);
    void markDead(Entry& e);
    void drop(Entry& e);
    void compact();
    static void countUp(Node* target);
    static void countDown(Node* target);

    std::vector<Entry> m_entries;  // in runAction order
    std::size_t m_liveTotal = 0;
    // Dead entries taken out by a compaction, released after the live ones are in place.
    std::vector<Entry> m_released;
    std::uint64_t m_phase = 0;
    bool m_inStep = false;
    bool m_compacting = false;
    bool m_dirty = false;
    std::size_t m_firstDead = SIZE_MAX;  // the first dead entry since the last compaction
};

}  // namespace stage
