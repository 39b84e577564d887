// Helpers of the realtime client suites: an event log that drains a client with bounded waits, loopback
// addresses where nothing answers or everything is refused, and a way to reach a client's own socket.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "impl/BRXClient.h"
#include "impl/linux/BRXClientImpl.h"

namespace brxtest {

using namespace qmo::brx::client;
using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

constexpr milliseconds kBound{5000};  // default bound of every wait

// Waits until done() holds, re-checking every millisecond, for at most `limit`.
inline bool WaitUntil(const std::function<bool()>& done, milliseconds limit = kBound) {
    auto deadline = Clock::now() + limit;
    for (;;) {
        if (done()) return true;
        if (Clock::now() >= deadline) return false;
        poll(nullptr, 0, 1);
    }
}

struct ClientDeleter {
    void operator()(BRXClient* c) const { destroy_brx_client(c); }
};
using ClientPtr = std::unique_ptr<BRXClient, ClientDeleter>;

inline ClientPtr NewClient() {
    return ClientPtr(create_brx_client());
}
inline BRXClientImpl* Impl(const ClientPtr& c) {
    return static_cast<BRXClientImpl*>(c.get());
}

// Everything popped from one client, in order; the events stay alive until the log goes.
class EventLog {
public:
    explicit EventLog(BRXClient* client) : client_(client) {}
    ~EventLog() { clear(); }
    EventLog(const EventLog&) = delete;
    EventLog& operator=(const EventLog&) = delete;

    void drain() {
        while (BRXEvent* e = client_->pop_event()) events_.push_back(e);
    }
    bool wait(const std::function<bool(const EventLog&)>& done, milliseconds limit = kBound) {
        return WaitUntil(
            [&] {
                drain();
                return done(*this);
            },
            limit);
    }
    bool wait_count(BRXCLIENT_EVENT kind, size_t n = 1, milliseconds limit = kBound) {
        return wait([&](const EventLog& l) { return l.count(kind) >= n; }, limit);
    }
    bool wait_message(AnsMessageType kind, size_t n = 1, milliseconds limit = kBound) {
        return wait([&](const EventLog& l) { return l.messages(kind).size() >= n; }, limit);
    }

    size_t size() const { return events_.size(); }
    const BRXEvent* at(size_t i) const { return events_[i]; }
    size_t count(BRXCLIENT_EVENT kind) const {
        size_t n = 0;
        for (const BRXEvent* e : events_)
            if (e->event_type() == kind) ++n;
        return n;
    }
    std::vector<BRXCLIENT_EVENT> kinds() const {
        std::vector<BRXCLIENT_EVENT> out;
        for (const BRXEvent* e : events_) out.push_back(e->event_type());
        return out;
    }
    std::vector<const Answer*> messages(AnsMessageType kind) const {
        std::vector<const Answer*> out;
        for (const BRXEvent* e : events_)
            if (e->event_type() == MESSAGE && e->message()->message_type == kind) out.push_back(e->message());
        return out;
    }
    const BRXEvent* first(BRXCLIENT_EVENT kind) const {
        for (const BRXEvent* e : events_)
            if (e->event_type() == kind) return e;
        return nullptr;
    }
    void clear() {
        for (BRXEvent* e : events_) client_->destroy_event(e);
        events_.clear();
    }

private:
    BRXClient* client_;
    std::vector<BRXEvent*> events_;
};

// A loopback port whose connects never complete: a listener with a full accept queue that never accepts.
class Blackhole {
public:
    Blackhole() {
        fd_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in sa = Loopback(0);
        bind(fd_, reinterpret_cast<sockaddr*>(&sa), sizeof(sa));
        listen(fd_, 0);
        socklen_t len = sizeof(sa);
        getsockname(fd_, reinterpret_cast<sockaddr*>(&sa), &len);
        port_ = ntohs(sa.sin_port);
        filler_ = socket(AF_INET, SOCK_STREAM, 0);  // takes the only place of the accept queue
        sockaddr_in to = Loopback(port_);
        connect(filler_, reinterpret_cast<sockaddr*>(&to), sizeof(to));
    }
    ~Blackhole() {
        ::close(filler_);
        ::close(fd_);
    }
    uint16_t port() const { return port_; }

    static sockaddr_in Loopback(uint16_t port) {
        sockaddr_in sa;
        std::memset(&sa, 0, sizeof(sa));
        sa.sin_family = AF_INET;
        sa.sin_port = htons(port);
        sa.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        return sa;
    }

private:
    int fd_ = -1;
    int filler_ = -1;
    uint16_t port_ = 0;
};

// A loopback port held by a socket that does not listen: every connect to it is refused.
class RefusedPort {
public:
    RefusedPort() {
        fd_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in sa = Blackhole::Loopback(0);
        bind(fd_, reinterpret_cast<sockaddr*>(&sa), sizeof(sa));
        socklen_t len = sizeof(sa);
        getsockname(fd_, reinterpret_cast<sockaddr*>(&sa), &len);
        port_ = ntohs(sa.sin_port);
    }
    ~RefusedPort() { ::close(fd_); }
    uint16_t port() const { return port_; }

private:
    int fd_ = -1;
    uint16_t port_ = 0;
};

// The client's end of a connection to 127.0.0.1:server_port, found among this process's descriptors.
inline int FindClientSocket(uint16_t server_port) {
    for (int fd = 0; fd < 4096; ++fd) {
        sockaddr_in peer;
        socklen_t len = sizeof(peer);
        if (getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &len) != 0) continue;
        if (peer.sin_family == AF_INET && ntohs(peer.sin_port) == server_port) return fd;
    }
    return -1;
}

inline std::string Hex(const std::string& bytes) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    for (unsigned char c : bytes) {
        if (!out.empty()) out += ' ';
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out;
}

inline std::string Unhex(const char* text) {
    std::string out;
    int hi = -1;
    for (const char* p = text; *p; ++p) {
        int v;
        if (*p >= '0' && *p <= '9')
            v = *p - '0';
        else if (*p >= 'a' && *p <= 'f')
            v = *p - 'a' + 10;
        else if (*p >= 'A' && *p <= 'F')
            v = *p - 'A' + 10;
        else
            continue;
        if (hi < 0) {
            hi = v;
        } else {
            out.push_back(static_cast<char>(hi * 16 + v));
            hi = -1;
        }
    }
    return out;
}

}  // namespace brxtest
