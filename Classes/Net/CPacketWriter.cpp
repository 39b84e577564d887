/*
 * Appends request fields to the shared buffer and, when a trace listener is present, prints the
 * ones not marked secret or untraced. An untraced number that fits is stored by the header's
 * inline code instead; texts come here either way. A field is counted before it is stored, so
 * trace numbers keep matching the declared order after a drop. A drop sets m_overflow, which
 * nothing here clears.
 */
#include "CPacketWriter.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "CYkNetBuffer.h"
#include "MC_net.h"

CPacketWriter::CPacketWriter(CYkNetBuffer& buffer) : m_buffer(buffer), m_trace(MC_knlTraceOn()) {}

void CPacketWriter::Begin(const char* name) {
    if (!m_trace) return;
    MC_knlPrintk("-----------------------SEND------------------------\r\n");
    MC_knlPrintk("[ %s ]\r\n", name);
}

void CPacketWriter::BeginTitle(const char* fmt, ...) {
    if (!m_trace) return;
    char title[256];
    va_list ap;
    va_start(ap, fmt);
    std::vsnprintf(title, sizeof(title), fmt, ap);
    va_end(ap);
    MC_knlPrintk("-----------------------SEND------------------------\r\n");
    // The finished title goes in as an argument, so a percent sign in it is printed and not read
    // as a format.
    MC_knlPrintk("%s\r\n", title);
}

void CPacketWriter::End() {
    if (m_trace) MC_knlPrintk("---------------------------------------------------\r\n");
}

bool CPacketWriter::Put(const void* bytes, int len) {
    if (!m_buffer.Set(bytes, len)) {
        m_overflow = true;
        return false;
    }
    return true;
}

void CPacketWriter::IntOutOfLine(const char* name, int64_t value, int width, bool isSigned, unsigned opt) {
    // Int chooses its road again, so a field past the record's end is still stored when the buffer
    // has room.
    Int(name, value, width, isSigned, opt);
}

void CPacketWriter::UintOutOfLine(const char* name, uint64_t value, int width, unsigned opt) {
    Uint(name, value, width, opt);
}

void CPacketWriter::IntTraced(const char* name, int64_t value, int width, bool, unsigned opt) {
    ++m_field;
    uint8_t bytes[8];
    const uint64_t bits = static_cast<uint64_t>(value);
    // Low byte first: -2 with width 2 becomes FE FF. The array limits width to 8.
    for (int i = 0; i < width; ++i) bytes[i] = static_cast<uint8_t>(bits >> (8 * i));
    Put(bytes, width);
    if (!(opt & (kFieldSecret | kFieldUntraced)) && m_trace)
        MC_knlPrintk("[%d] %s __ %lld\r\n", m_field, name, static_cast<long long>(value));
}

void CPacketWriter::UintTraced(const char* name, uint64_t value, int width, unsigned opt) {
    ++m_field;
    uint8_t bytes[8];
    for (int i = 0; i < width; ++i) bytes[i] = static_cast<uint8_t>(value >> (8 * i));
    Put(bytes, width);
    if (!(opt & (kFieldSecret | kFieldUntraced)) && m_trace)
        MC_knlPrintk("[%d] %s __ %llu\r\n", m_field, name, static_cast<unsigned long long>(value));
}

void CPacketWriter::text(const char* name, int width, const char* value, unsigned opt) {
    ++m_field;
    if (width <= 0) return;
    if (width > m_buffer.Free()) {
        m_buffer.Set(nullptr, width);  // logs the overflow, appends nothing
        m_overflow = true;
        return;
    }
    // Width 8 with a ten-character value keeps 7 characters and one NUL, or 8 and no NUL with
    // kFieldFillWidth. strnlen stops at that limit, so a longer value is not read further.
    const std::size_t keep = static_cast<std::size_t>((opt & kFieldFillWidth) ? width : width - 1);
    const std::size_t len = value ? strnlen(value, keep) : 0;
    uint8_t* at = m_buffer.Pos();
    std::memset(at, 0, static_cast<std::size_t>(width));
    if (len) std::memcpy(at, value, len);
    m_buffer.Advance(width);
    if (!(opt & (kFieldSecret | kFieldUntraced)) && m_trace)
        MC_knlPrintk("[%d] %s __ %.*s\r\n", m_field, name, static_cast<int>(len), value ? value : "");
}
