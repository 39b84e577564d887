#pragma once
// File utilities: the writable path, the resource root, the search paths and name resolution, whole-file reads,
// and the per-run cache of parsed documents (level files). Thread-safe: the resource installer's worker calls it.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include <json/json.h>

namespace stage {

class FileUtils {
public:
    static FileUtils& shared();

    // Both end with "/" (added when missing).
    void setWritablePath(const std::string& path);
    std::string writablePath() const;
    void setResourceRoot(const std::string& path);
    std::string resourceRoot() const;

    // Kept exactly as given; relative entries lie under the resource root ("" is the root itself).
    void setSearchPaths(const std::vector<std::string>& paths);
    // Appends, ignoring an entry already present.
    void addSearchPath(const std::string& path);
    void removeSearchPath(const std::string& path);
    // The entries resolved: absolute, each with a trailing "/".
    std::vector<std::string> searchPaths() const;

    // An absolute name as is; else the first search path holding the file; else the name unchanged.
    // Found results are cached until the search paths or the resource root change.
    std::string fullPath(const std::string& name);
    // Drops the cached result of one name: the file it resolved to has moved (a damaged copy kept aside).
    void forget(const std::string& name);
    // A real file (resolved through the search paths) or an image of the layout fixture.
    bool exists(const std::string& path);
    // True when a regular file exists at the resolved path (fixture entries do not count).
    bool isFileOnDisk(const std::string& path);
    // The whole file; a missing or unreadable file gives an empty block.
    std::vector<std::uint8_t> readAll(const std::string& path);

    // Parsed documents by full path, kept for the whole run: the first request runs `parse` (counted), later ones
    // share its result. A failed parse (false) is not cached and gives null.
    using DocumentParser = std::function<bool(const std::string& fullPath, Json::Value& out)>;
    std::shared_ptr<const Json::Value> cachedDocument(const std::string& fullPath, const DocumentParser& parse);
    int documentParseCount() const;
    void clearLevelCache();

    // Back to the start: no writable path or resource root, search paths [""], caches emptied, counter 0.
    void reset();

private:
    FileUtils();
    std::string resolveEntry(const std::string& entry) const;  // caller holds m_mutex
    // m_resolved from m_entries and m_root, after either changes (caller holds m_mutex): lookups then resolve
    // nothing per call.
    void resolveEntries();

    mutable std::mutex m_mutex;
    std::string m_writable;                                    // ends with "/" or empty
    std::string m_root;                                        // ends with "/" or empty
    std::vector<std::string> m_entries;                        // search paths as given
    std::vector<std::string> m_resolved;                       // the same under the root, each ending with "/"
    std::unordered_map<std::string, std::string> m_fullPaths;  // name -> found full path

    mutable std::mutex m_docMutex;
    std::unordered_map<std::string, std::shared_ptr<const Json::Value>> m_documents;
    int m_parseCount = 0;
};

}  // namespace stage
