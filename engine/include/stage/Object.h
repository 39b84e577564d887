#pragma once
// Reference-counted base of every engine object, and the per-frame autorelease pool.

#include <atomic>
#include <cstddef>
#include <cstdint>

namespace stage {

// Counted base. Counts are atomic so an object built on a worker thread can be handed to the engine thread.
// Every object starts with one owned reference; create() factories hand that reference to the autorelease pool.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    void retain();
    void release();
    // Hands one reference to the pool, released at the end of the current frame. Engine thread only.
    Object* autorelease();
    int refCount() const { return m_refs.load(std::memory_order_relaxed); }

    // A static object is never deleted by its count and ignores autorelease (objects built at program start).
    void markStatic() { m_static = true; }
    bool isStatic() const { return m_static; }

    // Copy used by container copies: value types return a new object with one owned reference;
    // the default shares the object (returns it retained).
    virtual Object* clone() const;

    // Engine registries that hold objects weakly (scheduler, action and notification tables) mark them; the
    // destructor then calls every registered hook so no entry outlives its object.
    void markTracked() { m_tracked = true; }
    using DestroyHook = void (*)(Object*);
    static void addDestroyHook(DestroyHook hook);

private:
    friend class Scheduler;
    std::atomic<int> m_refs{1};
    bool m_static = false;
    bool m_tracked = false;
    // The scheduler's row for this object (0: none yet). Kept on the object so the scheduler's per-frame pause
    // tests are one indexed load instead of a hash lookup. Engine thread only.
    std::uint32_t m_schedulerRow = 0;
};

// Holds a reference for a scope (or a member); null allowed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* p) : m_p(p) {
        if (m_p) m_p->retain();
    }
    Ref(const Ref& o) : Ref(o.m_p) {}
    Ref(Ref&& o) noexcept : m_p(o.m_p) { o.m_p = nullptr; }
    ~Ref() {
        if (m_p) m_p->release();
    }
    Ref& operator=(const Ref& o) {
        reset(o.m_p);
        return *this;
    }
    Ref& operator=(Ref&& o) noexcept {
        if (this != &o) {
            if (m_p) m_p->release();
            m_p = o.m_p;
            o.m_p = nullptr;
        }
        return *this;
    }
    Ref& operator=(T* p) {
        reset(p);
        return *this;
    }
    void reset(T* p = nullptr) {
        if (p) p->retain();
        if (m_p) m_p->release();
        m_p = p;
    }
    // Takes over a reference the caller already owns (no retain).
    static Ref adopt(T* p) {
        Ref r;
        r.m_p = p;
        return r;
    }
    T* get() const { return m_p; }
    T* operator->() const { return m_p; }
    T& operator*() const { return *m_p; }
    explicit operator bool() const { return m_p != nullptr; }

private:
    T* m_p = nullptr;
};

// The engine thread's autorelease pool, drained once per frame at the frame's end.
class AutoreleasePool {
public:
    static void add(Object* o);
    static void drain();
    static std::size_t pending();
};

}  // namespace stage
