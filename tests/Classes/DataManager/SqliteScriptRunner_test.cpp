#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "SqliteScriptRunner.h"

namespace fs = std::filesystem;

namespace {

// A folder of its own under the test's temporary folder, removed at the end.
struct ScriptFolder {
    fs::path root = fs::temp_directory_path() / ("sql_scripts_" + std::to_string(::getpid()));
    ScriptFolder() { fs::create_directories(root); }
    ~ScriptFolder() {
        std::error_code ec;
        fs::remove_all(root, ec);
    }
    std::string write(const std::string& name, const std::string& text) const {
        std::ofstream(root / name) << text;
        return (root / name).string();
    }
};

int RowCount(const std::string& path, const char* table) {
    sqlite3* db = nullptr;
    int count = -1;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* stmt = nullptr;
        const std::string sql = std::string("SELECT COUNT(*) FROM ") + table;
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr) == SQLITE_OK && sqlite3_step(stmt) == SQLITE_ROW)
            count = sqlite3_column_int(stmt, 0);
        sqlite3_finalize(stmt);
    }
    sqlite3_close(db);
    return count;
}

}  // namespace

// The sample databases are built from a base script and the areas' scripts after it: a fault in one of them names
// the script and the line its statement begins on, and leaves no database (nor a half-built one) behind.
TEST(SqliteScriptRunner, AFailingStatementNamesItsScriptAndLineAndLeavesNoDatabase) {
    ScriptFolder folder;
    const std::string base = folder.write("base.sql",
                                          "CREATE TABLE StringData (StringID INTEGER UNIQUE, String TEXT);\n"
                                          "INSERT INTO StringData VALUES (1, 'one');\n");
    const std::string good = folder.write("area_a.sql", "-- the first area\nINSERT INTO StringData VALUES (2, 'two');");
    const std::string out = (folder.root / "Game.sqlite").string();
    std::string error;
    ASSERT_TRUE(assetbuild::SqliteScriptRunner::buildFiles({base, good}, out, error)) << error;
    EXPECT_EQ(RowCount(out, "StringData"), 2) << "a last statement without its semicolon still runs";

    struct Case {
        const char* what;
        std::string text;
        std::string says;
    };
    const Case cases[] = {
        {"an id held twice",
         "INSERT INTO StringData VALUES (3, 'three');\n\n-- again\nINSERT INTO StringData VALUES\n"
         "  (4, 'four'),\n  (1, 'one again');\n",
         "area_b.sql:4: sql error: UNIQUE constraint failed: StringData.StringID"},
        {"a statement that does not parse", "INSERT INTO StringData VALUES (5, 'five');\nINSERT INTO VALUES (6);\n",
         "area_b.sql:2: sql error: near \"VALUES\": syntax error"},
        {"a table no script made", "\n\nSELECT * FROM ItemData;", "area_b.sql:3: sql error: no such table: ItemData"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string bad = folder.write("area_b.sql", c.text);
        const std::string failed = (folder.root / "Failed.sqlite").string();
        error.clear();
        EXPECT_FALSE(assetbuild::SqliteScriptRunner::buildFiles({base, good, bad}, failed, error));
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
        EXPECT_EQ(error.rfind(failed + ": ", 0), 0u) << error;
        EXPECT_FALSE(fs::exists(failed));
        EXPECT_FALSE(fs::exists(failed + ".tmp"));
        // Building over an existing database with a failing script keeps the one there.
        EXPECT_FALSE(assetbuild::SqliteScriptRunner::buildFiles({base, good, bad}, out, error));
        EXPECT_EQ(RowCount(out, "StringData"), 2);
    }
}
