#pragma once
// Replaces a retained member pointer: the new object is retained, the old one released (either may be null).

#include <type_traits>

template <class T>
void RetainSwap(T*& member, std::common_type_t<T>* value) {
    if (member == value) return;
    if (value) value->retain();
    if (member) member->release();
    member = value;
}
