#pragma once
// Touch dispatch. Targeted handlers are walked per touch: lower priority numbers first; at equal priority the
// later-registered handler first. A began that a handler claims binds that touch to it (moved, ended and
// cancelled go only to claiming handlers); a claiming, swallowing handler ends the walk for that touch in every
// phase. Multi-touch handlers then get, as one set, every touch no targeted handler swallowed. Removals during a
// dispatch take effect at once, additions from the next touch event. Touches are dropped while a scene
// transition runs.

#include <cstdint>
#include <memory>
#include <set>
#include <vector>

namespace stage {

class Touch;

// One touch at a time; touchBegan claims.
class TouchHandler {
public:
    virtual ~TouchHandler();
    virtual bool touchBegan(Touch* touch) {
        (void)touch;
        return false;
    }
    virtual void touchMoved(Touch* touch) { (void)touch; }
    virtual void touchEnded(Touch* touch) { (void)touch; }
    virtual void touchCancelled(Touch* touch) { (void)touch; }
};

// Sets of touches.
class MultiTouchHandler {
public:
    virtual ~MultiTouchHandler();
    virtual void touchesBegan(const std::vector<Touch*>& touches) { (void)touches; }
    virtual void touchesMoved(const std::vector<Touch*>& touches) { (void)touches; }
    virtual void touchesEnded(const std::vector<Touch*>& touches) { (void)touches; }
    virtual void touchesCancelled(const std::vector<Touch*>& touches) { (void)touches; }
};

enum class TouchPhase { Began, Moved, Ended, Cancelled };

class TouchRouter {
public:
    static TouchRouter& shared();

    // Registering an already registered handler changes nothing; registering again after a removal puts it at
    // the front of its priority.
    void addTargeted(TouchHandler* h, int priority, bool swallows);
    void addMulti(MultiTouchHandler* h, int priority);
    void remove(TouchHandler* h);
    void remove(MultiTouchHandler* h);
    bool isRegistered(const TouchHandler* h) const;
    bool isRegistered(const MultiTouchHandler* h) const;
    // Re-sorts at once, to the front of the new priority.
    void setPriority(TouchHandler* h, int priority);
    void setPriority(MultiTouchHandler* h, int priority);
    // Priority of a registered handler (0 when not registered).
    int priorityOf(const TouchHandler* h) const;
    bool swallows(const TouchHandler* h) const;

    // Dispatches one phase of a set of touches; true when a handler claimed (or a multi-touch handler received)
    // any of them. False while a transition runs.
    bool dispatch(TouchPhase phase, const std::vector<Touch*>& touches);

    // Handlers in walk order (tests and the driver).
    std::vector<TouchHandler*> targetedOrder() const;
    std::size_t handlerCount() const;

    // Forgets every handler and claim (the driver's reset).
    void clear();

private:
    TouchRouter() = default;
    struct Targeted;
    struct Multi;

    std::vector<std::shared_ptr<Targeted>> m_targeted;  // walk order
    std::vector<std::shared_ptr<Multi>> m_multi;        // walk order
    std::uint64_t m_seq = 0;                            // registration counter for the tie rule
};

}  // namespace stage
