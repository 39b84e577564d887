/*
 * Builds the pieces of a log line and hands the finished line to the composite logger. The
 * statement macros stream the pieces into a BRXLog, whose destructor passes the text on with its
 * level. Formatting therefore happens before that hand-over, even for a line no logger writes.
 */
#include "impl/BRXLog.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <ctime>

#include "impl/BRXCompositeLogger.h"
#include "impl/TimeUtil.h"

namespace qmo {
namespace brx {
namespace client {
namespace logger {

const char* const kBRXLogLevelNames[6] = {"FATAL", "ERROR", "WARNING", "INFO", "DEBUG", "TRACE"};

namespace {

std::string Tagged(const char* tag, const char* format, va_list args) {
    char message[BRXLog::kMessageBufferBytes];
    int n = std::vsnprintf(message, sizeof(message), format, args);
    // After a failed format the buffer's content cannot be relied on, so only the tag remains.
    if (n < 0) message[0] = '\0';
    std::string out(tag);
    out += message;
    return out;
}

}  // namespace

BRXLog::BRXLog(BRXLogLevel level) : level_(level) {}

BRXLog::~BRXLog() {
    BRXCompositeLogger::get_instance()->handle_log(level_, stream_.str());
}

std::string BRXLog::header() {
    std::time_t now = TimeUtil::now();
    std::tm local;
    localtime_r(&now, &local);
    char text[64];
    // tm_year counts from 1900 and tm_mon from 0, so 100 and 0 print as 2000.01.
    std::snprintf(text, sizeof(text), "BRX : \"%04d.%02d.%02d\t%02d:%02d:%02d\"\t", local.tm_year + 1900,
                  local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
    return text;
}

// The result points into path and lives only as long as it does: "src/a.cpp" gives "a.cpp".
const char* BRXLog::base_name(const char* path) {
    const char* slash = std::strrchr(path, '/');
    return slash ? slash + 1 : path;
}

// va_start works only inside the variadic function itself, so each level gets its own body and
// Tagged takes the va_list.
#define BRX_DEFINE_LEVEL_TEXT(NAME, TAG)                \
    std::string BRXLog::NAME(const char* format, ...) { \
        va_list args;                                   \
        va_start(args, format);                         \
        std::string out = Tagged(TAG, format, args);    \
        va_end(args);                                   \
        return out;                                     \
    }

BRX_DEFINE_LEVEL_TEXT(fatal, "[FATAL]\t")
BRX_DEFINE_LEVEL_TEXT(error, "[ERROR]\t")
BRX_DEFINE_LEVEL_TEXT(warning, "[WARNING]\t")
BRX_DEFINE_LEVEL_TEXT(info, "[INFO]\t")
BRX_DEFINE_LEVEL_TEXT(debug, "[DEBUG]\t")
BRX_DEFINE_LEVEL_TEXT(trace, "[TRACE]\t")

#undef BRX_DEFINE_LEVEL_TEXT

}  // namespace logger
}  // namespace client
}  // namespace brx
}  // namespace qmo
