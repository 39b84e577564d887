#pragma once
// Writing a record whose layout is known when compiling as straight 16-byte stores: stretches of zeros, and blocks
// built in registers from the values of the fields inside them. A record of a few hundred bytes made where it lives
// (a card of a player page) is written this way, each byte once: value-initialising it, or a memset of it at an
// unknown alignment, compiles to a `rep stos`, whose start-up costs more than the stores, and zeroing it before its
// fields are written stores the fields' bytes twice.

#include <cstddef>
#include <cstdint>
#include <tuple>
#include <type_traits>
#include <utility>

namespace zero_bytes_detail {

typedef unsigned char Bytes16 __attribute__((vector_size(16)));
typedef uint64_t Halves16 __attribute__((vector_size(16)));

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

// Bytes [At, At + 16) of a record: the fields put into it at their offsets, every other byte (padding included)
// zero, written with one store. The block is two 64-bit halves in registers, so a field lies inside one half and
// the record's byte order is the machine's little-endian one (every target of the game).
template <std::size_t At>
class RecordBlock {
public:
    static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "fields are placed by shifts in little-endian order");

    // The field of type `Field` at byte `Offset` of the record takes `value`, converted as an assignment would.
    template <std::size_t Offset, class Field, class Value>
    [[gnu::always_inline]] void put(Value value) {
        static_assert(std::is_integral<Field>::value && sizeof(Field) <= 8, "a number field");
        static_assert(Offset >= At && Offset + sizeof(Field) <= At + 16, "the field lies inside the block");
        constexpr std::size_t kAt = Offset - At;
        static_assert(kAt / 8 == (kAt + sizeof(Field) - 1) / 8, "the field lies inside one half");
        using Bits = std::make_unsigned_t<Field>;
        const uint64_t bits = static_cast<uint64_t>(static_cast<Bits>(static_cast<Field>(value))) << (8 * (kAt % 8));
        if constexpr (kAt < 8)
            m_low |= bits;
        else
            m_high |= bits;
    }
    [[gnu::always_inline]] void store(void* record) const {
        const zero_bytes_detail::Halves16 halves = {m_low, m_high};
        __builtin_memcpy(static_cast<unsigned char*>(record) + At, &halves, sizeof halves);
    }

private:
    uint64_t m_low = 0;   // bytes At .. At + 7
    uint64_t m_high = 0;  // bytes At + 8 .. At + 15
};

// A record written whole from registers: the 16-byte blocks at `At...` (ascending) hold its fields, put in as they
// are read, every other byte is zero. `store` writes each byte of the record once, in layout order: each block,
// and a stretch of zeros for each gap (a gap is empty or at least one store long, so no store reaches a block).
template <std::size_t... At>
class RecordBlocks {
public:
    // The field of `Size` bytes at byte `Offset` of the record takes the low bytes of `value`, as an assignment
    // to a field of that size would; the field must lie inside one of the blocks.
    template <std::size_t Offset, std::size_t Size, class Value>
    [[gnu::always_inline]] void put(Value value) {
        constexpr std::size_t k = BlockOf(Offset);
        static_assert(k < sizeof...(At), "the field lies inside a block");
        std::get<k>(m_blocks).template put<Offset, Unsigned<Size>>(value);
    }
    template <std::size_t RecordSize>
    [[gnu::always_inline]] void store(void* record) const {
        StoreFrom<0, 0, RecordSize>(record);
    }

private:
    static constexpr std::size_t kAt[sizeof...(At)] = {At...};
    template <std::size_t Size>
    using Unsigned =
        std::conditional_t<Size == 1, uint8_t,
                           std::conditional_t<Size == 2, uint16_t, std::conditional_t<Size == 4, uint32_t, uint64_t>>>;
    static constexpr std::size_t BlockOf(std::size_t offset) {
        for (std::size_t k = 0; k < sizeof...(At); ++k)
            if (offset >= kAt[k] && offset < kAt[k] + 16) return k;
        return sizeof...(At);
    }
    // Zeros from `From` up to block `K` (or the record's end), then block K, then the rest.
    template <std::size_t K, std::size_t From, std::size_t RecordSize>
    [[gnu::always_inline]] void StoreFrom(void* record) const {
        constexpr std::size_t to = K < sizeof...(At) ? kAt[K < sizeof...(At) ? K : 0] : RecordSize;
        static_assert(to >= From, "blocks ascend and do not overlap");
        static_assert(to == From || to >= From + 16, "a gap is at least one store long");
        if constexpr (to > From) ZeroBytes<From, to>(record);
        if constexpr (K < sizeof...(At)) {
            std::get<K>(m_blocks).store(record);
            StoreFrom<K + 1, to + 16, RecordSize>(record);
        }
    }

    std::tuple<RecordBlock<At>...> m_blocks;
};
