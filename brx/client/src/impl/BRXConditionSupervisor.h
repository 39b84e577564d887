// Judges a connected client by the time since anything was last received: idle (nothing yet), established,
// ping needed, or close-wait. The state machine asks it at every step in state connected.
#pragma once

#include <ctime>
#include <map>

#include "impl/BRXClient.h"

namespace qmo {
namespace brx {
namespace client {

class BRXClientImpl;

class BRXConditionSupervisor {
public:
    enum Condition : int32_t {
        kIdle = 0,
        kEstablished = 1,
        kPingNeeded = 2,
        kCloseWait = 3,
    };

    explicit BRXConditionSupervisor(BRXClientImpl* client);
    virtual ~BRXConditionSupervisor() {}

    void reset() { last_receive_time = 0; }
    void received_message(int16_t category, int16_t type);
    int32_t condition();
    bool is_idle();
    bool is_established();
    bool is_close_wait();

    // The caller holds the client's send lock for these two.
    bool set_options(const std::map<BRXLibraryOptionKeys, double>& options);
    void apply_options();

    double get_established_seconds();
    double get_close_wait_seconds();

private:
    std::time_t last_receive_time;  // seconds since the epoch; 0 = nothing since the last reset (I/O thread)
    double established_seconds;     // quiet seconds up to which the connection counts as established
    double close_wait_seconds;      // quiet seconds from which the connection is closed
    BRXClientImpl* client;          // not owned
    std::map<BRXLibraryOptionKeys, double> options;
};

}  // namespace client
}  // namespace brx
}  // namespace qmo
