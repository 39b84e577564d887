// Every reply parser of the packet table on hostile bodies. The first two bytes choose the row (little-endian,
// modulo the number of rows), the rest is the body that follows the result byte.
#include <cstddef>
#include <cstdint>

#include "FreshStores.h"
#include "FuzzGame.h"
#include "CPacketReader.h"
#include "CPacketTable.h"
#include "CYvNet.h"
#include "stage/Object.h"
#include "stage/TestDriver.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static stage::TestDriver* driver = fuzz_game::Start();
    fuzz_game::ForgetRecords(driver);
    if (size < 2) return 0;
    std::size_t count = 0;
    const tagPacketRow* const* rows = CPacketTable::Rows(count);
    if (count == 0) return 0;
    const tagPacketRow* row = rows[static_cast<std::size_t>(data[0] | (data[1] << 8)) % count];
    if (!row->parse) return 0;
    CPacketReader reader(data + 2, static_cast<int>(size - 2));
    CPacketTable::Parse(*CYvNet::getInstance(), reader, row->id + 1);
    // What the parser made for the frame (query answers, texts) goes at the frame's end, as in the game.
    stage::AutoreleasePool::drain();
    fuzz_game::KeepRepositoryFresh();
    fuzz_game::KeepSettingsFresh();
    return 0;
}
