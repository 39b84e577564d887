#include "impl/TimeUtil.h"

namespace qmo {
namespace brx {
namespace client {

bool TimeUtil::is_over_spent_time(double seconds, std::time_t since) {
    double spent = std::difftime(std::time(nullptr), since);
    if (spent < 0) return false;
    return spent >= seconds;
}

}  // namespace client
}  // namespace brx
}  // namespace qmo
