#pragma once
// A stack with inline room for N items; past that it moves to a heap buffer that doubles each time it fills.
// Items are copied by value (the state-machine manager keeps pointers in it).

template <class T, int N>
class AStack {
public:
    AStack() : m_items(m_inline), m_count(0), m_capacity(N) {}
    ~AStack() {
        if (m_items != m_inline) delete[] m_items;
    }
    AStack(const AStack&) = delete;
    AStack& operator=(const AStack&) = delete;

    void Push(const T& item) {
        if (m_count == m_capacity) {
            m_capacity *= 2;
            T* grown = new T[m_capacity];
            for (int i = 0; i < m_count; ++i) grown[i] = m_items[i];
            if (m_items != m_inline) delete[] m_items;
            m_items = grown;
        }
        m_items[m_count++] = item;
    }

    // False, and nothing removed, on an empty stack ("m_count > 0" does not hold).
    bool Pop() {
        if (m_count <= 0) return false;
        --m_count;
        return true;
    }

    T& Top() { return m_items[m_count - 1]; }
    T& Bottom() { return m_items[0]; }
    T& operator[](int i) { return m_items[i]; }
    const T& operator[](int i) const { return m_items[i]; }

    int Count() const { return m_count; }
    int Capacity() const { return m_capacity; }
    bool IsEmpty() const { return m_count == 0; }
    bool IsInline() const { return m_items == m_inline; }

private:
    T* m_items;  // storage in use: m_inline until the stack first grows
    T m_inline[N];
    int m_count;     // items held
    int m_capacity;  // size of m_items, N at the start
};
