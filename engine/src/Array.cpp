/*
 * Keeps an ordered list of objects and holds a reference to each entry, given back when the entry
 * leaves.
 */
#include "stage/Array.h"

namespace stage {

Array::~Array() {
    removeAll();
}

Array* Array::create() {
    auto* a = new Array();
    a->autorelease();
    return a;
}

void Array::add(Object* o) {
    if (!o) return;
    o->retain();
    m_items.push_back(o);
}

void Array::insert(Object* o, std::size_t i) {
    if (!o) return;
    if (i > m_items.size()) i = m_items.size();
    o->retain();
    m_items.insert(m_items.begin() + static_cast<long>(i), o);
}

void Array::remove(Object* o) {
    long i = indexOf(o);
    if (i >= 0) removeAt(static_cast<std::size_t>(i));
}

void Array::removeAt(std::size_t i) {
    if (i >= m_items.size()) return;
    Object* o = m_items[i];
    // The entry leaves the list before its release, since that may destroy the object and run code
    // that uses this array.
    m_items.erase(m_items.begin() + static_cast<long>(i));
    o->release();
}

void Array::removeLast() {
    if (!m_items.empty()) removeAt(m_items.size() - 1);
}

void Array::removeAll() {
    std::vector<Object*> items;
    // Swapped out first for the same reason: m_items is already empty when the releases run.
    items.swap(m_items);
    for (Object* o : items) o->release();
}

long Array::indexOf(const Object* o) const {
    for (std::size_t i = 0; i < m_items.size(); ++i)
        if (m_items[i] == o) return static_cast<long>(i);
    return -1;
}

Object* Array::clone() const {
    auto* a = new Array();
    a->m_items.reserve(m_items.size());
    // clone() hands over a reference, so no retain is added.
    for (Object* o : m_items) a->m_items.push_back(o->clone());
    return a;
}

Array* Array::copy() const {
    auto* a = static_cast<Array*>(clone());
    a->autorelease();
    return a;
}

}  // namespace stage
