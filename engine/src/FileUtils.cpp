/*
 * Finds files along an ordered list of search paths, reads them, and caches parsed documents.
 * m_entries holds the paths as given and m_resolved the same paths joined to the resource root,
 * position by position; fullPath walks the latter and remembers hits in m_fullPaths. Any change to
 * root or paths must therefore refresh the resolved list and drop the remembered hits. Paths are
 * guarded by m_mutex and documents by m_docMutex.
 */
#include "stage/FileUtils.h"

#include <sys/stat.h>

#include <algorithm>
#include <fstream>

#include "stage/Fixture.h"

namespace stage {

namespace {
std::string withSlash(const std::string& p) {
    // An empty path stays empty; a slash added to it would name the file system root.
    if (p.empty() || p.back() == '/') return p;
    return p + "/";
}

bool statPath(const std::string& path, bool regularOnly) {
    struct stat st;
    if (::stat(path.c_str(), &st) != 0) return false;
    return !regularOnly || S_ISREG(st.st_mode);
}
}  // namespace

FileUtils& FileUtils::shared() {
    static FileUtils f;
    return f;
}

FileUtils::FileUtils() : m_entries{""} {
    resolveEntries();
}

void FileUtils::setWritablePath(const std::string& path) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_writable = withSlash(path);
}

std::string FileUtils::writablePath() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_writable;
}

void FileUtils::setResourceRoot(const std::string& path) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_root = withSlash(path);
    // Relative entries depend on the root, and remembered hits may point below the old one.
    resolveEntries();
    m_fullPaths.clear();
}

std::string FileUtils::resourceRoot() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_root;
}

std::string FileUtils::resolveEntry(const std::string& entry) const {
    // Absolute entries ignore the root. With root "/res/", the entry "img" becomes "/res/img/"
    // while "/data" becomes "/data/".
    if (!entry.empty() && entry.front() == '/') return withSlash(entry);
    return withSlash(m_root + entry);
}

void FileUtils::resolveEntries() {
    // Callers hold m_mutex, apart from the constructor.
    m_resolved.clear();
    for (const auto& e : m_entries) m_resolved.push_back(resolveEntry(e));
}

void FileUtils::setSearchPaths(const std::vector<std::string>& paths) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_entries = paths;
    resolveEntries();
    m_fullPaths.clear();
}

void FileUtils::addSearchPath(const std::string& path) {
    std::lock_guard<std::mutex> lock(m_mutex);
    // Compared in resolved form, so "img" and "img/" count as the same path and are added once.
    const std::string resolved = resolveEntry(path);
    for (const auto& r : m_resolved)
        if (r == resolved) return;
    m_entries.push_back(path);
    m_resolved.push_back(resolved);
    m_fullPaths.clear();
}

void FileUtils::removeSearchPath(const std::string& path) {
    std::lock_guard<std::mutex> lock(m_mutex);
    const std::string resolved = resolveEntry(path);
    auto it = std::find(m_resolved.begin(), m_resolved.end(), resolved);
    if (it == m_resolved.end()) return;
    // Erased at the same position in both lists to keep them in step.
    m_entries.erase(m_entries.begin() + (it - m_resolved.begin()));
    m_resolved.erase(it);
    m_fullPaths.clear();
}

std::vector<std::string> FileUtils::searchPaths() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_resolved;
}

std::string FileUtils::fullPath(const std::string& name) {
    if (name.empty() || name.front() == '/') return name;
    std::lock_guard<std::mutex> lock(m_mutex);
    auto cached = m_fullPaths.find(name);
    if (cached != m_fullPaths.end()) return cached->second;
    // Only hits are cached: a file saved later (a downloaded picture) must still be found.
    for (const auto& r : m_resolved) {
        std::string candidate = r + name;
        // Directories match as well, and the first search path with a match wins.
        if (statPath(candidate, false)) {
            m_fullPaths.emplace(name, candidate);
            return candidate;
        }
    }
    // A miss returns the name unchanged, so a caller that opens it tries it relative to the
    // working directory.
    return name;
}

void FileUtils::forget(const std::string& name) {
    std::lock_guard<std::mutex> lock(m_mutex);
    // Remembered hits are not checked against the disk again, so a deleted or moved file needs
    // this before the search is repeated.
    m_fullPaths.erase(name);
}

bool FileUtils::isFileOnDisk(const std::string& path) {
    if (path.empty()) return false;
    return statPath(fullPath(path), true);
}

bool FileUtils::exists(const std::string& path) {
    if (isFileOnDisk(path)) return true;
    // A picture known only to the fixture counts as existing unless it is listed as missing. A
    // real file on disk wins over that list, since it is tested first.
    return !path.empty() && !Fixture::isMissing(path) && Fixture::imageSize(path).has_value();
}

std::vector<std::uint8_t> FileUtils::readAll(const std::string& path) {
    std::vector<std::uint8_t> out;
    if (path.empty()) return out;
    const std::string full = fullPath(path);
    struct stat st;
    // Missing files, directories and empty files all give an empty result, so callers cannot tell
    // them apart.
    if (::stat(full.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_size <= 0) return out;
    std::ifstream in(full, std::ios::binary);
    if (!in) return out;
    out.resize(static_cast<std::size_t>(st.st_size));
    in.read(reinterpret_cast<char*>(out.data()), st.st_size);
    out.resize(static_cast<std::size_t>(in.gcount()));  // a file that shrank meanwhile
    return out;
}

std::shared_ptr<const Json::Value> FileUtils::cachedDocument(const std::string& fullPath, const DocumentParser& parse) {
    // Held during the parse, so two threads asking for one path parse it once. The parser must not
    // call back into the document functions, which would lock this mutex again; fullPath uses the
    // other one.
    std::lock_guard<std::mutex> lock(m_docMutex);
    auto it = m_documents.find(fullPath);
    if (it != m_documents.end()) return it->second;
    if (!parse) return nullptr;
    auto doc = std::make_shared<Json::Value>();
    // Counts attempts, failed ones included. A failure is not cached, so the next request parses
    // again.
    ++m_parseCount;
    if (!parse(fullPath, *doc)) return nullptr;
    m_documents.emplace(fullPath, doc);
    return doc;
}

int FileUtils::documentParseCount() const {
    std::lock_guard<std::mutex> lock(m_docMutex);
    return m_parseCount;
}

void FileUtils::clearLevelCache() {
    std::lock_guard<std::mutex> lock(m_docMutex);
    // Documents already handed out live on through their shared pointers.
    m_documents.clear();
}

void FileUtils::reset() {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_writable.clear();
        m_root.clear();
        m_entries.assign(1, std::string());
        resolveEntries();
        m_fullPaths.clear();
    }
    std::lock_guard<std::mutex> lock(m_docMutex);
    m_documents.clear();
    m_parseCount = 0;
}

}  // namespace stage
