#pragma once
// The field options and the wire value of the packet codec (CPacketWriter, CPacketReader).

#include <cstdint>
#include <type_traits>

// Options of one field.
enum NetFieldOpt : unsigned {
    kFieldPlain = 0,
    kFieldSecret = 1u << 0,     // a password, token or key: never on a trace line
    kFieldUntraced = 1u << 1,   // no trace line (the packet traces only its title)
    kFieldFillWidth = 1u << 2,  // a text that may fill all N bytes with no terminator (builders only)
};

// One integer as it came off the wire (any width, sign-extended or zero-extended to 64 bits), with the storing
// rules the parsers share. Converts implicitly to any integer type, keeping the low bits as a cast does.
struct NetWire {
    int64_t v = 0;

    template <class T, class = std::enable_if_t<std::is_integral<T>::value>>
    operator T() const {
        return static_cast<T>(v);
    }
    template <class T>
    T as() const {
        return static_cast<T>(v);
    }
    // The low 8 / 16 / 32 bits of the value.
    uint8_t low8() const { return static_cast<uint8_t>(v); }
    uint16_t low16() const { return static_cast<uint16_t>(v); }
    uint32_t low32() const { return static_cast<uint32_t>(v); }
    // A 1-based wire number held 0-based.
    int minus1() const { return static_cast<int>(v) - 1; }
    // The same, except that 0 stays 0.
    int minus1KeepZero() const { return v == 0 ? 0 : static_cast<int>(v) - 1; }
    // The value limited to lo..hi.
    int64_t clamp(int64_t lo, int64_t hi) const { return v < lo ? lo : (v > hi ? hi : v); }
    // A flag byte: true when not 0.
    bool isSet() const { return v != 0; }
};
