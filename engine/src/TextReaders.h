#pragma once
// Lets the test driver's text() read a node kind other than TTF labels (engine internal).

#include <string>

#include "stage/ResetRegistry.h"

namespace stage {

// Registers, on the first call for a kind T, a reader giving read(node) for nodes of that kind.
template <class T, class Read>
void addTextReaderOnce(Read read) {
    static const bool added = [&read] {
        ResetRegistry::addTextReader([read](Node* n, std::string& out) {
            auto* t = dynamic_cast<T*>(n);
            if (!t) return false;
            out = read(*t);
            return true;
        });
        return true;
    }();
    (void)added;
}

}  // namespace stage
