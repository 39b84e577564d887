/*
 * Keeps a list of observers keyed by target and name, and calls the matching ones in registration
 * order when a name is posted. Removal marks a record before dropping it from the list, and
 * delivery checks that mark, so a handler can remove observers, itself included, during a post.
 * Adding, removing, posting and listing assert the engine thread, as the list has no lock.
 */
#include "stage/NotificationCenter.h"

#include <algorithm>

#include "stage/Thread.h"

namespace stage {

NotificationObserver::NotificationObserver(Object* target, Handler fn, std::string name, Object* object)
    : m_target(target), m_fn(std::move(fn)), m_name(std::move(name)), m_object(object) {}

void NotificationObserver::perform(Object* payload) const {
    if (m_removed || !m_fn) return;
    // A post without an object hands the handler the one it was registered with, which may itself
    // be null.
    m_fn(payload ? payload : m_object);
}

NotificationCenter& NotificationCenter::shared() {
    static NotificationCenter centre;
    return centre;
}

bool NotificationCenter::isObserving(const Object* target, const std::string& name) const {
    for (const auto& o : m_observers)
        if (o->m_target == target && o->m_name == name) return true;
    return false;
}

void NotificationCenter::addObserver(Object* target, NotificationObserver::Handler fn, const std::string& name,
                                     Object* object) {
    STAGE_ASSERT_ENGINE_THREAD();
    // The object is not part of the key: registering the same target and name for another object
    // is ignored.
    if (isObserving(target, name)) return;
    m_observers.push_back(
        Ref<NotificationObserver>::adopt(new NotificationObserver(target, std::move(fn), name, object)));
}

void NotificationCenter::removeObserver(Object* target, const std::string& name) {
    STAGE_ASSERT_ENGINE_THREAD();
    auto it = std::find_if(m_observers.begin(), m_observers.end(), [&](const Ref<NotificationObserver>& o) {
        return o->m_target == target && o->m_name == name;
    });
    if (it == m_observers.end()) return;
    (*it)->m_removed = true;
    m_observers.erase(it);
}

void NotificationCenter::removeAllObservers(Object* target) {
    STAGE_ASSERT_ENGINE_THREAD();
    // Stable, so the remaining observers keep the order in which post calls them.
    auto keep = std::stable_partition(m_observers.begin(), m_observers.end(),
                                      [&](const Ref<NotificationObserver>& o) { return o->m_target != target; });
    for (auto it = keep; it != m_observers.end(); ++it) (*it)->m_removed = true;
    m_observers.erase(keep, m_observers.end());
}

void NotificationCenter::post(const std::string& name, Object* object) {
    STAGE_ASSERT_ENGINE_THREAD();
    // The snapshot holds its records, so an observer removed (and dropped) during the walk is still readable.
    std::vector<Ref<NotificationObserver>> snapshot;
    // Null on either side matches: an observer registered for A hears posts for A or null, not B.
    for (const auto& o : m_observers)
        if (o->m_name == name && (!o->m_object || !object || o->m_object == object)) snapshot.push_back(o);
    for (const auto& o : snapshot) o->perform(object);
}

Array* NotificationCenter::observersFor(const std::string& name) const {
    STAGE_ASSERT_ENGINE_THREAD();
    auto* list = new Array();
    for (const auto& o : m_observers)
        if (o->m_name == name) list->add(o.get());
    return list;
}

void NotificationCenter::reset() {
    for (auto& o : m_observers) o->m_removed = true;
    m_observers.clear();
}

}  // namespace stage
