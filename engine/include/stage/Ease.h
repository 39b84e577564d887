#pragma once
// Eased actions: the inner action is rendered at f(t). Every ease gives f(0) = 0 and f(1) = 1 exactly.

#include "stage/Action.h"

namespace stage {

enum class EaseKind {
    In,              // t^r
    Out,             // t^(1/r)
    InOut,           // u = 2t: u < 1 ? ½u^r : 1 − ½(2 − u)^r
    ExponentialIn,   // t = 0 ? 0 : 2^(10(t − 1))
    ExponentialOut,  // t = 1 ? 1 : 1 − 2^(−10t)
    ElasticOut,      // 2^(−10t)·sin((t − p/4)·2π/p) + 1, r = period p
    ElasticIn,       // the mirror of ElasticOut: 1 − out(1 − t)
};

// f(t) of one ease with its rate (or period).
double easeValue(EaseKind kind, double rate, double t);
// The ease a reversed action runs under.
EaseKind mirroredEase(EaseKind kind);

class EaseAction : public IntervalAction {
public:
    EaseAction(FiniteAction* inner, EaseKind kind, double rate);
    ~EaseAction() override;
    void start(Node* target) override;
    void update(double t) override;
    void stop() override;
    Object* clone() const override;
    FiniteAction* reverse() const override;
    EaseKind kind() const { return m_kind; }
    double rate() const { return m_rate; }
    FiniteAction* inner() const { return m_inner; }

private:
    FiniteAction* m_inner;  // retained
    EaseKind m_kind;
    double m_rate;
};

namespace act {
EaseAction* easeIn(FiniteAction* inner, double rate);
EaseAction* easeOut(FiniteAction* inner, double rate);
EaseAction* easeInOut(FiniteAction* inner, double rate);
EaseAction* easeExponentialIn(FiniteAction* inner);
EaseAction* easeExponentialOut(FiniteAction* inner);
EaseAction* easeElasticOut(FiniteAction* inner, double period = 0.3);
}  // namespace act

}  // namespace stage
