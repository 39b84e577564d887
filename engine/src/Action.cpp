/*
 * Adds up microsecond steps into a progress fraction for update(), ending on exactly 1; instant
 * actions use the same path to run execute() once per start.
 */
#include "stage/Action.h"

#include <cmath>

namespace stage {

void Action::start(Node* target) {
    m_target = target;
}

void Action::stop() {
    m_target = nullptr;
}

Action* Action::copy() const {
    auto* a = static_cast<Action*>(clone());
    // The caller must retain the copy to keep it.
    a->autorelease();
    return a;
}

Action* Action::reverse() const {
    return copy();
}

// Zero, negative and NaN seconds become 0; 0.25 becomes 250000 µs.
FiniteAction::FiniteAction(double seconds)
    : m_duration(seconds > 0 ? static_cast<std::int64_t>(std::llround(seconds * 1e6)) : 0) {}

void FiniteAction::start(Node* target) {
    Action::start(target);
    m_elapsed = 0;
    m_done = false;
}

void FiniteAction::step(std::int64_t dtMicros) {
    if (m_done) return;
    m_elapsed += dtMicros;
    // With duration 0, even a 0 µs step ends here, before the division.
    if (m_elapsed >= m_duration) {
        m_done = true;
        update(1.0);
    } else {
        update(static_cast<double>(m_elapsed) / static_cast<double>(m_duration));
    }
}

FiniteAction* FiniteAction::reverse() const {
    return static_cast<FiniteAction*>(copy());
}

void InstantAction::start(Node* target) {
    FiniteAction::start(target);
    m_ran = false;
}

void InstantAction::update(double t) {
    (void)t;
    if (m_ran) return;
    m_ran = true;
    execute();
}

}  // namespace stage
