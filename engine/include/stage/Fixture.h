#pragma once
// The layout fixture: optional JSON files describing assets that do not exist (image sizes, images that must fail,
// bitmap font metrics, sheets, levels and timelines). A later file overrides an earlier one entry by entry; the
// "missing" lists add up. Thread-safe (file lookups read it from workers).

#include <optional>
#include <string>
#include <vector>

#include <json/json.h>

namespace stage {

struct FixtureFont {
    int advance = 16;  // points per glyph
    int height = 24;   // points per line
};

struct FixtureSize {
    int width = 0;
    int height = 0;
};

class Fixture {
public:
    // Reads the files in order; false when one could not be read or parsed (logged; the others still count).
    static bool load(const std::vector<std::string>& paths);
    // The same from JSON text (tests build their fixtures in the test).
    static bool loadText(const std::string& json);
    // The ".json" files of a folder in name order (so later names override earlier ones); empty when the folder
    // does not exist.
    static std::vector<std::string> filesIn(const std::string& folder);
    // Loads filesIn(folder); true when every file was read (and for an absent folder, which describes nothing).
    static bool loadFolder(const std::string& folder);
    static void clear();

    static std::optional<FixtureSize> imageSize(const std::string& name);
    static bool isMissing(const std::string& name);
    static std::optional<FixtureFont> font(const std::string& name);
    // Entries of "sheets", "levels" and "timelines" by name; a null value when absent.
    static Json::Value sheet(const std::string& name);
    static Json::Value level(const std::string& name);
    static Json::Value timeline(const std::string& name);
    // Any section's entry by name (null when absent).
    static Json::Value entry(const std::string& section, const std::string& name);

private:
    static bool merge(const Json::Value& root, const std::string& origin);
};

}  // namespace stage
