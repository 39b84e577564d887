/*
 * Stands in as the running scene while one scene replaces another. It holds both scenes, draws one
 * of them at a time whatever the kind, and asks the engine to finish once its duration has passed
 * on the engine clock.
 */
#include "stage/Transition.h"

#include <cmath>

#include "stage/Clock.h"
#include "stage/Engine.h"
#include "stage/Scheduler.h"

namespace stage {

// Seconds become whole microseconds, 0.5 giving 500000. Zero or negative durations become 0, so
// the first tick finishes the transition.
Transition::Transition(TransitionKind kind, double seconds, Scene* in)
    : m_kind(kind), m_duration(seconds > 0 ? static_cast<std::int64_t>(std::llround(seconds * 1e6)) : 0), m_in(in) {
    if (m_in) m_in->retain();
}

Transition::~Transition() {
    releaseScenes();
}

namespace {
Transition* make(TransitionKind kind, double seconds, Scene* in) {
    auto* t = new Transition(kind, seconds, in);
    t->autorelease();
    return t;
}
}  // namespace

Transition* Transition::fade(double seconds, Scene* in) {
    return make(TransitionKind::Fade, seconds, in);
}
Transition* Transition::tiledFadeTopRight(double seconds, Scene* in) {
    return make(TransitionKind::TiledFadeTopRight, seconds, in);
}
Transition* Transition::splitRows(double seconds, Scene* in) {
    return make(TransitionKind::SplitRows, seconds, in);
}

std::int64_t Transition::elapsedMicros() const {
    return Clock::engineMicros() - m_start;
}

void Transition::takeOver(Scene* out) {
    // Retained before the old one is released, in case both are the same scene.
    if (out) out->retain();
    if (m_out) m_out->release();
    m_out = out;
    m_start = Clock::engineMicros();
}

void Transition::onEnter() {
    Scene::onEnter();
    // Its own clock runs even though the incoming scene is not running yet.
    Scheduler::shared().scheduleUpdate(
        this, 0, [this](float) { tick(); }, false);
}

void Transition::tick() {
    if (elapsedMicros() >= m_duration) Engine::shared().finishTransition(this);
}

void Transition::visit() {
    if (!isVisible()) return;
    Scene* shown = isSecondHalf() ? m_in : m_out;
    if (shown) shown->visit();
}

void Transition::releaseScenes() {
    if (m_in) m_in->release();
    if (m_out) m_out->release();
    // Cleared so that the destructor's call releases nothing twice after an earlier one.
    m_in = nullptr;
    m_out = nullptr;
}

}  // namespace stage
