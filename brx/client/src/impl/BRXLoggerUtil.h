// Turns the level name of the server's log-level notice into a level.
#pragma once

#include <string>

#include "impl/BRXLog.h"

namespace qmo {
namespace brx {
namespace client {
namespace logger {

class BRXLoggerUtil {
public:
    // "TRACE" 5 ... "FATAL" 0, compared whole and case-sensitively; anything else kBRXLogOff.
    static BRXLogLevel parse_log_string(const std::string& text);
};

}  // namespace logger
}  // namespace client
}  // namespace brx
}  // namespace qmo
