#pragma once
// The one byte buffer of the game connection: a request is built by appending at the position, the reply is read
// into the same bytes and parsed from the position. Allocated once, zero-filled, never grown.

#include <cstdint>

class CYkNetBuffer {
public:
    explicit CYkNetBuffer(int capacity);
    ~CYkNetBuffer();
    CYkNetBuffer(const CYkNetBuffer&) = delete;
    CYkNetBuffer& operator=(const CYkNetBuffer&) = delete;

    // Position to the start, count 0.
    void Reset();
    // Zero-fills the whole capacity, then resets.
    void Clear();
    // Appends `len` bytes at the position. More than fits, no source or a length of 0 or less logs
    // "buffer overflow" and appends nothing (false).
    bool Set(const void* src, int len);
    // Moves the position and the count on by `n` bytes already stored there; false (nothing moves) past the end.
    bool Advance(int n) {
        if (n < 0 || n > Free()) return false;
        m_pPos += n;
        m_nUsed = static_cast<uint16_t>(m_nUsed + n);
        return true;
    }
    // Puts the position at `offset` from the start and the count to match.
    void Seek(int offset);

    uint8_t* Data() const { return m_pData; }
    uint8_t* Pos() const { return m_pPos; }
    int Capacity() const { return m_nCapacity; }
    int Used() const { return m_nUsed; }
    int Free() const { return m_nCapacity - m_nUsed; }

private:
    uint8_t* m_pData;      // owned, m_nCapacity bytes
    uint16_t m_nCapacity;  // bytes
    uint8_t* m_pPos;       // next byte to append or read
    uint16_t m_nUsed;      // bytes appended or consumed, 0..m_nCapacity
};
