// The realtime client library's whole interface towards its caller.
//
// One client is one TCP connection at a time to a user gateway of the realtime servers, driven by an I/O thread
// of its own. The operations only record what the caller wants and return; everything that happens on the
// connection comes back as events that the caller polls with pop_event (the library never calls back).
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <boost/noncopyable.hpp>

#include "impl/Answers.h"
#include "impl/BRXEvent.h"
#include "impl/Requests.h"

namespace qmo {
namespace brx {
namespace client {

enum BRXLibraryOptionKeys : int32_t {
    // Seconds without a received frame before the connection is closed; a third of it is both the quiet time
    // before keep-alive pings start and the ping period.
    kCloseWaitSeconds = 0,
};

// The calendar clock the library reads, in whole seconds since the epoch: the keep-alive pings' stamps and
// periods, the idle supervision's close-wait, the keep-alive window, the log's time stamps and the seed of the
// random first host. Called from the library's threads, so the source must be safe to call from any thread; an
// empty one gives the system clock back. Every client of the process shares it.
void set_time_source(std::function<int64_t()> now);

class BRXClient : private boost::noncopyable {
public:
    // Starts a connection when the client is in state none (false otherwise). The host name is resolved here;
    // the outcome arrives as CONNECT or ERR_CONNECT.
    virtual bool connect(const std::string& host, uint16_t port) = 0;
    // As above, trying the hosts one after another from a random starting point. An empty list is refused.
    virtual bool connect(const std::vector<std::string>& hosts, uint16_t port) = 0;
    // Converts the request into a frame and queues it; false when it cannot be converted, is too long, the
    // client is not connected or 100 frames already wait. A ReqLogin is remembered for the library's own
    // reconnect. The request stays the caller's.
    virtual bool send(const Request& request) = 0;
    // The oldest event, or null; the caller owns it and frees it with destroy_event.
    virtual BRXEvent* pop_event() = 0;
    virtual void destroy_event(BRXEvent* event) = 0;
    // false: close now, dropping unsent frames; true: write every queued frame first.
    virtual void close(bool graceful) = 0;
    // Keep-alive for alive_seconds more, then no pings and no pongs until resume.
    virtual void pause(double alive_seconds) = 0;
    virtual void resume() = 0;
    // Bytes that entered the send buffer since creation or reset, as text ("1.50 KB").
    virtual std::string sent_packet_size() = 0;
    virtual void reset_packet_size() = 0;
    virtual bool set_options(const std::map<BRXLibraryOptionKeys, double>& options) = 0;
    virtual ~BRXClient() {}
};

}  // namespace client
}  // namespace brx
}  // namespace qmo

extern "C" {
// A new client in state none with its I/O thread running; the caller owns it.
qmo::brx::client::BRXClient* create_brx_client();
// Stops the client's thread (closing its connection) and frees it with its unpolled events; null is ignored.
void destroy_brx_client(qmo::brx::client::BRXClient* client);
// The directory of the library's log file "brxclient.log": the application's writable path. Until it is set
// no log file is written.
void set_brx_log_directory(const char* directory);
}
