/*
 * Plays a chat server over TCP for the clients under test. One thread, started by the constructor,
 * owns the connections: it polls the sockets, cuts the input into frames, answers logins and room
 * requests, and passes chat lines on to the other connections. The test calls in from its own
 * threads: settings and records are shared under mutex_, while sending and closing are queued as
 * work for the peer thread, which the wake pipe gets out of its poll. The wait functions sleep on
 * changed_ until the records satisfy them or the time limit passes.
 */
#include "ChatPeer.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

#include "PeerLoop.h"
#include "client_to_room_types.h"
#include "client_to_user_gateway_types.h"
#include "room_to_client_types.h"
#include "user_gateway_to_client_types.h"

namespace realtime_peer {

namespace pcu = qmo::brx::protocol::client_to_user_gateway;
namespace puc = qmo::brx::protocol::user_gateway_to_client;
namespace pcr = qmo::brx::protocol::client_to_room;
namespace prc = qmo::brx::protocol::room_to_client;
namespace perr = qmo::brx::protocol::error;

namespace {

// Base of the room ids: the category is added to it, so category 3 is room 7700000103 and clients
// in one category share one room.
constexpr int64_t kRoomId = 7700000100;

perr::Error Result(bool ok) {
    perr::Error e;
    e.__set_error_code(ok ? perr::ErrorCode::kSuccess : perr::ErrorCode::kInvalidState);
    e.__set_error_string(ok ? "" : "refused");
    return e;
}

// The "$"-separated fields after a prefix: at most `n` fields, the last one takes the rest.
std::vector<std::string> SplitDollar(const std::string& text, size_t n) {
    std::vector<std::string> out;
    size_t at = 0;
    // Stops one field short of n so that the rest stays whole: "a$b$c$d" with n = 3 gives "a", "b"
    // and "c$d". A text with fewer separators gives fewer fields, which the caller has to check.
    while (out.size() + 1 < n) {
        size_t d = text.find('$', at);
        if (d == std::string::npos) break;
        out.push_back(text.substr(at, d - at));
        at = d + 1;
    }
    out.push_back(text.substr(at));
    return out;
}

}  // namespace

// Before C++17 a static constexpr member needs this definition once it is bound to a reference.
constexpr std::chrono::milliseconds ChatPeer::kWait;

ChatPeer::ChatPeer() : ChatPeer(Options()) {}

ChatPeer::ChatPeer(const Options& options) : options_(options) {
    listen_fd_ = ListenOn(options_.bind_address, options_.port, 0, "chat peer", &port_);
    OpenWakePipe(wake_fds_, "chat peer");
    // Started last, because run() polls the listening socket and the pipe opened above.
    thread_ = std::thread([this] { run(); });
}

ChatPeer::~ChatPeer() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // The poll in run() has no timeout, so setting the flag is not enough: the wake makes the
        // thread look at it. The sockets are closed after the join, when nothing else uses conns_.
        stop_ = true;
    }
    wake();
    thread_.join();
    for (Conn& c : conns_)
        if (c.fd >= 0) ::close(c.fd);
    ::close(listen_fd_);
    ::close(wake_fds_[0]);
    ::close(wake_fds_[1]);
}

void ChatPeer::wake() {
    Wake(wake_fds_[1]);
}

void ChatPeer::on_peer_thread(std::function<void()> work) {
    // While the peer thread lives, conns_ is used on that thread alone and has no lock of its own.
    // Anything that sends to or closes a connection has to come through here.
    work_.run_on_peer_thread(mutex_, changed_, stop_, wake_fds_[1], std::move(work));
}

void ChatPeer::run() {
    for (;;) {
        std::deque<std::function<void()>> work;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            if (stop_) break;
            work = work_.take();
        }
        // Run after mutex_ is released, because a job may lock it itself, as close_all() does
        // through drop().
        work_.run(work, mutex_, changed_);
        std::vector<pollfd> p;
        // Entry 0 is the wake pipe, entry 1 the listening socket, and entry k + 2 the connection
        // conns_[which[k]]. Closed connections stay in conns_ but are left out, so the two indexes
        // differ.
        p.push_back({wake_fds_[0], POLLIN, 0});
        p.push_back({listen_fd_, POLLIN, 0});
        std::vector<size_t> which;
        for (size_t i = 0; i < conns_.size(); ++i) {
            if (conns_[i].fd < 0) continue;
            p.push_back({conns_[i].fd, POLLIN, 0});
            which.push_back(i);
        }
        int n = poll(p.data(), p.size(), -1);
        // An interrupted poll also lands here and simply starts another round.
        if (n <= 0) continue;
        if (p[0].revents & POLLIN) DrainWake(wake_fds_[0]);
        for (size_t k = 0; k < which.size(); ++k) {
            Conn& c = conns_[which[k]];
            // The descriptor is compared again in case the connection was dropped since the set
            // was built. Hang-ups and errors go to read_some() too, where recv reports them and
            // the connection is dropped.
            if (c.fd == p[k + 2].fd && (p[k + 2].revents & (POLLIN | POLLHUP | POLLERR))) read_some(c);
        }
        // Accepted after the loop, since a new connection has no entry in this round's poll set.
        if (p[1].revents & POLLIN) accept_one();
    }
    // Wakes threads still waiting on changed_ now that no more work will be done.
    std::lock_guard<std::mutex> lock(mutex_);
    changed_.notify_all();
}

void ChatPeer::accept_one() {
    int fd = accept(listen_fd_, nullptr, nullptr);
    if (fd < 0) return;
    int on = 1;
    // Sends small frames at once instead of holding them back to be merged.
    setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof(on));
    Conn c;
    c.fd = fd;
    // Entries are never removed from conns_, so the index stays valid and identifies the
    // connection in the recorded frames even after it closes.
    c.index = conns_.size();
    conns_.push_back(c);
    std::lock_guard<std::mutex> lock(mutex_);
    ++connections_;
    changed_.notify_all();
}

void ChatPeer::drop(Conn& c) {
    // Makes a second drop harmless. The function locks mutex_ below, so it must be called without
    // it.
    if (c.fd < 0) return;
    ::close(c.fd);
    c.fd = -1;
    c.inbuf.clear();
    std::lock_guard<std::mutex> lock(mutex_);
    if (c.logged_in) locations_[c.user.id] = 0;
    c.logged_in = false;
}

void ChatPeer::read_some(Conn& c) {
    char buf[65536];
    ssize_t n = ::recv(c.fd, buf, sizeof(buf), 0);
    // An interrupted or empty read is not the end of the connection.
    if (n < 0 && (errno == EINTR || errno == EAGAIN)) return;
    if (n <= 0) {
        drop(c);
        std::lock_guard<std::mutex> lock(mutex_);
        // Counted here and not in drop(), so hangups_ holds the connections ended by the client or
        // by an error, not those closed through close_all() or close_user().
        ++hangups_;
        changed_.notify_all();
        return;
    }
    c.inbuf.append(buf, static_cast<size_t>(n));
    // TCP keeps no frame borders: one read may bring several frames or part of one. Bytes gather
    // in inbuf, and frames are handled until no complete one is left.
    PeerFrame f;
    while (c.fd >= 0 && TakeFrame(&c.inbuf, &f)) handle(c, std::move(f));
}

void ChatPeer::write_all(Conn& c, const std::string& bytes) {
    SendAll(c.fd, bytes);
}

void ChatPeer::handle(Conn& c, PeerFrame f) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Recorded before it is answered and whatever its category, so a client that has its
        // answer can rely on the frame being in frames(). This is a copy, as f is still parsed
        // below.
        frames_.push_back({c.index, f});
        changed_.notify_all();
    }
    if (f.category != 1) return;
    using RP = RealtimePeer;
    switch (f.type) {
        case pcu::MessageType::kPing: {
            pcu::Pong ping;
            if (!RP::parse(f.body, &ping)) return;
            puc::Pong pong;
            // The client's key and time stamp go back unchanged, so the answer can be matched to
            // its ping.
            pong.__set_request_key(ping.request_key);
            pong.__set_time_stamp(ping.time_stamp);
            write_all(c, RP::wire_frame(2, puc::MessageType::kPong, RP::body_of(pong)));
            return;
        }
        case pcu::MessageType::kReqLogin: {
            pcu::ReqLogin r;
            if (!RP::parse(f.body, &r)) return;
            bool ok;
            {
                std::lock_guard<std::mutex> lock(mutex_);
                // Counts down per attempt: after refuse_logins(2) two logins are refused and the
                // third is accepted.
                ok = refuse_logins_ <= 0;
                if (!ok) --refuse_logins_;
                auto known = users_.find(r.member_info);
                // The lookup comes first, then the users given to add_user(), then a new guest.
                // Guests are not remembered: the same member_info logging in again gets the next
                // number.
                if (lookup_ && lookup_(r.member_info, c.user)) {
                    // the lookup's user
                } else if (known != users_.end()) {
                    c.user = known->second;
                } else {
                    int id = next_guest_++;
                    c.user = {std::to_string(id), "Guest" + std::to_string(id)};
                }
                // Location 0 means in no room. A refused login records no location.
                if (ok) locations_[c.user.id] = 0;
            }
            c.logged_in = ok;
            puc::AnsLogin a;
            a.__set_request_key(r.request_key);
            a.__set_result(Result(ok));
            a.__set_gsn(424242);
            a.__set_ip("");
            a.__set_port(0);
            a.__set_contents_result("");
            write_all(c, RP::wire_frame(2, puc::MessageType::kAnsLogin, RP::body_of(a)));
            // A refused client gets the answer alone and stays connected, so it may try again. An
            // accepted one is also told that it is in the lobby.
            if (!ok) return;
            puc::NtfLoginComplete done;
            done.__set_is_attached(false);
            qmo::brx::protocol::UserLocation where;
            where.__set_type(qmo::brx::protocol::UserLocationType::kLobby);
            where.__set_category_id(0);
            where.__set_room_id(0);
            done.__set_user_location(where);
            done.__set_session_info("");
            write_all(c, RP::wire_frame(2, puc::MessageType::kNtfLoginComplete, RP::body_of(done)));
            return;
        }
        case pcu::MessageType::kReqLogout: {
            // Logout is only acknowledged; the login state and the location stay until the
            // connection drops.
            pcu::ReqLogout r;
            if (!RP::parse(f.body, &r)) return;
            puc::AnsLogout a;
            a.__set_request_key(r.request_key);
            a.__set_result(Result(true));
            write_all(c, RP::wire_frame(2, puc::MessageType::kAnsLogout, RP::body_of(a)));
            return;
        }
        case pcu::MessageType::kReqRandomJoinRoom: {
            pcu::ReqRandomJoinRoom r;
            if (!RP::parse(f.body, &r)) return;
            bool ok;
            {
                std::lock_guard<std::mutex> lock(mutex_);
                // Counts down in the same way as refused logins. A refused join leaves the client
                // in the category it had.
                ok = refuse_joins_ <= 0;
                if (!ok) --refuse_joins_;
                if (ok) {
                    c.category = r.category_id;
                    locations_[c.user.id] = r.category_id;
                    changed_.notify_all();
                }
            }
            puc::AnsRandomJoinRoom a;
            a.__set_request_key(r.request_key);
            a.__set_result(Result(ok));
            a.__set_category_id(r.category_id);
            a.__set_room_id(kRoomId + r.category_id);
            write_all(c, RP::wire_frame(2, puc::MessageType::kAnsRandomJoinRoom, RP::body_of(a)));
            // The greeting follows the join answer and is sent once per connection, so leaving
            // category 2 and joining it again does not repeat it. An empty greeting text is not
            // sent.
            if (ok && r.category_id == 2 && !c.greeted) {
                c.greeted = true;
                std::string stamp;
                {
                    std::lock_guard<std::mutex> lock(mutex_);
                    stamp = std::to_string(time_);
                }
                if (!options_.greeting_system.empty())
                    deliver(c, fields({"system", "L", stamp, "", options_.greeting_system}));
                if (!options_.greeting_game.empty())
                    deliver(c, fields({"game", "0", stamp, "", options_.greeting_game}));
            }
            return;
        }
        case pcu::MessageType::kReqLeaveRoom: {
            pcu::ReqLeaveRoom r;
            if (!RP::parse(f.body, &r)) return;
            {
                std::lock_guard<std::mutex> lock(mutex_);
                // Category 0 takes the connection out of room chat: relay() ignores lines from it,
                // though whispers to it still arrive.
                c.category = 0;
                locations_[c.user.id] = 0;
                changed_.notify_all();
            }
            puc::AnsLeaveRoom a;
            a.__set_request_key(r.request_key);
            a.__set_result(Result(true));
            write_all(c, RP::wire_frame(2, puc::MessageType::kAnsLeaveRoom, RP::body_of(a)));
            return;
        }
        case pcu::MessageType::kForwardMessage:
            answer_forward(c, f);
            return;
        default:
            return;
    }
}

void ChatPeer::answer_forward(Conn& c, const PeerFrame& f) {
    if (f.inner_category != 5 || f.inner_type != pcr::MessageType::kForwardToRoomContents) return;
    pcr::ForwardToRoomContents r;
    if (!RealtimePeer::parse(f.inner_body, &r)) return;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Kept before relay() decides, so empty keep-alives and lines sent outside a room also
        // count for wait_contents().
        contents_.push_back(r.contents_message);
        changed_.notify_all();
    }
    relay(c, r.contents_message);
}

void ChatPeer::relay(Conn& from, const std::string& contents) {
    if (contents.empty() || from.category == 0 || from.category == 2) return;  // keep-alive, or not in a room
    std::string stamp;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stamp = std::to_string(time_);
    }
    static const std::string kChat = "ver_01$chat$";
    static const std::string kWhisper = "ver_01$chat_to$";
    if (contents.compare(0, kWhisper.size(), kWhisper) == 0) {
        // The fields are the receiver's id, a second field passed on as it is, and the text, which
        // may itself contain "$". A line with fewer than three is ignored.
        std::vector<std::string> p = SplitDollar(contents.substr(kWhisper.size()), 3);
        if (p.size() < 3) return;
        // The three fields are packed on their own and then travel as one field of the outer
        // message: "12", "Bob" and "hi" become "2$123$Bob2$hi", which the outer call prefixes with
        // "13$".
        std::string body = fields({p[0], p[1], p[2]});
        std::string out = fields({"chat_to", from.user.id, stamp, from.user.name, body});
        keep_relayed(from, true, p[2].size());
        // A whisper reaches its receiver in any category, and the sender gets a copy, even when
        // the receiver is not connected. Whispering to oneself delivers one copy, since each
        // connection is tested once.
        for (Conn& c : conns_)
            if (c.fd >= 0 && c.logged_in && (c.user.id == p[0] || c.index == from.index)) deliver(c, out);
    } else if (contents.compare(0, kChat.size(), kChat) == 0) {
        // The sender is in the category too and receives its own line back.
        std::string out = fields({"chat", from.user.id, stamp, from.user.name, contents.substr(kChat.size())});
        keep_relayed(from, false, contents.size() - kChat.size());
        for (Conn& c : conns_)
            if (c.fd >= 0 && c.logged_in && c.category == from.category) deliver(c, out);
    }
}

void ChatPeer::keep_relayed(const Conn& from, bool whisper, size_t length) {
    std::lock_guard<std::mutex> lock(mutex_);
    // Keeps the length of the text in bytes, not the text. The callers record before they deliver,
    // so the entry exists by the time a client sees the line.
    relayed_.push_back({whisper, from.user, kRoomId + from.category, length});
    changed_.notify_all();
}

void ChatPeer::deliver(Conn& c, const std::string& contents) {
    // The contents are wrapped twice: in a room message with its own inner header, then in the
    // gateway's ForwardMessage. This mirrors what answer_forward() unwraps on the way in.
    prc::ForwardFromRoomContents a;
    a.__set_contents_message(contents);
    puc::ForwardMessage envelope;
    envelope.__set_server_type(2);
    envelope.__set_enveloped_message(
        RealtimePeer::inner_frame(6, prc::MessageType::kForwardFromRoomContents, RealtimePeer::body_of(a)));
    write_all(c, RealtimePeer::wire_frame(2, puc::MessageType::kForwardMessage, RealtimePeer::body_of(envelope)));
}

std::string ChatPeer::fields(const std::vector<std::string>& parts) {
    std::string out;
    // Each field is preceded by its length in bytes, so a text may contain "$": {"game", "0"}
    // becomes "4$game1$0", and an empty field is "0$".
    for (const std::string& p : parts) out += std::to_string(p.size()) + "$" + p;
    return out;
}

// ---- the test's side ----

void ChatPeer::add_user(const std::string& member_info, const std::string& id, const std::string& name) {
    std::lock_guard<std::mutex> lock(mutex_);
    users_[member_info] = {id, name};
}

void ChatPeer::set_user_lookup(UserLookup lookup) {
    // The lookup is later called on the peer thread with mutex_ held, so it must not call back
    // into this object's locking functions.
    std::lock_guard<std::mutex> lock(mutex_);
    lookup_ = std::move(lookup);
}

void ChatPeer::set_time(int64_t seconds) {
    std::lock_guard<std::mutex> lock(mutex_);
    time_ = seconds;
}

void ChatPeer::refuse_logins(int n) {
    std::lock_guard<std::mutex> lock(mutex_);
    refuse_logins_ = n;
}

void ChatPeer::refuse_joins(int n) {
    std::lock_guard<std::mutex> lock(mutex_);
    refuse_joins_ = n;
}

void ChatPeer::send_system(const std::string& text, bool lobby_wide, bool room_only) {
    std::string out;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // lobby_wide changes only the "L" or "R" mark in the message; who receives it is decided
        // by room_only. The time is the one set when this is called.
        out = fields({"system", lobby_wide ? "L" : "R", std::to_string(time_), "", text});
    }
    on_peer_thread([this, out, room_only] {
        for (Conn& c : conns_)
            if (c.fd >= 0 && c.logged_in && (!room_only || (c.category != 0 && c.category != 2))) deliver(c, out);
    });
}

void ChatPeer::send_game(const std::string& text, bool room_only) {
    std::string out;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        out = fields({"game", "0", std::to_string(time_), "", text});
    }
    on_peer_thread([this, out, room_only] {
        for (Conn& c : conns_)
            if (c.fd >= 0 && c.logged_in && (!room_only || (c.category != 0 && c.category != 2))) deliver(c, out);
    });
}

void ChatPeer::send_contents(const std::string& raw_contents) {
    on_peer_thread([this, raw_contents] {
        // Sent without fields(), so the caller must supply the lengths, or can leave them out to
        // test malformed contents.
        for (Conn& c : conns_)
            if (c.fd >= 0 && c.logged_in) deliver(c, raw_contents);
    });
}

void ChatPeer::close_all() {
    on_peer_thread([this] {
        for (Conn& c : conns_) drop(c);
    });
}

void ChatPeer::close_user(const std::string& id) {
    on_peer_thread([this, id] {
        for (Conn& c : conns_)
            if (c.fd >= 0 && c.user.id == id) drop(c);
    });
}

bool ChatPeer::wait_state(const std::function<bool()>& done, std::chrono::milliseconds limit) {
    std::unique_lock<std::mutex> lock(mutex_);
    // The condition runs with mutex_ held, so it must read the members directly: calling frames()
    // or location_of() in it would deadlock. At the time limit the result is the condition's last
    // value.
    return changed_.wait_for(lock, limit, done);
}

bool ChatPeer::wait_for(const std::function<bool(const std::vector<ChatFrame>&)>& done,
                        std::chrono::milliseconds limit) {
    return wait_state([&] { return done(frames_); }, limit);
}

bool ChatPeer::wait_connections(size_t n, std::chrono::milliseconds limit) {
    return wait_state([&] { return connections_ >= n; }, limit);
}

bool ChatPeer::wait_hangups(size_t n, std::chrono::milliseconds limit) {
    return wait_state([&] { return hangups_ >= n; }, limit);
}

bool ChatPeer::wait_kind(int16_t type, size_t n, std::chrono::milliseconds limit) {
    return wait_for(
        [&](const std::vector<ChatFrame>& fs) {
            // Counts from the start of the peer, not from this call, so frames that came earlier
            // count towards n.
            size_t count = 0;
            for (const ChatFrame& f : fs)
                if (f.frame.category == 1 && f.frame.type == type) ++count;
            return count >= n;
        },
        limit);
}

bool ChatPeer::wait_contents(size_t n, std::chrono::milliseconds limit) {
    return wait_state([&] { return contents_.size() >= n; }, limit);
}

bool ChatPeer::wait_location(const std::string& id, int category, std::chrono::milliseconds limit) {
    return wait_state(
        [&] {
            auto it = locations_.find(id);
            // An id without a recorded location does not match, not even for category 0.
            return it != locations_.end() && it->second == category;
        },
        limit);
}

std::vector<ChatFrame> ChatPeer::frames() {
    std::lock_guard<std::mutex> lock(mutex_);
    return frames_;
}

std::vector<ChatFrame> ChatPeer::frames_of(int16_t type) {
    std::vector<ChatFrame> out;
    // frames() returns a copy, so the filtering runs without the lock.
    for (const ChatFrame& f : frames())
        if (f.frame.category == 1 && f.frame.type == type) out.push_back(f);
    return out;
}

std::vector<std::string> ChatPeer::contents() {
    std::lock_guard<std::mutex> lock(mutex_);
    return contents_;
}

std::vector<ChatPeer::RelayedLine> ChatPeer::relayed() {
    std::lock_guard<std::mutex> lock(mutex_);
    return relayed_;
}

size_t ChatPeer::connection_count() {
    std::lock_guard<std::mutex> lock(mutex_);
    return connections_;
}

size_t ChatPeer::hangup_count() {
    std::lock_guard<std::mutex> lock(mutex_);
    return hangups_;
}

int ChatPeer::location_of(const std::string& id) {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = locations_.find(id);
    // -1 tells a user with no recorded location from one who is in no room, which is 0.
    return it == locations_.end() ? -1 : it->second;
}

}  // namespace realtime_peer
