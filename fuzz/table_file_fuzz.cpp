// The binary table-file reader on hostile blocks: parse, then read every cell the header promises (bounded).
#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "GVXLLoader.h"
#include "stage/Object.h"
#include "stage/Text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    stage::Ref<stage::Bytes> block = stage::Ref<stage::Bytes>::adopt(new stage::Bytes(data, size));
    GVXLLoader table;
    if (table.Create(block.get(), static_cast<int>(size)) != 0) return 0;
    const int columns = std::min(table.GetX(), 64);
    const int rows = std::min(table.GetY(), 256);
    for (int c = -1; c <= columns; ++c) {
        table.GetType(c);
        table.GetSize(c);
        for (int r = -1; r <= rows; ++r) {
            table.GetVal(c, r);
            table.GetChar(c, r);
        }
    }
    return 0;
}
