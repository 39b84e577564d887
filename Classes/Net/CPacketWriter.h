#pragma once
// The builder half of the packet codec. A request body is declared as its fields in wire order; each call appends
// one field little-endian at the buffer's position and writes its trace line ("[n] name __ value"). Fields are
// packed back to back; a text is a fixed-width, NUL-padded array of at most width - 1 characters. Secrets get no
// trace line. A field that does not fit the buffer is dropped (the buffer logs it) and flagged. A list's record
// of known size may be written through a CPacketWriter::Record, which checks the room once for the whole record.

#include <cstdint>
#include <string>

#include "CYkNetBuffer.h"
#include "CWireFields.h"
#include "NetWire.h"

class CPacketWriter : public CWireWrites<CPacketWriter> {
public:
    explicit CPacketWriter(CYkNetBuffer& buffer);

    // The "SEND" banner and the title line "[ <name> ]"; the closing line.
    void Begin(const char* name);
    void BeginTitle(const char* fmt, ...) __attribute__((format(printf, 2, 3)));
    void End();

    // `width` bytes: the text cut to width - 1 characters (width with kFieldFillWidth), then NUL bytes.
    void text(const char* name, int width, const char* value, unsigned opt = kFieldPlain);
    void text(const char* name, int width, const std::string& value, unsigned opt = kFieldPlain) {
        text(name, width, value.c_str(), opt);
    }

    int Fields() const { return m_field; }
    bool Overflowed() const { return m_overflow; }

    class Record;

private:
    friend class CWireWrites<CPacketWriter>;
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
        StoreAt(m_buffer.Pos(), bits, width);
        m_buffer.Advance(width);
    }
    // The low `width` bytes of bits, little-endian, at `at`.
    static void StoreAt(uint8_t* at, uint64_t bits, int width) {
        for (int i = 0; i < width; ++i) at[i] = static_cast<uint8_t>(bits >> (8 * i));
    }
    // Int and Uint, called from a record's checked road.
    [[gnu::noinline]] void IntOutOfLine(const char* name, int64_t value, int width, bool isSigned, unsigned opt);
    [[gnu::noinline]] void UintOutOfLine(const char* name, uint64_t value, int width, unsigned opt);
    // The general case: the trace line, and a field that does not fit.
    void IntTraced(const char* name, int64_t value, int width, bool isSigned, unsigned opt);
    void UintTraced(const char* name, uint64_t value, int width, unsigned opt);
    bool Put(const void* bytes, int len);

    CYkNetBuffer& m_buffer;
    int m_field = 0;          // fields declared so far (trace numbers count from 1)
    bool m_overflow = false;  // a field was dropped
    bool m_trace;             // a trace listener was installed when the packet began
};

// One record of a list whose wire size is known, its fields declared through it in wire order, exactly as they
// would be through the writer. When the trace is off and the buffer has room for the whole record, the room is
// checked once here and the fields are stored in place, inline, with nothing but a count of the bytes left in the
// record kept in a register (the buffer's position moves on when the record closes). Otherwise (a trace
// listener, a record that does not fit) every field takes the writer's checked road, with its trace line, and a
// field that does not fit is dropped and flagged as it would be. A field beyond the declared size closes the
// in-place part and takes the checked road too. The writer itself is not used while a record is open.
class CPacketWriter::Record : public CWireWrites<CPacketWriter::Record> {
public:
    Record(CPacketWriter& writer, int bytes) : m_writer(writer) {
        if (!writer.m_trace && bytes > 0 && bytes <= writer.m_buffer.Free()) {
            m_start = m_at = writer.m_buffer.Pos();
            m_left = bytes;
        }
    }
    ~Record() { Close(); }
    Record(const Record&) = delete;
    Record& operator=(const Record&) = delete;

private:
    friend class CWireWrites<Record>;
    // The in-place store is always inlined, so that a card's fields cost a store each: the checked road is a call
    // of the writer out of line that the record's own address never reaches, so the compiler may keep the
    // record's position and counts in registers for the whole record.
    [[gnu::always_inline]] void Int(const char* name, int64_t value, int width, bool isSigned, unsigned opt) {
        if (__builtin_expect(InPlace(static_cast<uint64_t>(value), width), 1)) return;
        Close();
        m_writer.IntOutOfLine(name, value, width, isSigned, opt);
    }
    [[gnu::always_inline]] void Uint(const char* name, uint64_t value, int width, unsigned opt) {
        if (__builtin_expect(InPlace(value, width), 1)) return;
        Close();
        m_writer.UintOutOfLine(name, value, width, opt);
    }
    [[gnu::always_inline]] bool InPlace(uint64_t bits, int width) {
        if (width > m_left) return false;
        StoreAt(m_at, bits, width);
        m_at += width;
        m_left -= width;
        ++m_fields;
        return true;
    }
    // Moves the buffer on over the fields stored in place; the rest of the record goes through the writer.
    // Inlined for the same reason as the stores: a call here would take the record's address.
    [[gnu::always_inline]] void Close() {
        m_writer.m_buffer.Advance(static_cast<int>(m_at - m_start));
        m_writer.m_field += m_fields;
        m_start = m_at = nullptr;
        m_left = 0;
        m_fields = 0;
    }

    CPacketWriter& m_writer;
    uint8_t* m_start = nullptr;  // where the in-place part began
    uint8_t* m_at = nullptr;     // next byte stored in place
    int m_left = 0;              // bytes the in-place part may still store; 0 on the checked road
    int m_fields = 0;            // fields stored in place
};
