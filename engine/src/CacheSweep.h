#pragma once
// Dropping the entries of a named cache that nothing else holds (engine internal).

#include <cstddef>
#include <map>
#include <string>

#include "stage/Object.h"

namespace stage {

// Erases every entry whose object only the cache refers to (count 1); returns how many went.
template <class T>
std::size_t eraseUnused(std::map<std::string, Ref<T>>& cache) {
    std::size_t removed = 0;
    for (auto it = cache.begin(); it != cache.end();) {
        if (it->second->refCount() == 1) {
            it = cache.erase(it);
            ++removed;
        } else {
            ++it;
        }
    }
    return removed;
}

}  // namespace stage
