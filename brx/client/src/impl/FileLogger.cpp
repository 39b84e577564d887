#include "impl/FileLogger.h"

#include <cstdio>
#include <mutex>

namespace qmo {
namespace brx {
namespace client {
namespace logger {

namespace {

std::mutex g_directory_mutex;
std::string& Directory() {
    static std::string* directory = new std::string;  // outlives every client thread
    return *directory;
}

}  // namespace

void FileLogger::set_log_directory(const std::string& directory) {
    std::lock_guard<std::mutex> lock(g_directory_mutex);
    Directory() = directory;
}

std::string FileLogger::log_directory() {
    std::lock_guard<std::mutex> lock(g_directory_mutex);
    return Directory();
}

std::string FileLogger::log_path() {
    std::string dir = log_directory();
    if (dir.empty()) return std::string();
    if (dir.back() != '/') dir += '/';
    return dir + kFileName;
}

void FileLogger::handle_log(BRXLogLevel level, const std::string& text) {
    if (!accepts(level)) return;
    write_file(text + "\n");
}

void FileLogger::write_file(const std::string& text) {
    std::string path = log_path();
    if (path.empty()) return;
    std::FILE* f = std::fopen(path.c_str(), "a");
    if (!f) return;
    std::fwrite(text.data(), 1, text.size(), f);
    std::fclose(f);
}

}  // namespace logger
}  // namespace client
}  // namespace brx
}  // namespace qmo
