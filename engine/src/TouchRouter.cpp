#include "stage/TouchRouter.h"

#include <algorithm>

#include "stage/Engine.h"
#include "stage/Thread.h"
#include "stage/Touch.h"

namespace stage {

struct TouchRouter::Targeted {
    TouchHandler* handler;
    int priority;
    bool swallows;
    std::uint64_t seq;  // later registrations are served first at equal priority
    bool alive = true;
    std::set<int> claims;  // touch ids this handler claimed
};

struct TouchRouter::Multi {
    MultiTouchHandler* handler;
    int priority;
    std::uint64_t seq;
    bool alive = true;
};

TouchHandler::~TouchHandler() {
    TouchRouter::shared().remove(this);
}
MultiTouchHandler::~MultiTouchHandler() {
    TouchRouter::shared().remove(this);
}

TouchRouter& TouchRouter::shared() {
    static TouchRouter* instance = new TouchRouter();
    return *instance;
}

namespace {
template <class E>
bool walkBefore(const std::shared_ptr<E>& a, const std::shared_ptr<E>& b) {
    if (a->priority != b->priority) return a->priority < b->priority;
    return a->seq > b->seq;
}

// The entry of `h` in a targeted or multi-touch list, or end.
template <class List, class H>
auto entryOf(List& list, const H* h) {
    return std::find_if(list.begin(), list.end(), [h](const auto& e) { return e->handler == h; });
}

// Takes `h` out at once; a dispatch in progress skips it.
template <class List, class H>
void dropEntry(List& list, const H* h) {
    auto it = entryOf(list, h);
    if (it == list.end()) return;
    (*it)->alive = false;
    list.erase(it);
}

// Puts `e` where the walk order has it. The list is always in walk order (every change goes through here or
// only takes entries out) and no two entries tie (each has its own sequence number), so one search finds the
// place: a screen that registers hundreds of sprites costs one pass each instead of a sort of the whole list.
template <class E>
void insertInOrder(std::vector<std::shared_ptr<E>>& list, std::shared_ptr<E> e) {
    auto at = std::upper_bound(list.begin(), list.end(), e, walkBefore<E>);
    list.insert(at, std::move(e));
}

// A new priority moves `h` at once, to the front of that priority. False when `h` is not registered.
template <class E, class H>
bool reprioritise(std::vector<std::shared_ptr<E>>& list, const H* h, int priority, std::uint64_t seq) {
    auto it = entryOf(list, h);
    if (it == list.end()) return false;
    std::shared_ptr<E> e = *it;
    list.erase(it);
    e->priority = priority;
    e->seq = seq;
    insertInOrder(list, std::move(e));
    return true;
}
}  // namespace

void TouchRouter::addTargeted(TouchHandler* h, int priority, bool swallows) {
    STAGE_ASSERT_ENGINE_THREAD();
    if (!h || isRegistered(h)) return;
    auto e = std::make_shared<Targeted>();
    e->handler = h;
    e->priority = priority;
    e->swallows = swallows;
    e->seq = ++m_seq;
    insertInOrder(m_targeted, std::move(e));
}

void TouchRouter::addMulti(MultiTouchHandler* h, int priority) {
    STAGE_ASSERT_ENGINE_THREAD();
    if (!h || isRegistered(h)) return;
    auto e = std::make_shared<Multi>();
    e->handler = h;
    e->priority = priority;
    e->seq = ++m_seq;
    insertInOrder(m_multi, std::move(e));
}

void TouchRouter::remove(TouchHandler* h) {
    STAGE_ASSERT_ENGINE_THREAD();
    dropEntry(m_targeted, h);
}

void TouchRouter::remove(MultiTouchHandler* h) {
    STAGE_ASSERT_ENGINE_THREAD();
    dropEntry(m_multi, h);
}

bool TouchRouter::isRegistered(const TouchHandler* h) const {
    return entryOf(m_targeted, h) != m_targeted.end();
}

bool TouchRouter::isRegistered(const MultiTouchHandler* h) const {
    return entryOf(m_multi, h) != m_multi.end();
}

void TouchRouter::setPriority(TouchHandler* h, int priority) {
    STAGE_ASSERT_ENGINE_THREAD();
    reprioritise(m_targeted, h, priority, ++m_seq);
}

void TouchRouter::setPriority(MultiTouchHandler* h, int priority) {
    STAGE_ASSERT_ENGINE_THREAD();
    reprioritise(m_multi, h, priority, ++m_seq);
}

int TouchRouter::priorityOf(const TouchHandler* h) const {
    auto it = entryOf(m_targeted, h);
    return it == m_targeted.end() ? 0 : (*it)->priority;
}

bool TouchRouter::swallows(const TouchHandler* h) const {
    auto it = entryOf(m_targeted, h);
    return it != m_targeted.end() && (*it)->swallows;
}

bool TouchRouter::dispatch(TouchPhase phase, const std::vector<Touch*>& touches) {
    STAGE_ASSERT_ENGINE_THREAD();
    if (Engine::shared().isRunningSceneTransition()) return false;
    bool claimed = false;
    std::vector<Touch*> rest;
    // Snapshots: handlers added during this event wait for the next one; removed ones are skipped at once.
    const auto targeted = m_targeted;
    const auto multi = m_multi;
    for (Touch* t : touches) {
        if (!t) continue;
        Ref<Touch> keep(t);
        // A new finger with an id seen before: no old claim on that id survives.
        if (phase == TouchPhase::Began)
            for (const auto& e : m_targeted) e->claims.erase(t->id());
        bool swallowed = false;
        for (const auto& e : targeted) {
            if (!e->alive) continue;
            if (phase == TouchPhase::Began) {
                if (!e->handler->touchBegan(t)) continue;
                // A handler that removed itself while claiming still counts, but keeps no claim.
                if (e->alive) e->claims.insert(t->id());
                claimed = true;
            } else {
                if (!e->claims.count(t->id())) continue;
                if (phase != TouchPhase::Moved) e->claims.erase(t->id());
                claimed = true;
                if (phase == TouchPhase::Moved)
                    e->handler->touchMoved(t);
                else if (phase == TouchPhase::Ended)
                    e->handler->touchEnded(t);
                else
                    e->handler->touchCancelled(t);
            }
            if (e->swallows) {
                swallowed = true;
                break;
            }
        }
        if (!swallowed) rest.push_back(t);
    }
    if (!rest.empty()) {
        std::vector<Ref<Touch>> keep(rest.begin(), rest.end());
        for (const auto& e : multi) {
            if (!e->alive) continue;
            claimed = true;
            switch (phase) {
                case TouchPhase::Began:
                    e->handler->touchesBegan(rest);
                    break;
                case TouchPhase::Moved:
                    e->handler->touchesMoved(rest);
                    break;
                case TouchPhase::Ended:
                    e->handler->touchesEnded(rest);
                    break;
                case TouchPhase::Cancelled:
                    e->handler->touchesCancelled(rest);
                    break;
            }
        }
    }
    return claimed;
}

std::vector<TouchHandler*> TouchRouter::targetedOrder() const {
    std::vector<TouchHandler*> out;
    for (auto& e : m_targeted) out.push_back(e->handler);
    return out;
}

std::size_t TouchRouter::handlerCount() const {
    return m_targeted.size() + m_multi.size();
}

void TouchRouter::clear() {
    for (auto& e : m_targeted) e->alive = false;
    for (auto& e : m_multi) e->alive = false;
    m_targeted.clear();
    m_multi.clear();
}

}  // namespace stage
