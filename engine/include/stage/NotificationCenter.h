#pragma once
// The notification centre: observers registered by (target, name), called synchronously by post() on the
// engine thread.

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "stage/Array.h"
#include "stage/Object.h"

namespace stage {

// One registration. Neither the target nor the registered object is retained: an observer removes itself
// (usually in its exit hook or destructor) before it goes away.
class NotificationObserver : public Object {
public:
    using Handler = std::function<void(Object*)>;

    NotificationObserver(Object* target, Handler fn, std::string name, Object* object);

    Object* target() const { return m_target; }
    const std::string& name() const { return m_name; }
    Object* object() const { return m_object; }
    // Calls the handler with the payload, or with the registered object when the payload is null.
    // A record whose registration was removed calls nothing.
    void perform(Object* payload) const;
    bool isRemoved() const { return m_removed; }

private:
    friend class NotificationCenter;
    Object* m_target;  // not retained
    Handler m_fn;
    std::string m_name;
    Object* m_object;  // not retained; null = any sender
    bool m_removed = false;
};

class NotificationCenter {
public:
    static NotificationCenter& shared();

    // A second registration of the same (target, name) is ignored.
    void addObserver(Object* target, NotificationObserver::Handler fn, const std::string& name,
                     Object* object = nullptr);
    void removeObserver(Object* target, const std::string& name);
    void removeAllObservers(Object* target);

    // Calls, in registration order, every observer whose name matches byte for byte and whose registered object is
    // null, equals `object`, or `object` is null. Each gets `object`, or its registered object when `object` is
    // null. Iterates a snapshot: observers added meanwhile wait for the next post; removed ones are skipped.
    void post(const std::string& name, Object* object = nullptr);

    // A new array (one owned reference, not autoreleased) of the observer records with that name, in
    // registration order, whatever their objects.
    Array* observersFor(const std::string& name) const;

    std::size_t observerCount() const { return m_observers.size(); }
    bool isObserving(const Object* target, const std::string& name) const;

    // Forgets every observer.
    void reset();

private:
    NotificationCenter() = default;
    std::vector<Ref<NotificationObserver>> m_observers;  // registration order
};

}  // namespace stage
