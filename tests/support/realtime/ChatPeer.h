// A chat server on loopback for the chat library's suites and the local runs: a realtime user gateway that takes
// several connections at once, logs each in with the user its member-info text names (unknown texts get a fresh
// id and a guest name), sends the login-complete notice, joins the lobby (category 2) and chat rooms (any other
// category) on random-join requests and leaves them on leave requests, and relays the chat wire text of room
// contents to the room: a chat line to everybody in the room, a whisper to its target and its sender. Relayed
// lines carry the sender's id, a time stamp from a clock the test sets and the sender's club name; each relayed
// line is kept (its kind, sender, room and length) for the log of the runnable peer.
//
// Everything that touches a socket runs on the peer's own thread; the test's calls wait until it has been done.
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

#include "RealtimePeer.h"

namespace realtime_peer {

// One frame a chat client sent, with the connection it came on.
struct ChatFrame {
    size_t connection = 0;  // 0-based, in accept order
    PeerFrame frame;
};

class ChatPeer {
public:
    struct Options {
        std::string bind_address = "127.0.0.1";
        uint16_t port = 0;  // 0: any free port
        // Sent to every connection once its first lobby join is answered (empty: none): a lobby-wide "system"
        // text and a "game" record text.
        std::string greeting_system;
        std::string greeting_game;
    };
    struct ChatUser {
        std::string id;
        std::string name;
    };
    // A chat line or whisper the peer relayed: what a log may tell of it (the words stay private).
    struct RelayedLine {
        bool whisper = false;
        ChatUser sender;
        int64_t room = 0;
        size_t length = 0;  // of the text, in bytes
    };
    using Clock = std::chrono::steady_clock;
    static constexpr std::chrono::milliseconds kWait{5000};

    ChatPeer();
    explicit ChatPeer(const Options& options);
    ~ChatPeer();
    ChatPeer(const ChatPeer&) = delete;
    ChatPeer& operator=(const ChatPeer&) = delete;

    uint16_t port() const { return port_; }

    // The users the peer knows, by member-info text.
    void add_user(const std::string& member_info, const std::string& id, const std::string& name);
    // Asked first at each login (on the peer's thread): the user of a member-info text, false when it knows none.
    using UserLookup = std::function<bool(const std::string& member_info, ChatUser& user)>;
    void set_user_lookup(UserLookup lookup);
    // The time stamp of relayed lines (seconds since 1970).
    void set_time(int64_t seconds);
    // Refuse the next `n` logins (AnsLogin with an error) or lobby joins.
    void refuse_logins(int n);
    void refuse_joins(int n);

    // Injected contents, to every logged-in connection (room_only: only those in a chat room).
    void send_system(const std::string& text, bool lobby_wide, bool room_only = false);
    void send_game(const std::string& text, bool room_only = false);
    void send_contents(const std::string& raw_contents);
    // Cuts: every connection, or the one of a user id.
    void close_all();
    void close_user(const std::string& id);

    // Bounded waits over what the peer has seen.
    bool wait_for(const std::function<bool(const std::vector<ChatFrame>&)>& done,
                  std::chrono::milliseconds limit = kWait);
    bool wait_connections(size_t n, std::chrono::milliseconds limit = kWait);
    bool wait_hangups(size_t n, std::chrono::milliseconds limit = kWait);
    // Waits until `n` frames of a user-gateway kind (or of a room kind inside envelopes) arrived.
    bool wait_kind(int16_t type, size_t n = 1, std::chrono::milliseconds limit = kWait);
    bool wait_contents(size_t n, std::chrono::milliseconds limit = kWait);
    // Waits until the user (by id) is in a room of the category (2 lobby, 3 chat room; 0 none).
    bool wait_location(const std::string& id, int category, std::chrono::milliseconds limit = kWait);

    std::vector<ChatFrame> frames();
    std::vector<ChatFrame> frames_of(int16_t type);
    // The room contents texts the clients sent, keep-alives (empty) included, in order.
    std::vector<std::string> contents();
    // The lines relayed so far, in order.
    std::vector<RelayedLine> relayed();
    size_t connection_count();
    size_t hangup_count();
    int location_of(const std::string& id);

    // The five length-prefixed fields of an incoming chat message.
    static std::string fields(const std::vector<std::string>& parts);

private:
    struct Conn {
        int fd = -1;
        size_t index = 0;
        std::string inbuf;
        bool logged_in = false;
        bool greeted = false;
        ChatUser user;
        int category = 0;  // 0 none, 2 lobby, other: chat room
    };
    void run();
    void on_peer_thread(std::function<void()> work);
    void wake();
    void accept_one();
    void read_some(Conn& c);
    void handle(Conn& c, PeerFrame f);
    void answer_forward(Conn& c, const PeerFrame& f);
    void relay(Conn& from, const std::string& contents);
    void keep_relayed(const Conn& from, bool whisper, size_t length);
    void deliver(Conn& c, const std::string& contents);
    void write_all(Conn& c, const std::string& bytes);
    void drop(Conn& c);
    bool wait_state(const std::function<bool()>& done, std::chrono::milliseconds limit);

    Options options_;
    uint16_t port_ = 0;
    int listen_fd_ = -1;
    int wake_fds_[2] = {-1, -1};
    std::vector<Conn> conns_;  // peer thread only
    int next_guest_ = 90001;   // peer thread only

    std::mutex mutex_;
    std::condition_variable changed_;
    PeerWork work_;
    bool stop_ = false;
    std::map<std::string, ChatUser> users_;
    UserLookup lookup_;
    int64_t time_ = 0;
    int refuse_logins_ = 0, refuse_joins_ = 0;
    std::vector<ChatFrame> frames_;
    std::vector<std::string> contents_;
    std::vector<RelayedLine> relayed_;
    std::map<std::string, int> locations_;
    size_t connections_ = 0, hangups_ = 0;
    std::thread thread_;
};

}  // namespace realtime_peer
