#pragma once
// The parser half of the packet codec. A reply body is declared as its fields in wire order; each call reads one
// field little-endian at the position, moves on and writes its trace line. Reads never leave the received bytes:
// a field past the end (a short reply) reads as zeros / empty text, as the zero-filled buffer would give. Texts are
// copied into NUL-terminated storage whatever the server sends. Counts of lists are clamped to what the remaining
// bytes can hold and to the caller's table, so no count makes a parser loop past the frame or overrun a table.

#include <cstddef>
#include <cstdint>
#include <string>

#include "NetWire.h"

class CPacketReader {
public:
    CPacketReader(const uint8_t* data, int size);

    // The "RECV" banner and the title line "[ <name> ]"; the closing line.
    void Begin(const char* name);
    void End();

    NetWire s8(const char* name, unsigned opt = kFieldPlain) { return Int(name, 1, true, opt); }
    NetWire u8(const char* name, unsigned opt = kFieldPlain) { return Int(name, 1, false, opt); }
    NetWire s16(const char* name, unsigned opt = kFieldPlain) { return Int(name, 2, true, opt); }
    NetWire u16(const char* name, unsigned opt = kFieldPlain) { return Int(name, 2, false, opt); }
    NetWire s32(const char* name, unsigned opt = kFieldPlain) { return Int(name, 4, true, opt); }
    NetWire u32(const char* name, unsigned opt = kFieldPlain) { return Int(name, 4, false, opt); }
    NetWire s64(const char* name, unsigned opt = kFieldPlain) { return Int(name, 8, true, opt); }
    NetWire u64(const char* name, unsigned opt = kFieldPlain) { return Int(name, 8, false, opt); }
    // A flag byte: true when not 0.
    bool flag(const char* name, unsigned opt = kFieldPlain) { return Int(name, 1, false, opt).isSet(); }

    // A text field of `width` bytes into `out` (outSize bytes): at most outSize - 1 bytes are kept, always
    // NUL-terminated; the whole width is consumed.
    void text(const char* name, int width, char* out, std::size_t outSize, unsigned opt = kFieldPlain);
    template <std::size_t N>
    void text(const char* name, int width, char (&out)[N], unsigned opt = kFieldPlain) {
        text(name, width, out, N, opt);
    }
    // The text of a `width`-byte field up to its first NUL.
    std::string text(const char* name, int width, unsigned opt = kFieldPlain);
    // `length` raw bytes as a text (a length-prefixed field); only the bytes present are taken.
    std::string chars(const char* name, int64_t length, unsigned opt = kFieldPlain);
    void skip(int64_t bytes);

    // A list count as sent, limited to 0..limit and to the records of `recordBytes` the rest of the body can
    // hold (a partly present last record still counts; its missing fields read as zeros).
    int count(const NetWire& wire, int recordBytes, int limit = kNoLimit) const;
    // The same for a count already stored.
    int count(int64_t sent, int recordBytes, int limit = kNoLimit) const {
        return count(NetWire{sent}, recordBytes, limit);
    }
    static constexpr int kNoLimit = 0x7FFFFFFF;

    // Bytes the declared fields cover so far (it may pass the received size).
    int64_t Offset() const { return m_offset; }
    int Remaining() const { return m_size - m_pos; }
    int Size() const { return m_size; }
    // A field reached past the end of the received bytes.
    bool ShortRead() const { return m_short; }
    int Fields() const { return m_field; }

private:
    // A number field; with the trace off and the field whole inside the bytes it is read in place, inline.
    NetWire Int(const char* name, int width, bool isSigned, unsigned opt) {
        if (m_trace || width > m_size - m_pos) return IntTraced(name, width, isSigned, opt);
        ++m_field;
        const uint8_t* p = m_data + m_pos;
        uint64_t bits = 0;
        for (int i = 0; i < width; ++i) bits |= static_cast<uint64_t>(p[i]) << (8 * i);
        if (isSigned && width < 8 && (bits >> (8 * width - 1)) & 1) bits |= ~uint64_t{0} << (8 * width);
        m_pos += width;
        m_offset += width;
        NetWire w;
        w.v = static_cast<int64_t>(bits);
        return w;
    }
    // The general case: the trace line, and a field cut short by the end of the bytes.
    NetWire IntTraced(const char* name, int width, bool isSigned, unsigned opt);
    // Copies up to `len` bytes of the body at the position into dst (zeros past the end) and moves on by len.
    void Take(void* dst, int len);

    const uint8_t* m_data;
    int m_size;            // bytes received
    int m_pos = 0;         // next byte to read, 0..m_size
    int64_t m_offset = 0;  // declared offset: m_pos plus the bytes that were missing
    int m_field = 0;
    bool m_short = false;
    bool m_trace;  // a trace listener was installed when the packet began
};
