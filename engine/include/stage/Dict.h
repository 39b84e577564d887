#pragma once
// Dictionary with text keys, iterated in insertion order (SQL clause order and JSON output depend on it).

#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "stage/Object.h"
#include "stage/Text.h"

namespace stage {

class Dict : public Object {
public:
    Dict() = default;
    ~Dict() override;
    static Dict* create();

    std::size_t count() const { return m_entries.size(); }
    bool empty() const { return m_entries.empty(); }

    // Stores a retained value; replacing a key's value keeps its place. A null value removes the key.
    void set(const std::string& key, Object* value);
    // Convenience: stores the text as a new Text.
    void setString(const std::string& key, std::string value);
    void setInt(const std::string& key, long long value);

    // Null when absent.
    Object* objectForKey(const std::string& key) const;
    template <class T>
    T* objectForKey(const std::string& key) const {
        return dynamic_cast<T*>(objectForKey(key));
    }
    // Never null: a missing key, or a value that is not text, gives the shared empty text (reads as 0).
    Text* valueForKey(const std::string& key) const;
    std::string getString(const std::string& key) const { return valueForKey(key)->str(); }
    int getInt(const std::string& key) const { return valueForKey(key)->intValue(); }
    bool has(const std::string& key) const { return find(key) != kAbsent; }

    void remove(const std::string& key);
    void removeAll();

    std::vector<std::string> allKeys() const;
    // Entries in insertion order.
    const std::vector<std::pair<std::string, Object*>>& entries() const { return m_entries; }
    std::vector<std::pair<std::string, Object*>>::const_iterator begin() const { return m_entries.begin(); }
    std::vector<std::pair<std::string, Object*>>::const_iterator end() const { return m_entries.end(); }

    // A new dictionary with one owned reference and copied values.
    Object* clone() const override;
    // Autoreleased copy.
    Dict* copy() const;

private:
    // Most dictionaries are small (a database row, a JSON object of a few fields): they are searched in place,
    // and the key index is built only once one grows to kIndexFrom entries, so a small one allocates no index
    // node per key.
    static constexpr std::size_t kIndexFrom = 32;
    static constexpr std::size_t kAbsent = static_cast<std::size_t>(-1);
    std::size_t find(const std::string& key) const;
    void buildIndex();

    std::vector<std::pair<std::string, Object*>> m_entries;
    std::unordered_map<std::string, std::size_t> m_index;  // empty while the dictionary is small
};

}  // namespace stage
