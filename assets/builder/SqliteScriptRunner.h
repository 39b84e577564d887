#pragma once
// Builds an SQLite database file from SQL text (the sample databases and the tests' own fixtures).

#include <string>
#include <vector>

namespace assetbuild {

class SqliteScriptRunner {
public:
    // Replaces `outPath` with a new database made by running `sql` in one transaction.
    static bool build(const std::string& sql, const std::string& outPath, std::string& error);
    // The same with the concatenated contents of several SQL files.
    static bool buildFiles(const std::vector<std::string>& sqlPaths, const std::string& outPath, std::string& error);
};

}  // namespace assetbuild
