/*
 * Maps strings to retained objects, keeping insertion order in a vector. Lookups scan the vector
 * while it is small; at kIndexFrom entries an index from key to position is built and used
 * instead. An empty index means it is not in use, so once it is filled, every change to the vector
 * must be mirrored in it. Each entry owns one reference to its value.
 */
#include "stage/Dict.h"

#include <typeinfo>

namespace stage {

Dict::~Dict() {
    removeAll();
}

Dict* Dict::create() {
    auto* d = new Dict();
    d->autorelease();
    return d;
}

std::size_t Dict::find(const std::string& key) const {
    if (!m_index.empty()) {
        auto it = m_index.find(key);
        return it == m_index.end() ? kAbsent : it->second;
    }
    for (std::size_t i = 0; i < m_entries.size(); ++i)
        if (m_entries[i].first == key) return i;
    return kAbsent;
}

void Dict::buildIndex() {
    m_index.reserve(m_entries.size());
    for (std::size_t i = 0; i < m_entries.size(); ++i) m_index.emplace(m_entries[i].first, i);
}

void Dict::set(const std::string& key, Object* value) {
    if (!value) {
        remove(key);
        return;
    }
    // Retained before the old value is released, so storing the same object again under its key
    // cannot free it.
    value->retain();
    const std::size_t at = find(key);
    if (at != kAbsent) {
        Object*& slot = m_entries[at].second;
        Object* old = slot;
        slot = value;
        old->release();
        return;
    }
    // Must come before the append, while size() is still the position the new entry will get.
    if (!m_index.empty()) m_index.emplace(key, m_entries.size());
    m_entries.emplace_back(key, value);
    if (m_index.empty() && m_entries.size() >= kIndexFrom) buildIndex();
}

void Dict::setString(const std::string& key, std::string value) {
    auto* t = new Text(std::move(value));
    set(key, t);
    // set took its own reference, so the one from new is given back.
    t->release();
}

void Dict::setInt(const std::string& key, long long value) {
    setString(key, std::to_string(value));
}

Object* Dict::objectForKey(const std::string& key) const {
    const std::size_t at = find(key);
    return at == kAbsent ? nullptr : m_entries[at].second;
}

Text* Dict::valueForKey(const std::string& key) const {
    // An exact type test (Text is final) instead of a cast: every field read from a row comes here.
    Object* o = objectForKey(key);
    return o && typeid(*o) == typeid(Text) ? static_cast<Text*>(o) : Text::empty();
}

void Dict::remove(const std::string& key) {
    const std::size_t pos = find(key);
    if (pos == kAbsent) return;
    Object* old = m_entries[pos].second;
    m_entries.erase(m_entries.begin() + static_cast<long>(pos));
    if (!m_index.empty()) {
        m_index.erase(key);
        // Entries behind the gap moved down by one: removing position 2 of 5 rewrites the former 3
        // and 4 as 2 and 3.
        for (std::size_t i = pos; i < m_entries.size(); ++i) m_index[m_entries[i].first] = i;
    }
    old->release();
}

void Dict::removeAll() {
    // The entries are moved out first, so a destructor run by release that reaches this dict finds
    // it already empty.
    auto entries = std::move(m_entries);
    m_entries.clear();
    m_index.clear();
    for (auto& e : entries) e.second->release();
}

std::vector<std::string> Dict::allKeys() const {
    std::vector<std::string> keys;
    keys.reserve(m_entries.size());
    for (const auto& e : m_entries) keys.push_back(e.first);
    return keys;
}

Object* Dict::clone() const {
    auto* d = new Dict();
    d->m_entries.reserve(m_entries.size());
    // A deep copy: the reference each clone comes with passes to the new entry, hence no retain.
    for (const auto& e : m_entries) d->m_entries.emplace_back(e.first, e.second->clone());
    if (!m_index.empty()) d->buildIndex();
    return d;
}

Dict* Dict::copy() const {
    auto* d = static_cast<Dict*>(clone());
    d->autorelease();
    return d;
}

}  // namespace stage
