#include "stage/FileUtils.h"

namespace stage {

FileUtils& FileUtils::shared() {
    static FileUtils f;
    return f;
}

FileUtils::FileUtils() : m_entries{""} {}
void FileUtils::setWritablePath(const std::string& path) { m_writable = path; }
std::string FileUtils::writablePath() const { return m_writable; }
void FileUtils::setResourceRoot(const std::string& path) { m_root = path; }
std::string FileUtils::resourceRoot() const { return m_root; }
void FileUtils::setSearchPaths(const std::vector<std::string>& paths) { m_entries = paths; }
void FileUtils::addSearchPath(const std::string& path) { m_entries.push_back(path); }
void FileUtils::removeSearchPath(const std::string&) {}
std::vector<std::string> FileUtils::searchPaths() const { return m_entries; }
std::string FileUtils::fullPath(const std::string& name) { return name; }
bool FileUtils::exists(const std::string&) { return false; }
bool FileUtils::isFileOnDisk(const std::string&) { return false; }
std::vector<std::uint8_t> FileUtils::readAll(const std::string&) { return {}; }
std::shared_ptr<const Json::Value> FileUtils::cachedDocument(const std::string&, const DocumentParser&) { return {}; }
int FileUtils::documentParseCount() const { return m_parseCount; }
void FileUtils::clearLevelCache() {}
void FileUtils::reset() {}
std::string FileUtils::resolveEntry(const std::string& entry) const { return entry; }

}  // namespace stage
