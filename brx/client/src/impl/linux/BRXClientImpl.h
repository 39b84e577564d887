// The realtime client: five connection states driven by one I/O thread per client.
//
// The caller's operations only record what they want (a connect started, a close requested, a frame queued, an
// event taken) under a lock and return. The I/O thread runs a step every 5 ms: the work of the current state,
// then pending close requests, then the end of a close. It owns the socket and does all connecting, reading,
// writing, keep-alive and closing.
//
// Locks, always taken in this order and never the other way round: event -> state -> send (the logging
// registry's own lock is innermost). The caller's thread never holds two at once.
#pragma once

#include <pthread.h>

#include <atomic>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "impl/BRXClient.h"
#include "impl/BRXEventImpl.h"
#include "impl/Req.h"
#include "impl/linux/BRXBufferLinux.h"
#include "impl/linux/MonotonicStamp.h"
#include "impl/linux/PosixMtx.h"

namespace qmo {
namespace brx {
namespace client {

class BRXConditionSupervisor;
class PingPongHandler;

class BRXClientImpl : public BRXClient {
public:
    enum State : int32_t {
        kStateNone = 0,             // no socket; a connect is accepted
        kStateConnecting = 1,       // a non-blocking connect is under way
        kStateConnected = 2,        // frames are read and written
        kStateClosingGraceful = 3,  // queued frames are written before the close
        kStateClosing = 4,          // a close is carried out; lasts within one step
    };

    static constexpr uint32_t kBufferBytes = 524288;  // each of the two buffers
    static constexpr uint32_t kMaxEvents = 100;       // received frames are refused beyond this
    static constexpr uint32_t kMaxSendFrames = 100;
    static constexpr uint64_t kConnectDeadlineNs = 5000000000ull;  // per connect attempt
    static constexpr int kConnectWaitMs = 1000;                    // one wait of state connecting
    static constexpr int kStepMs = 5;
    static constexpr double kPingPeriodSeconds = 10.0;

    BRXClientImpl();
    ~BRXClientImpl() override;

    // BRXClient
    bool connect(const std::string& host, uint16_t port) override;
    bool connect(const std::vector<std::string>& hosts, uint16_t port) override;
    bool send(const Request& request) override;
    BRXEvent* pop_event() override;
    void destroy_event(BRXEvent* event) override;
    void close(bool graceful) override;
    void pause(double alive_seconds) override;
    void resume() override;
    std::string sent_packet_size() override;
    void reset_packet_size() override;
    bool set_options(const std::map<BRXLibraryOptionKeys, double>& options) override;

    // connect(hosts, port) with the starting index chosen by the caller instead of drawn at random.
    bool connect_from(const std::vector<std::string>& hosts, uint16_t port, size_t start);
    // The order in which connect(hosts) tries a list rotated left by k: hosts are taken from the back.
    static std::vector<std::string> rotate_hosts(const std::vector<std::string>& hosts, size_t k);
    static std::string format_packet_size(uint32_t bytes);

    // The I/O thread.
    static void* client_io_thread(void* client);
    void handle_state();
    void state_none();
    void state_connecting();
    void state_connected();
    void state_closing_graceful();
    void state_closing();
    void handle_closing_event();

    // Close requests, any thread.
    void close_graceful();
    void close();

    void try_reconnect(const std::string& host, uint16_t port);
    void init();
    void purge();
    void clear_recv_queue();
    void clear_send_queue();
    int32_t get_state_safe();
    void shutdown_safe();
    bool is_shutdown_safe();
    void error_connect();
    void error_recv();
    void error_send();

    // Frame input and output (I/O thread, except push_send_queue).
    bool handle_recv();
    bool recv();
    // Dispatches every whole frame that the receive buffer holds, under the event lock; false for a frame that
    // cannot be taken (the connection then closes). What a socket read appended to the buffer ends here.
    bool dispatch_received();
    bool fetch_recv_data();
    // The receive buffer: the socket read appends to it in place.
    BRXBufferLinux* receive_buffer() { return recv_buffer_; }
    bool handle_send();
    bool send_complete(bool& failed);
    bool send();
    int fetch_send_data();
    bool push_send_queue(const std::string& frame);
    void gather_packet_size(uint32_t size) { sent_bytes_ += size; }

    const std::string& host() const { return host_; }
    PingPongHandler* ping_pong_handler() { return ping_pong_; }
    BRXConditionSupervisor* supervisor() { return supervisor_; }
    PosixMtx& send_mutex() { return send_mutex_; }
    void initialize_logger(const std::string& level);

    int32_t connect_error_code() const { return connect_error_; }
    int32_t recv_error_code() const { return recv_error_; }
    int32_t send_error_code() const { return send_error_; }
    size_t event_count();
    size_t send_queue_size();

private:
    // Starts one attempt through the public connect's rules; with a list, the attempt is the list's last host.
    bool start_connect(const std::string& host, uint16_t port, const std::vector<std::string>* list);
    // One non-blocking TCP connect; the caller holds the state lock. Returns the socket or -1.
    int connect(const std::string& host, uint32_t address, int32_t port);
    void init_locked();
    void queue_event(BRXEventImpl* event);
    void queue_error(BRXCLIENT_EVENT kind, int32_t code);
    // Dispatches one unscrambled frame (without its length word), opening envelopes; false for a bad frame.
    bool dispatch_frame(std::string frame);
    bool close_requested_safe();

    pthread_t io_thread_;
    int32_t shutdown_;  // 0 or 1; shutdown lock
    int32_t state_;     // State; state lock
    int32_t socket_fd_;
    bool close_graceful_requested_;
    bool close_requested_;
    bool report_disconnect_;  // the close under way ends with DISCONNECT
    bool reconnect_;          // a reconnect to reconnect_host_ is pending or under way (I/O thread)
    std::string reconnect_host_;
    uint16_t reconnect_port_;
    bool host_list_mode_;              // the attempt under way came from connect(hosts)
    std::vector<std::string> hosts_;   // hosts not yet tried, the one being tried last
    int32_t attempt_error_;            // errno of a list attempt that could not even start
    MonotonicStamp connect_deadline_;  // end of the current attempt
    std::string host_;                 // as passed to the connect of the current or last connection
    uint32_t address_;                 // its IPv4 address, host order
    int32_t port_;
    PingPongHandler* ping_pong_;  // owned
    const uint32_t max_events_;
    const uint32_t max_send_frames_;
    std::deque<BRXEventImpl*> events_;             // owned; event lock
    std::deque<std::unique_ptr<Req>> send_queue_;  // send lock
    std::atomic<uint32_t> sent_bytes_;             // read by the caller, counted by the I/O thread
    const uint32_t recv_buffer_size_;
    const uint32_t send_buffer_size_;
    BRXBufferLinux* recv_buffer_;  // owned; I/O thread
    BRXBufferLinux* send_buffer_;  // owned; filled under the send lock, drained by the I/O thread
    PosixMtx shutdown_mutex_;
    PosixMtx state_mutex_;
    PosixMtx event_mutex_;
    PosixMtx send_mutex_;
    ReqLogin* login_request_;             // owned; state lock
    BRXConditionSupervisor* supervisor_;  // owned
    std::atomic<int32_t> connect_error_;
    std::atomic<int32_t> recv_error_;
    std::atomic<int32_t> send_error_;
};

}  // namespace client
}  // namespace brx
}  // namespace qmo
