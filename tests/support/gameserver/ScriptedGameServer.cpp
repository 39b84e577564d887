/*
 * Plays the game server for a test over loopback TCP: one background thread accepts a connection,
 * reads its requests and answers them until it ends, then takes the next. Tests queue steps or
 * register answers from their own thread, and serve() picks between them for each request. One
 * mutex guards the script, the logs and the counters, and a condition variable tells the waiting
 * calls about progress. Mismatches do not stop the test by themselves; they are collected as text
 * that the test reads through failures().
 */
#include "ScriptedGameServer.h"

#include <arpa/inet.h>
#include <cerrno>
#include <fcntl.h>
#include <cstdio>
#include <cstring>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace gameserver {

// Lowest byte first whatever the host's byte order: put(0x1234, 2) appends 34, then 12. Bits above
// the width are dropped.
Bytes& Bytes::put(uint64_t v, int width) {
    for (int i = 0; i < width; ++i) m_s.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
    return *this;
}

// The field always takes exactly width bytes: longer text is cut, shorter text is filled up with
// zeros. Text that fills the width has no terminator.
Bytes& Bytes::text(const std::string& s, std::size_t width) {
    std::string field = s.substr(0, width);
    field.resize(width, '\0');
    m_s += field;
    return *this;
}

// The length counts the four header bytes too, so a 3-byte body gives 7. It has 16 bits, which
// limits a body to 65531 bytes.
std::string MakeFrame(uint16_t id, const std::string& body) {
    return Bytes().u16(body.size() + 4).u16(id).raw(body).str();
}

// The result is the first body byte, so a reply with nothing after it has a length of 5.
std::string MakeReply(uint16_t id, int8_t result, const std::string& body) {
    return MakeFrame(id, Bytes().s8(result).raw(body).str());
}

// The caller makes sure that four bytes exist from this offset. They are gathered unsigned from
// the highest down and the bits then copied, so FF FF FF FF reads as -1.
int32_t S32At(const std::string& bytes, std::size_t at) {
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
    int32_t out;
    std::memcpy(&out, &v, sizeof out);
    return out;
}

std::string Hex(const std::string& bytes, std::size_t max) {
    std::string out;
    char cell[4];
    for (std::size_t i = 0; i < bytes.size() && i < max; ++i) {
        std::snprintf(cell, sizeof(cell), "%02x ", static_cast<unsigned char>(bytes[i]));
        out += cell;
    }
    if (bytes.size() > max) out += "...";
    return out;
}

ScriptedGameServer::Step& ScriptedGameServer::Step::body(const std::string& bytes) {
    m_hasBody = true;
    m_body = bytes;
    return *this;
}

ScriptedGameServer::Step& ScriptedGameServer::Step::check(Check fn) {
    m_checks.push_back(std::move(fn));
    return *this;
}

ScriptedGameServer::Step& ScriptedGameServer::Step::reply(uint16_t id, int8_t result, const std::string& body) {
    return send(MakeReply(id, result, body));
}

ScriptedGameServer::Step& ScriptedGameServer::Step::send(const std::string& bytes) {
    m_actions.push_back(Action{Kind::Send, bytes, std::chrono::milliseconds(0)});
    return *this;
}

ScriptedGameServer::Step& ScriptedGameServer::Step::pause(std::chrono::milliseconds d) {
    m_actions.push_back(Action{Kind::Pause, std::string(), d});
    return *this;
}

// Leaves the client with a reply that breaks off after n bytes; an n past the end sends all of it
// before the hang-up.
ScriptedGameServer::Step& ScriptedGameServer::Step::cut(const std::string& bytes, std::size_t n) {
    send(bytes.substr(0, n));
    return close();
}

ScriptedGameServer::Step& ScriptedGameServer::Step::close() {
    m_actions.push_back(Action{Kind::Close, std::string(), std::chrono::milliseconds(0)});
    return *this;
}

ScriptedGameServer::Step& ScriptedGameServer::Step::reset() {
    m_actions.push_back(Action{Kind::Reset, std::string(), std::chrono::milliseconds(0)});
    return *this;
}

ScriptedGameServer::ScriptedGameServer() {
    m_listen = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    int on = 1;
    ::setsockopt(m_listen, SOL_SOCKET, SO_REUSEADDR, &on, sizeof(on));
    sockaddr_in sa{};
    sa.sin_family = AF_INET;
    sa.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system choose a free port, so servers can run side by side; getsockname
    // reads the choice back for address().
    sa.sin_port = 0;
    ::bind(m_listen, reinterpret_cast<sockaddr*>(&sa), sizeof(sa));
    ::listen(m_listen, 8);
    socklen_t len = sizeof(sa);
    ::getsockname(m_listen, reinterpret_cast<sockaddr*>(&sa), &len);
    m_port = ntohs(sa.sin_port);
    if (::pipe2(m_wake, O_CLOEXEC) != 0) m_wake[0] = m_wake[1] = -1;
    // Started last, because run() uses the listening socket and the pipe straight away.
    m_thread = std::thread([this] { run(); });
}

// The thread can be blocked in two ways: the notify ends a scripted pause, the byte in the pipe
// ends a poll. That byte is never read, so each later poll sees it too. The descriptors are closed
// after the join, since the thread uses them until then.
ScriptedGameServer::~ScriptedGameServer() {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stop = true;
    }
    m_cv.notify_all();
    if (m_wake[1] >= 0) {
        char c = 1;
        (void)!::write(m_wake[1], &c, 1);
    }
    if (m_thread.joinable()) m_thread.join();
    ::close(m_listen);
    if (m_wake[0] >= 0) ::close(m_wake[0]);
    if (m_wake[1] >= 0) ::close(m_wake[1]);
}

std::string ScriptedGameServer::address() const {
    return "127.0.0.1:" + std::to_string(m_port);
}

uint16_t ScriptedGameServer::UnusedPort() {
    int s = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in sa{};
    sa.sin_family = AF_INET;
    sa.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(s, reinterpret_cast<sockaddr*>(&sa), sizeof(sa));
    socklen_t len = sizeof(sa);
    ::getsockname(s, reinterpret_cast<sockaddr*>(&sa), &len);
    ::close(s);
    return ntohs(sa.sin_port);
}

// The chained calls fill the step in after the lock is released, so the step has to be complete
// before the client sends this request.
ScriptedGameServer::Step& ScriptedGameServer::expect(uint16_t requestId) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_steps.emplace_back();
    m_steps.back().m_id = requestId;
    return m_steps.back();
}

void ScriptedGameServer::standing(uint16_t requestId, uint16_t replyId, int8_t result, const std::string& body) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_standing[requestId] = MakeReply(replyId, result, body);
}

// True also for a reply whose trigger has not come yet. Queued steps and the fallback do not
// count.
bool ScriptedGameServer::answers(uint16_t requestId) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_standing.count(requestId) || m_answers.count(requestId)) return true;
    for (const Change& c : m_after)
        if (c.request == requestId) return true;
    return false;
}

void ScriptedGameServer::fallback(Answer fn) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_fallback = std::move(fn);
}

void ScriptedGameServer::answering(uint16_t requestId, Answer fn) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_answers[requestId] = std::move(fn);
}

// Until the trigger arrives, the request is answered as before; from then on this reply replaces
// its standing one. An answer registered with answering() still goes first.
void ScriptedGameServer::standingAfter(uint16_t triggerId, uint16_t requestId, uint16_t replyId, int8_t result,
                                       const std::string& body) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_after.push_back({triggerId, requestId, MakeReply(replyId, result, body)});
}

// Sets the number rather than adding to it, so 0 cancels drops still outstanding.
void ScriptedGameServer::dropNextConnections(int n) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_drop = n;
}

std::vector<Frame> ScriptedGameServer::frames() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_frames;
}

std::vector<uint16_t> ScriptedGameServer::ids() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<uint16_t> out;
    for (const Frame& f : m_frames) out.push_back(f.id);
    return out;
}

std::vector<std::string> ScriptedGameServer::failures() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_failures;
}

std::size_t ScriptedGameServer::stepsLeft() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_steps.size();
}

int ScriptedGameServer::connections() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_connections;
}

// Counts all frames since the start, not since the call. A frame is logged before its answer goes
// out, so true does not mean that the client has its reply.
bool ScriptedGameServer::waitFrames(std::size_t n, std::chrono::milliseconds limit) const {
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_cv.wait_for(lock, limit, [&] { return m_frames.size() >= n; });
}

bool ScriptedGameServer::waitHangup(int count, std::chrono::milliseconds limit) const {
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_cv.wait_for(lock, limit, [&] { return m_hangups >= count; });
}

// Takes the mutex itself, so it must not be called with the lock held.
void ScriptedGameServer::fail(const std::string& why) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_failures.push_back(why);
}

// Returns false when the server is being stopped. Other notifications on the shared condition
// variable only test m_stop again and do not shorten the pause.
bool ScriptedGameServer::sleepFor(std::chrono::milliseconds d) {
    std::unique_lock<std::mutex> lock(m_mutex);
    return !m_cv.wait_for(lock, d, [&] { return m_stop; });
}

void ScriptedGameServer::run() {
    for (;;) {
        pollfd fds[2] = {{m_listen, POLLIN, 0}, {m_wake[0], POLLIN, 0}};
        // No time-out is needed, since the wake pipe ends the wait at shutdown.
        int rc = ::poll(fds, 2, -1);
        if (rc < 0 && errno == EINTR) continue;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (m_stop) return;
        }
        if (!(fds[0].revents & POLLIN)) continue;
        int fd = ::accept4(m_listen, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0) continue;
        bool drop = false;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            ++m_connections;
            if (m_drop > 0) {
                --m_drop;
                drop = true;
            }
        }
        m_cv.notify_all();
        // Served on this same thread, so a second client waits in the listen queue until the first
        // connection ends. A dropped connection is closed unread, but still counts as a connection
        // and a hang-up.
        if (!drop) serve(fd);
        ::close(fd);
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            ++m_hangups;
        }
        m_cv.notify_all();
    }
}

// TCP may deliver a frame in pieces, so this loops until n bytes are there. False means shutdown,
// a closed connection or an error, and the caller gives up the connection.
bool ScriptedGameServer::readExact(int fd, char* p, std::size_t n) {
    std::size_t done = 0;
    while (done < n) {
        pollfd fds[2] = {{fd, POLLIN, 0}, {m_wake[0], POLLIN, 0}};
        int rc = ::poll(fds, 2, -1);
        if (rc < 0 && errno == EINTR) continue;
        if (fds[1].revents & POLLIN) return false;
        ssize_t got = ::recv(fd, p + done, n - done, 0);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return false;
        done += static_cast<std::size_t>(got);
    }
    return true;
}

bool ScriptedGameServer::sendAll(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        // Without MSG_NOSIGNAL, writing to a client that has hung up would raise SIGPIPE and end
        // the whole test process.
        ssize_t n = ::send(fd, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

void ScriptedGameServer::serve(int fd) {
    int on = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof(on));
    for (;;) {
        char header[4];
        if (!readExact(fd, header, 4)) return;
        Frame f;
        f.length =
            static_cast<uint16_t>(static_cast<unsigned char>(header[0]) | (static_cast<unsigned char>(header[1]) << 8));
        f.id =
            static_cast<uint16_t>(static_cast<unsigned char>(header[2]) | (static_cast<unsigned char>(header[3]) << 8));
        // Checked before the subtraction below, which would wrap round to a huge body size for a
        // length under 4.
        if (f.length < 4) {
            fail("frame of id " + std::to_string(f.id) + " with total length " + std::to_string(f.length));
            return;
        }
        f.body.resize(f.length - 4u);
        if (!f.body.empty() && !readExact(fd, &f.body[0], f.body.size())) return;

        Step step;
        bool scripted = false;
        std::string standingReply;
        Answer answer;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_frames.push_back(f);
            // Triggers are applied before the reply is looked up, so a request that is its own
            // trigger already gets the new one. Each entry is used once.
            for (auto it = m_after.begin(); it != m_after.end();) {
                if (it->trigger != f.id) {
                    ++it;
                    continue;
                }
                m_standing[it->request] = it->reply;
                it = m_after.erase(it);
            }
            // Only the front step is compared. A request with another id leaves it waiting and
            // falls through to the registered answers, so background polls do not disturb the
            // scripted order.
            if (!m_steps.empty() && m_steps.front().m_id == f.id) {
                step = m_steps.front();
                m_steps.pop_front();
                scripted = true;
            } else if (auto a = m_answers.find(f.id); a != m_answers.end()) {
                answer = a->second;
            } else {
                auto it = m_standing.find(f.id);
                if (it != m_standing.end())
                    standingReply = it->second;
                else
                    answer = m_fallback;
            }
        }
        m_cv.notify_all();

        // Called after the lock is released, so the function may itself use the server's methods,
        // which take the same mutex.
        if (answer) standingReply = answer(f);
        if (!scripted) {
            // An empty string means no answer: the request is recorded as unexpected and the
            // connection ends.
            if (!standingReply.empty()) {
                if (!sendAll(fd, standingReply)) return;
                continue;
            }
            fail("unexpected request " + std::to_string(f.id) + " body " + Hex(f.body));
            return;
        }
        // A wrong body is only recorded, and the step's actions still run, so the client goes on
        // as scripted. For got 01 02 03 and want 01 05 03 the offset is 1.
        if (step.m_hasBody && step.m_body != f.body) {
            std::size_t at = 0;
            while (at < f.body.size() && at < step.m_body.size() && f.body[at] == step.m_body[at]) ++at;
            fail("request " + std::to_string(f.id) + ": body of " + std::to_string(f.body.size()) +
                 " bytes differs from the expected " + std::to_string(step.m_body.size()) + " at offset " +
                 std::to_string(at) + ": got " + Hex(f.body.substr(at, 16)) + "want " +
                 Hex(step.m_body.substr(at < step.m_body.size() ? at : step.m_body.size(), 16)));
        }
        for (const Check& c : step.m_checks) {
            std::string why = c(f);
            if (!why.empty()) fail("request " + std::to_string(f.id) + ": " + why);
        }
        // Without a Close or Reset the connection stays open for the next request. A step with no
        // actions sends nothing, which leaves the client waiting for its reply.
        for (const Step::Action& a : step.m_actions) {
            switch (a.kind) {
                case Step::Kind::Send:
                    if (!sendAll(fd, a.bytes)) return;
                    break;
                case Step::Kind::Pause:
                    if (!sleepFor(a.pause)) return;
                    break;
                case Step::Kind::Close:
                    return;
                case Step::Kind::Reset: {
                    // Lingering for zero seconds makes the close in run() send a reset instead of
                    // an orderly end, so the client sees a connection error.
                    linger lg{1, 0};
                    ::setsockopt(fd, SOL_SOCKET, SO_LINGER, &lg, sizeof(lg));
                    return;
                }
            }
        }
    }
}

}  // namespace gameserver
