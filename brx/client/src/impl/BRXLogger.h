// An end point of the library's log lines. A line of level L is written when L is not off and not greater
// than the logger's threshold.
#pragma once

#include <string>

#include <boost/noncopyable.hpp>

#include "impl/BRXLog.h"

namespace qmo {
namespace brx {
namespace client {
namespace logger {

class BRXLogger : private boost::noncopyable {
public:
    explicit BRXLogger(BRXLogLevel level) : level_(level) {}
    virtual void handle_log(BRXLogLevel level, const std::string& text) = 0;
    virtual ~BRXLogger() {}

    BRXLogLevel level() const { return level_; }

protected:
    bool accepts(BRXLogLevel level) const { return level != kBRXLogOff && level <= level_; }

    BRXLogLevel level_;  // threshold; kBRXLogOff writes nothing
};

}  // namespace logger
}  // namespace client
}  // namespace brx
}  // namespace qmo
