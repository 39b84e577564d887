/*
 * Animates nodes through single actions that move, scale, fade, jump or blink, and through
 * composites that run other actions in a row, together or repeatedly. start() records the target
 * and its initial values, update() maps progress from 0 to 1 onto the node, and stop() ends the
 * run. A composite turns its own progress into elapsed time and hands each child its share. A
 * callback may stop the whole composite while it is updating, so m_target is checked after a child
 * lands. Composites retain their children, and clone() hands its reference to the caller.
 */
#include "stage/Actions.h"

#include <algorithm>
#include <cmath>

#include "stage/Node.h"
#include "stage/Tintable.h"

namespace stage {

namespace {
template <class T>
T* autoreleased(T* a) {
    a->autorelease();
    return a;
}

std::vector<FiniteAction*> nonNull(const std::vector<FiniteAction*>& v) {
    std::vector<FiniteAction*> out;
    for (FiniteAction* a : v)
        if (a) out.push_back(a);
    return out;
}

// A copy of a composite over clones of its children, which the copy alone holds.
template <class Composite>
Composite* withClonedChildren(const std::vector<FiniteAction*>& children) {
    std::vector<FiniteAction*> kids;
    for (FiniteAction* c : children) kids.push_back(static_cast<FiniteAction*>(c->clone()));
    auto* copy = new Composite(kids);
    // The constructor has retained each clone, so the reference that came with clone() is given
    // back here; without this the clones would leak.
    for (FiniteAction* c : kids) c->release();
    return copy;
}

float lerp(float a, float b, double t) {
    return static_cast<float>(a + (b - a) * t);
}
}  // namespace

// ---- Sequence ----

Sequence::Sequence(const std::vector<FiniteAction*>& children) : IntervalAction(0), m_children(nonNull(children)) {
    // Start offsets are running sums: children of 200000 and 300000 µs give m_starts {0, 200000}
    // and a total of 500000. They are computed once, so a child's duration must not change
    // afterwards.
    std::int64_t total = 0;
    for (FiniteAction* c : m_children) {
        c->retain();
        m_starts.push_back(total);
        total += c->duration();
    }
    setDurationMicros(total);
}

Sequence::~Sequence() {
    for (FiniteAction* c : m_children) c->release();
}

void Sequence::start(Node* target) {
    FiniteAction::start(target);
    m_current = 0;
    m_currentStarted = false;
    // The first child is reached now: its start values are captured with the sequence's.
    if (!m_children.empty()) {
        m_children[0]->start(target);
        m_currentStarted = true;
    }
}

// Advances from the current child as far as the elapsed time reaches, so a long step can finish
// several children in one call. With children of 200000 and 300000 µs, t = 0.5 gives now = 250000:
// the first lands, then the second starts and gets 50000 / 300000, about 0.17.
void Sequence::update(double t) {
    const double now = t >= 1 ? static_cast<double>(m_duration) : t * static_cast<double>(m_duration);
    while (m_current < m_children.size()) {
        FiniteAction* c = m_children[m_current];
        if (!m_currentStarted) {
            // Later children start only when reached, so a relative action such as MoveBy begins
            // where the previous child left the node.
            c->start(m_target);
            m_currentStarted = true;
        }
        const double begin = static_cast<double>(m_starts[m_current]);
        const double end = begin + static_cast<double>(c->duration());
        const bool last = m_current + 1 == m_children.size();
        // A last child with a duration waits for t >= 1, so rounding in now cannot land it early;
        // a zero-length last child runs as soon as its turn comes.
        if (now >= end && (!last || t >= 1 || c->duration() == 0)) {
            // Crossed this child's end: it lands, and the next one gets the leftover time.
            c->update(1.0);
            if (!m_target) return;  // a child's callback stopped the sequence
            c->stop();
            ++m_current;
            m_currentStarted = false;
            continue;
        }
        if (c->duration() > 0) c->update(std::max(0.0, (now - begin) / static_cast<double>(c->duration())));
        break;
    }
}

void Sequence::stop() {
    // Only a child that has started and has not yet been stopped by update() gets a stop here.
    if (m_current < m_children.size() && m_currentStarted) m_children[m_current]->stop();
    FiniteAction::stop();
}

Object* Sequence::clone() const {
    return withClonedChildren<Sequence>(m_children);
}

FiniteAction* Sequence::reverse() const {
    std::vector<FiniteAction*> kids;
    for (auto it = m_children.rbegin(); it != m_children.rend(); ++it) kids.push_back((*it)->reverse());
    return autoreleased(new Sequence(kids));
}

// ---- Spawn ----

Spawn::Spawn(const std::vector<FiniteAction*>& children) : IntervalAction(0), m_children(nonNull(children)) {
    std::int64_t longest = 0;
    for (FiniteAction* c : m_children) {
        c->retain();
        longest = std::max(longest, c->duration());
    }
    setDurationMicros(longest);
}

Spawn::~Spawn() {
    for (FiniteAction* c : m_children) c->release();
}

void Spawn::start(Node* target) {
    FiniteAction::start(target);
    m_finished.assign(m_children.size(), false);
    for (FiniteAction* c : m_children) c->start(target);
}

// Gives every unfinished child the same elapsed time, scaled by its own duration. With children of
// 1 s and 2 s, t = 0.5 means 1 s has passed: the first lands and the second gets 0.5.
void Spawn::update(double t) {
    const double now = t >= 1 ? static_cast<double>(m_duration) : t * static_cast<double>(m_duration);
    for (std::size_t i = 0; i < m_children.size(); ++i) {
        if (m_finished[i]) continue;
        FiniteAction* c = m_children[i];
        const double d = static_cast<double>(c->duration());
        // With t >= 0 a zero-length child lands here on the first update, so the division below
        // does not see d = 0. At t >= 1 everything left lands, whatever the rounding.
        if (t >= 1 || now >= d) {
            c->update(1.0);
            c->stop();
            m_finished[i] = true;
        } else {
            c->update(now / d);
        }
        if (!m_target) return;  // stopped by a child's callback
    }
}

// Children marked finished were already stopped in update(), so only the others are stopped.
void Spawn::stop() {
    for (std::size_t i = 0; i < m_children.size(); ++i)
        if (i < m_finished.size() && !m_finished[i]) m_children[i]->stop();
    FiniteAction::stop();
}

Object* Spawn::clone() const {
    return withClonedChildren<Spawn>(m_children);
}

FiniteAction* Spawn::reverse() const {
    std::vector<FiniteAction*> kids;
    for (FiniteAction* c : m_children) kids.push_back(c->reverse());
    return autoreleased(new Spawn(kids));
}

// ---- Repeat ----

Repeat::Repeat(FiniteAction* inner, unsigned times) : IntervalAction(0), m_inner(inner), m_times(inner ? times : 0) {
    if (m_inner) m_inner->retain();
    setDurationMicros(m_inner ? m_inner->duration() * static_cast<std::int64_t>(m_times) : 0);
}

Repeat::~Repeat() {
    if (m_inner) m_inner->release();
}

void Repeat::start(Node* target) {
    FiniteAction::start(target);
    m_cycle = 0;
    if (m_inner && m_times > 0) m_inner->start(target);
}

// With a zero-length inner the cycles are spread over steps: three repeats of an instant action
// take three steps, and m_done ends the run after the last. A composite that calls update()
// directly gets all the cycles in one call instead.
void Repeat::step(std::int64_t dtMicros) {
    if (m_inner && m_inner->duration() == 0 && m_times > 0) {
        // A zero-length inner runs one cycle per step.
        if (m_done) return;
        m_inner->update(1.0);
        if (!m_target) return;
        m_inner->stop();
        if (++m_cycle < m_times)
            m_inner->start(m_target);
        else
            m_done = true;
        return;
    }
    FiniteAction::step(dtMicros);
}

// Lands each cycle that has fully passed and restarts the inner action between cycles, so it
// captures the node's new state. With an inner of 100000 µs and three cycles, t = 0.5 gives now =
// 150000: the first cycle lands and the second gets 0.5.
void Repeat::update(double t) {
    if (!m_inner || m_times == 0) return;
    const std::int64_t d = m_inner->duration();
    if (d == 0) {
        while (m_cycle < m_times) {
            m_inner->update(1.0);
            if (!m_target) return;
            m_inner->stop();
            if (++m_cycle < m_times) m_inner->start(m_target);
        }
        return;
    }
    const double now = t >= 1 ? static_cast<double>(m_duration) : t * static_cast<double>(m_duration);
    while (m_cycle < m_times && now >= static_cast<double>(d) * (m_cycle + 1)) {
        m_inner->update(1.0);
        if (!m_target) return;
        m_inner->stop();
        if (++m_cycle < m_times) m_inner->start(m_target);
    }
    if (m_cycle < m_times) m_inner->update((now - static_cast<double>(d) * m_cycle) / static_cast<double>(d));
}

void Repeat::stop() {
    if (m_inner && m_cycle < m_times) m_inner->stop();
    FiniteAction::stop();
}

Object* Repeat::clone() const {
    auto* inner = m_inner ? static_cast<FiniteAction*>(m_inner->clone()) : nullptr;
    auto* r = new Repeat(inner, m_times);
    if (inner) inner->release();
    return r;
}

FiniteAction* Repeat::reverse() const {
    return autoreleased(new Repeat(m_inner ? m_inner->reverse() : nullptr, m_times));
}

// ---- RepeatForever ----

RepeatForever::RepeatForever(FiniteAction* inner) : m_inner(inner) {
    if (m_inner) m_inner->retain();
}

RepeatForever::~RepeatForever() {
    if (m_inner) m_inner->release();
}

void RepeatForever::start(Node* target) {
    Action::start(target);
    m_elapsed = 0;
    if (m_inner) m_inner->start(target);
}

// Carries time left over from one cycle into the next, so the loop does not drift with the step
// size. With an inner of 100000 µs and a step of 250000, two cycles land and the third is updated
// to 0.5.
void RepeatForever::step(std::int64_t dtMicros) {
    if (!m_inner) return;
    const std::int64_t d = m_inner->duration();
    // A zero-length inner runs once per step; in the loop below, subtracting 0 would never end it.
    if (d == 0) {
        m_inner->update(1.0);
        if (!m_target) return;
        m_inner->stop();
        m_inner->start(m_target);
        return;
    }
    m_elapsed += dtMicros;
    while (m_elapsed >= d) {
        m_inner->update(1.0);
        if (!m_target) return;  // stopped by its own callback
        m_inner->stop();
        m_inner->start(m_target);
        m_elapsed -= d;
    }
    m_inner->update(static_cast<double>(m_elapsed) / static_cast<double>(d));
}

void RepeatForever::stop() {
    if (m_inner) m_inner->stop();
    Action::stop();
}

Object* RepeatForever::clone() const {
    auto* inner = m_inner ? static_cast<FiniteAction*>(m_inner->clone()) : nullptr;
    auto* r = new RepeatForever(inner);
    if (inner) inner->release();
    return r;
}

Action* RepeatForever::reverse() const {
    return autoreleased(new RepeatForever(m_inner ? m_inner->reverse() : nullptr));
}

// ---- interval actions ----

void MoveTo::start(Node* target) {
    FiniteAction::start(target);
    m_from = target->position();
}

void MoveTo::update(double t) {
    if (!m_target) return;
    // The end point is set as given at t >= 1, because interpolating in floats could miss it by a
    // rounding error.
    m_target->setPosition(t >= 1 ? m_to : Point(lerp(m_from.x, m_to.x, t), lerp(m_from.y, m_to.y, t)));
}

void MoveBy::start(Node* target) {
    FiniteAction::start(target);
    m_from = target->position();
    m_to = m_from + m_delta;
}

void MoveBy::update(double t) {
    if (!m_target) return;
    m_target->setPosition(t >= 1 ? m_to : Point(lerp(m_from.x, m_to.x, t), lerp(m_from.y, m_to.y, t)));
}

FiniteAction* MoveBy::reverse() const {
    return autoreleased(new MoveBy(seconds(), -m_delta));
}

void ScaleTo::start(Node* target) {
    FiniteAction::start(target);
    m_fromX = target->scaleX();
    m_fromY = target->scaleY();
}

void ScaleTo::update(double t) {
    if (!m_target) return;
    m_target->setScaleX(t >= 1 ? m_endX : lerp(m_fromX, m_endX, t));
    m_target->setScaleY(t >= 1 ? m_endY : lerp(m_fromY, m_endY, t));
}

// Turns the factors into an absolute end scale, and ScaleTo::update does the rest: a start of 2
// and a factor of 1.5 end at 3. ScaleTo::start must run first, as it captures the start values.
void ScaleBy::start(Node* target) {
    ScaleTo::start(target);
    m_endX = m_fromX * m_byX;
    m_endY = m_fromY * m_byY;
}

// The inverse of a factor is 1 / factor, so 2 becomes 0.5; a factor of 0 has no inverse and stays
// 0.
FiniteAction* ScaleBy::reverse() const {
    return autoreleased(new ScaleBy(seconds(), m_byX != 0 ? 1 / m_byX : 0, m_byY != 0 ? 1 / m_byY : 0));
}

void RotateBy::start(Node* target) {
    FiniteAction::start(target);
    m_from = target->rotation();
}

void RotateBy::update(double t) {
    if (m_target) m_target->setRotation(t >= 1 ? m_from + m_by : lerp(m_from, m_from + m_by, t));
}

FiniteAction* RotateBy::reverse() const {
    return autoreleased(new RotateBy(seconds(), -m_by));
}

void FadeTo::start(Node* target) {
    FiniteAction::start(target);
    // The target's tint is looked up once here: update runs on every step of the fade.
    m_tint = target ? target->tintable() : nullptr;
    if (m_tint) m_from = m_tint->opacity();
}

void FadeTo::update(double t) {
    Tintable* tint = m_target ? m_tint : nullptr;  // a stopped fade touches nothing
    if (!tint) return;
    if (t >= 1) {
        tint->setOpacity(m_to);
        return;
    }
    // A fade from 255 to 0 at t = 0.25 gives 191.25, stored as 191; the clamp keeps the value in
    // range for the cast to one byte.
    const double v = m_from + (static_cast<double>(m_to) - m_from) * std::max(0.0, t);
    tint->setOpacity(static_cast<std::uint8_t>(std::clamp(v, 0.0, 255.0)));
}

// Fades in and out have known opposites, zero and full opacity. A plain fade does not know its
// start opacity before it runs, so it returns a copy of itself.
FiniteAction* FadeTo::reverse() const {
    switch (m_kind) {
        case Kind::In:
            return autoreleased(new FadeTo(seconds(), 0, Kind::Out));
        case Kind::Out:
            return autoreleased(new FadeTo(seconds(), 255, Kind::In));
        case Kind::To:
            break;
    }
    return static_cast<FiniteAction*>(copy());
}

FiniteAction* DelayTime::reverse() const {
    return autoreleased(new DelayTime(seconds()));
}

void JumpBy::start(Node* target) {
    FiniteAction::start(target);
    m_from = target->position();
}

void JumpBy::update(double t) {
    if (!m_target) return;
    if (t >= 1) {
        m_target->setPosition(m_from + m_offset);
        return;
    }
    // f is the progress inside the current jump, and 4 * f * (1 - f) is a parabola that is 0 at
    // both ends and 1 in the middle. With 2 jumps, t = 0.25 gives f = 0.5, so m_height is added in
    // full to the straight path.
    const double f = std::fmod(t * m_jumps, 1.0);
    const double y = m_from.y + m_offset.y * t + m_height * 4 * f * (1 - f);
    m_target->setPosition(Point(static_cast<float>(m_from.x + m_offset.x * t), static_cast<float>(y)));
}

FiniteAction* JumpBy::reverse() const {
    return autoreleased(new JumpBy(seconds(), -m_offset, m_height, m_jumps));
}

void Blink::start(Node* target) {
    FiniteAction::start(target);
    m_original = target->isVisible();
}

void Blink::update(double t) {
    if (!m_target) return;
    if (t >= 1 || m_times <= 0) {
        m_target->setVisible(m_original);
        return;
    }
    const double slice = 1.0 / m_times;
    // Each blink hides the node for the first half of its slice and shows it in the second: with 2
    // blinks a slice is 0.5, so t = 0.1 is hidden and t = 0.3 is visible.
    m_target->setVisible(std::fmod(t, slice) > slice / 2);
}

// A blink cut short may be in its hidden half, so the visibility from start() is put back while
// m_target is still set.
void Blink::stop() {
    if (m_target) m_target->setVisible(m_original);
    FiniteAction::stop();
}

FiniteAction* Blink::reverse() const {
    return autoreleased(new Blink(seconds(), m_times));
}

// ---- instant actions ----

void Place::execute() {
    if (m_target) m_target->setPosition(m_p);
}

void Show::execute() {
    if (m_target) m_target->setVisible(true);
}

FiniteAction* Show::reverse() const {
    return autoreleased(new Hide());
}

void Hide::execute() {
    if (m_target) m_target->setVisible(false);
}

FiniteAction* Hide::reverse() const {
    return autoreleased(new Show());
}

void ToggleVisibility::execute() {
    if (m_target) m_target->setVisible(!m_target->isVisible());
}

// The callee is not passed to the function; it is retained so that a function referring to it
// finds it alive for as long as this action exists.
CallFunc::CallFunc(std::function<void(Node*)> fn, Object* callee) : m_fn(std::move(fn)), m_callee(callee) {
    if (m_callee) m_callee->retain();
}

CallFunc::~CallFunc() {
    if (m_callee) m_callee->release();
}

void CallFunc::execute() {
    if (!m_fn) return;
    // The action may be released by its own callback (the node stops its actions): hold it for the call.
    Ref<CallFunc> keep(this);
    auto fn = m_fn;
    fn(m_target);
}

// ---- factories ----

namespace act {

Sequence* sequence(std::initializer_list<FiniteAction*> children) {
    return autoreleased(new Sequence(std::vector<FiniteAction*>(children)));
}
Sequence* sequence(const std::vector<FiniteAction*>& children) {
    return autoreleased(new Sequence(children));
}
Spawn* spawn(std::initializer_list<FiniteAction*> children) {
    return autoreleased(new Spawn(std::vector<FiniteAction*>(children)));
}
Repeat* repeat(FiniteAction* inner, unsigned times) {
    return autoreleased(new Repeat(inner, times));
}
RepeatForever* repeatForever(FiniteAction* inner) {
    return autoreleased(new RepeatForever(inner));
}

MoveTo* moveTo(double d, Point p) {
    return autoreleased(new MoveTo(d, p));
}
MoveBy* moveBy(double d, Point delta) {
    return autoreleased(new MoveBy(d, delta));
}
ScaleTo* scaleTo(double d, float s) {
    return autoreleased(new ScaleTo(d, s, s));
}
ScaleTo* scaleTo(double d, float sx, float sy) {
    return autoreleased(new ScaleTo(d, sx, sy));
}
ScaleBy* scaleBy(double d, float s) {
    return autoreleased(new ScaleBy(d, s, s));
}
ScaleBy* scaleBy(double d, float sx, float sy) {
    return autoreleased(new ScaleBy(d, sx, sy));
}
RotateBy* rotateBy(double d, float degrees) {
    return autoreleased(new RotateBy(d, degrees));
}
FadeTo* fadeIn(double d) {
    return autoreleased(new FadeTo(d, 255, FadeTo::Kind::In));
}
FadeTo* fadeOut(double d) {
    return autoreleased(new FadeTo(d, 0, FadeTo::Kind::Out));
}
FadeTo* fadeTo(double d, std::uint8_t opacity) {
    return autoreleased(new FadeTo(d, opacity));
}
DelayTime* delay(double d) {
    return autoreleased(new DelayTime(d));
}
JumpBy* jumpBy(double d, Point offset, float height, int jumps) {
    return autoreleased(new JumpBy(d, offset, height, jumps));
}
Blink* blink(double d, int times) {
    return autoreleased(new Blink(d, times));
}

Place* place(Point p) {
    return autoreleased(new Place(p));
}
Show* show() {
    return autoreleased(new Show());
}
Hide* hide() {
    return autoreleased(new Hide());
}
ToggleVisibility* toggleVisibility() {
    return autoreleased(new ToggleVisibility());
}
CallFunc* callFunc(std::function<void()> fn) {
    // The wrapper is never an empty function, so the check in execute() passes and an empty fn has
    // to be caught here.
    return autoreleased(new CallFunc([fn = std::move(fn)](Node*) {
        if (fn) fn();
    }));
}
CallFunc* callFuncN(std::function<void(Node*)> fn) {
    return autoreleased(new CallFunc(std::move(fn)));
}

}  // namespace act

}  // namespace stage
