// Every reply parser of the packet table on hostile bodies. The first two bytes choose the row (little-endian,
// modulo the number of rows), the rest is the body that follows the result byte.
#include <cstddef>
#include <cstdint>

#include "CPacketReader.h"
#include "CPacketTable.h"
#include "CYvNet.h"
#include "GameWiring.h"
#include "stage/TestDriver.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static stage::TestDriver* driver = [] {
        auto* d = new stage::TestDriver();
        GameWiring::InstallAll();
        return d;
    }();
    (void)driver;
    if (size < 2) return 0;
    std::size_t count = 0;
    const tagPacketRow* const* rows = CPacketTable::Rows(count);
    if (count == 0) return 0;
    const tagPacketRow* row = rows[static_cast<std::size_t>(data[0] | (data[1] << 8)) % count];
    if (!row->parse) return 0;
    CPacketReader reader(data + 2, static_cast<int>(size - 2));
    CPacketTable::Parse(*CYvNet::getInstance(), reader, row->id + 1);
    return 0;
}
