#include "LoopbackHttp.h"

#include <sys/socket.h>

#include <algorithm>

namespace {
// The library listens with a backlog of 5, fixed when it was built. A client that opens a few dozen connections at
// once (the patcher keeps 31 transfers going, each on its own connection) then overflows it, the kernel drops a
// handshake and that transfer waits out the one-second retransmission. The socket listens again with room for all.
constexpr int kBacklog = 256;
}  // namespace

LoopbackHttp::LoopbackHttp(int threads) {
    m_server.new_task_queue = [threads] { return new httplib::ThreadPool(static_cast<std::size_t>(threads)); };
    // One request per connection: a stopping server then never waits on an idle keep-alive connection.
    m_server.set_keep_alive_max_count(1);
    m_server.set_socket_options([this](socket_t sock) {
        httplib::default_socket_options(sock);
        m_socket = sock;
    });
}

LoopbackHttp::~LoopbackHttp() {
    stop();
}

bool LoopbackHttp::start() {
    // The socket listens once bound, so connections made before the accept loop runs wait in the backlog.
    m_port = m_server.bind_to_any_port("127.0.0.1");
    if (m_port < 0) return false;
    if (m_socket >= 0) ::listen(m_socket, kBacklog);
    m_thread = std::thread([this] {
        m_server.listen_after_bind();
        m_ended = true;
    });
    return true;
}

void LoopbackHttp::stop() {
    if (!m_thread.joinable()) return;
    // A stop before the accept loop runs would be lost; wait for the loop to start (or to have failed).
    while (!m_server.is_running() && !m_ended) std::this_thread::yield();
    m_server.stop();
    m_thread.join();
}

std::string LoopbackHttp::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(m_port) + path;
}

bool LoopbackGate::hold(std::chrono::seconds limit) {
    std::unique_lock<std::mutex> lock(m_mutex);
    ++m_holding;
    m_maxHolding = std::max(m_maxHolding, m_holding);
    m_cond.notify_all();
    const bool opened = m_cond.wait_for(lock, limit, [this] { return m_open; });
    --m_holding;
    return opened;
}

void LoopbackGate::open() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_open = true;
    m_cond.notify_all();
}

bool LoopbackGate::waitHolding(int n, std::chrono::seconds limit) {
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_cond.wait_for(lock, limit, [&] { return m_holding >= n; });
}

int LoopbackGate::maxHolding() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_maxHolding;
}
