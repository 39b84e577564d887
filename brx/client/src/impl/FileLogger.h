// Appends log lines, one per line, to "brxclient.log" in the log directory. The directory is the
// application's writable path, handed to the library with set_log_directory (set_brx_log_directory from
// outside); until it is set the file logger writes nothing. The file is opened and closed for every line, and
// a line that cannot be written is dropped.
#pragma once

#include <string>

#include "impl/BRXLogger.h"

namespace qmo {
namespace brx {
namespace client {
namespace logger {

class FileLogger : public BRXLogger {
public:
    static constexpr const char* kFileName = "brxclient.log";

    explicit FileLogger(BRXLogLevel level) : BRXLogger(level) {}
    void handle_log(BRXLogLevel level, const std::string& text) override;
    void write_file(const std::string& text);

    static void set_log_directory(const std::string& directory);
    static std::string log_directory();
    // The log file's path, or empty while no directory is set.
    static std::string log_path();
};

}  // namespace logger
}  // namespace client
}  // namespace brx
}  // namespace qmo
