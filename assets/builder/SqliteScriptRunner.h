#pragma once
// Builds an SQLite database file from SQL text (the sample databases and the tests' own fixtures).

#include <string>
#include <vector>

namespace assetbuild {

// One script to run: its name (a file's path) is what an error names.
struct Script {
    std::string name;
    std::string text;
};

class SqliteScriptRunner {
public:
    // Replaces `outPath` with a new database made by running `sql` in one transaction.
    static bool build(const std::string& sql, const std::string& outPath, std::string& error);
    // The same with several scripts run in turn in that one transaction. An error names the script and the line
    // on which the failing statement begins ("b.sql:12: sql error: UNIQUE constraint failed: ..."); no file is
    // left then.
    static bool buildScripts(const std::vector<Script>& scripts, const std::string& outPath, std::string& error);
    // The scripts of several SQL files, named by their paths.
    static bool buildFiles(const std::vector<std::string>& sqlPaths, const std::string& outPath, std::string& error);
};

}  // namespace assetbuild
