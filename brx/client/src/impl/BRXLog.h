// One log statement of the realtime library. A statement builds its whole line (time stamp, source file, line,
// function, level tag, message) into a BRXLog, which hands it to the process-wide composite logger when the
// statement ends. Whether anything is written is decided by the loggers registered there.
#pragma once

#include <cstdint>
#include <sstream>
#include <string>

#include <boost/noncopyable.hpp>

namespace qmo {
namespace brx {
namespace client {
namespace logger {

// Severity; a lower number is more severe. kBRXLogOff (-1) writes nothing.
enum BRXLogLevel : int32_t {
    kBRXLogOff = -1,
    kBRXLogFatal = 0,
    kBRXLogError = 1,
    kBRXLogWarning = 2,
    kBRXLogInfo = 3,
    kBRXLogDebug = 4,
    kBRXLogTrace = 5,
};

// Level names indexed by level.
extern const char* const kBRXLogLevelNames[6];

class BRXLog : private boost::noncopyable {
public:
    static constexpr int kMessageBufferBytes = 10240;  // a message keeps at most 10239 characters

    explicit BRXLog(BRXLogLevel level);
    virtual ~BRXLog();  // passes the line to the composite logger

    std::ostringstream& stream() { return stream_; }

    static std::string header();                     // the local time stamp piece
    static const char* base_name(const char* path);  // file name without directories

    static std::string fatal(const char* format, ...) __attribute__((format(printf, 1, 2)));
    static std::string error(const char* format, ...) __attribute__((format(printf, 1, 2)));
    static std::string warning(const char* format, ...) __attribute__((format(printf, 1, 2)));
    static std::string info(const char* format, ...) __attribute__((format(printf, 1, 2)));
    static std::string debug(const char* format, ...) __attribute__((format(printf, 1, 2)));
    static std::string trace(const char* format, ...) __attribute__((format(printf, 1, 2)));

private:
    BRXLogLevel level_;
    std::ostringstream stream_;
};

}  // namespace logger
}  // namespace client
}  // namespace brx
}  // namespace qmo

#define BRX_LOG_STATEMENT(LEVEL, LEVEL_TEXT, ...)                                                                      \
    do {                                                                                                               \
        ::qmo::brx::client::logger::BRXLog brx_log_line_(::qmo::brx::client::logger::LEVEL);                           \
        brx_log_line_.stream() << ::qmo::brx::client::logger::BRXLog::header()                                         \
                               << ::qmo::brx::client::logger::BRXLog::base_name(__FILE__) << ":" << __LINE__ << ",\t[" \
                               << __func__ << "] \t" << ::qmo::brx::client::logger::BRXLog::LEVEL_TEXT(__VA_ARGS__);   \
    } while (0)

#define BRX_LOG_FATAL(...) BRX_LOG_STATEMENT(kBRXLogFatal, fatal, __VA_ARGS__)
#define BRX_LOG_ERROR(...) BRX_LOG_STATEMENT(kBRXLogError, error, __VA_ARGS__)
#define BRX_LOG_WARNING(...) BRX_LOG_STATEMENT(kBRXLogWarning, warning, __VA_ARGS__)
#define BRX_LOG_INFO(...) BRX_LOG_STATEMENT(kBRXLogInfo, info, __VA_ARGS__)
#define BRX_LOG_DEBUG(...) BRX_LOG_STATEMENT(kBRXLogDebug, debug, __VA_ARGS__)
#define BRX_LOG_TRACE(...) BRX_LOG_STATEMENT(kBRXLogTrace, trace, __VA_ARGS__)
