#pragma once
// The actions the game uses, and the `stage::act` factories that make them (autoreleased, not started).

#include <functional>
#include <initializer_list>
#include <vector>

#include "stage/Action.h"
#include "stage/Geometry.h"

namespace stage {

class Tintable;

// ---- composites -------------------------------------------------------------------------------------------------

// Children one after another; duration = sum.
class Sequence : public IntervalAction {
public:
    explicit Sequence(const std::vector<FiniteAction*>& children);
    ~Sequence() override;
    void start(Node* target) override;
    void update(double t) override;
    void stop() override;
    Object* clone() const override;
    FiniteAction* reverse() const override;
    const std::vector<FiniteAction*>& children() const { return m_children; }
    // The index of the child playing now: the first not finished (children().size() once all are).
    std::size_t current() const { return m_current; }

private:
    std::vector<FiniteAction*> m_children;  // retained
    std::vector<std::int64_t> m_starts;     // µs from the sequence's start
    std::size_t m_current = 0;              // first child not finished
    bool m_currentStarted = false;
};

// Children together; duration = longest.
class Spawn : public IntervalAction {
public:
    explicit Spawn(const std::vector<FiniteAction*>& children);
    ~Spawn() override;
    void start(Node* target) override;
    void update(double t) override;
    void stop() override;
    Object* clone() const override;
    FiniteAction* reverse() const override;

private:
    std::vector<FiniteAction*> m_children;  // retained
    std::vector<bool> m_finished;
};

// The inner action `times` times; leftover time carries into the next cycle. A zero-length inner runs one cycle
// per step.
class Repeat : public IntervalAction {
public:
    Repeat(FiniteAction* inner, unsigned times);
    ~Repeat() override;
    void start(Node* target) override;
    void step(std::int64_t dtMicros) override;
    void update(double t) override;
    void stop() override;
    Object* clone() const override;
    FiniteAction* reverse() const override;

private:
    FiniteAction* m_inner;  // retained
    unsigned m_times;
    unsigned m_cycle = 0;  // cycles finished
};

// The inner action forever; never done.
class RepeatForever : public Action {
public:
    explicit RepeatForever(FiniteAction* inner);
    ~RepeatForever() override;
    void start(Node* target) override;
    void step(std::int64_t dtMicros) override;
    bool isDone() const override { return false; }
    void stop() override;
    Object* clone() const override;
    Action* reverse() const override;

private:
    FiniteAction* m_inner;       // retained
    std::int64_t m_elapsed = 0;  // µs into the current cycle
};

// ---- interval actions -------------------------------------------------------------------------------------------

class MoveTo : public IntervalAction {
public:
    MoveTo(double d, Point to) : IntervalAction(d), m_to(to) {}
    void start(Node* target) override;
    void update(double t) override;
    Object* clone() const override { return new MoveTo(seconds(), m_to); }

private:
    Point m_to, m_from;
};

class MoveBy : public IntervalAction {
public:
    MoveBy(double d, Point delta) : IntervalAction(d), m_delta(delta) {}
    void start(Node* target) override;
    void update(double t) override;
    Object* clone() const override { return new MoveBy(seconds(), m_delta); }
    FiniteAction* reverse() const override;

private:
    Point m_delta, m_from, m_to;
};

class ScaleTo : public IntervalAction {
public:
    ScaleTo(double d, float sx, float sy) : IntervalAction(d), m_endX(sx), m_endY(sy) {}
    void start(Node* target) override;
    void update(double t) override;
    Object* clone() const override { return new ScaleTo(seconds(), m_endX, m_endY); }

protected:
    float m_endX, m_endY;
    float m_fromX = 1, m_fromY = 1;
};

class ScaleBy : public ScaleTo {
public:
    ScaleBy(double d, float sx, float sy) : ScaleTo(d, sx, sy), m_byX(sx), m_byY(sy) {}
    void start(Node* target) override;
    Object* clone() const override { return new ScaleBy(seconds(), m_byX, m_byY); }
    FiniteAction* reverse() const override;

private:
    float m_byX, m_byY;
};

class RotateBy : public IntervalAction {
public:
    RotateBy(double d, float degrees) : IntervalAction(d), m_by(degrees) {}
    void start(Node* target) override;
    void update(double t) override;
    Object* clone() const override { return new RotateBy(seconds(), m_by); }
    FiniteAction* reverse() const override;

private:
    float m_by, m_from = 0;
};

// Fades a tintable node from its opacity at start to the end opacity; other nodes are left alone.
class FadeTo : public IntervalAction {
public:
    enum class Kind { To, In, Out };
    FadeTo(double d, std::uint8_t to, Kind kind = Kind::To) : IntervalAction(d), m_to(to), m_kind(kind) {}
    void start(Node* target) override;
    void update(double t) override;
    Object* clone() const override { return new FadeTo(seconds(), m_to, m_kind); }
    FiniteAction* reverse() const override;

private:
    std::uint8_t m_to, m_from = 255;
    Kind m_kind;
    Tintable* m_tint = nullptr;  // the started target as a tint, null when it has none
};

class DelayTime : public IntervalAction {
public:
    explicit DelayTime(double d) : IntervalAction(d) {}
    void update(double) override {}
    Object* clone() const override { return new DelayTime(seconds()); }
    FiniteAction* reverse() const override;
};

// x = x0 + dx·t, y = y0 + dy·t + height·4·f·(1 − f), f = frac(t·jumps).
class JumpBy : public IntervalAction {
public:
    JumpBy(double d, Point offset, float height, int jumps)
        : IntervalAction(d), m_offset(offset), m_height(height), m_jumps(jumps) {}
    void start(Node* target) override;
    void update(double t) override;
    Object* clone() const override { return new JumpBy(seconds(), m_offset, m_height, m_jumps); }
    FiniteAction* reverse() const override;

private:
    Point m_offset, m_from;
    float m_height;
    int m_jumps;
};

// visible = (t mod 1/n) > 1/(2n); the visibility at start comes back at the end.
class Blink : public IntervalAction {
public:
    Blink(double d, int times) : IntervalAction(d), m_times(times) {}
    void start(Node* target) override;
    void update(double t) override;
    void stop() override;
    Object* clone() const override { return new Blink(seconds(), m_times); }
    FiniteAction* reverse() const override;

private:
    int m_times;
    bool m_original = true;
};

// ---- instant actions --------------------------------------------------------------------------------------------

class Place : public InstantAction {
public:
    explicit Place(Point p) : m_p(p) {}
    void execute() override;
    Object* clone() const override { return new Place(m_p); }

private:
    Point m_p;
};

class Show : public InstantAction {
public:
    void execute() override;
    Object* clone() const override { return new Show(); }
    FiniteAction* reverse() const override;
};

class Hide : public InstantAction {
public:
    void execute() override;
    Object* clone() const override { return new Hide(); }
    FiniteAction* reverse() const override;
};

class ToggleVisibility : public InstantAction {
public:
    void execute() override;
    Object* clone() const override { return new ToggleVisibility(); }
};

// Calls a function with the node the action runs on. The callee object, when given, is retained until the action
// is destroyed, so a popup may remove itself and still call its former parent.
class CallFunc : public InstantAction {
public:
    explicit CallFunc(std::function<void(Node*)> fn, Object* callee = nullptr);
    ~CallFunc() override;
    void execute() override;
    Object* clone() const override { return new CallFunc(m_fn, m_callee); }

private:
    std::function<void(Node*)> m_fn;
    Object* m_callee;  // retained, may be null
};

// ---- factories --------------------------------------------------------------------------------------------------

namespace act {

Sequence* sequence(std::initializer_list<FiniteAction*> children);
Sequence* sequence(const std::vector<FiniteAction*>& children);
Spawn* spawn(std::initializer_list<FiniteAction*> children);
Repeat* repeat(FiniteAction* inner, unsigned times);
RepeatForever* repeatForever(FiniteAction* inner);

MoveTo* moveTo(double d, Point p);
MoveBy* moveBy(double d, Point delta);
ScaleTo* scaleTo(double d, float s);
ScaleTo* scaleTo(double d, float sx, float sy);
ScaleBy* scaleBy(double d, float s);
ScaleBy* scaleBy(double d, float sx, float sy);
RotateBy* rotateBy(double d, float degrees);
FadeTo* fadeIn(double d);
FadeTo* fadeOut(double d);
FadeTo* fadeTo(double d, std::uint8_t opacity);
DelayTime* delay(double d);
JumpBy* jumpBy(double d, Point offset, float height, int jumps);
Blink* blink(double d, int times);

Place* place(Point p);
Show* show();
Hide* hide();
ToggleVisibility* toggleVisibility();
CallFunc* callFunc(std::function<void()> fn);
CallFunc* callFuncN(std::function<void(Node*)> fn);
template <class T>
CallFunc* callFunc(T* callee, void (T::*fn)()) {
    auto* a = new CallFunc([callee, fn](Node*) { (callee->*fn)(); }, callee);
    a->autorelease();
    return a;
}
template <class T>
CallFunc* callFuncN(T* callee, void (T::*fn)(Node*)) {
    auto* a = new CallFunc([callee, fn](Node* n) { (callee->*fn)(n); }, callee);
    a->autorelease();
    return a;
}
// With a data word or pointer the callback owns.
template <class T>
CallFunc* callFuncND(T* callee, void (T::*fn)(Node*, void*), void* data) {
    auto* a = new CallFunc([callee, fn, data](Node* n) { (callee->*fn)(n, data); }, callee);
    a->autorelease();
    return a;
}

}  // namespace act

}  // namespace stage
