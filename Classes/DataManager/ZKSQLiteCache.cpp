#include "ZKSQLiteCache.h"

#include <sys/stat.h>

namespace {

sqlite3* openFresh(const std::string& path, std::string& error) {
    sqlite3* conn = nullptr;
    // No create flag: a missing copy must fail rather than leave an empty database in its place. No per-call
    // mutex inside SQLite: a connection is only ever used between acquire() and finish(), under the cache's own
    // lock (or, with the cache off, by the one statement that opened it), so SQLite's lock around every column
    // read would only cost time.
    const bool readOnly = path.rfind(ZKSQLiteCache::kReadOnlyPrefix, 0) == 0;
    const int flags = readOnly ? SQLITE_OPEN_READONLY | SQLITE_OPEN_URI : SQLITE_OPEN_READWRITE;
    int rc = sqlite3_open_v2(path.c_str(), &conn, flags | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        error = conn ? sqlite3_errmsg(conn) : sqlite3_errstr(rc);
        sqlite3_close(conn);
        return nullptr;
    }
    // Double-quoted names must stay names: an unknown column fails instead of turning into a text literal.
    sqlite3_db_config(conn, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
    sqlite3_db_config(conn, SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);
    return conn;
}

}  // namespace

ZKSQLiteCache& ZKSQLiteCache::shared() {
    static ZKSQLiteCache cache;
    return cache;
}

void ZKSQLiteCache::setEnabled(bool on) {
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    if (!on) clear();
    m_enabled = on;
}

void ZKSQLiteCache::closeEntry(Entry& e) {
    for (auto& s : e.statements) sqlite3_finalize(s.second);
    e.statements.clear();
    sqlite3_close(e.conn);
    e.conn = nullptr;
}

void ZKSQLiteCache::clear() {
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    for (Entry& e : m_entries) closeEntry(e);
    m_entries.clear();
}

ZKSQLiteCache::Entry* ZKSQLiteCache::entryOf(sqlite3* conn) {
    for (Entry& e : m_entries)
        if (e.conn == conn) return &e;
    return nullptr;
}

sqlite3* ZKSQLiteCache::acquire(const std::string& path, std::string& error, const struct stat* seen) {
    // Held until finish(): one statement at a time runs through the cache.
    m_mutex.lock();
    if (!m_enabled) {
        sqlite3* conn = openFresh(path, error);
        if (!conn) m_mutex.unlock();
        return conn;
    }
    if (!m_pinned.empty() && path == m_pinned) {
        for (auto it = m_entries.begin(); it != m_entries.end(); ++it) {
            if (it->path != path) continue;
            m_entries.splice(m_entries.begin(), m_entries, it);
            return it->conn;
        }
    }
    struct stat st {};
    bool exists = true;
    if (seen)
        st = *seen;
    else
        exists = ::stat(path.c_str(), &st) == 0;
    for (auto it = m_entries.begin(); it != m_entries.end(); ++it) {
        if (it->path != path) continue;
        if (exists && it->device == st.st_dev && it->inode == st.st_ino) {
            m_entries.splice(m_entries.begin(), m_entries, it);
            return it->conn;
        }
        closeEntry(*it);  // the file went away or was replaced
        m_entries.erase(it);
        break;
    }
    sqlite3* conn = openFresh(path, error);
    if (!conn) {
        m_mutex.unlock();
        return nullptr;
    }
    if (::stat(path.c_str(), &st) != 0) return conn;  // not kept: finish() closes it
    Entry e;
    e.path = path;
    e.device = st.st_dev;
    e.inode = st.st_ino;
    e.conn = conn;
    m_entries.push_front(std::move(e));
    while (m_entries.size() > kMaxConnections) {
        closeEntry(m_entries.back());
        m_entries.pop_back();
    }
    return conn;
}

sqlite3_stmt* ZKSQLiteCache::prepare(sqlite3* conn, const std::string& sql, int& rc) {
    Entry* e = entryOf(conn);
    if (e) {
        for (auto it = e->statements.begin(); it != e->statements.end(); ++it) {
            if (it->first != sql) continue;
            e->statements.splice(e->statements.begin(), e->statements, it);
            rc = SQLITE_OK;
            return it->second;
        }
    }
    sqlite3_stmt* st = nullptr;
    rc = sqlite3_prepare_v2(conn, sql.c_str(), static_cast<int>(sql.size()), &st, nullptr);
    if (rc != SQLITE_OK || !st || !e) return st;
    e->statements.emplace_front(sql, st);
    while (e->statements.size() > kMaxStatements) {
        sqlite3_finalize(e->statements.back().second);
        e->statements.pop_back();
    }
    return st;
}

void ZKSQLiteCache::finish(sqlite3* conn, sqlite3_stmt* st) {
    Entry* e = conn ? entryOf(conn) : nullptr;
    bool kept = false;
    if (e && st)
        for (const auto& s : e->statements) kept = kept || s.second == st;
    if (st) {
        sqlite3_reset(st);
        if (kept)
            sqlite3_clear_bindings(st);
        else
            sqlite3_finalize(st);
    }
    if (!e) sqlite3_close(conn);
    m_mutex.unlock();
}
