/*
 * Holds test data read from JSON files: named sections of named entries, plus a set of names to be
 * treated as missing. Files and texts are parsed and then merged into one shared state, where
 * later data overrides earlier data. The typed readers fetch an entry by section and name and
 * check its shape. A single mutex guards the state, and entries are returned as copies, so a
 * result stays valid after clear or another merge.
 */
#include "stage/Fixture.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <sstream>

#include "stage/Log.h"

namespace stage {

namespace {
struct FixtureState {
    std::mutex mutex;
    std::map<std::string, std::map<std::string, Json::Value>> sections;  // section -> name -> entry
    std::set<std::string> missing;
};

FixtureState& state() {
    // Built on first use, so it is ready even for calls made during static initialisation
    // elsewhere.
    static FixtureState s;
    return s;
}

bool parseJson(const std::string& text, Json::Value& out, std::string& error) {
    Json::CharReaderBuilder builder;
    builder["collectComments"] = false;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    try {
        return reader->parse(text.data(), text.data() + text.size(), &out, &error);
    } catch (const Json::Exception& e) {
        // Nested deeper than the reader's stack limit: the reader throws where it would fail.
        error = e.what();
        return false;
    }
}

// A positive whole number held by a JSON number.
bool wholeNumber(const Json::Value& v, int& out) {
    if (!v.isNumeric()) return false;
    double d = v.asDouble();
    // Takes 0 to 1000000 and cuts off a fraction, so 2.7 becomes 2. On refusal out keeps its
    // value.
    if (d < 0 || d > 1e6) return false;
    out = static_cast<int>(d);
    return true;
}
}  // namespace

bool Fixture::load(const std::vector<std::string>& paths) {
    bool ok = true;
    // A bad file is logged and passed over while the others still load; the result is false if at
    // least one failed.
    for (const auto& path : paths) {
        std::ifstream in(path, std::ios::binary);
        if (!in) {
            log("fixture: cannot read %s", path.c_str());
            ok = false;
            continue;
        }
        std::ostringstream text;
        text << in.rdbuf();
        Json::Value root;
        std::string error;
        if (!parseJson(text.str(), root, error)) {
            log("fixture: %s is not JSON: %s", path.c_str(), error.c_str());
            ok = false;
            continue;
        }
        if (!merge(root, path)) ok = false;
    }
    return ok;
}

std::vector<std::string> Fixture::filesIn(const std::string& folder) {
    std::vector<std::string> files;
    std::error_code ec;
    // The error-code forms do not throw on file system errors, so an absent folder simply yields
    // an empty list.
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (it->path().extension() == ".json" && it->is_regular_file(ec)) files.push_back(it->path().string());
    // Directory order is unspecified and later files override earlier ones, so sorting fixes the
    // outcome: an entry in b.json beats the same one in a.json.
    std::sort(files.begin(), files.end());
    return files;
}

bool Fixture::loadFolder(const std::string& folder) {
    return load(filesIn(folder));
}

bool Fixture::loadText(const std::string& json) {
    Json::Value root;
    std::string error;
    if (!parseJson(json, root, error)) {
        log("fixture: text is not JSON: %s", error.c_str());
        return false;
    }
    return merge(root, "<text>");
}

bool Fixture::merge(const Json::Value& root, const std::string& origin) {
    if (!root.isObject()) {
        log("fixture: %s: the top level is not an object", origin.c_str());
        return false;
    }
    bool ok = true;
    // Held for the whole document, so readers never see it half merged.
    std::lock_guard<std::mutex> lock(state().mutex);
    for (const auto& section : root.getMemberNames()) {
        const Json::Value& v = root[section];
        // This one section is a list of names, not an object of entries. Names add up over several
        // files and only clear removes them; items that are not strings are skipped silently.
        if (section == "missing") {
            if (!v.isArray()) {
                log("fixture: %s: \"missing\" is not a list", origin.c_str());
                ok = false;
                continue;
            }
            for (const auto& name : v)
                if (name.isString()) state().missing.insert(name.asString());
            continue;
        }
        // A malformed section is skipped but the rest are still merged, so false can mean partly
        // loaded.
        if (!v.isObject()) {
            log("fixture: %s: section \"%s\" is not an object", origin.c_str(), section.c_str());
            ok = false;
            continue;
        }
        auto& entries = state().sections[section];
        // Entries are replaced whole, not blended. If one file has images a and b and a later one
        // has b, then a stays and b is the later value.
        for (const auto& name : v.getMemberNames()) entries[name] = v[name];
    }
    return ok;
}

void Fixture::clear() {
    std::lock_guard<std::mutex> lock(state().mutex);
    state().sections.clear();
    state().missing.clear();
}

Json::Value Fixture::entry(const std::string& section, const std::string& name) {
    std::lock_guard<std::mutex> lock(state().mutex);
    auto s = state().sections.find(section);
    // A null value stands for absence, so an entry written as null in the JSON looks the same as
    // none.
    if (s == state().sections.end()) return Json::Value();
    auto e = s->second.find(name);
    return e == s->second.end() ? Json::Value() : e->second;
}

std::optional<FixtureSize> Fixture::imageSize(const std::string& name) {
    Json::Value v = entry("images", name);
    if (v.isNull()) return std::nullopt;
    FixtureSize size;
    // [64, 32] gives width 64 and height 32; a wrong length or an element that is not an accepted
    // number makes the picture unknown.
    if (!v.isArray() || v.size() != 2 || !wholeNumber(v[0], size.width) || !wholeNumber(v[1], size.height)) {
        log("fixture: image %s: size is not [w, h]", name.c_str());
        return std::nullopt;
    }
    return size;
}

bool Fixture::isMissing(const std::string& name) {
    std::lock_guard<std::mutex> lock(state().mutex);
    // Only reports the mark: entry and imageSize do not look at it, so callers combine the two
    // checks, as FileUtils::exists does.
    return state().missing.count(name) != 0;
}

std::optional<FixtureFont> Fixture::font(const std::string& name) {
    Json::Value v = entry("fonts", name);
    if (v.isNull()) return std::nullopt;
    FixtureFont font;
    if (!v.isObject()) {
        log("fixture: font %s is not an object", name.c_str());
        return std::nullopt;
    }
    int n = 0;
    // A field that is absent or refused keeps the default from FixtureFont, so an empty object
    // still describes a usable font.
    if (v.isMember("advance") && wholeNumber(v["advance"], n)) font.advance = n;
    if (v.isMember("height") && wholeNumber(v["height"], n)) font.height = n;
    return font;
}

Json::Value Fixture::sheet(const std::string& name) {
    // Sheets, levels and timelines are returned as stored, so checking their shape is left to the
    // caller.
    return entry("sheets", name);
}
Json::Value Fixture::level(const std::string& name) {
    return entry("levels", name);
}
Json::Value Fixture::timeline(const std::string& name) {
    return entry("timelines", name);
}

}  // namespace stage
