/*
 * Lets callbacks handle a node's touches, one callback per phase. Setting a callback registers
 * this object with the router, and a touch is claimed when it begins inside the running owner's
 * bounding box.
 */
#include "stage/TouchObservers.h"

#include "stage/LevelSprite.h"
#include "stage/Node.h"
#include "stage/Touch.h"

namespace stage {

LevelSprite* TouchRecord::levelSprite() const {
    return dynamic_cast<LevelSprite*>(sprite);
}

TouchObservers::~TouchObservers() {
    TouchRouter::shared().remove(this);
}

void TouchObservers::reregister() {
    // Registering again puts the node at the front of its priority, with the swallow mark in force now.
    TouchRouter& router = TouchRouter::shared();
    // The router ignores a handler it already lists, so the old entry has to go first. Its claims
    // go with it: a finger held at that moment sends no further phases here.
    router.remove(this);
    router.addTargeted(this, m_priority, m_swallow);
}

void TouchObservers::onTouchBegan(Object*, TouchObserverFn fn) {
    m_began = std::move(fn);
    reregister();
}

void TouchObservers::onTouchMoved(Object*, TouchObserverFn fn) {
    m_moved = std::move(fn);
    reregister();
}

void TouchObservers::onTouchEnded(Object*, TouchObserverFn fn) {
    m_ended = std::move(fn);
    reregister();
}

void TouchObservers::onTouchCancelled(Object*, TouchObserverFn fn) {
    m_cancelled = std::move(fn);
    reregister();
}

void TouchObservers::stop() {
    TouchRouter::shared().remove(this);
    m_began = m_moved = m_ended = m_cancelled = nullptr;
}

bool TouchObservers::isRegistered() const {
    return TouchRouter::shared().isRegistered(this);
}

void TouchObservers::setPriority(int p) {
    // Kept even when not registered, for the next registration to use.
    m_priority = p;
    if (isRegistered()) TouchRouter::shared().setPriority(this, p);
}

bool TouchObservers::isTouchedAt(Point gl) const {
    return m_owner->worldBoundingBox().containsPoint(gl);
}

void TouchObservers::call(const TouchObserverFn& fn, Touch* touch) {
    if (!fn) return;
    // The observer may remove the node (and with it this object's owner): keep both alive for the call.
    Ref<Node> keep(m_owner);
    // The observer may replace its own callback or call stop() while running, which would destroy
    // the function being executed.
    TouchObserverFn copy = fn;
    TouchRecord record{m_owner, touch};
    copy(&record);
}

bool TouchObservers::touchBegan(Touch* touch) {
    if (m_noTouch || !m_owner->isRunning() || !isTouchedAt(touch->location())) return false;
    // The touch is claimed even with no began callback, so later phases still arrive.
    call(m_began, touch);
    return true;
}

void TouchObservers::touchMoved(Touch* touch) {
    call(m_moved, touch);
}

void TouchObservers::touchEnded(Touch* touch) {
    call(m_ended, touch);
}

void TouchObservers::touchCancelled(Touch* touch) {
    call(m_cancelled, touch);
}

}  // namespace stage
