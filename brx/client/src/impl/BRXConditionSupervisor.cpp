/*
 * Turns the time since the last received message into one of four conditions. received_message
 * stamps the time, and condition compares its age with two limits that the options can change; the
 * is_ methods judge afresh on each call. The limits are guarded by the client's send lock, the
 * time stamp is not.
 */
#include "impl/BRXConditionSupervisor.h"

#include "impl/PingPongHandler.h"
#include "impl/TimeUtil.h"
#include "impl/linux/BRXClientImpl.h"

namespace qmo {
namespace brx {
namespace client {

namespace {

constexpr double kDefaultEstablishedSeconds = 10.0;
constexpr double kDefaultCloseWaitSeconds = 25.0;

}  // namespace

BRXConditionSupervisor::BRXConditionSupervisor(BRXClientImpl* c)
    : last_receive_time(0),
      established_seconds(kDefaultEstablishedSeconds),
      close_wait_seconds(kDefaultCloseWaitSeconds),
      client(c) {}

void BRXConditionSupervisor::received_message(int16_t, int16_t) {
    last_receive_time = TimeUtil::now();
}

int32_t BRXConditionSupervisor::condition() {
    if (last_receive_time == 0) return kIdle;
    double established;
    double close_wait;
    {
        // Both limits are copied under one lock, so they come from the same set of options.
        AutoLock lock(client->send_mutex());
        established = established_seconds;
        close_wait = close_wait_seconds;
    }
    // With the default limits of 10 and 25 seconds, 5 quiet seconds give established, 15 ping
    // needed and 30 close-wait.
    if (!TimeUtil::is_over_spent_time(established, last_receive_time)) return kEstablished;
    if (TimeUtil::is_over_spent_time(close_wait, last_receive_time)) return kCloseWait;
    return kPingNeeded;
}

bool BRXConditionSupervisor::is_idle() {
    return condition() == kIdle;
}
bool BRXConditionSupervisor::is_established() {
    return condition() == kEstablished;
}
bool BRXConditionSupervisor::is_close_wait() {
    return condition() == kCloseWait;
}

bool BRXConditionSupervisor::set_options(const std::map<BRXLibraryOptionKeys, double>& o) {
    options = o;
    apply_options();
    return true;
}

void BRXConditionSupervisor::apply_options() {
    auto it = options.find(kCloseWaitSeconds);
    // Without the key the limits already in force stay, although set_options has replaced the
    // whole map.
    if (it == options.end()) return;
    close_wait_seconds = it->second;
    // A close-wait of 30 gives 10 here and a ping period of 10.
    established_seconds = it->second / 3;
    client->ping_pong_handler()->set_ping_period_seconds(it->second / 3);
}

double BRXConditionSupervisor::get_established_seconds() {
    AutoLock lock(client->send_mutex());
    return established_seconds;
}

double BRXConditionSupervisor::get_close_wait_seconds() {
    AutoLock lock(client->send_mutex());
    return close_wait_seconds;
}

}  // namespace client
}  // namespace brx
}  // namespace qmo
