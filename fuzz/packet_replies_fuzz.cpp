// Every reply parser of the packet table on hostile bodies. The first two bytes choose the row (little-endian,
// modulo the number of rows), the rest is the body that follows the result byte.
#include <sys/stat.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "FuzzGame.h"
#include "CPacketReader.h"
#include "CPacketTable.h"
#include "CYvNet.h"
#include "ZKSQLiteHelper.h"
#include "stage/Object.h"
#include "stage/Settings.h"
#include "stage/TestDriver.h"

namespace {

bool SameFile(const struct stat& a, const struct stat& b) {
    return a.st_ino == b.st_ino && a.st_size == b.st_size && a.st_mtim.tv_sec == b.st_mtim.tv_sec &&
           a.st_mtim.tv_nsec == b.st_mtim.tv_nsec;
}

// Replies that store purchases or markers write to the writable repository; a copy that a reply changed is
// dropped and a fresh one made from the package, so every input meets the same repository (and the rows that
// the purchase replies read back do not pile up over the run).
void KeepRepositoryFresh() {
    static struct stat fresh {};
    static bool known = false;
    const std::string path = ZKSQLiteHelper::dataFolder() + "TempReposit.sqlite";
    struct stat now {};
    const bool exists = ::stat(path.c_str(), &now) == 0;
    if (known && exists && SameFile(now, fresh)) return;
    if (exists) std::remove(path.c_str());
    ZKSQLiteHelper::excute("SELECT 1", {}, "TempReposit.sqlite");  // the fresh copy
    known = ::stat(path.c_str(), &fresh) == 0;
}

// Replies that keep markers in the settings (the missions' announced states, one key per mission number) would
// otherwise grow the store over the run, and every later write rewrites the whole file: each input meets the
// empty store of a fresh install, through the store's own reset.
void KeepSettingsFresh() {
    stage::Settings& settings = stage::Settings::shared();
    struct stat st {};
    if (::stat(settings.filePath().c_str(), &st) == 0) settings.clear();
}

}  // namespace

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
    KeepRepositoryFresh();
    KeepSettingsFresh();
    return 0;
}
