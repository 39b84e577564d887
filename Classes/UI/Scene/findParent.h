#pragma once
// The nearest node of a class, starting at the node itself and walking up its parents. Screens reach their
// scene with findParent<JQScene>(getParent()) for the scene switch.

#include "stage/Node.h"

template <class T>
T* findParent(stage::Node* node) {
    for (stage::Node* n = node; n; n = n->parent()) {
        if (T* found = dynamic_cast<T*>(n)) return found;
    }
    return nullptr;
}
