#pragma once
// Action base classes. An action starts on a target (start values are captured then) and is stepped with each
// phase's dt in microseconds. Finite actions also render any progress t in [0, 1] (eases may leave that range);
// t >= 1 lands exactly on the end values. Composites map time onto their children, so leftover time in a step
// that crosses a child's end goes to the next child in the same step.

#include <cstddef>
#include <cstdint>

#include "stage/Object.h"

namespace stage {

class Node;

class Action : public Object {
public:
    // Captures the start state on the target (runAction, or a sequence reaching this action).
    virtual void start(Node* target);
    // One top-level step (the action manager).
    virtual void step(std::int64_t dtMicros) = 0;
    virtual bool isDone() const = 0;
    // The action leaves its target (finished or stopped).
    virtual void stop();

    // New copy with one owned reference, not started.
    Object* clone() const override = 0;
    // Autoreleased copy.
    Action* copy() const;
    // Autoreleased reverse (absolute actions reverse to a copy of themselves).
    virtual Action* reverse() const;

    Node* target() const { return m_target; }
    int tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }

protected:
    Node* m_target = nullptr;  // set by start(); the action manager keeps it alive
    int m_tag = -1;

private:
    friend class ActionManager;
    bool m_attached = false;  // the action manager runs it (an entry of its own, not finished nor stopped)
    std::size_t m_entry = 0;  // that entry's place in the manager while attached
};

// An action with a duration (instant actions have 0).
class FiniteAction : public Action {
public:
    explicit FiniteAction(double seconds);
    std::int64_t duration() const { return m_duration; }  // µs
    float durationSeconds() const { return static_cast<float>(m_duration) / 1e6f; }
    double seconds() const { return static_cast<double>(m_duration) / 1e6; }

    void start(Node* target) override;
    void step(std::int64_t dtMicros) override;
    bool isDone() const override { return m_done; }
    // Renders progress t (0 = start, 1 = end).
    virtual void update(double t) = 0;

    FiniteAction* reverse() const override;

protected:
    void setDurationMicros(std::int64_t us) { m_duration = us; }

    std::int64_t m_duration = 0;  // µs
    std::int64_t m_elapsed = 0;   // µs, top-level stepping only
    bool m_done = false;
};

// An action with a positive (or zero) duration that interpolates.
class IntervalAction : public FiniteAction {
public:
    using FiniteAction::FiniteAction;
};

// Runs once, at the step that reaches it.
class InstantAction : public FiniteAction {
public:
    InstantAction() : FiniteAction(0) {}
    void start(Node* target) override;
    void update(double t) override;
    // The action's effect; call-function actions may also be executed directly.
    virtual void execute() = 0;

private:
    bool m_ran = false;
};

}  // namespace stage
