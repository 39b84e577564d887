/*
 * Turns a table name, a column and a number into one database row, and reads numbers from such
 * rows so that callers can chain lookups without null checks between them.
 */
#include "MissionTableRows.h"

#include "ZKSQLiteHelper.h"
#include "stage/Array.h"
#include "stage/Dict.h"

namespace missionrows {

stage::Dict* FirstRow(const char* table, const char* key, int value) {
    stage::Dict* where = stage::Dict::create();
    where->setString(key, std::to_string(value));
    stage::Array* rows = ZKSQLiteHelper::selectQuery("GameData.sqlite", table, where);
    return rows && rows->count() > 0 ? rows->at<stage::Dict>(0) : nullptr;
}

int IntOf(const stage::Dict* row, const std::string& column) {
    return row && row->has(column) ? row->getInt(column) : 0;
}

}  // namespace missionrows
