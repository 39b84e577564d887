// Writes log lines to the system log under the tag "BRX_Client_Library": the Android log on the phone, the
// standard error stream elsewhere.
#pragma once

#include "impl/BRXLogger.h"

namespace qmo {
namespace brx {
namespace client {
namespace logger {

class ConsoleLogger : public BRXLogger {
public:
    static constexpr const char* kTag = "BRX_Client_Library";

    explicit ConsoleLogger(BRXLogLevel level) : BRXLogger(level) {}
    void handle_log(BRXLogLevel level, const std::string& text) override;

    // Android log priority of a level: FATAL 7, ERROR 6, WARNING 5, INFO 4, DEBUG 3, TRACE 2.
    static int priority(BRXLogLevel level);
};

}  // namespace logger
}  // namespace client
}  // namespace brx
}  // namespace qmo
