/*
 * Loads the two price tables through one read-only query helper and computes costs from them by
 * row position. The queries sort by rowid because a row's place in the table is its index in the
 * vectors.
 */
#include "PeerBalance.h"

#include <sqlite3.h>

#include <functional>

namespace loginwire {

namespace {

// Every row of the query, read-only; false when the file is no database or the query fails.
bool EachRow(const std::string& path, const char* sql, const std::function<void(sqlite3_stmt*)>& row) {
    sqlite3* db = nullptr;
    const std::string uri = "file:" + path + "?mode=ro";
    if (sqlite3_open_v2(uri.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) != SQLITE_OK) {
        // SQLite usually hands back a handle even when opening fails, so it is closed here too;
        // closing null does nothing.
        sqlite3_close(db);
        return false;
    }
    sqlite3_stmt* rows = nullptr;
    bool ok = sqlite3_prepare_v2(db, sql, -1, &rows, nullptr) == SQLITE_OK;
    int step = SQLITE_DONE;
    while (ok && (step = sqlite3_step(rows)) == SQLITE_ROW) row(rows);
    // The loop also ends on an error, after some rows may already have reached the callback; only
    // SQLITE_DONE means the table was read whole.
    ok = ok && step == SQLITE_DONE;
    sqlite3_finalize(rows);
    sqlite3_close(db);
    return ok;
}

}  // namespace

int PeerBalance::strengthenCost(int grade, int level, int materials) const {
    if (grade < 0 || grade > 3 || materials < 1) return 0;
    const std::vector<int>& steps = strengthenGp[static_cast<std::size_t>(grade)];
    // Grade 1 at level 1 reads entry 2: with 6000 there, two materials cost 6000 * 1.5 = 9000.
    const int at = level + 1;
    if (at < 0 || at >= static_cast<int>(steps.size())) return 0;
    return static_cast<int>(static_cast<double>(steps[static_cast<std::size_t>(at)]) *
                            (1.0 + 0.5 * static_cast<double>(materials - 1)));
}

int PeerBalance::finishNowCost(long long secondsLeft) const {
    if (secondsLeft <= 0) return 0;
    // The minus one keeps full minutes in their own row: 60 s gives row 0, 61 s row 1, 1800 s row
    // 29.
    const std::size_t row = secondsLeft > 1800 ? 30 : static_cast<std::size_t>((secondsLeft - 1) / 60);
    return row < trainingDia.size() ? trainingDia[row] : 0;
}

bool ReadBalance(const std::string& folder, PeerBalance& balance) {
    // Filled apart from the caller's balance, so a failure in the second database cannot leave it
    // half replaced.
    PeerBalance read;
    const bool ok =
        EachRow(folder + "/BallanceData.sqlite", "SELECT GPClassC, GPClassB, GPClassA FROM Strengthen ORDER BY rowid",
                [&](sqlite3_stmt* row) {
                    for (int g = 0; g < 3; ++g)
                        read.strengthenGp[static_cast<std::size_t>(g)].push_back(sqlite3_column_int(row, g));
                    read.strengthenGp[3].push_back(sqlite3_column_int(row, 2));
                }) &&
        EachRow(folder + "/GameData.sqlite", "SELECT TRDia FROM TrainingCost ORDER BY rowid",
                [&](sqlite3_stmt* row) { read.trainingDia.push_back(sqlite3_column_int(row, 0)); });
    if (ok) balance = read;
    return ok;
}

std::string SampleDatabaseFolder() {
    return GAME_PEER_DATABASE_DIR;
}

}  // namespace loginwire
