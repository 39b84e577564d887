// A scripted game server on loopback for tests. It listens on a free port of 127.0.0.1, accepts one connection at
// a time on its own thread and reads frames (u16 total length with the 4-byte header, u16 packet id, body; little-
// endian). Each request is checked against the next step of the script (its id, and its body when the step gives
// one) and the step's actions run: reply frames, raw bytes (garbage, a header alone), pauses, a cut in the middle
// of a frame, a close. Standing replies answer ids outside the script (the keep-alive). A request that matches no
// step is recorded as a failure and the connection is closed, unless a fallback answers it. Everything that touches a
// socket runs on the server's thread; the test reads the records through the locked accessors.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace gameserver {

// Little-endian byte building for request expectations and replies, written independently of the client's codec.
class Bytes {
public:
    Bytes& u8(uint64_t v) { return put(v, 1); }
    Bytes& s8(int64_t v) { return put(static_cast<uint64_t>(v), 1); }
    Bytes& u16(uint64_t v) { return put(v, 2); }
    Bytes& s16(int64_t v) { return put(static_cast<uint64_t>(v), 2); }
    Bytes& u32(uint64_t v) { return put(v, 4); }
    Bytes& s32(int64_t v) { return put(static_cast<uint64_t>(v), 4); }
    Bytes& u64(uint64_t v) { return put(v, 8); }
    Bytes& s64(int64_t v) { return put(static_cast<uint64_t>(v), 8); }
    // Exactly `width` bytes: the text (cut to width) then NUL bytes.
    Bytes& text(const std::string& s, std::size_t width);
    Bytes& raw(const std::string& s) {
        m_s += s;
        return *this;
    }
    Bytes& zeros(std::size_t n) {
        m_s.append(n, '\0');
        return *this;
    }
    const std::string& str() const { return m_s; }
    operator const std::string&() const { return m_s; }
    std::size_t size() const { return m_s.size(); }

private:
    Bytes& put(uint64_t v, int width);
    std::string m_s;
};

// A whole frame: header (total length, id) and body.
std::string MakeFrame(uint16_t id, const std::string& body);
// A reply frame: the signed result byte, then the body.
std::string MakeReply(uint16_t id, int8_t result, const std::string& body = std::string());
// Hex dump of at most `max` bytes, for failure messages.
std::string Hex(const std::string& bytes, std::size_t max = 64);
// The signed 32-bit little-endian number at `at` of a request body (which must hold its four bytes).
int32_t S32At(const std::string& bytes, std::size_t at);

// One frame read from the client.
struct Frame {
    uint16_t length = 0;  // the header's total length
    uint16_t id = 0;
    std::string body;
};

class ScriptedGameServer {
public:
    using Check = std::function<std::string(const Frame&)>;   // "" when the request is right, else the complaint
    using Answer = std::function<std::string(const Frame&)>;  // the whole reply frame (MakeReply) to a request

    // One step of the script and what it does, in order.
    class Step {
    public:
        // The request body must be exactly these bytes.
        Step& body(const std::string& bytes);
        Step& check(Check fn);
        // Sends a reply frame: result byte, then the body.
        Step& reply(uint16_t id, int8_t result, const std::string& body = std::string());
        // Sends raw bytes as they are.
        Step& send(const std::string& bytes);
        Step& pause(std::chrono::milliseconds d);
        // Sends the first `n` bytes of the bytes, then closes the connection.
        Step& cut(const std::string& bytes, std::size_t n);
        Step& close();
        // Closes the connection with a reset (the client's next write fails).
        Step& reset();

    private:
        friend class ScriptedGameServer;
        enum class Kind { Send, Pause, Close, Reset };
        struct Action {
            Kind kind;
            std::string bytes;
            std::chrono::milliseconds pause{0};
        };
        uint16_t m_id = 0;
        bool m_hasBody = false;
        std::string m_body;
        std::vector<Check> m_checks;
        std::vector<Action> m_actions;
    };

    ScriptedGameServer();
    ~ScriptedGameServer();
    ScriptedGameServer(const ScriptedGameServer&) = delete;
    ScriptedGameServer& operator=(const ScriptedGameServer&) = delete;

    uint16_t port() const { return m_port; }
    // "127.0.0.1:<port>", the form of the server list.
    std::string address() const;
    // A port on loopback where nothing listens.
    static uint16_t UnusedPort();

    // Appends a step for the next request, which must have this id.
    Step& expect(uint16_t requestId);
    // Answers every request of this id that the script does not expect with a reply frame.
    void standing(uint16_t requestId, uint16_t replyId, int8_t result, const std::string& body = std::string());
    // From the first request of `triggerId` on (that request included), the standing answer of `requestId` is this
    // one: a server whose records change once something was created.
    void standingAfter(uint16_t triggerId, uint16_t requestId, uint16_t replyId, int8_t result,
                       const std::string& body = std::string());
    // Answers every request of this id that the script does not expect with what `fn` makes of it (called on the
    // server's thread, never with the lock held): a server that keeps what it is told. Takes precedence over a
    // standing answer of the same id.
    void answering(uint16_t requestId, Answer fn);
    // Answers every request that nothing else answers with what `fn` makes of it, in place of recording a failure
    // and closing the connection: a server that stays up for whatever comes (the local game peer). The suites set
    // none, so an unexpected request still fails them.
    void fallback(Answer fn);
    // Closes the connection as soon as it is accepted, before reading anything (count of connections to refuse).
    void dropNextConnections(int n);

    // Whether a request of this id that the script does not expect has an answer (standing, answering or one that
    // changes later); the fallback does not count.
    bool answers(uint16_t requestId) const;

    // Records (locked copies).
    std::vector<Frame> frames() const;
    std::vector<uint16_t> ids() const;
    std::vector<std::string> failures() const;
    std::size_t stepsLeft() const;
    int connections() const;
    // Frames read so far; waits until `n` have arrived (or the limit passed).
    bool waitFrames(std::size_t n, std::chrono::milliseconds limit = std::chrono::milliseconds(5000)) const;
    // Waits until the current connection is gone (the client closed it).
    bool waitHangup(int count, std::chrono::milliseconds limit = std::chrono::milliseconds(5000)) const;

private:
    void run();
    void serve(int fd);
    bool readExact(int fd, char* p, std::size_t n);
    bool sendAll(int fd, const std::string& bytes);
    bool sleepFor(std::chrono::milliseconds d);  // false when stopping
    void fail(const std::string& why);

    int m_listen = -1;
    int m_wake[2] = {-1, -1};
    uint16_t m_port = 0;
    std::thread m_thread;

    mutable std::mutex m_mutex;
    mutable std::condition_variable m_cv;
    bool m_stop = false;
    std::deque<Step> m_steps;
    std::map<uint16_t, std::string> m_standing;  // request id -> reply frame
    std::map<uint16_t, Answer> m_answers;        // request id -> the reply maker
    Answer m_fallback;
    std::vector<Frame> m_frames;
    std::vector<std::string> m_failures;
    int m_connections = 0;
    int m_hangups = 0;
    int m_drop = 0;
    struct Change {
        uint16_t trigger;
        uint16_t request;
        std::string reply;
    };
    std::vector<Change> m_after;  // standing answers that change once their trigger arrives
};

}  // namespace gameserver
