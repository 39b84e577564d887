#pragma once
// Holds a heap record for a scope and deletes it at the end (HTTP handlers keep their ZKMessagePack in one).

template <class T>
class ScopedDelete {
public:
    explicit ScopedDelete(T* p = nullptr) : m_p(p) {}
    ~ScopedDelete() { delete m_p; }
    ScopedDelete(const ScopedDelete&) = delete;
    ScopedDelete& operator=(const ScopedDelete&) = delete;

    T* get() const { return m_p; }
    T* operator->() const { return m_p; }
    T& operator*() const { return *m_p; }
    // Gives the record up without deleting it.
    T* release() {
        T* p = m_p;
        m_p = nullptr;
        return p;
    }

private:
    T* m_p;
};
