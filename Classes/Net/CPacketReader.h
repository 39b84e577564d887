#pragma once
// The parser half of the packet codec. A reply body is declared as its fields in wire order; each call reads one
// field little-endian at the position, moves on and writes its trace line. Reads never leave the received bytes:
// a field past the end (a short reply) reads as zeros / empty text, as the zero-filled buffer would give. Texts are
// copied into NUL-terminated storage whatever the server sends. Counts of lists are clamped to what the remaining
// bytes can hold and to the caller's table, so no count makes a parser loop past the frame or overrun a table.

#include <cstddef>
#include <cstdint>
#include <string>

#include "CWireFields.h"
#include "NetWire.h"

class CPacketReader : public CWireReads<CPacketReader> {
public:
    CPacketReader(const uint8_t* data, int size);

    // The "RECV" banner and the title line "[ <name> ]"; the closing line.
    void Begin(const char* name);
    void End();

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
    int64_t Offset() const { return m_pos + m_missing; }
    int Remaining() const { return m_size - m_pos; }
    int Size() const { return m_size; }
    // A field reached past the end of the received bytes.
    bool ShortRead() const { return m_short; }
    int Fields() const { return m_field; }

    // A record of `bytes` is read in place: no trace listener, and the whole record inside the received bytes.
    bool HoldsWhole(int bytes) const { return !m_trace && bytes > 0 && bytes <= m_size - m_pos; }
    // How many of the next `n` records of `bytes` are read in place, one after the other: those wholly inside the
    // received bytes, none with a trace listener. Each is counted at its size, so each must read no more than
    // `bytes`: fields past a record's size would start the next one later than it was counted.
    int WholeRecords(int bytes, int n) const {
        if (m_trace || bytes <= 0 || n <= 0) return 0;
        const int fit = (m_size - m_pos) / bytes;
        return n < fit ? n : fit;
    }

    class Record;

private:
    friend class CWireReads<CPacketReader>;
    // A number field; with the trace off and the field whole inside the bytes it is read in place, inline.
    NetWire Int(const char* name, int width, bool isSigned, unsigned opt) {
        if (m_trace || width > m_size - m_pos) return IntTraced(name, width, isSigned, opt);
        ++m_field;
        const NetWire w = Load(m_data + m_pos, width, isSigned);
        m_pos += width;
        return w;
    }
    // `width` bytes little-endian at p, sign- or zero-extended.
    static NetWire Load(const uint8_t* p, int width, bool isSigned) {
        uint64_t bits = 0;
        for (int i = 0; i < width; ++i) bits |= static_cast<uint64_t>(p[i]) << (8 * i);
        NetWire w;
        w.v = isSigned ? SignExtended(bits, width) : static_cast<int64_t>(bits);
        return w;
    }
    // The low `width` bytes of `bits` as a signed number. A plain sign extension of the narrow type, which the
    // compiler drops when the caller keeps only the low bytes (an arithmetic one it cannot see through).
    static int64_t SignExtended(uint64_t bits, int width) {
        switch (width) {
            case 1:
                return static_cast<int8_t>(static_cast<uint8_t>(bits));
            case 2:
                return static_cast<int16_t>(static_cast<uint16_t>(bits));
            case 4:
                return static_cast<int32_t>(static_cast<uint32_t>(bits));
            default:
                return static_cast<int64_t>(bits);
        }
    }
    // The general case: the trace line, and a field cut short by the end of the bytes.
    NetWire IntTraced(const char* name, int width, bool isSigned, unsigned opt);
    // Int, called from a record's checked road.
    [[gnu::noinline]] NetWire IntOutOfLine(const char* name, int width, bool isSigned, unsigned opt);
    // Copies up to `len` bytes of the body at the position into dst (zeros past the end) and moves on by len.
    void Take(void* dst, int len);

    const uint8_t* m_data;
    int m_size;             // bytes received
    int m_pos = 0;          // next byte to read, 0..m_size
    int64_t m_missing = 0;  // bytes the declared fields reach past the received ones (the offset is m_pos plus these)
    int m_field = 0;
    bool m_short = false;
    bool m_trace;  // a trace listener was installed when the packet began
};

// One record of a list whose wire size is known (a card of a player page), its fields declared through it in
// wire order, exactly as they would be through the reader. A long list costs one bounds check per record instead
// of one per field: when the trace is off and the whole record lies inside the received bytes, the record starts
// in place and its fields are read inline with nothing but a count of the bytes left in it, kept in a register
// (the reader's own position is only brought up to date when the record closes). Otherwise (a trace listener, a
// record cut short by the end of the body) every field takes the reader's checked road, with its trace line and
// its zeros past the end. A field beyond the declared size closes the in-place part and takes the checked road
// too, so a wrong size never reads outside the body. The reader itself is not used while a record is open.
class CPacketReader::Record : public CWireReads<CPacketReader::Record> {
public:
    Record(CPacketReader& reader, int bytes) : m_reader(reader) {
        if (reader.HoldsWhole(bytes)) StartInPlace(bytes);
    }
    // A record the caller has found whole (`reader.HoldsWhole(bytes)`): in place from its first field, so that a
    // loop that tests first has a copy of the record's code with no road but the in-place one.
    struct Whole {};
    Record(CPacketReader& reader, int bytes, Whole) : m_reader(reader) { StartInPlace(bytes); }
    ~Record() { Close(); }
    Record(const Record&) = delete;
    Record& operator=(const Record&) = delete;

private:
    friend class CWireReads<Record>;
    // The in-place read is always inlined, so that a card's fields cost a load and a store each: the checked
    // road is a call of the reader out of line that the record's own address never reaches, so the compiler may
    // keep the record's position and counts in registers for the whole record.
    [[gnu::always_inline]] NetWire Int(const char* name, int width, bool isSigned, unsigned opt) {
        if (__builtin_expect(width <= m_left, 1)) {
            const NetWire w = Load(m_at, width, isSigned);
            m_at += width;
            m_left -= width;
            ++m_fields;
            return w;
        }
        Close();
        return m_reader.IntOutOfLine(name, width, isSigned, opt);
    }
    void StartInPlace(int bytes) {
        m_start = m_at = m_reader.m_data + m_reader.m_pos;
        m_left = bytes;
    }
    // Hands the fields read in place over to the reader; the rest of the record goes through the reader.
    void Close() {
        const int n = static_cast<int>(m_at - m_start);
        m_reader.m_pos += n;
        m_reader.m_field += m_fields;
        m_start = m_at = nullptr;
        m_left = 0;
        m_fields = 0;
    }

    CPacketReader& m_reader;
    const uint8_t* m_start = nullptr;  // where the in-place part began
    const uint8_t* m_at = nullptr;     // next byte read in place
    int m_left = 0;                    // bytes the in-place part may still read; 0 on the checked road
    int m_fields = 0;                  // fields read in place
};
