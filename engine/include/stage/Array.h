#pragma once
// Ordered container of retained objects.

#include <cstddef>
#include <vector>

#include "stage/Object.h"

namespace stage {

class Array : public Object {
public:
    Array() = default;
    ~Array() override;
    static Array* create();

    std::size_t count() const { return m_items.size(); }
    bool empty() const { return m_items.empty(); }
    Object* at(std::size_t i) const { return i < m_items.size() ? m_items[i] : nullptr; }
    Object* last() const { return m_items.empty() ? nullptr : m_items.back(); }
    template <class T>
    T* at(std::size_t i) const {
        return dynamic_cast<T*>(at(i));
    }

    void add(Object* o);
    // Inserts before index i (i == count() appends).
    void insert(Object* o, std::size_t i);
    // Removes the first occurrence.
    void remove(Object* o);
    void removeAt(std::size_t i);
    void removeLast();
    void removeAll();
    // Index of the first occurrence, or -1.
    long indexOf(const Object* o) const;
    bool contains(const Object* o) const { return indexOf(o) >= 0; }

    std::vector<Object*>::const_iterator begin() const { return m_items.begin(); }
    std::vector<Object*>::const_iterator end() const { return m_items.end(); }

    // A new array with one owned reference; values are cloned (texts copied, other objects shared).
    Object* clone() const override;
    // Autoreleased clone.
    Array* copy() const;

private:
    std::vector<Object*> m_items;
};

}  // namespace stage
