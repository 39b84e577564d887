/*
 * Loads a GXL table by checking its header against the block's real length, then works on the
 * cells in place instead of copying them out. The block parser fills the header fields and a
 * running offset for each column; the accessors add that offset to the row's start to find a cell.
 * A parse that fails partway gives back what it took through fail, which leaves the loader empty
 * and ready for another block. Accessors report trouble in m_error.
 */
#include "GVXLLoader.h"

#include <cstring>
#include <new>

#include "stage/FileUtils.h"

namespace {

int readU16(const std::uint8_t* p) {
    return p[0] | (p[1] << 8);
}

}  // namespace

GVXLLoader::GVXLLoader() {
    Init();
}

GVXLLoader::~GVXLLoader() {
    Release();
}

void GVXLLoader::Init() {
    m_data = nullptr;
    m_offsets = nullptr;
    m_bpl = m_y = m_x = 0;
    m_error = 0;
    m_dataSize = 0;
    m_extra = 0;
    m_headerExtra = 0;
}

// Release leaves m_error alone, so the code set after it survives the cleanup.
int GVXLLoader::fail(int code) {
    Release();
    m_error = code;
    return code;
}

int GVXLLoader::Create(const std::string& path, bool /*flag*/) {
    if (m_data) return 0;
    stage::Ref<stage::Bytes> block = stage::Ref<stage::Bytes>::adopt(
        new stage::Bytes(stage::FileUtils::shared().readAll(stage::FileUtils::shared().fullPath(path))));
    return Create(block.get(), static_cast<int>(block->size()));
}

int GVXLLoader::Create(stage::Bytes* data, int size) {
    // Never trust `size` beyond the bytes that really exist.
    if (data && static_cast<std::size_t>(size > 0 ? size : 0) > data->size()) size = static_cast<int>(data->size());
    // Guards the read of p[3] and of the version-1 fields. It returns without fail, so a table
    // already loaded stays in place.
    if (!data || size < kBaseHeader) {
        m_error = kErrSize;
        return kErrSize;
    }
    if (m_data) return 0;

    // Retained before the remaining checks because fail gives this reference back through Release.
    data->retain();
    m_data = data;
    m_dataSize = size;
    const std::uint8_t* p = data->data();

    int version = p[3];
    if (version == 1) {
        m_headerExtra = 0;
    } else if (version == 2) {
        m_headerExtra = 2;
    } else {
        return fail(kErrVersion);
    }
    if (std::memcmp(p, "GXL", 3) != 0) return fail(kErrMagic);
    // A version-2 header is two bytes longer than the shortest block accepted above.
    if (size < kBaseHeader + m_headerExtra) return fail(kErrSize);
    const int h = m_headerExtra;
    if (h) m_extra = static_cast<std::int16_t>(readU16(p + 4));
    m_bpl = static_cast<std::uint16_t>(readU16(p + 4 + h));
    m_x = static_cast<std::uint16_t>(readU16(p + 6 + h));
    m_y = static_cast<std::uint16_t>(readU16(p + 8 + h));

    // Worked in 64 bits, since 65535 rows of 65535 bytes would overflow an int. Version 1 with 3
    // columns, 26 bytes per row and 5 rows needs 10 + 0 + 6 + 130 = 146 bytes.
    const std::int64_t needed =
        kBaseHeader + h + 2 * static_cast<std::int64_t>(m_x) + static_cast<std::int64_t>(m_bpl) * m_y;
    if (size < needed) return fail(kErrSize);

    m_offsets = new (std::nothrow) std::uint16_t[m_x ? m_x : 1];
    if (!m_offsets) return fail(kErrMemory);
    std::int64_t sum = 0;
    for (int c = 0; c < m_x; ++c) {
        m_offsets[c] = static_cast<std::uint16_t>(sum);
        // Types 4, 2 and 30 are 4, 2 and 20 bytes wide, giving offsets 0, 4 and 6 and a sum of 26.
        sum += GetByte(readU16(p + kBaseHeader + h + 2 * c));
        if (sum > m_bpl) break;  // cannot add up any more; also keeps the offsets within 16 bits
    }
    if (sum != m_bpl) return fail(kErrSize);

    // Guard byte: a text cell that fills its width still ends in a zero inside the block.
    data->vec().push_back(0);
    return 0;
}

void GVXLLoader::Release() {
    delete[] m_offsets;
    m_offsets = nullptr;
    if (m_data) m_data->release();
    m_data = nullptr;
    m_bpl = m_y = m_x = 0;
    m_dataSize = 0;
    m_extra = 0;
    m_headerExtra = 0;
}

// An empty loader has zero columns and rows, so every index fails here before m_data or m_offsets
// is touched.
bool GVXLLoader::inRange(int column, int row) {
    if (column < 0 || column >= m_x || row < 0 || row >= m_y) {
        m_error = kErrRange;
        return false;
    }
    return true;
}

int GVXLLoader::GetType(int column) {
    if (column < 0 || column >= m_x) {
        m_error = kErrRange;
        return 0;
    }
    return readU16(m_data->data() + kBaseHeader + m_headerExtra + 2 * column);
}

int GVXLLoader::GetByte(int code) {
    static constexpr int kWidths[5] = {1, 1, 2, 2, 4};
    if (code >= 0 && code <= 4) return kWidths[code];
    if (code >= 11) return code - 10;
    m_error = kErrType;
    return 0;
}

int GVXLLoader::GetSize(int column) {
    if (column < 0 || column >= m_x) {
        m_error = kErrRange;
        return 0;
    }
    return GetByte(GetType(column));
}

void GVXLLoader::SetVal(int column, int row, int value) {
    if (!inRange(column, row)) return;
    int type = GetType(column);
    if (type > 4) {
        m_error = kErrAccess;
        return;
    }
    std::uint8_t* cell = m_data->vec().data() + cellOffset(column, row);
    std::uint32_t v = static_cast<std::uint32_t>(value);
    // Low byte first, keeping just the bytes that fit: 300 stored in a one-byte cell becomes 44.
    for (int k = 0; k < GetByte(type); ++k) cell[k] = static_cast<std::uint8_t>(v >> (8 * k));
}

const char* GVXLLoader::GetChar(int column, int row) {
    if (!inRange(column, row)) return nullptr;
    if (GetType(column) <= 9) {
        m_error = kErrAccess;
        return nullptr;
    }
    return reinterpret_cast<const char*>(m_data->data() + cellOffset(column, row));
}
