#pragma once
// Reader of one binary table file ("GXL"): the whole file in memory, typed cells by column and row.
//
// Layout (little-endian): "GXL", version 1 or 2, [version 2: s16 extra], u16 bytes per row, u16 columns,
// u16 rows, one u16 type code per column, then the rows. Type codes: 0 s8, 1 u8, 2 s16, 3 u16, 4 32-bit,
// 5 to 10 invalid (no width), 11 and up fixed-width text of (code - 10) bytes.
// Failures are codes (GetError); nothing here reads outside the accepted block, whatever its header says.

#include <cstdint>
#include <string>
#include <vector>

#include "stage/Object.h"
#include "stage/Text.h"

// GVXLLoader: one table; empty until a Create succeeds, then read-only apart from SetVal.
class GVXLLoader {
public:
    enum Error {
        kErrNone = 0,
        kErrMagic = 2,     // not "GXL"
        kErrVersion = 3,   // neither 1 nor 2
        kErrSize = 4,      // shorter than the header and rows declare, or widths differ from the row size
        kErrMemory = 16,   // no memory for the column offsets
        kErrRange = 256,   // column or row out of range
        kErrType = 257,    // type code without a width (5 to 10)
        kErrAccess = 258,  // number from a text column or text from a number column
    };

    GVXLLoader();
    ~GVXLLoader();
    GVXLLoader(const GVXLLoader&) = delete;
    GVXLLoader& operator=(const GVXLLoader&) = delete;

    // Every field to zero or none, freeing nothing.
    void Init();
    // Reads the whole file (resolved through the engine's search paths) and parses it; `flag` changes nothing.
    // A loaded loader answers 0 and keeps its table.
    int Create(const std::string& path, bool flag);
    // Parses a block; on success the loader takes it (retained) and appends one zero byte, so every text cell
    // ends inside it. At most `size` bytes of the table are read.
    int Create(stage::Bytes* data, int size);
    // Frees the table; the error code stays.
    void Release();

    // A number cell (type codes 0 to 4), inline: the match reads its tables thousands of times a step.
    int GetVal(int column, int row) {
        if (column < 0 || column >= m_x || row < 0 || row >= m_y) {
            m_error = kErrRange;
            return 0;
        }
        const std::uint8_t* base = m_data->data();
        const std::uint8_t* code = base + kBaseHeader + m_headerExtra + 2 * column;
        const std::uint8_t* cell = base + cellOffset(column, row);
        switch (code[0] | (code[1] << 8)) {
            case 0:
                return static_cast<std::int8_t>(cell[0]);
            case 1:
                return cell[0];
            case 2:
                return static_cast<std::int16_t>(cell[0] | (cell[1] << 8));
            case 3:
                return cell[0] | (cell[1] << 8);
            case 4:
                return static_cast<std::int32_t>(
                    static_cast<std::uint32_t>(cell[0]) | (static_cast<std::uint32_t>(cell[1]) << 8) |
                    (static_cast<std::uint32_t>(cell[2]) << 16) | (static_cast<std::uint32_t>(cell[3]) << 24));
            default:
                m_error = kErrAccess;
                return 0;
        }
    }
    void SetVal(int column, int row, int value);
    // The text cell inside the block, valid while the loader holds it; zero-terminated within the block.
    const char* GetChar(int column, int row);
    int GetType(int column);
    int GetSize(int column);
    int GetByte(int code);

    int GetX() const { return m_x; }
    int GetY() const { return m_y; }
    int GetBPL() const { return m_bpl; }
    stage::Bytes* GetBuf() const { return m_data; }
    int GetError() const { return m_error; }
    int GetDataSize() const { return m_dataSize; }
    int GetExtra() const { return m_extra; }

private:
    static constexpr int kBaseHeader = 10;  // magic, version, BPL, X, Y

    bool inRange(int column, int row);
    std::size_t cellOffset(int column, int row) const {
        return static_cast<std::size_t>(kBaseHeader + m_headerExtra + 2 * m_x) + static_cast<std::size_t>(row) * m_bpl +
               m_offsets[column];
    }
    int fail(int code);

    stage::Bytes* m_data = nullptr;      // the accepted block (retained), a guard zero byte appended to it
    std::uint16_t* m_offsets = nullptr;  // byte offset of each column inside a row
    std::uint16_t m_bpl = 0;             // bytes per row
    std::uint16_t m_y = 0;               // rows
    std::uint16_t m_x = 0;               // columns
    int m_error = 0;                     // last error code, kept until Init
    int m_dataSize = 0;                  // bytes of the block that belong to the table file
    std::int16_t m_extra = 0;            // version-2 header field, kept and unused
    int m_headerExtra = 0;               // 0 (version 1) or 2 (version 2)
};
