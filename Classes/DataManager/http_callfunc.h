#pragma once
// Completion functor of one HTTP request: the caller's object and handler, a name (by convention the handler's
// signature, carried along), and an optional linked functor handed back in the result record. One functor serves
// one request; the HTTP helper deletes it when the request has completed or been parked.

#include <functional>

#include "stage/Node.h"
#include "stage/Object.h"

// http_callfunc: created by make (one reference, never autoreleased); the target is not retained.
class http_callfunc : public stage::Object {
public:
    using Handler = std::function<void(stage::Node* sender, void* data)>;

    template <class T>
    static http_callfunc* make(T* target, void (T::*selector)(stage::Node*, void*), http_callfunc* linked,
                               const char* name) {
        return makeWith(
            target, [target, selector](stage::Node* n, void* d) { (target->*selector)(n, d); }, linked, name);
    }
    static http_callfunc* makeWith(stage::Object* target, Handler handler, http_callfunc* linked, const char* name);
    // A new functor with the same target, handler, name and linked functor, not canceled.
    http_callfunc* copy() const;

    virtual bool getCanceled() const { return m_canceled; }
    virtual void setCanceled(bool canceled) { m_canceled = canceled; }

    const char* name() const { return m_name; }
    stage::Object* target() const { return m_target; }
    http_callfunc* linked() const { return m_linked; }
    // Calls the handler on its target.
    void call(stage::Node* sender, void* data) const;

private:
    http_callfunc() = default;

    bool m_canceled = false;
    const char* m_name = nullptr;       // the caller's text, not copied
    stage::Object* m_target = nullptr;  // not retained
    Handler m_handler;
    http_callfunc* m_linked = nullptr;  // the caller's, not owned
};
