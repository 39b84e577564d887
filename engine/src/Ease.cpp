/*
 * Bends the progress of another action. EaseAction passes start, update and stop on to an inner
 * action, sending each progress value through easeValue first, and it takes its duration from that
 * inner action. It owns one reference to the inner action for its whole life. The functions in act
 * build autoreleased instances for the usual curves.
 */
#include "stage/Ease.h"

#include <cmath>

namespace stage {

namespace {
constexpr double kPi = 3.14159265358979323846;

double elasticOut(double t, double period) {
    // The ends are pinned because the decaying sine does not land exactly on 1 at t = 1.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    if (period <= 0) period = 0.3;
    // The quarter-period shift makes the curve begin at 0: at t = 0 the sine is sin(-pi/2) = -1,
    // and -1 + 1 = 0. In between, the value can exceed 1, so inner actions must accept overshoot.
    return std::pow(2.0, -10 * t) * std::sin((t - period / 4) * 2 * kPi / period) + 1;
}
}  // namespace

double easeValue(EaseKind kind, double rate, double t) {
    if (t >= 1) return 1;
    switch (kind) {
        case EaseKind::In:
            return t <= 0 ? 0 : std::pow(t, rate);
        case EaseKind::Out:
            // Rate 2 turns 0.25 into 0.5. A rate of 0 falls back to exponent 1, which is linear
            // and avoids the division by zero.
            return t <= 0 ? 0 : std::pow(t, rate != 0 ? 1 / rate : 1);
        case EaseKind::InOut: {
            const double u = 2 * t;
            if (u < 1) return u <= 0 ? 0 : 0.5 * std::pow(u, rate);
            // Two halves that meet at 0.5. With rate 2, t = 0.25 gives 0.5 * 0.5^2 = 0.125 and t =
            // 0.75 gives 1 - 0.5 * 0.5^2 = 0.875.
            return 1 - 0.5 * std::pow(2 - u, rate);
        }
        case EaseKind::ExponentialIn:
            // The formula alone would start at 2^-10, about 0.001, so 0 is handled apart. The
            // exponential out curve has the same gap at its end, which the early return for t >= 1
            // closes.
            return t == 0 ? 0 : std::pow(2.0, 10 * (t - 1));
        case EaseKind::ExponentialOut:
            return 1 - std::pow(2.0, -10 * t);
        case EaseKind::ElasticOut:
            return elasticOut(t, rate);
        case EaseKind::ElasticIn:
            return 1 - elasticOut(1 - t, rate);
    }
    return t;
}

EaseKind mirroredEase(EaseKind kind) {
    switch (kind) {
        case EaseKind::In:
            return EaseKind::Out;
        case EaseKind::Out:
            return EaseKind::In;
        case EaseKind::InOut:
            return EaseKind::InOut;
        case EaseKind::ExponentialIn:
            return EaseKind::ExponentialOut;
        case EaseKind::ExponentialOut:
            return EaseKind::ExponentialIn;
        case EaseKind::ElasticOut:
            return EaseKind::ElasticIn;
        case EaseKind::ElasticIn:
            return EaseKind::ElasticOut;
    }
    return kind;
}

EaseAction::EaseAction(FiniteAction* inner, EaseKind kind, double rate)
    : IntervalAction(0), m_inner(inner), m_kind(kind), m_rate(rate) {
    // Without an inner action the duration stays 0 and start, update and stop do nothing beyond
    // the base class.
    if (m_inner) {
        m_inner->retain();
        setDurationMicros(m_inner->duration());
    }
}

EaseAction::~EaseAction() {
    if (m_inner) m_inner->release();
}

void EaseAction::start(Node* target) {
    FiniteAction::start(target);
    if (m_inner) m_inner->start(target);
}

void EaseAction::update(double t) {
    if (m_inner) m_inner->update(t >= 1 ? 1.0 : easeValue(m_kind, m_rate, t));
}

void EaseAction::stop() {
    // The inner action stops first, the reverse of start, while the base class has not yet ended
    // this action.
    if (m_inner) m_inner->stop();
    FiniteAction::stop();
}

Object* EaseAction::clone() const {
    auto* inner = m_inner ? static_cast<FiniteAction*>(m_inner->clone()) : nullptr;
    auto* e = new EaseAction(inner, m_kind, m_rate);
    // The constructor retained the clone, so the reference that clone() handed over is dropped
    // here.
    if (inner) inner->release();
    return e;
}

FiniteAction* EaseAction::reverse() const {
    // The inner result is not released here, unlike in clone(), because reverse() returns an
    // autoreleased object, as this one does.
    auto* e = new EaseAction(m_inner ? m_inner->reverse() : nullptr, mirroredEase(m_kind), m_rate);
    e->autorelease();
    return e;
}

namespace act {
namespace {
EaseAction* make(FiniteAction* inner, EaseKind kind, double rate) {
    auto* e = new EaseAction(inner, kind, rate);
    e->autorelease();
    return e;
}
}  // namespace
EaseAction* easeIn(FiniteAction* inner, double rate) {
    return make(inner, EaseKind::In, rate);
}
EaseAction* easeOut(FiniteAction* inner, double rate) {
    return make(inner, EaseKind::Out, rate);
}
EaseAction* easeInOut(FiniteAction* inner, double rate) {
    return make(inner, EaseKind::InOut, rate);
}
EaseAction* easeExponentialIn(FiniteAction* inner) {
    return make(inner, EaseKind::ExponentialIn, 0);
}
EaseAction* easeExponentialOut(FiniteAction* inner) {
    return make(inner, EaseKind::ExponentialOut, 0);
}
EaseAction* easeElasticOut(FiniteAction* inner, double period) {
    return make(inner, EaseKind::ElasticOut, period);
}
}  // namespace act

}  // namespace stage
