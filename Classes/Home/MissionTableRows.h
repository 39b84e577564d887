#pragma once
// The mission popup's lookups in the game database: the first row of a table where one column holds a number,
// and a whole-number column of such a row (0 for no row or no such column).

#include <string>

namespace stage {
class Dict;
}  // namespace stage

namespace missionrows {

stage::Dict* FirstRow(const char* table, const char* key, int value);
int IntOf(const stage::Dict* row, const std::string& column);

}  // namespace missionrows
