#pragma once
// Open connections and prepared statements of the database helper, kept between statements. A connection is used
// again only while the file at its path is still the one it opened (same device and inode), so a deleted or
// replaced copy is reopened (and copied from the assets again) exactly as with a fresh connection per statement.
// Statements are reset and their bindings cleared after every use; SQLite itself notices changes made by other
// connections and re-prepares statements after a schema change.

#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/types.h>

#include <list>
#include <mutex>
#include <string>
#include <utility>

// ZKSQLiteCache: a few connections, most recently used first, each with its own few statements.
class ZKSQLiteCache {
public:
    static constexpr std::size_t kMaxConnections = 4;  // the game has three databases
    static constexpr std::size_t kMaxStatements = 48;  // per connection

    static ZKSQLiteCache& shared();
    ~ZKSQLiteCache() { clear(); }

    // Off: every statement opens and closes its own connection (the cache is emptied).
    void setEnabled(bool on);
    bool enabled() const { return m_enabled; }

    // A path beginning with this is an SQLite URI of a file that is only read ("file:<path>?mode=ro").
    static constexpr const char* kReadOnlyPrefix = "file:";

    // A connection to `path` (opened read-write, never created; a read-only URI opened read-only); null with the
    // SQLite message in `error`.
    // `seen`, when given, is the file at `path` as the caller has just looked at it (saves looking again).
    sqlite3* acquire(const std::string& path, std::string& error, const struct stat* seen = nullptr);
    // A prepared statement for `sql` on `conn`; null with the SQLite result code in `rc`.
    sqlite3_stmt* prepare(sqlite3* conn, const std::string& sql, int& rc);
    // Ends the use of both: the statement is reset and kept (or finalised), the connection kept (or closed).
    void finish(sqlite3* conn, sqlite3_stmt* st);
    // Held across several statements (a read batch): other threads' statements wait until the matching unlock.
    void lock() { m_mutex.lock(); }
    void unlock() { m_mutex.unlock(); }
    // While a read batch holds the cache, its file is looked at once: acquire() hands back the connection kept for
    // `path` without looking at the file again. Pinned and unpinned only under lock(); unpin before the batch ends.
    void pin(const std::string& path) { m_pinned = path; }
    void unpin() { m_pinned.clear(); }
    // Closes everything (tests, shutdown).
    void clear();
    std::size_t connectionCount() const { return m_entries.size(); }

private:
    struct Entry {
        std::string path;
        dev_t device = 0;
        ino_t inode = 0;
        sqlite3* conn = nullptr;
        std::list<std::pair<std::string, sqlite3_stmt*>> statements;  // most recently used first
    };

    static void closeEntry(Entry& e);
    Entry* entryOf(sqlite3* conn);

    bool m_enabled = true;
    std::string m_pinned;        // the read batch's file, its identity checked at the batch's start
    std::list<Entry> m_entries;  // most recently used first
    std::recursive_mutex m_mutex;
};
