/*
 * Walks a received body field by field, never reading past its end. Each read advances m_pos over
 * the bytes present and books the shortfall in m_missing, so Offset still tells where the declared
 * fields have reached; m_short stays set after the first short read. Whole numbers with the trace
 * off are handled inline in the header, and the rest come to IntTraced. The bytes are not copied,
 * so they must outlive the reader.
 */
#include "CPacketReader.h"

#include <cstring>

#include "MC_net.h"

// Null data or a negative size becomes size 0, so every field reads as missing. The trace state is
// sampled once, which keeps banner, fields and closing line consistent.
CPacketReader::CPacketReader(const uint8_t* data, int size)
    : m_data(data), m_size(size > 0 && data ? size : 0), m_trace(MC_knlTraceOn()) {}

void CPacketReader::Begin(const char* name) {
    if (!m_trace) return;
    MC_knlPrintk("-----------------------RECV------------------------\r\n");
    MC_knlPrintk("[ %s ]\r\n", name);
}

void CPacketReader::End() {
    if (m_trace) MC_knlPrintk("---------------------------------------------------\r\n");
}

// With 2 bytes left, a 4-byte read copies 2, zeroes 2 and adds 2 to both m_pos and m_missing.
void CPacketReader::Take(void* dst, int len) {
    if (len <= 0) return;
    auto* out = static_cast<uint8_t*>(dst);
    const int avail = Remaining();
    const int n = len < avail ? len : avail;
    if (n > 0) std::memcpy(out, m_data + m_pos, static_cast<std::size_t>(n));
    if (n < len) {
        std::memset(out + n, 0, static_cast<std::size_t>(len - n));
        m_short = true;
    }
    m_pos += n;
    m_missing += len - n;
}

NetWire CPacketReader::IntTraced(const char* name, int width, bool isSigned, unsigned opt) {
    ++m_field;
    // Take writes width bytes here, so width may not exceed 8.
    uint8_t bytes[8] = {};
    Take(bytes, width);
    const NetWire w = Load(bytes, width, isSigned);
    if (!(opt & (kFieldSecret | kFieldUntraced)) && m_trace) {
        if (isSigned)
            MC_knlPrintk("[%d] %s __ %lld\r\n", m_field, name, static_cast<long long>(w.v));
        else
            MC_knlPrintk("[%d] %s __ %llu\r\n", m_field, name, static_cast<unsigned long long>(w.v));
    }
    return w;
}

void CPacketReader::text(const char* name, int width, char* out, std::size_t outSize, unsigned opt) {
    ++m_field;
    if (!out || outSize == 0) {
        // The field is consumed even without a destination, otherwise the next fields would be
        // read from the wrong place.
        skip(width);
        return;
    }
    std::memset(out, 0, outSize);
    if (width <= 0) return;
    // Keeps one byte for the NUL: width 20 into 16 bytes keeps 15, yet all 20 are skipped.
    const int keep = static_cast<int>(outSize - 1) < width ? static_cast<int>(outSize - 1) : width;
    const int avail = Remaining();
    const int n = keep < avail ? keep : avail;
    if (n > 0) std::memcpy(out, m_data + m_pos, static_cast<std::size_t>(n));
    skip(width);
    if (!(opt & (kFieldSecret | kFieldUntraced)) && m_trace) MC_knlPrintk("[%d] %s __ %s\r\n", m_field, name, out);
}

std::string CPacketReader::text(const char* name, int width, unsigned opt) {
    ++m_field;
    std::string s;
    if (width > 0) {
        const int avail = Remaining();
        const int n = width < avail ? width : avail;
        if (n > 0) {
            const char* p = reinterpret_cast<const char*>(m_data + m_pos);
            // The field may fill its width without a NUL, so the search is bounded by the bytes
            // present.
            s.assign(p, strnlen(p, static_cast<std::size_t>(n)));
        }
        skip(width);
    }
    if (!(opt & (kFieldSecret | kFieldUntraced)) && m_trace)
        MC_knlPrintk("[%d] %s __ %s\r\n", m_field, name, s.c_str());
    return s;
}

std::string CPacketReader::chars(const char* name, int64_t length, unsigned opt) {
    ++m_field;
    std::string s;
    if (length > 0) {
        const int avail = Remaining();
        // Compared in 64 bits before narrowing, so a huge length cannot wrap to a small one.
        const int n = length < avail ? static_cast<int>(length) : avail;
        if (n > 0) {
            const char* p = reinterpret_cast<const char*>(m_data + m_pos);
            s.assign(p, strnlen(p, static_cast<std::size_t>(n)));
        }
        skip(length);
    }
    if (!(opt & (kFieldSecret | kFieldUntraced)) && m_trace)
        MC_knlPrintk("[%d] %s __ %s\r\n", m_field, name, s.c_str());
    return s;
}

void CPacketReader::skip(int64_t bytes) {
    if (bytes <= 0) return;
    const int avail = Remaining();
    if (bytes > avail) {
        m_short = true;
        m_pos = m_size;
        m_missing += bytes - avail;
    } else {
        m_pos += static_cast<int>(bytes);
    }
}

int CPacketReader::count(const NetWire& wire, int recordBytes, int limit) const {
    if (wire.v <= 0 || limit <= 0) return 0;
    int64_t n = wire.v < limit ? wire.v : limit;
    if (recordBytes > 0) {
        // Rounds up so that a partial last record counts: 25 bytes left with 10-byte records give
        // (25+9)/10 = 3. The 64-bit sum cannot overflow.
        const int64_t fit = (static_cast<int64_t>(Remaining()) + recordBytes - 1) / recordBytes;
        if (n > fit) n = fit;
    }
    return static_cast<int>(n);
}

NetWire CPacketReader::IntOutOfLine(const char* name, int width, bool isSigned, unsigned opt) {
    return Int(name, width, isSigned, opt);
}
