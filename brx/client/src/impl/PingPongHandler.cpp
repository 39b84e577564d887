#include "impl/PingPongHandler.h"

#include <cfloat>

#include "client_to_user_gateway_types.h"
#include "impl/Serializer.h"
#include "impl/TimeUtil.h"
#include "impl/linux/BRXClientImpl.h"

namespace qmo {
namespace brx {
namespace client {

namespace proto_ug = ::qmo::brx::protocol::client_to_user_gateway;

const double PingPongHandler::kUnlimited = DBL_MAX;

namespace {

bool MakeKeepAliveFrame(std::string* frame, int64_t stamp, int16_t type) {
    proto_ug::Pong pong;
    pong.__set_request_key(0);
    pong.__set_time_stamp(stamp);
    return Serializer::serialize(pong, 1, type, frame);
}

}  // namespace

PingPongHandler::PingPongHandler(BRXClientImpl* c, double period)
    : ping_period_seconds(period),
      last_ping_time(TimeUtil::now()),
      alive_seconds(kUnlimited),
      alive_since(0),
      client(c) {}

void PingPongHandler::set_ping_alive_seconds(double seconds) {
    alive_seconds = seconds;
    alive_since = seconds == kUnlimited ? 0 : TimeUtil::now();
}

bool PingPongHandler::window_open() {
    AutoLock lock(client->send_mutex());
    return !TimeUtil::is_over_spent_time(alive_seconds, alive_since);
}

double PingPongHandler::get_ping_period_seconds() {
    AutoLock lock(client->send_mutex());
    return ping_period_seconds;
}

void PingPongHandler::send_period_ping_message() {
    if (!TimeUtil::is_over_spent_time(get_ping_period_seconds(), last_ping_time)) return;
    if (!window_open()) return;
    send_ping(TimeUtil::now());
}

void PingPongHandler::send_ping(int64_t now) {
    std::string frame;
    if (!make_ping_message(&frame, now)) return;
    client->push_send_queue(frame);
    last_ping_time = TimeUtil::now();
}

void PingPongHandler::send_pong(int64_t time_stamp) {
    std::string frame;
    if (!make_pong_message(&frame, time_stamp)) return;
    if (!window_open()) return;
    client->push_send_queue(frame);
}

void PingPongHandler::receive_pong(int64_t) {}

bool PingPongHandler::make_ping_message(std::string* frame, int64_t now) {
    return MakeKeepAliveFrame(frame, now, proto_ug::MessageType::kPing);
}

bool PingPongHandler::make_pong_message(std::string* frame, int64_t time_stamp) {
    return MakeKeepAliveFrame(frame, time_stamp, proto_ug::MessageType::kPong);
}

}  // namespace client
}  // namespace brx
}  // namespace qmo
