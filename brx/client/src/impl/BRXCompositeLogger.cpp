/*
 * Keeps loggers in a map by name and hands each log line to them in turn, with one mutex around
 * registration, delivery and counting.
 */
#include "impl/BRXCompositeLogger.h"

#include <algorithm>

namespace qmo {
namespace brx {
namespace client {
namespace logger {

BRXCompositeLogger::~BRXCompositeLogger() {
    for (auto& entry : loggers_) delete entry.second;
}

BRXCompositeLogger* BRXCompositeLogger::get_instance() {
    // Never destroyed: client threads may still log while the process exits.
    static BRXCompositeLogger* instance = new BRXCompositeLogger;
    return instance;
}

bool BRXCompositeLogger::add_logger(BRXLogger* logger, const std::string& name) {
    // Null is refused here, so delivery can call through the stored pointers without a check.
    if (!logger) return false;
    std::lock_guard<std::mutex> lock(mutex_);
    if (!loggers_.emplace(name, logger).second) {
        delete logger;
        return false;
    }
    return true;
}

void BRXCompositeLogger::handle_log(BRXLogLevel level, const std::string& text) {
    std::lock_guard<std::mutex> lock(mutex_);
    // A logger must not log through this registry from its own handle_log: the mutex is held
    // during the walk and is not recursive.
    std::for_each(loggers_.begin(), loggers_.end(), BRXLogFunctor(level, text));
}

size_t BRXCompositeLogger::logger_count() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return loggers_.size();
}

}  // namespace logger
}  // namespace client
}  // namespace brx
}  // namespace qmo
