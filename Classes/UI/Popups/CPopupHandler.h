#pragma once
// The button handler a caller gives a shared popup: an object and one of its member operations taking the level
// kit's touch record. `given` tells a named handler from an absent one even when its object is null.

#include <utility>

#include "stage/TouchObservers.h"

template <class T>
using PopupHandlerFn = void (T::*)(stage::TouchRecord*);

// Keeps T out of deduction, so a null handler can be passed where the object fixes the class.
template <class T>
struct PopupNonDeduced {
    using type = T;
};

struct CPopupHandler {
    stage::Object* target = nullptr;  // not retained
    stage::TouchObserverFn fn;        // empty unless both object and operation are given
    bool given = false;               // an operation was named

    CPopupHandler() = default;

    template <class T>
    static CPopupHandler Of(T* object, PopupHandlerFn<T> op) {
        CPopupHandler h;
        h.target = object;
        h.given = op != nullptr;
        if (object && op) h.fn = [object, op](stage::TouchRecord* r) { (object->*op)(r); };
        return h;
    }

    bool callable() const { return static_cast<bool>(fn); }
};
