// The process-wide registry of loggers: every log line of every client passes through it to the loggers
// registered by name, in name order. Registration and the walk over the registry share one lock, so a logger
// added on one client's thread while another thread logs is safe; the loggers themselves run under that lock,
// which keeps the lines of all threads whole and in the order in which their statements ended.
#pragma once

#include <map>
#include <mutex>
#include <string>

#include "impl/BRXLogger.h"

namespace qmo {
namespace brx {
namespace client {
namespace logger {

// Applies one line to one registry entry.
class BRXLogFunctor {
public:
    BRXLogFunctor(BRXLogLevel level, const std::string& text) : level_(level), text_(text) {}
    void operator()(const std::pair<const std::string, BRXLogger*>& entry) const {
        entry.second->handle_log(level_, text_);
    }

private:
    BRXLogLevel level_;
    const std::string& text_;
};

class BRXCompositeLogger : public BRXLogger {
public:
    BRXCompositeLogger() : BRXLogger(kBRXLogOff) {}
    ~BRXCompositeLogger() override;

    static BRXCompositeLogger* get_instance();

    // Takes the logger over. A name already present keeps its logger; the new one is then destroyed and false
    // is returned.
    bool add_logger(BRXLogger* logger, const std::string& name);
    void handle_log(BRXLogLevel level, const std::string& text) override;
    size_t logger_count() const;

private:
    mutable std::mutex mutex_;
    std::map<std::string, BRXLogger*> loggers_;  // by name; owned
};

}  // namespace logger
}  // namespace client
}  // namespace brx
}  // namespace qmo
