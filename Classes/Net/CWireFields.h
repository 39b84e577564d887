#pragma once
// The named number fields of the packet codec, one call per wire type, written once for both ends of each half:
// the reader and a reader's record read them, the writer and a writer's record write them. Each call only names
// the width and the sign and hands over to the class's own `Int` (and, when writing, `Uint`), so the class keeps
// its own road (in place or checked) and the calls stay inline.

#include <cstdint>

#include "NetWire.h"

// The read calls of a class with `NetWire Int(const char* name, int width, bool isSigned, unsigned opt)`.
template <class Source>
class CWireReads {
public:
    // Always inlined: a record read in place keeps its position in registers only while no call takes its address.
    [[gnu::always_inline]] NetWire s8(const char* name, unsigned opt = kFieldPlain) {
        return self().Int(name, 1, true, opt);
    }
    [[gnu::always_inline]] NetWire u8(const char* name, unsigned opt = kFieldPlain) {
        return self().Int(name, 1, false, opt);
    }
    [[gnu::always_inline]] NetWire s16(const char* name, unsigned opt = kFieldPlain) {
        return self().Int(name, 2, true, opt);
    }
    [[gnu::always_inline]] NetWire u16(const char* name, unsigned opt = kFieldPlain) {
        return self().Int(name, 2, false, opt);
    }
    [[gnu::always_inline]] NetWire s32(const char* name, unsigned opt = kFieldPlain) {
        return self().Int(name, 4, true, opt);
    }
    [[gnu::always_inline]] NetWire u32(const char* name, unsigned opt = kFieldPlain) {
        return self().Int(name, 4, false, opt);
    }
    [[gnu::always_inline]] NetWire s64(const char* name, unsigned opt = kFieldPlain) {
        return self().Int(name, 8, true, opt);
    }
    [[gnu::always_inline]] NetWire u64(const char* name, unsigned opt = kFieldPlain) {
        return self().Int(name, 8, false, opt);
    }
    // A flag byte: true when not 0.
    [[gnu::always_inline]] bool flag(const char* name, unsigned opt = kFieldPlain) {
        return self().Int(name, 1, false, opt).isSet();
    }

private:
    Source& self() { return static_cast<Source&>(*this); }
};

// The write calls of a class with `void Int(const char* name, int64_t value, int width, bool isSigned, unsigned
// opt)` and `void Uint(const char* name, uint64_t value, int width, unsigned opt)`.
template <class Sink>
class CWireWrites {
public:
    // Always inlined, as the reads are: a record written in place keeps its position in registers only while no
    // call takes its address.
    [[gnu::always_inline]] void s8(const char* name, int64_t value, unsigned opt = kFieldPlain) {
        self().Int(name, value, 1, true, opt);
    }
    [[gnu::always_inline]] void u8(const char* name, uint64_t value, unsigned opt = kFieldPlain) {
        self().Uint(name, value, 1, opt);
    }
    [[gnu::always_inline]] void s16(const char* name, int64_t value, unsigned opt = kFieldPlain) {
        self().Int(name, value, 2, true, opt);
    }
    [[gnu::always_inline]] void u16(const char* name, uint64_t value, unsigned opt = kFieldPlain) {
        self().Uint(name, value, 2, opt);
    }
    [[gnu::always_inline]] void s32(const char* name, int64_t value, unsigned opt = kFieldPlain) {
        self().Int(name, value, 4, true, opt);
    }
    [[gnu::always_inline]] void u32(const char* name, uint64_t value, unsigned opt = kFieldPlain) {
        self().Uint(name, value, 4, opt);
    }
    [[gnu::always_inline]] void s64(const char* name, int64_t value, unsigned opt = kFieldPlain) {
        self().Int(name, value, 8, true, opt);
    }
    [[gnu::always_inline]] void u64(const char* name, uint64_t value, unsigned opt = kFieldPlain) {
        self().Uint(name, value, 8, opt);
    }
    // One byte, 1 for true.
    [[gnu::always_inline]] void flag(const char* name, bool value, unsigned opt = kFieldPlain) {
        self().Uint(name, value ? 1 : 0, 1, opt);
    }

private:
    Sink& self() { return static_cast<Sink&>(*this); }
};
