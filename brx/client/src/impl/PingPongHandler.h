// The client's keep-alive: its own periodic ping while the gateway is quiet, and the answers to the gateway's
// pings, both only while the keep-alive window set by pause and resume is open.
#pragma once

#include <cstdint>
#include <ctime>
#include <string>

namespace qmo {
namespace brx {
namespace client {

class BRXClientImpl;

class PingPongHandler {
public:
    static const double kUnlimited;  // the largest finite double: no limit on the keep-alive window

    PingPongHandler(BRXClientImpl* client, double ping_period_seconds);
    virtual ~PingPongHandler() {}

    // The caller holds the client's send lock for these two.
    void set_ping_period_seconds(double seconds) { ping_period_seconds = seconds; }
    void set_ping_alive_seconds(double seconds);

    void send_period_ping_message();
    void send_ping(int64_t now);
    void send_pong(int64_t time_stamp);
    void receive_pong(int64_t time_stamp);

    // A client_to_user_gateway::Pong with request_key 0 and the time stamp, as (1, 10) or (1, 5).
    static bool make_ping_message(std::string* frame, int64_t now);
    static bool make_pong_message(std::string* frame, int64_t time_stamp);

    double get_ping_period_seconds();

private:
    bool window_open();  // takes the send lock

    double ping_period_seconds;  // least seconds between two pings; guarded by the send lock
    std::time_t last_ping_time;  // when the last ping was made (I/O thread)
    double alive_seconds;        // length of the keep-alive window; kUnlimited = none; send lock
    std::time_t alive_since;     // start of the window, 0 without limit; send lock
    BRXClientImpl* client;       // not owned
};

}  // namespace client
}  // namespace brx
}  // namespace qmo
