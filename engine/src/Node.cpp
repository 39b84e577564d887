#include "stage/Node.h"

#include <algorithm>
#include <cmath>

#include "stage/Action.h"
#include "stage/ActionManager.h"
#include "stage/Thread.h"
#include "stage/Tintable.h"
#include "stage/Touch.h"

namespace stage {

namespace {
std::uint64_t g_arrival = 0;  // global arrival counter for the (z, arrival) order
constexpr double kPi = 3.14159265358979323846;

// A walk's copy of a child list, each child held while the walk runs. Walks nest (a child's enter hook adds and
// enters its own children), so all copies share one stack: each pushes its children on top and pops them at its
// end, and a walk allocates nothing once the stack has grown. Engine thread only, like the tree.
class Snapshot {
public:
    explicit Snapshot(const std::vector<Node*>& children) : m_begin(stack().size()) {
        for (Node* c : children) {
            c->retain();
            stack().push_back(c);
        }
        m_end = stack().size();
    }
    ~Snapshot() {
        // A release may end a node whose own end walks a list: that walk pushes above m_end and pops again.
        for (std::size_t i = m_begin; i < m_end; ++i) stack()[i]->release();
        stack().resize(m_begin);
    }
    Snapshot(const Snapshot&) = delete;
    Snapshot& operator=(const Snapshot&) = delete;

    std::size_t size() const { return m_end - m_begin; }
    Node* operator[](std::size_t i) const { return stack()[m_begin + i]; }

private:
    static std::vector<Node*>& stack() {
        static std::vector<Node*> nodes;
        return nodes;
    }
    std::size_t m_begin;
    std::size_t m_end;
};
}  // namespace

Node::Node() = default;

Node::~Node() {
    // Children held elsewhere survive, detached. All are detached before any is released: a child whose own end
    // reaches a sibling (a text input removing its measuring label from this node) then finds it already gone
    // instead of changing the list being walked.
    std::vector<Node*> children;
    children.swap(m_children);
    for (Node* c : children) c->m_parent = nullptr;
    for (Node* c : children) c->release();
}

Tintable* Node::tintable() {
    return dynamic_cast<Tintable*>(this);
}

Node* Node::create() {
    auto* n = new Node();
    n->autorelease();
    return n;
}

void Node::setPosition(const Point& p) {
    m_position = p;
}

void Node::setZOrder(int z) {
    if (m_parent)
        m_parent->reorderChild(this, z);
    else
        m_z = z;
}

// ---- children ----

void Node::insertChild(Node* child) {
    child->m_arrival = ++g_arrival;
    auto pos = std::upper_bound(m_children.begin(), m_children.end(), child->m_z,
                                [](int z, const Node* c) { return z < c->m_z; });
    m_children.insert(pos, child);
}

void Node::addChild(Node* child, int z, int tag) {
    STAGE_ASSERT_ENGINE_THREAD();
    if (!child || child == this || child->m_parent) return;
    child->retain();
    child->m_z = z;
    child->m_tag = tag;
    child->m_parent = this;
    insertChild(child);
    if (m_running) child->onEnter();
}

void Node::detachChild(Node* child, bool cleanup) {
    // Exit first, clean up, then let go.
    if (child->m_running) child->onExit();
    if (cleanup) child->cleanup();
    auto it = std::find(m_children.begin(), m_children.end(), child);
    if (it == m_children.end()) return;  // the child's exit hook removed it already
    m_children.erase(it);
    child->m_parent = nullptr;
    child->release();
}

void Node::removeFromParent(bool cleanup) {
    if (m_parent) m_parent->removeChild(this, cleanup);
}

void Node::removeChild(Node* child, bool cleanup) {
    STAGE_ASSERT_ENGINE_THREAD();
    if (!child || child->m_parent != this) return;
    Ref<Node> keep(child);
    detachChild(child, cleanup);
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* c = childByTag(tag)) removeChild(c, cleanup);
}

void Node::removeAllChildren(bool cleanup) {
    STAGE_ASSERT_ENGINE_THREAD();
    Snapshot kids(m_children);
    for (std::size_t i = 0; i < kids.size(); ++i)
        if (kids[i]->m_parent == this) detachChild(kids[i], cleanup);
}

void Node::reorderChild(Node* child, int z) {
    STAGE_ASSERT_ENGINE_THREAD();
    if (!child || child->m_parent != this) return;
    auto it = std::find(m_children.begin(), m_children.end(), child);
    if (it == m_children.end()) return;
    // Where an erase and insertChild() would put it (last among equal z), reached by one insertion-sort step:
    // the game re-sorts its players every step, mostly by a place or two.
    child->m_arrival = ++g_arrival;
    child->m_z = z;
    for (; it != m_children.begin() && (*(it - 1))->m_z > z; --it) std::iter_swap(it - 1, it);
    for (; it + 1 != m_children.end() && (*(it + 1))->m_z <= z; ++it) std::iter_swap(it, it + 1);
}

Node* Node::childByTag(int tag) const {
    for (Node* c : m_children)
        if (c->m_tag == tag) return c;
    return nullptr;
}

// ---- running state ----

void Node::onEnter() {
    STAGE_ASSERT_ENGINE_THREAD();
    m_running = true;
    resumeSchedulerAndActions();
    registerHandlers();
    Snapshot kids(m_children);
    for (std::size_t i = 0; i < kids.size(); ++i)
        if (kids[i]->m_parent == this) kids[i]->onEnter();
}

void Node::onExit() {
    STAGE_ASSERT_ENGINE_THREAD();
    pauseSchedulerAndActions();
    unregisterHandlers();
    m_running = false;
    Snapshot kids(m_children);
    for (std::size_t i = 0; i < kids.size(); ++i)
        if (kids[i]->m_parent == this) kids[i]->onExit();
}

void Node::cleanup() {
    STAGE_ASSERT_ENGINE_THREAD();
    stopAllActions();
    unscheduleAll();
    Snapshot kids(m_children);
    for (std::size_t i = 0; i < kids.size(); ++i)
        if (kids[i]->m_parent == this) kids[i]->cleanup();
}

// ---- draw traversal ----

void Node::visit() {
    if (!m_visible) return;
    Snapshot kids(m_children);
    std::size_t i = 0;
    for (; i < kids.size() && kids[i]->m_z < 0; ++i)
        if (kids[i]->m_parent == this) kids[i]->visit();
    draw();
    for (; i < kids.size(); ++i)
        if (kids[i]->m_parent == this) kids[i]->visit();
}

// ---- scheduling ----

void Node::scheduleUpdateWithPriority(int priority) {
    Scheduler::shared().scheduleUpdate(
        this, priority, [this](float dt) { update(dt); }, !m_running);
}

void Node::unscheduleUpdate() {
    Scheduler::shared().unscheduleUpdate(this);
}

void Node::schedule(const TimerKey& key, TimerFn fn, double interval, unsigned repeat, double delay) {
    Scheduler::shared().schedule(this, key, std::move(fn), interval, repeat, delay, !m_running);
}

void Node::unschedule(const TimerKey& key) {
    Scheduler::shared().unschedule(this, key);
}

bool Node::isScheduled(const TimerKey& key) const {
    return Scheduler::shared().isScheduled(const_cast<Node*>(this), key);
}

void Node::unscheduleAll() {
    Scheduler::shared().unscheduleAll(this);
}

void Node::pauseSchedulerAndActions() {
    Scheduler::shared().pauseTarget(this);
}

void Node::resumeSchedulerAndActions() {
    Scheduler::shared().resumeTarget(this);
}

// ---- actions ----

Action* Node::runAction(Action* action) {
    if (!action) return nullptr;
    Scheduler::shared().noteTarget(this, !m_running);
    ActionManager::shared().add(action, this);
    return action;
}

Action* Node::rerunAction(Action* action) {
    if (!action) return nullptr;
    Scheduler::shared().noteTarget(this, !m_running);
    ActionManager::shared().rerun(action, this);
    return action;
}

void Node::stopAllActions() {
    ActionManager::shared().removeAll(this);
}

void Node::stopAction(Action* action) {
    if (action && action->target() == this) ActionManager::shared().remove(action);
}

void Node::stopActionByTag(int tag) {
    ActionManager::shared().removeByTag(tag, this);
}

Action* Node::actionByTag(int tag) const {
    return ActionManager::shared().byTag(tag, const_cast<Node*>(this));
}

std::size_t Node::numberOfRunningActions() const {
    return ActionManager::shared().count(const_cast<Node*>(this));
}

// ---- transforms ----

Affine Node::nodeToParentTransform() const {
    const Point ap = anchorPointInPoints();
    float x = m_position.x, y = m_position.y;
    if (m_ignoreAnchor) {
        x += ap.x;
        y += ap.y;
    }
    // Clockwise degrees: rotate by −θ in the y-up space.
    const double rad = -static_cast<double>(m_rotation) * kPi / 180.0;
    float c = 1, s = 0;
    if (m_rotation != 0) {
        c = static_cast<float>(std::cos(rad));
        s = static_cast<float>(std::sin(rad));
    }
    Affine t;
    t.a = c * m_scaleX;
    t.b = s * m_scaleX;
    t.c = -s * m_scaleY;
    t.d = c * m_scaleY;
    t.tx = x - (t.a * ap.x + t.c * ap.y);
    t.ty = y - (t.b * ap.x + t.d * ap.y);
    return t;
}

Affine Node::nodeToWorldTransform() const {
    Affine t = nodeToParentTransform();
    for (const Node* p = m_parent; p; p = p->m_parent) t = p->nodeToParentTransform().concat(t);
    return t;
}

Rect Node::boundingBox() const {
    return nodeToParentTransform().apply(Rect(0, 0, m_size.width, m_size.height));
}

Rect Node::worldBoundingBox() const {
    return nodeToWorldTransform().apply(Rect(0, 0, m_size.width, m_size.height));
}

Point Node::convertTouchToNodeSpace(const Touch* touch) const {
    return touch ? convertToNodeSpace(touch->location()) : Point();
}

Point Node::convertTouchToNodeSpaceAR(const Touch* touch) const {
    return touch ? convertToNodeSpaceAR(touch->location()) : Point();
}

}  // namespace stage
