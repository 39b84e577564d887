#pragma once
// The builder half of the packet codec. A request body is declared as its fields in wire order; each call appends
// one field little-endian at the buffer's position and writes its trace line ("[n] name __ value"). Fields are
// packed back to back; a text is a fixed-width, NUL-padded array of at most width - 1 characters. Secrets get no
// trace line. A field that does not fit the buffer is dropped (the buffer logs it) and flagged.

#include <cstdint>
#include <string>

#include "CYkNetBuffer.h"
#include "NetWire.h"

class CPacketWriter {
public:
    explicit CPacketWriter(CYkNetBuffer& buffer);

    // The "SEND" banner and the title line "[ <name> ]"; the closing line.
    void Begin(const char* name);
    void BeginTitle(const char* fmt, ...) __attribute__((format(printf, 2, 3)));
    void End();

    void s8(const char* name, int64_t value, unsigned opt = kFieldPlain) { Int(name, value, 1, true, opt); }
    void u8(const char* name, uint64_t value, unsigned opt = kFieldPlain) { Uint(name, value, 1, opt); }
    void s16(const char* name, int64_t value, unsigned opt = kFieldPlain) { Int(name, value, 2, true, opt); }
    void u16(const char* name, uint64_t value, unsigned opt = kFieldPlain) { Uint(name, value, 2, opt); }
    void s32(const char* name, int64_t value, unsigned opt = kFieldPlain) { Int(name, value, 4, true, opt); }
    void u32(const char* name, uint64_t value, unsigned opt = kFieldPlain) { Uint(name, value, 4, opt); }
    void s64(const char* name, int64_t value, unsigned opt = kFieldPlain) { Int(name, value, 8, true, opt); }
    void u64(const char* name, uint64_t value, unsigned opt = kFieldPlain) { Uint(name, value, 8, opt); }
    // One byte, 1 for true.
    void flag(const char* name, bool value, unsigned opt = kFieldPlain) { Uint(name, value ? 1 : 0, 1, opt); }
    // `width` bytes: the text cut to width - 1 characters (width with kFieldFillWidth), then NUL bytes.
    void text(const char* name, int width, const char* value, unsigned opt = kFieldPlain);
    void text(const char* name, int width, const std::string& value, unsigned opt = kFieldPlain) {
        text(name, width, value.c_str(), opt);
    }

    int Fields() const { return m_field; }
    bool Overflowed() const { return m_overflow; }

private:
    // A number field; with the trace off and room for it, it is stored in place, inline.
    void Int(const char* name, int64_t value, int width, bool isSigned, unsigned opt) {
        if (m_trace || width > m_buffer.Free())
            IntTraced(name, value, width, isSigned, opt);
        else
            Store(static_cast<uint64_t>(value), width);
    }
    void Uint(const char* name, uint64_t value, int width, unsigned opt) {
        if (m_trace || width > m_buffer.Free())
            UintTraced(name, value, width, opt);
        else
            Store(value, width);
    }
    void Store(uint64_t bits, int width) {
        ++m_field;
        uint8_t* at = m_buffer.Pos();
        for (int i = 0; i < width; ++i) at[i] = static_cast<uint8_t>(bits >> (8 * i));
        m_buffer.Advance(width);
    }
    // The general case: the trace line, and a field that does not fit.
    void IntTraced(const char* name, int64_t value, int width, bool isSigned, unsigned opt);
    void UintTraced(const char* name, uint64_t value, int width, unsigned opt);
    bool Put(const void* bytes, int len);

    CYkNetBuffer& m_buffer;
    int m_field = 0;          // fields declared so far (trace numbers count from 1)
    bool m_overflow = false;  // a field was dropped
    bool m_trace;             // a trace listener was installed when the packet began
};
