#include "SqliteScriptRunner.h"

#include <sqlite3.h>

#include <cstdio>
#include <fstream>
#include <sstream>

namespace assetbuild {

bool SqliteScriptRunner::build(const std::string& sql, const std::string& outPath, std::string& error) {
    std::string tmp = outPath + ".tmp";
    std::remove(tmp.c_str());
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(tmp.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        error = "cannot create " + tmp + ": " + (db ? sqlite3_errmsg(db) : "out of memory");
        sqlite3_close(db);
        return false;
    }
    std::string script = "BEGIN;\n" + sql + "\n;COMMIT;";
    char* msg = nullptr;
    int rc = sqlite3_exec(db, script.c_str(), nullptr, nullptr, &msg);
    if (rc != SQLITE_OK) {
        error = std::string("sql error: ") + (msg ? msg : sqlite3_errstr(rc));
        sqlite3_free(msg);
        sqlite3_close(db);
        std::remove(tmp.c_str());
        return false;
    }
    sqlite3_close(db);
    if (std::rename(tmp.c_str(), outPath.c_str()) != 0) {
        error = "cannot rename " + tmp + " to " + outPath;
        std::remove(tmp.c_str());
        return false;
    }
    return true;
}

bool SqliteScriptRunner::buildFiles(const std::vector<std::string>& sqlPaths, const std::string& outPath,
                                    std::string& error) {
    std::string sql;
    for (const std::string& p : sqlPaths) {
        std::ifstream in(p, std::ios::binary);
        if (!in) {
            error = "cannot read " + p;
            return false;
        }
        std::stringstream ss;
        ss << in.rdbuf();
        sql += ss.str();
        sql += "\n";
    }
    if (!build(sql, outPath, error)) {
        error = outPath + ": " + error;
        return false;
    }
    return true;
}

}  // namespace assetbuild
