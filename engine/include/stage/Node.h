#pragma once
// The scene-graph node: geometry, children sorted by (z, arrival), the running state with its enter / exit /
// clean-up semantics, the draw traversal, and the node forms of scheduling and actions.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "stage/Geometry.h"
#include "stage/Object.h"
#include "stage/Scheduler.h"

namespace stage {

class Action;
class Tintable;
class Touch;

class Node : public Object {
public:
    Node();
    ~Node() override;
    static Node* create();

    // ---- geometry ----
    // Where the anchor point sits in the parent's space (the bottom-left corner when the anchor is ignored).
    const Point& position() const { return m_position; }
    virtual void setPosition(const Point& p);
    void setPosition(float x, float y) { setPosition(Point(x, y)); }
    float positionX() const { return m_position.x; }
    float positionY() const { return m_position.y; }
    void setPositionX(float x) { setPosition(Point(x, m_position.y)); }
    void setPositionY(float y) { setPosition(Point(m_position.x, y)); }
    // Normalised (0..1 of the content size).
    const Point& anchorPoint() const { return m_anchor; }
    virtual void setAnchorPoint(const Point& anchor) { m_anchor = anchor; }
    Point anchorPointInPoints() const { return {m_anchor.x * m_size.width, m_anchor.y * m_size.height}; }
    bool ignoresAnchorForPosition() const { return m_ignoreAnchor; }
    void setIgnoreAnchorForPosition(bool ignore) { m_ignoreAnchor = ignore; }
    const Size& contentSize() const { return m_size; }
    virtual void setContentSize(const Size& size) { m_size = size; }
    float scale() const { return m_scaleX; }
    virtual void setScale(float s) { m_scaleX = m_scaleY = s; }
    void setScale(float sx, float sy) {
        setScaleX(sx);
        setScaleY(sy);
    }
    float scaleX() const { return m_scaleX; }
    float scaleY() const { return m_scaleY; }
    virtual void setScaleX(float s) { m_scaleX = s; }
    virtual void setScaleY(float s) { m_scaleY = s; }
    // Degrees, clockwise positive.
    float rotation() const { return m_rotation; }
    virtual void setRotation(float degrees) { m_rotation = degrees; }
    bool isVisible() const { return m_visible; }
    virtual void setVisible(bool visible) { m_visible = visible; }
    int zOrder() const { return m_z; }
    // Reorders in the parent (a new arrival: last among equal z).
    void setZOrder(int z);
    int tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }
    const std::string& name() const { return m_name; }
    void setName(const std::string& name) { m_name = name; }

    // ---- children ----
    void addChild(Node* child) { addChild(child, child ? child->m_z : 0, child ? child->m_tag : -1); }
    void addChild(Node* child, int z) { addChild(child, z, child ? child->m_tag : -1); }
    virtual void addChild(Node* child, int z, int tag);
    void removeFromParent(bool cleanup = true);
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    virtual void removeAllChildren(bool cleanup = true);
    virtual void reorderChild(Node* child, int z);
    // First match in child order, or null. Virtual: nodes built by the animation reader make missing children.
    virtual Node* childByTag(int tag) const;
    template <class T>
    T* childByTag(int tag) const {
        return dynamic_cast<T*>(childByTag(tag));
    }
    Node* childAt(std::size_t index) const { return index < m_children.size() ? m_children[index] : nullptr; }
    std::size_t childCount() const { return m_children.size(); }
    // In draw order: lowest z first; iterate backwards for topmost first.
    const std::vector<Node*>& children() const { return m_children; }
    Node* parent() const { return m_parent; }

    // ---- running state ----
    // Attached, directly or through its parents, to a scene that has entered.
    bool isRunning() const { return m_running; }
    // Becomes running, resumes its timers and actions, registers its handlers (layers), then the children enter.
    virtual void onEnter();
    // Pauses, unregisters its handlers, then the children exit.
    virtual void onExit();
    // Stops every action and timer of the subtree.
    virtual void cleanup();

    // ---- colour and opacity ----
    // This node as a tint, null when it has no colour and opacity. The engine's tintable kinds answer themselves
    // without a cast, so a fade's start costs one call; any other kind is asked through dynamic_cast.
    virtual Tintable* tintable();

    // ---- draw traversal ----
    // Skips an invisible subtree; otherwise children with z < 0, draw(), then children with z >= 0.
    virtual void visit();
    virtual void draw() {}
    // The rectangle (world space) this node's visit cuts its subtree's drawing to with the scissor test; false for a
    // node that does not clip. A canvas cuts its software drawing to the same rectangle, so the two agree.
    virtual bool drawClip(Rect& world) const {
        (void)world;
        return false;
    }

    // ---- scheduling (paused while the node is not running) ----
    void scheduleUpdate() { scheduleUpdateWithPriority(0); }
    void scheduleUpdateWithPriority(int priority);
    void unscheduleUpdate();
    virtual void update(float dt) { (void)dt; }
    void schedule(const TimerKey& key, TimerFn fn, double interval = 0, unsigned repeat = kRepeatForever,
                  double delay = 0);
    template <class T>
    void schedule(void (T::*fn)(float), double interval = 0, unsigned repeat = kRepeatForever, double delay = 0) {
        T* self = static_cast<T*>(this);
        schedule(
            TimerKey(fn), [self, fn](float dt) { (self->*fn)(dt); }, interval, repeat, delay);
    }
    void scheduleOnce(const TimerKey& key, TimerFn fn, double delay) { schedule(key, std::move(fn), 0, 0, delay); }
    template <class T>
    void scheduleOnce(void (T::*fn)(float), double delay) {
        schedule(fn, 0, 0, delay);
    }
    void unschedule(const TimerKey& key);
    bool isScheduled(const TimerKey& key) const;
    // Every timer and the update hook.
    void unscheduleAll();
    void pauseSchedulerAndActions();
    void resumeSchedulerAndActions();

    // ---- actions (paused while the node is not running) ----
    Action* runAction(Action* action);
    // Runs an action kept by its owner once more, from now: one still running on this node stops and starts over
    // (start values captured again), last in the run order, as a new action added now would be.
    Action* rerunAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    Action* actionByTag(int tag) const;
    std::size_t numberOfRunningActions() const;

    // ---- transforms ----
    // translate(position) · rotate · scale · translate(−anchor in points)
    Affine nodeToParentTransform() const;
    Affine parentToNodeTransform() const { return nodeToParentTransform().inverted(); }
    Affine nodeToWorldTransform() const;
    Affine worldToNodeTransform() const { return nodeToWorldTransform().inverted(); }
    // The content rectangle in the parent's space (axis-aligned).
    Rect boundingBox() const;
    // The content rectangle in world space (axis-aligned).
    Rect worldBoundingBox() const;
    Point convertToNodeSpace(const Point& world) const { return worldToNodeTransform().apply(world); }
    Point convertToWorldSpace(const Point& local) const { return nodeToWorldTransform().apply(local); }
    Point convertToNodeSpaceAR(const Point& world) const { return convertToNodeSpace(world) - anchorPointInPoints(); }
    Point convertToWorldSpaceAR(const Point& local) const { return convertToWorldSpace(local + anchorPointInPoints()); }
    Point convertTouchToNodeSpace(const Touch* touch) const;
    Point convertTouchToNodeSpaceAR(const Touch* touch) const;

protected:
    // Layers register their touch and keypad handlers here (on enter, before the children enter) and
    // unregister them on exit.
    virtual void registerHandlers() {}
    virtual void unregisterHandlers() {}

private:
    friend class ActionManager;
    void insertChild(Node* child);
    void detachChild(Node* child, bool cleanup);

    Point m_position;
    Point m_anchor;  // normalised
    Size m_size;
    float m_scaleX = 1, m_scaleY = 1;
    float m_rotation = 0;  // degrees, clockwise
    bool m_visible = true;
    bool m_ignoreAnchor = false;  // layers and scenes
    bool m_running = false;
    int m_z = 0;
    int m_tag = -1;
    std::uint32_t m_liveActions = 0;  // attached and unfinished, counted by the action manager
    std::uint64_t m_arrival = 0;      // order among equal z
    std::string m_name;
    Node* m_parent = nullptr;       // weak
    std::vector<Node*> m_children;  // retained, sorted by (z, arrival)
};

}  // namespace stage
