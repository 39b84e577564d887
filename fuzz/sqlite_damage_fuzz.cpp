// Damaged database copies: the game's query helper runs its statements on a working copy whose bytes the input
// edited (the texts and kit colours of the packaged databases, the repository's markers and pending purchase).
// The helper must answer or fail, and set a damaged copy aside for a fresh one from the package; never crash.
// The packaged databases are built once from SQL text; each input is a list of edits to a copy of one of them,
// so the corpus stays small. The helper opens a connection per statement, which reads the copy's header and
// schema again each time, and the first statement that finds the copy damaged sets it aside, so that the ones
// after it would read a fresh copy: an input runs one statement of its database on its copy (a colour and its
// contrast, or a batch of reads on one connection, stay together), so that every statement still meets every
// damage, at a fifth of the cost per input.
// Input: byte 0 chooses the database (modulo 3) and the statement (byte 0 / 3, modulo 5), then records of three
// bytes: a little-endian offset and the byte to write there; the offset 0xFFFF cuts the copy to (byte x 256)
// bytes instead.
#include <sqlite3.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "ZKSQLiteHelper.h"
#include "stage/Array.h"
#include "stage/Dict.h"
#include "stage/FileUtils.h"
#include "stage/Object.h"
#include "stage/TestDriver.h"
#include "stage/Text.h"

namespace {

struct Database {
    const char* name;
    const char* sql;
    bool repository;  // the writable repository beside the settings; else a packaged working copy
    std::vector<uint8_t> bytes;
};

Database g_databases[] = {
    {"GameData.sqlite",
     "CREATE TABLE StringData (StringID INTEGER, String TEXT, Color INTEGER);"
     "INSERT INTO StringData VALUES (991001, 'The network is unstable.', 0), (991015, 'A table failed to load.', 1),"
     " (6050001, 'Tip: train your squad. #[] #[]', 2);"
     "CREATE INDEX StringDataID ON StringData (StringID);"
     "CREATE TABLE ItemData (ItemID INTEGER, MainImage INTEGER, Class INTEGER);"
     "INSERT INTO ItemData VALUES (1, 10, 1), (2, 20, 2), (3, 30, 3);",
     false,
     {}},
    {"BallanceData.sqlite",
     "CREATE TABLE PlayerColor (EmblemID INTEGER, ColorID INTEGER);"
     "INSERT INTO PlayerColor VALUES (1, 3), (2, 5), (3, 7), (4, 9);"
     "CREATE TABLE PlayerColorContrast (ColorID INTEGER, Contrast INTEGER);"
     "INSERT INTO PlayerColorContrast VALUES (3, 1), (5, 2), (7, 1), (9, 2);",
     false,
     {}},
    {"TempReposit.sqlite",
     "CREATE TABLE AlarmSet (type TEXT, seq TEXT);"
     "INSERT INTO AlarmSet VALUES ('Item', '12'), ('Player', '7');"
     "CREATE TABLE Data (ProductID TEXT, DBseq TEXT, Ts TEXT, ppmsg TEXT);"
     "INSERT INTO Data VALUES ('1001', '55', '1700000000', 'pending');",
     true,
     {}},
};

constexpr int kGroups = 5;  // statement groups per database

stage::TestDriver* g_driver = nullptr;  // the engine thread, for the answers' autoreleased rows
std::string g_root;                     // the run's folder: package/ (search path) and work/ (writable)

std::string DataFolder() {
    return g_root + "work/";
}

std::string WorkingPath(const Database& db) {
    return db.repository ? DataFolder() + db.name : g_root + "work/Resources/data/SqliteDB/" + db.name;
}

void Setup() {
    g_driver = new stage::TestDriver();
    const char* base = std::getenv("TMPDIR");
    std::string pattern = std::string(base && *base ? base : "/tmp") + "/sqlite_damage_fuzz_XXXXXX";
    const char* made = mkdtemp(pattern.data());
    if (!made) std::abort();
    g_root = std::string(made) + "/";
    std::filesystem::create_directories(g_root + "package/data/SqliteDB");
    std::filesystem::create_directories(g_root + "work/Resources/data/SqliteDB");
    for (Database& db : g_databases) {
        const std::string path = g_root + "package/data/SqliteDB/" + db.name;
        sqlite3* conn = nullptr;
        if (sqlite3_open(path.c_str(), &conn) != SQLITE_OK ||
            sqlite3_exec(conn, db.sql, nullptr, nullptr, nullptr) != SQLITE_OK)
            std::abort();
        sqlite3_close(conn);
        std::ifstream in(path, std::ios::binary);
        db.bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    stage::FileUtils::shared().setSearchPaths({g_root + "package/"});
    stage::FileUtils::shared().setWritablePath(g_root + "work/");
    ZKSQLiteHelper::setDataFolder(DataFolder());
}

// Puts the bytes in place as a new file (a new identity, as a replaced copy has).
void Place(const std::string& path, const std::vector<uint8_t>& bytes) {
    const std::string part = path + ".fuzz";
    {
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    std::rename(part.c_str(), path.c_str());
}

stage::Dict* Where(const char* key, const char* value) {
    stage::Dict* d = stage::Dict::create();
    d->setString(key, value);
    return d;
}

void RunStatements(const Database& db, int group) {
    const std::string name = db.name;
    if (name == "GameData.sqlite") {
        switch (group) {
            case 0:
                ZKSQLiteHelper::GetStringData(991001);
                break;
            case 1:
                ZKSQLiteHelper::GetStringData(6050001, stage::Text::create("a"), stage::Text::create("b"));
                break;
            case 2:
                ZKSQLiteHelper::excute("SELECT * FROM ItemData WHERE Class >= ? ORDER BY ItemID", {"1"}, name);
                break;
            case 3:
                ZKSQLiteHelper::selectQuery(name, "ItemData", Where("ItemID", "2"));
                break;
            default: {
                ZKSQLiteReadBatch batch(name);
                ZKSQLiteHelper::firstValue("SELECT String FROM StringData WHERE StringID = ?", {"991015"}, name,
                                           "String");
                ZKSQLiteHelper::GetStringData(991015);
                break;
            }
        }
    } else if (name == "BallanceData.sqlite") {
        if (group < 4)
            ZKSQLiteHelper::GetPlayerColorContrast(ZKSQLiteHelper::GetPlayerColor(group + 1));
        else
            ZKSQLiteHelper::selectQueryCollon(name, "PlayerColor", Where("EmblemID", "1,2,3"));
    } else {
        switch (group) {
            case 0:
                ZKSQLiteHelper::selectQuery(name, "AlarmSet", Where("type", "Item"));
                break;
            case 1: {
                stage::Dict* row = stage::Dict::create();
                row->setString("type", "Training");
                row->setString("seq", "3");
                ZKSQLiteHelper::insertQuery(name, "AlarmSet", row);
                break;
            }
            case 2: {
                stage::Dict* set = stage::Dict::create();
                set->setString("ppmsg", "delivered");
                ZKSQLiteHelper::updateQuery(name, "Data", set, Where("DBseq", "55"));
                break;
            }
            case 3:
                ZKSQLiteHelper::deleteQuery(name, "AlarmSet", Where("type", "Player"));
                break;
            default:
                ZKSQLiteHelper::excute("SELECT ProductID, DBseq FROM Data", {}, name);
                break;
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = (Setup(), true);
    (void)ready;
    if (size == 0) return 0;
    const Database& db = g_databases[data[0] % 3];
    std::vector<uint8_t> bytes = db.bytes;
    for (std::size_t i = 1; i + 3 <= size; i += 3) {
        const std::size_t offset = data[i] | (data[i + 1] << 8);
        if (offset == 0xFFFF) {
            bytes.resize(std::min<std::size_t>(bytes.size(), std::size_t(data[i + 2]) * 256));
        } else if (offset < bytes.size()) {
            bytes[offset] = data[i + 2];
        }
    }
    Place(WorkingPath(db), bytes);
    RunStatements(db, data[0] / 3 % kGroups);
    stage::AutoreleasePool::drain();
    // Copies set aside are the player's to keep; here each input would leave one more.
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(DataFolder(), ec))
        if (entry.path().filename().string().find(".damaged") != std::string::npos)
            std::filesystem::remove(entry.path(), ec);
    return 0;
}
