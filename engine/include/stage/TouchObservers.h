#pragma once
// Touch observers of one node (kit sprites, touchable labels): began, moved, ended and cancelled callbacks that
// receive a TouchRecord. Registering any observer (re)registers the node with the router at its priority (default 0)
// and swallow mark, at the front of its priority. The node claims a touch whose began point lies inside its world
// bounding box while it is running and its no-touch flag is clear; visibility does not matter. Moved and ended
// go to the node that claimed the began, even outside it.

#include <functional>

#include "stage/Geometry.h"
#include "stage/Object.h"
#include "stage/TouchRouter.h"

namespace stage {

class LevelSprite;
class Node;
class Touch;

struct TouchRecord {
    Node* sprite = nullptr;  // the observed node
    Touch* touch = nullptr;
    // The kit sprite, when the node is one.
    LevelSprite* levelSprite() const;
};

using TouchObserverFn = std::function<void(TouchRecord*)>;

class TouchObservers : public TouchHandler {
public:
    explicit TouchObservers(Node* owner) : m_owner(owner) {}
    ~TouchObservers() override;
    TouchObservers(const TouchObservers&) = delete;
    TouchObservers& operator=(const TouchObservers&) = delete;

    // `target` names who observes (it is not retained; the callback keeps what it needs).
    void onTouchBegan(Object* target, TouchObserverFn fn);
    void onTouchMoved(Object* target, TouchObserverFn fn);
    void onTouchEnded(Object* target, TouchObserverFn fn);
    // A claimed touch the platform took away (an incoming call, the system's gesture); without this observer a
    // cancelled touch reaches nobody.
    void onTouchCancelled(Object* target, TouchObserverFn fn);
    template <class T>
    void onTouchBegan(T* target, void (T::*fn)(TouchRecord*)) {
        onTouchBegan(target, bind(target, fn));
    }
    template <class T>
    void onTouchMoved(T* target, void (T::*fn)(TouchRecord*)) {
        onTouchMoved(target, bind(target, fn));
    }
    template <class T>
    void onTouchEnded(T* target, void (T::*fn)(TouchRecord*)) {
        onTouchEnded(target, bind(target, fn));
    }
    template <class T>
    void onTouchCancelled(T* target, void (T::*fn)(TouchRecord*)) {
        onTouchCancelled(target, bind(target, fn));
    }

    // Unregisters and forgets every observer (also done when the node leaves the stage).
    void stop();
    bool isRegistered() const;
    bool hasObservers() const { return m_began || m_moved || m_ended || m_cancelled; }

    int priority() const { return m_priority; }
    // Re-sorts at once when registered.
    void setPriority(int p);
    bool swallows() const { return m_swallow; }
    // Takes effect at the next registration.
    void setSwallow(bool b) { m_swallow = b; }
    bool noTouch() const { return m_noTouch; }
    void setNoTouch(bool b) { m_noTouch = b; }
    // Inside the node's world bounding box (GL point).
    bool isTouchedAt(Point gl) const;

    bool touchBegan(Touch* touch) override;
    void touchMoved(Touch* touch) override;
    void touchEnded(Touch* touch) override;
    void touchCancelled(Touch* touch) override;

private:
    template <class T>
    static TouchObserverFn bind(T* target, void (T::*fn)(TouchRecord*)) {
        return [target, fn](TouchRecord* r) { (target->*fn)(r); };
    }
    void reregister();
    void call(const TouchObserverFn& fn, Touch* touch);

    Node* m_owner;  // the node this belongs to (not retained: it owns this)
    TouchObserverFn m_began, m_moved, m_ended, m_cancelled;
    int m_priority = 0;
    bool m_swallow = false;
    bool m_noTouch = false;
};

}  // namespace stage
