/*
 * Keeps a position and a matching byte count over one fixed block; every move changes both, so
 * Free() stays correct.
 */
#include "CYkNetBuffer.h"

#include <cstring>

#include "stage/Log.h"

namespace {

// Fits the request to the 16-bit capacity: -5 gives 0, 70000 gives 65535.
uint16_t CapacityOf(int requested) {
    if (requested < 0) return 0;
    return requested > 0xFFFF ? uint16_t{0xFFFF} : static_cast<uint16_t>(requested);
}

}  // namespace

CYkNetBuffer::CYkNetBuffer(int capacity)
    : m_pData(nullptr), m_nCapacity(CapacityOf(capacity)), m_pPos(nullptr), m_nUsed(0) {
    // A capacity of 0 still gets one byte, so m_pData points at real storage; the trailing ()
    // zeroes it.
    m_pData = new uint8_t[m_nCapacity ? m_nCapacity : 1]();
    m_pPos = m_pData;
}

CYkNetBuffer::~CYkNetBuffer() {
    delete[] m_pData;
}

void CYkNetBuffer::Reset() {
    m_pPos = m_pData;
    m_nUsed = 0;
}

void CYkNetBuffer::Clear() {
    std::memset(m_pData, 0, m_nCapacity);
    Reset();
}

bool CYkNetBuffer::Set(const void* src, int len) {
    if (!src || len <= 0 || len > Free()) {
        stage::log("buffer overflow");
        return false;
    }
    std::memcpy(m_pPos, src, static_cast<size_t>(len));
    m_pPos += len;
    m_nUsed = static_cast<uint16_t>(m_nUsed + len);
    return true;
}

void CYkNetBuffer::Seek(int offset) {
    if (offset < 0) offset = 0;
    // An offset past the end stops at the end, where Free() is 0.
    if (offset > m_nCapacity) offset = m_nCapacity;
    m_pPos = m_pData + offset;
    m_nUsed = static_cast<uint16_t>(offset);
}
