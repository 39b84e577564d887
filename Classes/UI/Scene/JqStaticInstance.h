#pragma once
// The one shared instance behind a popup's or overlay's m_Inst: made on first use, marked static so that reference
// counts never free it, and taken down with the stage between tests so the next test starts with a fresh one.

#include <functional>
#include <utility>

#include "stage/ResetRegistry.h"

// `inst` is the class's m_Inst; `onReset` (optional) clears the class's other static members between tests.
template <class T>
T* JqStaticInstance(T*& inst, std::function<void()> onReset = {}) {
    if (!inst) {
        inst = new T();
        inst->markStatic();
        static bool registered = false;
        if (!registered) {
            registered = true;
            stage::ResetRegistry::onReset([&inst, onReset = std::move(onReset)] {
                if (onReset) onReset();
                if (!inst) return;
                T* old = inst;
                inst = nullptr;
                old->removeFromParent(true);
                delete old;
            });
        }
    }
    return inst;
}
