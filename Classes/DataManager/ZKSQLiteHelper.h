#pragma once
// The one road to the game's SQLite databases: statements built from ordered dictionaries of column and text
// value, run one at a time with bound parameters, rows handed back as an array of dictionaries of text
// (autoreleased). Connections and prepared statements are kept between statements only while the database file
// is the one they opened (ZKSQLiteCache), so every answer is the one a fresh connection would give. Engine thread.

#include <initializer_list>
#include <string>
#include <vector>

#include "stage/Array.h"
#include "stage/Dict.h"
#include "stage/Text.h"

// ZKSQLiteHelper: static query helpers. A select answers its rows, or one dictionary {"query_result": "OK"}
// when no row came back, or null when the statement could not be opened, prepared or run. A NULL column is
// absent from its row's dictionary.
class ZKSQLiteHelper {
public:
    // Runs one statement (a second statement in the text is ignored) with `values` bound as text in marker order.
    static stage::Array* excute(const std::string& sql, const std::vector<std::string>& values, const std::string& db);

    // The text the first row's dictionary of excute(sql, values, db) would hold under `column`; "" when the
    // statement fails, answers no row, or that value is NULL. For lookups of one text, without building the rows.
    static std::string firstValue(const std::string& sql, const std::vector<std::string>& values, const std::string& db,
                                  const std::string& column);
    // The same for several columns, one text each in `texts`; false (all texts "") when the statement failed.
    static bool firstValues(const std::string& sql, const std::vector<std::string>& values, const std::string& db,
                            const std::vector<std::string>& columns, std::vector<std::string>& texts);

    // The rows of a select as texts by result column, each as excute's dictionaries would hold it ("" for a NULL,
    // with `present` false), for reads of known columns that need no dictionary, array or text object per value.
    struct TextRows {
        std::size_t columns = 0;         // result columns of the statement
        std::vector<std::string> names;  // their names (none without a row)
        std::vector<std::string> texts;  // row by row, `columns` texts each
        std::vector<bool> present;       // false where the value was NULL
        std::size_t count() const { return columns == 0 ? 0 : texts.size() / columns; }
        // The last result column of that name (letter case counts, as in a dictionary); -1 when there is none.
        int columnOf(const std::string& name) const;
        const std::string& text(std::size_t row, std::size_t column) const { return texts[row * columns + column]; }
        bool has(std::size_t row, std::size_t column) const { return present[row * columns + column]; }
    };
    // False (no rows) when the statement failed. Only the first `maxRows` rows are kept; every row is stepped.
    static bool selectTexts(const std::string& sql, const std::vector<std::string>& values, const std::string& db,
                            TextRows& rows, std::size_t maxRows = static_cast<std::size_t>(-1));

    static stage::Array* selectQuery(const std::string& db, const std::string& table, stage::Dict* where);
    // noCase: the last `where` entry compares without letter case.
    static stage::Array* selectQuery(const std::string& db, const std::string& table, stage::Dict* where, bool noCase);
    // Ordered by orderColumn when it is not empty.
    static stage::Array* selectQuery(const std::string& db, const std::string& table, stage::Dict* where,
                                     const std::string& orderColumn, bool ascending);
    // Each `where` value is a comma-separated list of alternatives.
    static stage::Array* selectQueryCollon(const std::string& db, const std::string& table, stage::Dict* where);
    // Transfer-market card search: alternatives as above, ImageCode not -1, Level 0, and with `search` a
    // PlayerID whose PlayerList name contains `searchText`; ordered by Ability ascending.
    static stage::Array* selectQueryMarket(const std::string& db, const std::string& table, stage::Dict* where,
                                           bool search, const std::string& searchText);

    // Writes answer true only when the statement ran to its end.
    static bool insertQuery(const std::string& db, const std::string& table, stage::Dict* row);
    // One insert per dictionary, in order; true when every one ran.
    static bool insertQuery(const std::string& db, const std::string& table, stage::Array* rows);
    static bool updateQuery(const std::string& db, const std::string& table, stage::Dict* set, stage::Dict* where);
    // A null `where` empties the table.
    static bool deleteQuery(const std::string& db, const std::string& table, stage::Dict* where);

    // "WHERE a = ? AND b = ?" (isWhere) or "SET a = ?, b = ?", the values appended to `values` in marker order;
    // empty for no dictionary or an empty one.
    static std::string clause(stage::Dict* dict, bool isWhere, std::vector<std::string>& values);
    // The same with one "(a = ? OR a = ?)" group per entry, from the entry's comma-separated alternatives.
    static std::string clauseCollon(stage::Dict* dict, bool isWhere, std::vector<std::string>& values);

    // Kit colour of a club emblem ("BallanceData.sqlite", PlayerColor); 0 when there is no row.
    static int GetPlayerColor(int emblem);
    // Contrasting colour of a kit colour (PlayerColorContrast); 0 when there is no row.
    static int GetPlayerColorContrast(int color);

    // Text of a string id with its "#[]" marks filled in order by the given texts; the list ends at the first
    // null (or at its end). Surplus texts are ignored, marks beyond the last text stay.
    template <class... Texts>
    static std::string GetStringData(int id, Texts... texts) {
        return GetStringDataWith(id, {static_cast<const stage::Text*>(texts)...});
    }
    static std::string GetStringDataWith(int id, std::initializer_list<const stage::Text*> texts);

    // Identifier quoted for SQL ("App ID" -> "\"App ID\"").
    static std::string quoteName(const std::string& name);

    // Where "TempReposit.sqlite" lives: the application's data folder, ending with "/". The application root
    // hands it down once at start-up; while none is set (an empty folder), the engine's writable path stands in.
    static void setDataFolder(const std::string& folder);
    static std::string dataFolder();
};

// ZKSQLiteReadBatch: while it lives, the statements this thread runs on one database share a single read
// transaction (one file lock and one look at the file for the batch instead of one per statement; the working
// copy's path is resolved once, at its start); other threads'
// statements wait for its end. With the connection cache off it does nothing, so every statement keeps its own
// connection. For reads only: a write inside it would be committed only at the batch's end.
class ZKSQLiteReadBatch {
public:
    explicit ZKSQLiteReadBatch(const std::string& db);
    ~ZKSQLiteReadBatch();
    ZKSQLiteReadBatch(const ZKSQLiteReadBatch&) = delete;
    ZKSQLiteReadBatch& operator=(const ZKSQLiteReadBatch&) = delete;

private:
    std::string m_path;
    bool m_held = false;       // the cache is locked for the batch
    bool m_open = false;       // the transaction was begun
    bool m_remembers = false;  // this thread's outermost batch: its resolved file is remembered for its statements
};

// Path of a database file on the device; copies the packaged asset there the first time it is needed. When that
// copy cannot be written (a folder that cannot be made or written), the packaged database is read in its place,
// read-only, for the rest of the run: an SQLite URI of the package file (said once on standard error).
std::string resourcePath(const std::string& name);
// A working copy found damaged: the repository's (the user's own records) is renamed to the first free
// "<path>.damaged[.N]" and never deleted; a package database's copy is removed. Either way the next
// resourcePath() copies a fresh one from the package. Reported on standard error.
void setAsideDamagedCopy(const std::string& name, const std::string& path);
