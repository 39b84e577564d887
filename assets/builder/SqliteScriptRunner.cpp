/*
 * Builds a database under a temporary name by running scripts one after another in a single
 * transaction, and renames it over the target once that is committed and closed. The entry points
 * for one text and for files both end in buildScripts. Errors are worded where they occur, with
 * the script and line, and the file entry point puts the output path in front.
 */
#include "SqliteScriptRunner.h"

#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace assetbuild {

namespace {

// The line (from 1) of `text` on which the statement at `at` begins, past blank lines and "--" comments.
int StatementLine(const std::string& text, const char* at) {
    const char* p = at;
    for (;;) {
        while (*p && std::isspace(static_cast<unsigned char>(*p))) ++p;
        if (p[0] != '-' || p[1] != '-') break;
        while (*p && *p != '\n') ++p;
    }
    return 1 + static_cast<int>(std::count(text.c_str(), p, '\n'));
}

// Runs one script's statements in turn; a failure names the script and the line its statement begins on.
bool RunScript(sqlite3* db, const Script& script, std::string& error) {
    const char* at = script.text.c_str();
    while (*at) {
        sqlite3_stmt* stmt = nullptr;
        const char* tail = nullptr;
        int rc = sqlite3_prepare_v2(db, at, -1, &stmt, &tail);
        if (rc == SQLITE_OK && stmt) {
            // Rows a statement returns are thrown away; stepping on to the end is what makes it
            // run completely.
            while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
            }
            if (rc == SQLITE_DONE) rc = SQLITE_OK;
        }
        if (rc != SQLITE_OK) {
            // Composed before the finalize, as later calls on the connection may replace its
            // message. The position still marks the failing statement, because it advances only
            // after success.
            error = script.name + ":" + std::to_string(StatementLine(script.text, at)) +
                    ": sql error: " + sqlite3_errmsg(db);
            sqlite3_finalize(stmt);
            return false;
        }
        sqlite3_finalize(stmt);
        if (!stmt || tail == at) break;  // nothing but blanks and comments was left
        at = tail;
    }
    return true;
}

}  // namespace

bool SqliteScriptRunner::build(const std::string& sql, const std::string& outPath, std::string& error) {
    return buildScripts({{"script", sql}}, outPath, error);
}

bool SqliteScriptRunner::buildScripts(const std::vector<Script>& scripts, const std::string& outPath,
                                      std::string& error) {
    std::string tmp = outPath + ".tmp";
    // A leftover temporary file would be opened as an existing database, and its tables would
    // clash with the scripts.
    std::remove(tmp.c_str());
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(tmp.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        error = "cannot create " + tmp + ": " + (db ? sqlite3_errmsg(db) : "out of memory");
        // SQLite may hand back a connection even when opening fails, and it must be closed;
        // closing null does nothing.
        sqlite3_close(db);
        return false;
    }
    // Scripts must not begin or commit a transaction themselves: SQLite refuses a nested BEGIN,
    // and after an early COMMIT the final one fails.
    bool ok = sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr) == SQLITE_OK;
    if (!ok) error = std::string("sql error: ") + sqlite3_errmsg(db);
    for (const Script& script : scripts) {
        if (!ok) break;
        ok = RunScript(db, script, error);
    }
    if (ok && sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
        error = std::string("sql error: ") + sqlite3_errmsg(db);
        ok = false;
    }
    // Closing with the transaction still open rolls it back, so the failure path needs no
    // ROLLBACK.
    sqlite3_close(db);
    if (!ok) {
        std::remove(tmp.c_str());
        return false;
    }
    // An older file at the target stays untouched until this point, so a failed build does not
    // lose it.
    if (std::rename(tmp.c_str(), outPath.c_str()) != 0) {
        error = "cannot rename " + tmp + " to " + outPath;
        std::remove(tmp.c_str());
        return false;
    }
    return true;
}

bool SqliteScriptRunner::buildFiles(const std::vector<std::string>& sqlPaths, const std::string& outPath,
                                    std::string& error) {
    std::vector<Script> scripts;
    // All files are read before the database is started, so an unreadable one stops the build
    // early.
    for (const std::string& p : sqlPaths) {
        std::ifstream in(p, std::ios::binary);
        if (!in) {
            error = "cannot read " + p;
            return false;
        }
        std::stringstream ss;
        ss << in.rdbuf();
        scripts.push_back({p, ss.str()});
    }
    if (!buildScripts(scripts, outPath, error)) {
        error = outPath + ": " + error;
        return false;
    }
    return true;
}

}  // namespace assetbuild
