// A realtime user gateway on loopback for tests: it speaks the realtime frame format (big-endian length word,
// category, type, Thrift binary body, scrambled with the library's table except the three exempt kinds) with the
// generated protocol structs.
//
// It accepts one connection at a time on its own thread, records every frame it reads, and by default answers
// version, login, logout, room and lobby requests and the client's pings. Tests can make it redirect a login
// to another server, stay silent, stop reading, send anything (pings, notices, envelopes, oversized, short or
// garbled frames) and close or reset the connection. Everything that touches the socket runs on the peer's
// thread; the calls below wait until it has been done.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <thrift/protocol/TBinaryProtocol.h>
#include <thrift/transport/TBufferTransports.h>

#include "PeerWork.h"

namespace realtime_peer {

// One frame read from the client.
struct PeerFrame {
    int16_t category = 0;
    int16_t type = 0;
    std::string body;       // unscrambled
    std::string wire_body;  // as it came over the wire
    // For a forward envelope (1, 4): the inner frame it carries.
    int32_t server_type = 0;
    int16_t inner_category = 0;
    int16_t inner_type = 0;
    std::string inner_body;
};

class RealtimePeer {
public:
    struct Options {
        std::string bind_address = "127.0.0.1";
        uint16_t port = 0;          // 0: any free port
        int recv_buffer_bytes = 0;  // SO_RCVBUF of accepted connections; 0 keeps the system's
    };

    using Clock = std::chrono::steady_clock;
    static constexpr std::chrono::milliseconds kWait{5000};  // default bound of every wait

    RealtimePeer();
    explicit RealtimePeer(const Options& options);
    ~RealtimePeer();
    RealtimePeer(const RealtimePeer&) = delete;
    RealtimePeer& operator=(const RealtimePeer&) = delete;

    uint16_t port() const { return port_; }
    const std::string& address() const { return options_.bind_address; }

    // Behaviour.
    void set_answering(bool on);     // answers to requests (default on)
    void set_answer_pings(bool on);  // pong (2, 16) to the client's ping (1, 10) (default on)
    void redirect_next_login(const std::string& ip, uint16_t port);  // one AnsLogin with kIncorrectServer
    void set_reading(bool on);                                       // stop or resume reading the connection

    // Bounded waits; true when the condition held in time.
    bool wait_connections(size_t n, std::chrono::milliseconds limit = kWait);
    bool wait_frames(size_t n, std::chrono::milliseconds limit = kWait);
    bool wait_hangups(size_t n, std::chrono::milliseconds limit = kWait);  // the client closed its side
    bool wait_for(const std::function<bool(const std::vector<PeerFrame>&)>& done,
                  std::chrono::milliseconds limit = kWait);
    bool wait_kind(int16_t category, int16_t type, size_t n = 1, std::chrono::milliseconds limit = kWait);

    std::vector<PeerFrame> frames();
    std::vector<PeerFrame> frames_of(int16_t category, int16_t type);
    size_t connection_count();
    size_t hangup_count();

    // Sending on the current connection.
    void send_frame(int16_t category, int16_t type, const std::string& body);  // scrambled unless exempt
    template <class T>
    void send_struct(int16_t category, int16_t type, const T& message) {
        send_frame(category, type, body_of(message));
    }
    void send_raw(const std::string& bytes);
    void send_ping(int64_t time_stamp);
    void send_notice(const std::string& text);
    void send_log_level(const std::string& level);
    // A (2, 12) envelope around an inner frame (category, type, body).
    void send_forward(int32_t server_type, const std::string& inner_frame_bytes);
    void close_connection();  // orderly close
    void reset_connection();  // close with a reset

    // Codec helpers.
    template <class T>
    static std::string body_of(const T& message) {
        auto buffer = std::make_shared<apache::thrift::transport::TMemoryBuffer>();
        apache::thrift::protocol::TBinaryProtocol protocol(buffer);
        message.write(&protocol);
        return buffer->getBufferAsString();
    }
    template <class T>
    static bool parse(const std::string& body, T* out) {
        try {
            auto buffer = std::make_shared<apache::thrift::transport::TMemoryBuffer>(
                reinterpret_cast<uint8_t*>(const_cast<char*>(body.data())), static_cast<uint32_t>(body.size()));
            apache::thrift::protocol::TBinaryProtocol protocol(buffer);
            out->read(&protocol);
            return true;
        } catch (const std::exception&) {
            return false;
        }
    }
    // category, type, body without a length word or scrambling (the form inside envelopes).
    static std::string inner_frame(int16_t category, int16_t type, const std::string& body);
    // A whole wire frame: length word, category, type, body (scrambled when asked and not exempt).
    static std::string wire_frame(int16_t category, int16_t type, const std::string& body, bool scramble = true);

private:
    void run();
    void on_peer_thread(std::function<void()> work);  // runs work on the peer's thread and waits for it
    void wake();
    void accept_one();
    void read_some();
    void cut_frames();
    void handle_frame(PeerFrame frame);
    void answer(const PeerFrame& frame);
    void answer_forward(const PeerFrame& frame);
    void write_all(const std::string& bytes);
    void drop_connection(bool reset);

    Options options_;
    uint16_t port_ = 0;
    int listen_fd_ = -1;
    int wake_fds_[2] = {-1, -1};
    int conn_fd_ = -1;   // peer thread only
    std::string inbuf_;  // peer thread only

    std::mutex mutex_;
    std::condition_variable changed_;
    PeerWork work_;
    bool stop_ = false;
    bool answering_ = true;
    bool answer_pings_ = true;
    bool reading_ = true;
    bool redirect_ = false;
    std::string redirect_ip_;
    uint16_t redirect_port_ = 0;
    std::vector<PeerFrame> frames_;
    size_t connections_ = 0;
    size_t hangups_ = 0;

    std::thread thread_;
};

}  // namespace realtime_peer
