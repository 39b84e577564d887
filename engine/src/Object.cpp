/*
 * Counts references and defers releases through one shared pool. Autoreleasing queues a pointer
 * without retaining it, and draining gives up one reference per entry, deleting an object when its
 * last one goes. Objects marked static are neither queued nor deleted by these calls.
 */
#include "stage/Object.h"

#include <vector>

#include "stage/Thread.h"

namespace stage {

namespace {
std::vector<Object*>& pool() {
    static std::vector<Object*> objects;
    return objects;
}
}  // namespace

namespace {
constexpr int kMaxHooks = 8;
Object::DestroyHook g_hooks[kMaxHooks] = {};
int g_hookCount = 0;
}  // namespace

Object::~Object() {
    if (!m_tracked) return;
    for (int i = 0; i < g_hookCount; ++i) g_hooks[i](this);
}

void Object::addDestroyHook(DestroyHook hook) {
    for (int i = 0; i < g_hookCount; ++i)
        if (g_hooks[i] == hook) return;
    if (g_hookCount < kMaxHooks) g_hooks[g_hookCount++] = hook;
}

void Object::retain() {
    m_refs.fetch_add(1, std::memory_order_relaxed);
}

void Object::release() {
    if (m_refs.fetch_sub(1, std::memory_order_acq_rel) == 1) {
        if (m_static) {
            m_refs.store(0, std::memory_order_relaxed);
            return;
        }
        delete this;
    }
}

Object* Object::autorelease() {
    if (!m_static) AutoreleasePool::add(this);
    return this;
}

// Shares rather than copies: the caller gets this same object with one more reference to release.
Object* Object::clone() const {
    auto* self = const_cast<Object*>(this);
    self->retain();
    return self;
}

void AutoreleasePool::add(Object* o) {
    STAGE_ASSERT_ENGINE_THREAD();
    pool().push_back(o);
}

void AutoreleasePool::drain() {
    STAGE_ASSERT_ENGINE_THREAD();
    // Releasing may autorelease more objects (destructors); drain until empty.
    while (!pool().empty()) {
        std::vector<Object*> batch;
        // A release may push into the pool, which would invalidate a loop over it.
        batch.swap(pool());
        for (Object* o : batch) o->release();
        // The pool takes its storage back, so the next frame's autoreleases do not grow it again from nothing.
        if (pool().empty()) {
            // Cleared before the swap, or the released pointers would return to the pool and be
            // released again.
            batch.clear();
            batch.swap(pool());
        }
    }
}

std::size_t AutoreleasePool::pending() {
    return pool().size();
}

}  // namespace stage
