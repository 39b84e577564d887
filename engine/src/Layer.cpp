#include "stage/Layer.h"

#include "stage/Engine.h"

namespace stage {

Layer::Layer() {
    setIgnoreAnchorForPosition(true);
    setAnchorPoint(Point(0.5f, 0.5f));
    setContentSize(Engine::shared().windowSize());
}

Layer::~Layer() {
    TouchRouter::shared().remove(static_cast<TouchHandler*>(this));
    TouchRouter::shared().remove(static_cast<MultiTouchHandler*>(this));
    Keypad::shared().remove(this);
}

Layer* Layer::create() {
    auto* l = new Layer();
    l->autorelease();
    return l;
}

void Layer::registerTouch() {
    if (m_touchMode == TouchMode::OneByOne)
        TouchRouter::shared().addTargeted(this, m_touchPriority, m_swallows);
    else
        TouchRouter::shared().addMulti(this, m_touchPriority);
}

void Layer::unregisterTouch() {
    TouchRouter::shared().remove(static_cast<TouchHandler*>(this));
    TouchRouter::shared().remove(static_cast<MultiTouchHandler*>(this));
}

void Layer::setTouchEnabled(bool enabled) {
    if (m_touchEnabled == enabled) return;
    m_touchEnabled = enabled;
    if (!isRunning()) return;
    if (enabled)
        registerTouch();
    else
        unregisterTouch();
}

void Layer::setTouchMode(TouchMode mode) {
    if (m_touchMode == mode) return;
    m_touchMode = mode;
    if (m_touchEnabled && isRunning()) {
        unregisterTouch();
        registerTouch();
    }
}

void Layer::setTouchPriority(int priority) {
    if (m_touchPriority == priority) return;
    m_touchPriority = priority;
    auto& router = TouchRouter::shared();
    if (router.isRegistered(static_cast<TouchHandler*>(this)))
        router.setPriority(static_cast<TouchHandler*>(this), priority);
    if (router.isRegistered(static_cast<MultiTouchHandler*>(this)))
        router.setPriority(static_cast<MultiTouchHandler*>(this), priority);
}

void Layer::setKeypadEnabled(bool enabled) {
    if (m_keypadEnabled == enabled) return;
    m_keypadEnabled = enabled;
    if (!isRunning()) return;
    if (enabled)
        Keypad::shared().add(this);
    else
        Keypad::shared().remove(this);
}

void Layer::registerHandlers() {
    if (m_touchEnabled) registerTouch();
    if (m_keypadEnabled) Keypad::shared().add(this);
}

void Layer::unregisterHandlers() {
    unregisterTouch();
    Keypad::shared().remove(this);
}

}  // namespace stage
