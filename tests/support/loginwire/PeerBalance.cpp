#include "PeerBalance.h"

#include <sqlite3.h>

namespace loginwire {

int PeerBalance::strengthenCost(int grade, int level, int materials) const {
    if (grade < 0 || grade > 3 || materials < 1) return 0;
    const std::vector<int>& steps = strengthenGp[static_cast<std::size_t>(grade)];
    const int at = level + 1;
    if (at < 0 || at >= static_cast<int>(steps.size())) return 0;
    return static_cast<int>(static_cast<double>(steps[static_cast<std::size_t>(at)]) *
                            (1.0 + 0.5 * static_cast<double>(materials - 1)));
}

bool ReadBalance(const std::string& path, PeerBalance& balance) {
    sqlite3* db = nullptr;
    const std::string uri = "file:" + path + "?mode=ro";
    if (sqlite3_open_v2(uri.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return false;
    }
    sqlite3_stmt* rows = nullptr;
    PeerBalance read;
    bool ok = sqlite3_prepare_v2(db, "SELECT GPClassC, GPClassB, GPClassA FROM Strengthen ORDER BY rowid", -1, &rows,
                                 nullptr) == SQLITE_OK;
    int step = SQLITE_DONE;
    while (ok && (step = sqlite3_step(rows)) == SQLITE_ROW) {
        for (int g = 0; g < 3; ++g)
            read.strengthenGp[static_cast<std::size_t>(g)].push_back(sqlite3_column_int(rows, g));
        read.strengthenGp[3].push_back(sqlite3_column_int(rows, 2));
    }
    ok = ok && step == SQLITE_DONE;
    sqlite3_finalize(rows);
    sqlite3_close(db);
    if (ok) balance = read;
    return ok;
}

std::string SampleBalancePath() {
    return GAME_PEER_BALANCE_DB;
}

}  // namespace loginwire
