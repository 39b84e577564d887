#include "ZKSQLiteHelper.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <system_error>
#include <unordered_map>

#include "ZKSQLiteCache.h"
#include "stage/FileUtils.h"

namespace {

// Binds every value as text; false when the statement has another number of markers.
bool bindAll(sqlite3_stmt* st, const std::vector<std::string>& values) {
    if (sqlite3_bind_parameter_count(st) != static_cast<int>(values.size())) return false;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (sqlite3_bind_text(st, static_cast<int>(i) + 1, values[i].data(), static_cast<int>(values[i].size()),
                              SQLITE_TRANSIENT) != SQLITE_OK)
            return false;
    }
    return true;
}

// The text of column c of the current row; false for NULL.
bool columnText(sqlite3_stmt* st, int c, std::string& value) {
    const int type = sqlite3_column_type(st, c);
    if (type == SQLITE_NULL) return false;
    if (type == SQLITE_INTEGER) {
        // The decimal SQLite itself would give, written here: asking SQLite for the text of a whole number makes
        // it allocate and format a copy inside the statement, for every number of every row.
        char digits[24];
        const auto end = std::to_chars(digits, digits + sizeof digits, sqlite3_column_int64(st, c)).ptr;
        value.assign(digits, end);
        return true;
    }
    const unsigned char* text = sqlite3_column_text(st, c);
    value.assign(reinterpret_cast<const char*>(text), static_cast<std::size_t>(sqlite3_column_bytes(st, c)));
    return true;
}

stage::Dict* rowDict(sqlite3_stmt* st) {
    stage::Dict* row = stage::Dict::create();
    int n = sqlite3_column_count(st);
    std::string value;
    for (int c = 0; c < n; ++c) {
        if (columnText(st, c, value)) row->set(sqlite3_column_name(st, c), stage::Text::create(value));
    }
    return row;
}

std::string valueText(stage::Object* o) {
    auto* t = dynamic_cast<stage::Text*>(o);
    return t ? t->str() : std::string();
}

// Alternatives of a value: split at every comma; a trailing empty piece is dropped unless it is the only one.
std::vector<std::string> alternatives(const std::string& v) {
    std::vector<std::string> out;
    std::size_t start = 0;
    while (true) {
        std::size_t comma = v.find(',', start);
        out.push_back(v.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    if (out.size() > 1 && out.back().empty()) out.pop_back();
    return out;
}

std::string collonGroups(stage::Dict* dict, const char* joiner, std::vector<std::string>& values) {
    std::string text;
    for (const auto& [key, value] : *dict) {
        if (!text.empty()) text += joiner;
        text += "(";
        bool first = true;
        for (const std::string& alt : alternatives(valueText(value))) {
            if (!first) text += " OR ";
            first = false;
            text += ZKSQLiteHelper::quoteName(key) + " = ?";
            values.push_back(alt);
        }
        text += ")";
    }
    return text;
}

// LIKE pattern matching `text` literally anywhere ('\' escapes the wildcards).
std::string containsPattern(const std::string& text) {
    std::string p = "%";
    for (char c : text) {
        if (c == '%' || c == '_' || c == '\\') p += '\\';
        p += c;
    }
    return p + "%";
}

int firstRowInt(const std::string& db, const std::string& table, const std::string& key, int value,
                const std::string& column) {
    stage::Dict* where = stage::Dict::create();
    where->setString(key, std::to_string(value));
    stage::Array* rows = ZKSQLiteHelper::selectQuery(db, table, where, "rowid", true);
    auto* row = rows ? rows->at<stage::Dict>(0) : nullptr;
    return row ? row->getInt(column) : 0;
}

std::string g_dataFolder;  // empty: the engine's writable path

// The read batch this thread holds: its database's name (empty: none) and the working copy resolved for it at
// its start.
struct HeldBatch {
    std::string db;
    std::string path;
};
thread_local HeldBatch t_batch;

// SQLite results that say the file itself is damaged, not the statement.
bool isDamage(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// The repository holds the user's own records (pending purchase, markers, alarms); the other databases are
// read-only copies of the package's.
bool holdsUserRecords(const std::string& name) {
    return name == "TempReposit.sqlite";
}

// Whether the file at `path` starts like an SQLite database (a zero-byte or cut copy does not).
bool looksLikeDatabase(std::FILE* f) {
    static const char kMagic[16] = {'S', 'Q', 'L', 'i', 't', 'e', ' ', 'f', 'o', 'r', 'm', 'a', 't', ' ', '3', '\0'};
    char head[100];
    if (std::fread(head, 1, sizeof head, f) != sizeof head) return false;  // shorter than the database header
    return std::memcmp(head, kMagic, sizeof kMagic) == 0;
}

// Working copies found whole, with the identity the file had then (device, inode, size, change and modification
// times). While a file keeps that identity it is the same whole file and its header is not read again; any write,
// replacement or removal changes the identity and the next look-up checks it afresh.
struct CheckedCopy {
    dev_t device;
    ino_t inode;
    off_t size;
    timespec modified;
    timespec changed;
};
std::mutex g_checkedMutex;
std::unordered_map<std::string, CheckedCopy> g_checked;

bool sameTime(const timespec& a, const timespec& b) {
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

// `st` is what the file at `path` was when it was looked at.
bool stillChecked(const std::string& path, struct stat& st) {
    if (::stat(path.c_str(), &st) != 0) return false;
    std::lock_guard<std::mutex> lock(g_checkedMutex);
    auto it = g_checked.find(path);
    if (it == g_checked.end()) return false;
    const CheckedCopy& c = it->second;
    if (c.device == st.st_dev && c.inode == st.st_ino && c.size == st.st_size && sameTime(c.modified, st.st_mtim) &&
        sameTime(c.changed, st.st_ctim))
        return true;
    g_checked.erase(it);
    return false;
}

// Remembers the file now at `path` as checked (called right after its header was read, or after it was copied).
void rememberChecked(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return;
    std::lock_guard<std::mutex> lock(g_checkedMutex);
    g_checked[path] = CheckedCopy{st.st_dev, st.st_ino, st.st_size, st.st_mtim, st.st_ctim};
}

void forgetChecked(const std::string& path) {
    std::lock_guard<std::mutex> lock(g_checkedMutex);
    g_checked.erase(path);
}

// Working copies that could not be made, by the path they were to have, with what is read in their place: the
// packaged database itself, opened read-only. Kept for the run, so the package is not read again for every
// statement and the log says it once.
std::mutex g_packagedMutex;
std::unordered_map<std::string, std::string> g_packaged;

std::string packagedInstead(const std::string& path) {
    std::lock_guard<std::mutex> lock(g_packagedMutex);
    auto it = g_packaged.find(path);
    return it == g_packaged.end() ? std::string() : it->second;
}

// The packaged asset opened read-only in place of the working copy at `path`; the path itself when the package
// keeps no plain file to open.
std::string readPackagedInstead(const std::string& asset, const std::string& path) {
    stage::FileUtils& files = stage::FileUtils::shared();
    if (!files.isFileOnDisk(asset)) {
        std::fprintf(stderr, "database %s cannot be written and the package holds no file to read instead\n",
                     path.c_str());
        return path;
    }
    const std::string packaged = files.fullPath(asset);
    // A URI, so that SQLite neither writes to the package nor leaves a journal beside it.
    std::string uri = ZKSQLiteCache::kReadOnlyPrefix;
    for (char c : packaged) {
        if (c == '%' || c == '?' || c == '#') {
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", static_cast<unsigned char>(c));
            uri += escaped;
        } else {
            uri += c;
        }
    }
    uri += "?mode=ro";
    std::lock_guard<std::mutex> lock(g_packagedMutex);
    if (g_packaged.emplace(path, uri).second)
        std::fprintf(stderr, "database %s cannot be written: reading the packaged %s read-only\n", path.c_str(),
                     packaged.c_str());
    return uri;
}

}  // namespace

std::string ZKSQLiteHelper::quoteName(const std::string& name) {
    std::string q = "\"";
    for (char c : name) {
        if (c == '"') q += '"';
        q += c;
    }
    return q + "\"";
}

void ZKSQLiteHelper::setDataFolder(const std::string& folder) {
    g_dataFolder = folder;
}

namespace {

enum class RunOutcome { Done, Failed, Damaged };

// resourcePath(), also answering whether the one look at the file it took saw the copy it answers (`seen`);
// false when it had to copy or set aside a file.
std::string resolvePath(const std::string& name, struct stat& seen, bool& looked);

// What a select's rows become. Every row is stepped through in either case, so a statement that fails on a later
// row fails as a whole.
// RowsSink: each row a dictionary; no row gives the OK dictionary.
struct RowsSink {
    stage::Array* rows = nullptr;
    void start() { rows = stage::Array::create(); }
    void row(sqlite3_stmt* st) { rows->add(rowDict(st)); }
    void done() {
        if (!rows->empty()) return;
        stage::Dict* ok = stage::Dict::create();
        ok->setString("query_result", "OK");
        rows->add(ok);
    }
};

// ValuesSink: only the texts that the first row's dictionary would hold under the given columns ("" for a column
// it would not hold). A fast path for the lookups that read a few texts of one row (the game's strings, the card
// texts): no dictionary, array or text object is made for them.
struct ValuesSink {
    const std::vector<std::string>& columns;
    std::vector<std::string> values;
    bool first = true;
    void start() {
        values.assign(columns.size(), std::string());
        first = true;
    }
    void row(sqlite3_stmt* st) {
        if (!first) return;
        first = false;
        for (std::size_t i = 0; i < columns.size(); ++i) {
            // The last column of that name that is not NULL, as a dictionary built from the row would keep it.
            for (int c = sqlite3_column_count(st) - 1; c >= 0; --c) {
                if (columns[i] == sqlite3_column_name(st, c) && columnText(st, c, values[i])) break;
            }
        }
    }
    void done() {}
};

// TextsSink: every column's text by position, for TextRows.
struct TextsSink {
    ZKSQLiteHelper::TextRows& out;
    std::size_t maxRows;
    std::size_t kept = 0;
    void start() {
        out = ZKSQLiteHelper::TextRows{};
        kept = 0;
    }
    void row(sqlite3_stmt* st) {
        const int n = sqlite3_column_count(st);
        if (out.names.empty()) {
            out.columns = static_cast<std::size_t>(n);
            for (int c = 0; c < n; ++c) out.names.emplace_back(sqlite3_column_name(st, c));
        }
        if (kept == maxRows) return;
        ++kept;
        for (int c = 0; c < n; ++c) {
            out.texts.emplace_back();
            out.present.push_back(columnText(st, c, out.texts.back()));
        }
    }
    void done() {}
};

// Runs one statement on the working copy at `path`, its rows into `sink`; Done when it ran to its end.
// `seen`, when not null, is the file at `path` as it was just looked at.
template <class Sink>
RunOutcome runStatement(const std::string& path, const std::string& sql, const std::vector<std::string>& values,
                        Sink& sink, const struct stat* seen = nullptr) {
    ZKSQLiteCache& cache = ZKSQLiteCache::shared();
    std::string error;
    sqlite3* conn = cache.acquire(path, error, seen);
    if (!conn) {
        std::fprintf(stderr, "open failed with status %s\n path = [%s]\n", error.c_str(), path.c_str());
        return error.find("not a database") != std::string::npos ? RunOutcome::Damaged : RunOutcome::Failed;
    }

    int rc = SQLITE_OK;
    sqlite3_stmt* st = cache.prepare(conn, sql, rc);
    if (rc != SQLITE_OK || !st || !bindAll(st, values)) {
        std::fprintf(stderr, "query failed with status %s\n path = [%s]\n",
                     rc != SQLITE_OK ? sqlite3_errmsg(conn)
                     : !st           ? "empty statement"
                                     : "parameter mismatch",
                     path.c_str());
        cache.finish(conn, st);
        return isDamage(rc) ? RunOutcome::Damaged : RunOutcome::Failed;
    }

    sink.start();
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) sink.row(st);
    RunOutcome outcome = RunOutcome::Done;
    if (rc != SQLITE_DONE) {
        // A statement that stopped on an error (a constraint, a full disk) did not do its work.
        std::fprintf(stderr, "query failed with status %s\n path = [%s]\n", sqlite3_errmsg(conn), path.c_str());
        outcome = isDamage(rc) ? RunOutcome::Damaged : RunOutcome::Failed;
    } else {
        sink.done();
    }
    cache.finish(conn, st);
    return outcome;
}

// Runs a statement on database `db`; true when it ran to its end.
template <class Sink>
bool runOnDatabase(const std::string& sql, const std::vector<std::string>& values, const std::string& db, Sink& sink) {
    // Inside a read batch on this database the copy was resolved and checked once, at the batch's start.
    const bool batched = !t_batch.db.empty() && t_batch.db == db;
    // Otherwise the one look at the file that checks the copy also tells the cache whether its connection is
    // still the file's.
    struct stat seen {};
    bool looked = false;
    std::string path = batched ? t_batch.path : resolvePath(db, seen, looked);
    const RunOutcome outcome = runStatement(path, sql, values, sink, looked ? &seen : nullptr);
    if (outcome != RunOutcome::Damaged) return outcome == RunOutcome::Done;
    // The working copy is damaged: it is set aside or dropped, a fresh copy comes from the package, and the
    // statement runs once more on it. A batch on it looks at every file again from here on.
    if (batched) {
        t_batch.db.clear();
        ZKSQLiteCache::shared().unpin();
    }
    setAsideDamagedCopy(db, path);
    path = resourcePath(db);
    return runStatement(path, sql, values, sink) == RunOutcome::Done;
}

}  // namespace

stage::Array* ZKSQLiteHelper::excute(const std::string& sql, const std::vector<std::string>& values,
                                     const std::string& db) {
    RowsSink sink;
    return runOnDatabase(sql, values, db, sink) ? sink.rows : nullptr;
}

std::string ZKSQLiteHelper::firstValue(const std::string& sql, const std::vector<std::string>& values,
                                       const std::string& db, const std::string& column) {
    std::vector<std::string> texts;
    firstValues(sql, values, db, {column}, texts);
    return texts[0];
}

bool ZKSQLiteHelper::firstValues(const std::string& sql, const std::vector<std::string>& values, const std::string& db,
                                 const std::vector<std::string>& columns, std::vector<std::string>& texts) {
    ValuesSink sink{columns, {}};
    const bool ran = runOnDatabase(sql, values, db, sink);
    if (ran)
        texts = std::move(sink.values);
    else
        texts.assign(columns.size(), std::string());
    return ran;
}

int ZKSQLiteHelper::TextRows::columnOf(const std::string& name) const {
    for (std::size_t c = names.size(); c-- > 0;)
        if (names[c] == name) return static_cast<int>(c);
    return -1;
}

bool ZKSQLiteHelper::selectTexts(const std::string& sql, const std::vector<std::string>& values, const std::string& db,
                                 TextRows& rows, std::size_t maxRows) {
    TextsSink sink{rows, maxRows};
    if (runOnDatabase(sql, values, db, sink)) return true;
    rows = TextRows{};
    return false;
}

std::string ZKSQLiteHelper::clause(stage::Dict* dict, bool isWhere, std::vector<std::string>& values) {
    if (!dict || dict->empty()) return {};
    std::string text = isWhere ? "WHERE " : "SET ";
    bool first = true;
    for (const auto& [key, value] : *dict) {
        if (!first) text += isWhere ? " AND " : ", ";
        first = false;
        text += quoteName(key) + " = ?";
        values.push_back(valueText(value));
    }
    return text;
}

std::string ZKSQLiteHelper::clauseCollon(stage::Dict* dict, bool isWhere, std::vector<std::string>& values) {
    if (!dict || dict->empty()) return {};
    return (isWhere ? "WHERE " : "SET ") + collonGroups(dict, isWhere ? " AND " : ", ", values);
}

stage::Array* ZKSQLiteHelper::selectQuery(const std::string& db, const std::string& table, stage::Dict* where) {
    return selectQuery(db, table, where, std::string(), true);
}

stage::Array* ZKSQLiteHelper::selectQuery(const std::string& db, const std::string& table, stage::Dict* where,
                                          bool noCase) {
    std::vector<std::string> values;
    std::string sql = "SELECT * FROM " + quoteName(table);
    std::string w = clause(where, true, values);
    if (!w.empty()) sql += " " + w + (noCase ? " COLLATE NOCASE" : "");
    return excute(sql, values, db);
}

stage::Array* ZKSQLiteHelper::selectQuery(const std::string& db, const std::string& table, stage::Dict* where,
                                          const std::string& orderColumn, bool ascending) {
    std::vector<std::string> values;
    std::string sql = "SELECT * FROM " + quoteName(table);
    std::string w = clause(where, true, values);
    if (!w.empty()) sql += " " + w;
    if (!orderColumn.empty()) sql += " ORDER BY " + quoteName(orderColumn) + (ascending ? " ASC" : " DESC");
    return excute(sql, values, db);
}

stage::Array* ZKSQLiteHelper::selectQueryCollon(const std::string& db, const std::string& table, stage::Dict* where) {
    std::vector<std::string> values;
    std::string sql = "SELECT * FROM " + quoteName(table);
    std::string w = clauseCollon(where, true, values);
    if (!w.empty()) sql += " " + w;
    return excute(sql, values, db);
}

stage::Array* ZKSQLiteHelper::selectQueryMarket(const std::string& db, const std::string& table, stage::Dict* where,
                                                bool search, const std::string& searchText) {
    std::vector<std::string> values;
    std::string sql = "SELECT * FROM " + quoteName(table) + " WHERE ";
    if (where && !where->empty()) sql += collonGroups(where, " AND ", values) + " AND ";
    sql += "\"ImageCode\" <> -1 AND \"Level\" = 0";
    if (search && !searchText.empty()) {
        sql += " AND \"PlayerID\" IN (SELECT \"PlayerID\" FROM \"PlayerList\" WHERE \"Tran_CN\" LIKE ? ESCAPE '\\')";
        values.push_back(containsPattern(searchText));
    }
    sql += " ORDER BY \"Ability\" ASC";
    return excute(sql, values, db);
}

bool ZKSQLiteHelper::insertQuery(const std::string& db, const std::string& table, stage::Dict* row) {
    if (!row || row->empty()) return false;
    std::string columns, markers;
    std::vector<std::string> values;
    for (const auto& [key, value] : *row) {
        if (!columns.empty()) {
            columns += ", ";
            markers += ", ";
        }
        columns += quoteName(key);
        markers += "?";
        values.push_back(valueText(value));
    }
    return excute("INSERT INTO " + quoteName(table) + " (" + columns + ") VALUES (" + markers + ")", values, db) !=
           nullptr;
}

bool ZKSQLiteHelper::insertQuery(const std::string& db, const std::string& table, stage::Array* rows) {
    if (!rows) return false;
    bool all = true;
    for (stage::Object* o : *rows) all = insertQuery(db, table, dynamic_cast<stage::Dict*>(o)) && all;
    return all;
}

bool ZKSQLiteHelper::updateQuery(const std::string& db, const std::string& table, stage::Dict* set,
                                 stage::Dict* where) {
    std::vector<std::string> values;
    std::string s = clause(set, false, values);
    if (s.empty()) return false;
    std::string sql = "UPDATE " + quoteName(table) + " " + s;
    std::string w = clause(where, true, values);
    if (!w.empty()) sql += " " + w;
    return excute(sql, values, db) != nullptr;
}

bool ZKSQLiteHelper::deleteQuery(const std::string& db, const std::string& table, stage::Dict* where) {
    std::vector<std::string> values;
    std::string sql = "DELETE FROM " + quoteName(table);
    std::string w = clause(where, true, values);
    if (!w.empty()) sql += " " + w;
    return excute(sql, values, db) != nullptr;
}

int ZKSQLiteHelper::GetPlayerColor(int emblem) {
    return firstRowInt("BallanceData.sqlite", "PlayerColor", "EmblemID", emblem, "ColorID");
}

int ZKSQLiteHelper::GetPlayerColorContrast(int color) {
    return firstRowInt("BallanceData.sqlite", "PlayerColorContrast", "ColorID", color, "Contrast");
}

std::string ZKSQLiteHelper::dataFolder() {
    return g_dataFolder.empty() ? stage::FileUtils::shared().writablePath() : g_dataFolder;
}

void setAsideDamagedCopy(const std::string& name, const std::string& path) {
    forgetChecked(path);
    std::error_code ec;
    if (!holdsUserRecords(name)) {
        std::fprintf(stderr, "database %s is damaged: replaced by a fresh copy from the package\n", path.c_str());
        std::filesystem::remove(path, ec);
        return;
    }
    // Never deleted: the first free name of path.damaged, path.damaged.1, ...
    std::string aside = path + ".damaged";
    for (int n = 1; std::filesystem::exists(aside, ec); ++n) aside = path + ".damaged." + std::to_string(n);
    std::filesystem::rename(path, aside, ec);
    if (ec)
        std::fprintf(stderr, "database %s is damaged and cannot be moved aside: %s\n", path.c_str(),
                     ec.message().c_str());
    else
        std::fprintf(stderr, "database %s is damaged: kept as %s, a fresh copy replaces it\n", path.c_str(),
                     aside.c_str());
}

ZKSQLiteReadBatch::ZKSQLiteReadBatch(const std::string& db) {
    ZKSQLiteCache& cache = ZKSQLiteCache::shared();
    cache.lock();
    if (!cache.enabled()) {
        cache.unlock();
        return;
    }
    m_held = true;
    if (!t_batch.db.empty() && t_batch.db == db) return;  // inside this thread's batch on it: already one read
    struct stat seen {};
    bool looked = false;
    m_path = resolvePath(db, seen, looked);
    std::string error;
    sqlite3* conn = cache.acquire(m_path, error, looked ? &seen : nullptr);
    if (!conn) return;
    // Kept prepared like any statement: a squad build begins and ends a read for every card.
    int rc = SQLITE_OK;
    sqlite3_stmt* begin = sqlite3_get_autocommit(conn) ? cache.prepare(conn, "BEGIN", rc) : nullptr;
    m_open = begin && sqlite3_step(begin) == SQLITE_DONE;
    cache.finish(conn, begin);
    // The outermost batch of this thread remembers its file: the statements inside it neither resolve the path
    // nor look at the file again (the transaction holds the file as it was at the batch's start).
    if (m_open && t_batch.db.empty()) {
        t_batch = HeldBatch{db, m_path};
        m_remembers = true;
        cache.pin(m_path);
    }
}

ZKSQLiteReadBatch::~ZKSQLiteReadBatch() {
    ZKSQLiteCache& cache = ZKSQLiteCache::shared();
    if (m_open) {
        // The same connection (while the batch's file is still pinned, without looking at the file), unless it
        // was closed meanwhile (the transaction with it); then there is nothing left to end.
        std::string error;
        if (sqlite3* conn = cache.acquire(m_path, error)) {
            int rc = SQLITE_OK;
            sqlite3_stmt* commit = sqlite3_get_autocommit(conn) ? nullptr : cache.prepare(conn, "COMMIT", rc);
            if (commit) sqlite3_step(commit);
            cache.finish(conn, commit);
        }
    }
    if (m_remembers) {
        // The statements after the batch look at the file again.
        cache.unpin();
        t_batch = HeldBatch{};
    }
    if (m_held) cache.unlock();
}

std::string resourcePath(const std::string& name) {
    struct stat seen {};
    bool looked = false;
    return resolvePath(name, seen, looked);
}

namespace {

std::string resolvePath(const std::string& name, struct stat& seen, bool& looked) {
    looked = false;
    const bool repository = name == "TempReposit.sqlite";
    stage::FileUtils& files = stage::FileUtils::shared();
    const std::string folder =
        repository ? ZKSQLiteHelper::dataFolder() : files.writablePath() + "Resources/data/SqliteDB/";
    const std::string path = folder + name;
    if (stillChecked(path, seen)) {
        looked = true;
        return path;
    }
    // One thread at a time reads, sets aside or copies a working copy: two first uses at once would both write the
    // copy beside it, one truncating what the other had just put in place.
    static std::mutex copying;
    std::lock_guard<std::mutex> lock(copying);
    if (stillChecked(path, seen)) {  // another thread made it meanwhile
        looked = true;
        return path;
    }
    const std::string asset = "data/SqliteDB/" + name;
    if (std::string instead = packagedInstead(path); !instead.empty()) return instead;
    if (FILE* f = std::fopen(path.c_str(), "rb")) {
        const bool whole = looksLikeDatabase(f);
        std::fclose(f);
        if (whole) {
            rememberChecked(path);
            return path;
        }
        setAsideDamagedCopy(name, path);
    }

    std::vector<std::uint8_t> bytes = files.readAll(asset);
    if (bytes.empty()) {
        // Nothing to copy: leave no empty file behind, so a later call still finds the asset once it exists.
        std::fprintf(stderr, "database asset missing: %s\n", asset.c_str());
        return path;
    }
    if (!repository) {
        std::error_code ec;
        std::filesystem::create_directories(files.writablePath() + "Resources/data/SqliteDB", ec);
    }
    // Written beside the target and renamed, so an interrupted copy never looks like a database.
    const std::string tmp = path + ".part";
    FILE* out = std::fopen(tmp.c_str(), "wb");
    if (!out) return readPackagedInstead(asset, path);
    std::size_t written = std::fwrite(bytes.data(), 1, bytes.size(), out);
    bool closed = std::fclose(out) == 0;
    if (written != bytes.size() || !closed || std::rename(tmp.c_str(), path.c_str()) != 0) {
        std::remove(tmp.c_str());
        return readPackagedInstead(asset, path);
    }
    return path;
}

}  // namespace
