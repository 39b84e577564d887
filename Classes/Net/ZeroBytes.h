#pragma once
// Zeroing a stretch of a record whose bounds are known when compiling, as straight 16-byte stores. A record of a
// few hundred bytes made where it lives (a card of a player page) is zeroed this way: value-initialising it, or a
// memset of it at an unknown alignment, compiles to a `rep stos`, whose start-up costs more than the stores.

#include <cstddef>
#include <utility>

namespace zero_bytes_detail {

typedef unsigned char Bytes16 __attribute__((vector_size(16)));

[[gnu::always_inline]] inline void Store16(unsigned char* at) {
    const Bytes16 zero = {};
    __builtin_memcpy(at, &zero, sizeof zero);
}

template <std::size_t From, std::size_t... I>
[[gnu::always_inline]] inline void Store16s(unsigned char* record, std::index_sequence<I...>) {
    (Store16(record + From + 16 * I), ...);
}

}  // namespace zero_bytes_detail

// Zeroes bytes [From, To) of `record` and nothing else; a length that is not a whole number of stores ends with one
// store that overlaps the one before it, still inside the stretch.
template <std::size_t From, std::size_t To>
[[gnu::always_inline]] inline void ZeroBytes(void* record) {
    static_assert(To >= From + 16, "a stretch of at least one store");
    using namespace zero_bytes_detail;
    auto* p = static_cast<unsigned char*>(record);
    Store16s<From>(p, std::make_index_sequence<(To - From) / 16>{});
    if constexpr ((To - From) % 16 != 0) Store16(p + To - 16);
}
