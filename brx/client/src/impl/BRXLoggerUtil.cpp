/*
 * Finds a level by comparing the text with each row of a fixed name table.
 */
#include "impl/BRXLoggerUtil.h"

namespace qmo {
namespace brx {
namespace client {
namespace logger {

namespace {

struct LevelName {
    const char* name;
    BRXLogLevel level;
};

constexpr LevelName kLevelNames[] = {
    {"TRACE", kBRXLogTrace},     {"DEBUG", kBRXLogDebug}, {"INFO", kBRXLogInfo},
    {"WARNING", kBRXLogWarning}, {"ERROR", kBRXLogError}, {"FATAL", kBRXLogFatal},
};

}  // namespace

BRXLogLevel BRXLoggerUtil::parse_log_string(const std::string& text) {
    for (const LevelName& n : kLevelNames)
        if (text == n.name) return n.level;
    // Empty text or a lower-case "info" ends here. Used as a logger's threshold, off (-1) lies
    // below the levels 0 to 5, so accepts refuses them.
    return kBRXLogOff;
}

}  // namespace logger
}  // namespace client
}  // namespace brx
}  // namespace qmo
