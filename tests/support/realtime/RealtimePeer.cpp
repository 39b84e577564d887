#include "RealtimePeer.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

#include "client_to_lobby_types.h"
#include "client_to_room_types.h"
#include "client_to_user_gateway_types.h"
#include "client_to_web_gateway_types.h"
#include "PeerLoop.h"
#include "impl/Obfuscation.h"
#include "lobby_to_client_types.h"
#include "room_to_client_types.h"
#include "user_gateway_to_client_types.h"
#include "web_gateway_to_client_types.h"

namespace realtime_peer {

namespace pcu = qmo::brx::protocol::client_to_user_gateway;
namespace puc = qmo::brx::protocol::user_gateway_to_client;
namespace pcl = qmo::brx::protocol::client_to_lobby;
namespace plc = qmo::brx::protocol::lobby_to_client;
namespace pcr = qmo::brx::protocol::client_to_room;
namespace prc = qmo::brx::protocol::room_to_client;
namespace pcw = qmo::brx::protocol::client_to_web_gateway;
namespace pwc = qmo::brx::protocol::web_gateway_to_client;
namespace perr = qmo::brx::protocol::error;

namespace {

constexpr int64_t kRoomId = 7700000001;  // the room every join lands in
constexpr int64_t kGsn = 424242;

void PutWord(std::string* out, int16_t v) {
    out->push_back(static_cast<char>((static_cast<uint16_t>(v) >> 8) & 0xff));
    out->push_back(static_cast<char>(static_cast<uint16_t>(v) & 0xff));
}

perr::Error Success() {
    perr::Error e;
    e.__set_error_code(perr::ErrorCode::kSuccess);
    e.__set_error_string("");
    return e;
}

}  // namespace

constexpr std::chrono::milliseconds RealtimePeer::kWait;

RealtimePeer::RealtimePeer() : RealtimePeer(Options()) {}

RealtimePeer::RealtimePeer(const Options& options) : options_(options) {
    listen_fd_ = ListenOn(options_.bind_address, options_.port, options_.recv_buffer_bytes, "realtime peer", &port_);
    OpenWakePipe(wake_fds_, "realtime peer");
    thread_ = std::thread([this] { run(); });
}

RealtimePeer::~RealtimePeer() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stop_ = true;
    }
    wake();
    thread_.join();
    if (conn_fd_ >= 0) ::close(conn_fd_);
    ::close(listen_fd_);
    ::close(wake_fds_[0]);
    ::close(wake_fds_[1]);
}

void RealtimePeer::wake() {
    Wake(wake_fds_[1]);
}

void RealtimePeer::on_peer_thread(std::function<void()> work) {
    work_.run_on_peer_thread(mutex_, changed_, stop_, wake_fds_[1], std::move(work));
}

void RealtimePeer::run() {
    for (;;) {
        std::deque<std::function<void()>> work;
        bool reading;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            if (stop_) break;
            work = work_.take();
            reading = reading_;
        }
        work_.run(work, mutex_, changed_);
        pollfd p[3];
        p[0] = {wake_fds_[0], POLLIN, 0};
        p[1] = {listen_fd_, POLLIN, 0};
        p[2] = {conn_fd_, static_cast<short>(reading ? POLLIN : 0), 0};
        int n = poll(p, (conn_fd_ >= 0 && reading) ? 3 : 2, -1);
        if (n <= 0) continue;
        if (p[0].revents & POLLIN) DrainWake(wake_fds_[0]);
        // Read before accepting: the readiness in p[2] belongs to the connection polled, which an accept replaces.
        if (conn_fd_ >= 0 && reading && p[2].fd == conn_fd_ && (p[2].revents & (POLLIN | POLLHUP | POLLERR)))
            read_some();
        if (p[1].revents & POLLIN) accept_one();
    }
    std::lock_guard<std::mutex> lock(mutex_);
    changed_.notify_all();
}

void RealtimePeer::accept_one() {
    int fd = accept(listen_fd_, nullptr, nullptr);
    if (fd < 0) return;
    if (conn_fd_ >= 0) ::close(conn_fd_);
    conn_fd_ = fd;
    inbuf_.clear();
    int on = 1;
    setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof(on));
    std::lock_guard<std::mutex> lock(mutex_);
    ++connections_;
    changed_.notify_all();
}

void RealtimePeer::read_some() {
    char buf[65536];
    ssize_t n = ::recv(conn_fd_, buf, sizeof(buf), 0);
    if (n > 0) {
        inbuf_.append(buf, static_cast<size_t>(n));
        cut_frames();
        return;
    }
    if (n < 0 && (errno == EINTR || errno == EAGAIN)) return;
    ::close(conn_fd_);
    conn_fd_ = -1;
    inbuf_.clear();
    std::lock_guard<std::mutex> lock(mutex_);
    ++hangups_;
    changed_.notify_all();
}

void RealtimePeer::cut_frames() {
    PeerFrame f;
    while (TakeFrame(&inbuf_, &f)) handle_frame(std::move(f));
}

void RealtimePeer::handle_frame(PeerFrame frame) {
    bool answering, pings;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        frames_.push_back(frame);
        answering = answering_;
        pings = answer_pings_;
        changed_.notify_all();
    }
    if (frame.category == 1 && frame.type == pcu::MessageType::kPing) {
        pcu::Pong ping;  // the client's ping has the fields of a pong
        if (pings && parse(frame.body, &ping)) {
            puc::Pong pong;
            pong.__set_request_key(ping.request_key);
            pong.__set_time_stamp(ping.time_stamp);
            write_all(wire_frame(2, puc::MessageType::kPong, body_of(pong)));
        }
        return;
    }
    if (answering) answer(frame);
}

void RealtimePeer::answer(const PeerFrame& f) {
    if (f.category != 1) return;
    switch (f.type) {
        case pcu::MessageType::kReqVersion: {
            pcu::ReqVersion r;
            if (!parse(f.body, &r)) return;
            puc::AnsVersion a;
            a.__set_request_key(r.request_key);
            a.__set_result(Success());
            a.__set_ssn(r.ssn);
            a.__set_brx_protocol(r.brx_protocol);
            a.__set_brx_server(1);
            a.__set_contents_protocol(r.contents_protocol);
            a.__set_contents_server(r.contents_client);
            write_all(wire_frame(2, puc::MessageType::kAnsVersion, body_of(a)));
            return;
        }
        case pcu::MessageType::kReqLogin: {
            pcu::ReqLogin r;
            if (!parse(f.body, &r)) return;
            puc::AnsLogin a;
            a.__set_request_key(r.request_key);
            a.__set_result(Success());
            a.__set_gsn(kGsn);
            a.__set_ip("");
            a.__set_port(0);
            a.__set_contents_result("welcome");
            {
                std::lock_guard<std::mutex> lock(mutex_);
                if (redirect_) {
                    redirect_ = false;
                    perr::Error e;
                    e.__set_error_code(perr::ErrorCode::kIncorrectServer);
                    e.__set_error_string("use another gateway");
                    a.__set_result(e);
                    a.__set_ip(redirect_ip_);
                    a.__set_port(redirect_port_);
                    a.__set_contents_result("");
                }
            }
            write_all(wire_frame(2, puc::MessageType::kAnsLogin, body_of(a)));
            return;
        }
        case pcu::MessageType::kReqLogout: {
            pcu::ReqLogout r;
            if (!parse(f.body, &r)) return;
            puc::AnsLogout a;
            a.__set_request_key(r.request_key);
            a.__set_result(Success());
            write_all(wire_frame(2, puc::MessageType::kAnsLogout, body_of(a)));
            return;
        }
        case pcu::MessageType::kReqCreateAndJoinRoom: {
            pcu::ReqCreateAndJoinRoom r;
            if (!parse(f.body, &r)) return;
            puc::AnsCreateAndJoinRoom a;
            a.__set_request_key(r.request_key);
            a.__set_result(Success());
            a.__set_category_id(r.category_id);
            a.__set_room_id(kRoomId);
            write_all(wire_frame(2, puc::MessageType::kAnsCreateAndJoinRoom, body_of(a)));
            return;
        }
        case pcu::MessageType::kReqJoinRoom: {
            pcu::ReqJoinRoom r;
            if (!parse(f.body, &r)) return;
            puc::AnsJoinRoom a;
            a.__set_request_key(r.request_key);
            a.__set_result(Success());
            a.__set_category_id(1);
            a.__set_room_id(r.room_id);
            write_all(wire_frame(2, puc::MessageType::kAnsJoinRoom, body_of(a)));
            return;
        }
        case pcu::MessageType::kReqRandomJoinRoom: {
            pcu::ReqRandomJoinRoom r;
            if (!parse(f.body, &r)) return;
            puc::AnsRandomJoinRoom a;
            a.__set_request_key(r.request_key);
            a.__set_result(Success());
            a.__set_category_id(r.category_id);
            a.__set_room_id(kRoomId);
            write_all(wire_frame(2, puc::MessageType::kAnsRandomJoinRoom, body_of(a)));
            return;
        }
        case pcu::MessageType::kReqLeaveRoom: {
            pcu::ReqLeaveRoom r;
            if (!parse(f.body, &r)) return;
            puc::AnsLeaveRoom a;
            a.__set_request_key(r.request_key);
            a.__set_result(Success());
            write_all(wire_frame(2, puc::MessageType::kAnsLeaveRoom, body_of(a)));
            return;
        }
        case pcu::MessageType::kForwardMessage:
            answer_forward(f);
            return;
        default:
            return;
    }
}

void RealtimePeer::answer_forward(const PeerFrame& f) {
    std::string inner;
    int32_t server_type = f.server_type;
    if (f.inner_category == 3 && f.inner_type == pcl::MessageType::kReqCategoryList) {
        pcl::ReqCategoryList r;
        if (!parse(f.inner_body, &r)) return;
        plc::AnsCategoryList a;
        a.__set_request_key(r.request_key);
        a.__set_result(Success());
        plc::CategoryInfo c1, c2;
        c1.__set_category_id(1);
        c1.__set_title("friendly");
        c1.__set_max_user_count(100);
        c1.__set_current_user_count(3);
        c2.__set_category_id(2);
        c2.__set_title("league");
        c2.__set_max_user_count(50);
        c2.__set_current_user_count(0);
        a.__set_categories({c1, c2});
        inner = inner_frame(4, plc::MessageType::kAnsCategoryList, body_of(a));
    } else if (f.inner_category == 3 && f.inner_type == pcl::MessageType::kReqSearchRoom) {
        pcl::ReqSearchRoom r;
        if (!parse(f.inner_body, &r)) return;
        plc::AnsSearchRoom a;
        a.__set_request_key(r.request_key);
        a.__set_result(Success());
        std::vector<qmo::brx::protocol::RoomInfo> rooms;
        for (int i = 0; i < r.max_room_count && i < 3; ++i) {
            qmo::brx::protocol::RoomInfo room;
            room.__set_ssn(i);
            room.__set_room_id(kRoomId + i);
            room.__set_category_id(r.category_id);
            room.__set_room_contents_data(r.search_condition);
            rooms.push_back(room);
        }
        a.__set_room_infos(rooms);
        inner = inner_frame(4, plc::MessageType::kAnsSearchRoom, body_of(a));
    } else if (f.inner_category == 3 && f.inner_type == pcl::MessageType::kReqRoomInfoList) {
        pcl::ReqRoomInfoList r;
        if (!parse(f.inner_body, &r)) return;
        plc::AnsRoomInfoList a;
        a.__set_request_key(r.request_key);
        a.__set_result(Success());
        std::vector<qmo::brx::protocol::RoomInfo> rooms;
        for (int64_t id : r.room_ids) {
            qmo::brx::protocol::RoomInfo room;
            room.__set_ssn(1);
            room.__set_room_id(id);
            room.__set_category_id(1);
            room.__set_room_contents_data("room " + std::to_string(id));
            rooms.push_back(room);
        }
        a.__set_room_infos(rooms);
        inner = inner_frame(4, plc::MessageType::kAnsRoomInfoList, body_of(a));
    } else if (f.inner_category == 3 && f.inner_type == pcl::MessageType::kForwardToLobbyContents) {
        pcl::ForwardToLobbyContents r;
        if (!parse(f.inner_body, &r)) return;
        plc::ForwardFromLobbyContents a;
        a.__set_contents_message(r.contents_message);
        inner = inner_frame(4, plc::MessageType::kForwardFromLobbyContents, body_of(a));
    } else if (f.inner_category == 5 && f.inner_type == pcr::MessageType::kForwardToRoomContents) {
        pcr::ForwardToRoomContents r;
        if (!parse(f.inner_body, &r)) return;
        prc::ForwardFromRoomContents a;
        a.__set_contents_message(r.contents_message);
        inner = inner_frame(6, prc::MessageType::kForwardFromRoomContents, body_of(a));
    } else if (f.inner_category == 7 && f.inner_type == pcw::MessageType::kReqRossaBusinessContents) {
        pcw::ReqRossaBusinessContents r;
        if (!parse(f.inner_body, &r)) return;
        pwc::AnsRossaBusinessContents a;
        a.__set_request_key(r.request_key);
        a.__set_result(Success());
        a.__set_url(r.url);
        a.__set_business_contents_message(r.business_contents_message);
        inner = inner_frame(8, pwc::MessageType::kAnsRossaBusinessContents, body_of(a));
    } else {
        return;
    }
    puc::ForwardMessage envelope;
    envelope.__set_server_type(server_type);
    envelope.__set_enveloped_message(inner);
    write_all(wire_frame(2, puc::MessageType::kForwardMessage, body_of(envelope)));
}

void RealtimePeer::write_all(const std::string& bytes) {
    SendAll(conn_fd_, bytes);
}

void RealtimePeer::drop_connection(bool reset) {
    if (conn_fd_ < 0) return;
    if (reset) {
        linger l;
        l.l_onoff = 1;
        l.l_linger = 0;
        setsockopt(conn_fd_, SOL_SOCKET, SO_LINGER, &l, sizeof(l));
    }
    ::close(conn_fd_);
    conn_fd_ = -1;
    inbuf_.clear();
}

std::string RealtimePeer::inner_frame(int16_t category, int16_t type, const std::string& body) {
    std::string out;
    PutWord(&out, category);
    PutWord(&out, type);
    return out + body;
}

std::string RealtimePeer::wire_frame(int16_t category, int16_t type, const std::string& body, bool scramble) {
    std::string frame = inner_frame(category, type, body);
    if (scramble) qmo::brx::util::obfuscation(frame);
    uint32_t length = static_cast<uint32_t>(frame.size());
    std::string out;
    out.push_back(static_cast<char>(length >> 24));
    out.push_back(static_cast<char>(length >> 16));
    out.push_back(static_cast<char>(length >> 8));
    out.push_back(static_cast<char>(length));
    return out + frame;
}

// ---- the test's side ----

void RealtimePeer::set_answering(bool on) {
    std::lock_guard<std::mutex> lock(mutex_);
    answering_ = on;
}

void RealtimePeer::set_answer_pings(bool on) {
    std::lock_guard<std::mutex> lock(mutex_);
    answer_pings_ = on;
}

void RealtimePeer::redirect_next_login(const std::string& ip, uint16_t port) {
    std::lock_guard<std::mutex> lock(mutex_);
    redirect_ = true;
    redirect_ip_ = ip;
    redirect_port_ = port;
}

void RealtimePeer::set_reading(bool on) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        reading_ = on;
    }
    on_peer_thread([] {});
}

bool RealtimePeer::wait_for(const std::function<bool(const std::vector<PeerFrame>&)>& done,
                            std::chrono::milliseconds limit) {
    std::unique_lock<std::mutex> lock(mutex_);
    return changed_.wait_for(lock, limit, [&] { return done(frames_); });
}

bool RealtimePeer::wait_connections(size_t n, std::chrono::milliseconds limit) {
    std::unique_lock<std::mutex> lock(mutex_);
    return changed_.wait_for(lock, limit, [&] { return connections_ >= n; });
}

bool RealtimePeer::wait_frames(size_t n, std::chrono::milliseconds limit) {
    return wait_for([n](const std::vector<PeerFrame>& f) { return f.size() >= n; }, limit);
}

bool RealtimePeer::wait_hangups(size_t n, std::chrono::milliseconds limit) {
    std::unique_lock<std::mutex> lock(mutex_);
    return changed_.wait_for(lock, limit, [&] { return hangups_ >= n; });
}

bool RealtimePeer::wait_kind(int16_t category, int16_t type, size_t n, std::chrono::milliseconds limit) {
    return wait_for(
        [&](const std::vector<PeerFrame>& fs) {
            size_t count = 0;
            for (const PeerFrame& f : fs)
                if (f.category == category && f.type == type) ++count;
            return count >= n;
        },
        limit);
}

std::vector<PeerFrame> RealtimePeer::frames() {
    std::lock_guard<std::mutex> lock(mutex_);
    return frames_;
}

std::vector<PeerFrame> RealtimePeer::frames_of(int16_t category, int16_t type) {
    std::vector<PeerFrame> out;
    for (const PeerFrame& f : frames())
        if (f.category == category && f.type == type) out.push_back(f);
    return out;
}

size_t RealtimePeer::connection_count() {
    std::lock_guard<std::mutex> lock(mutex_);
    return connections_;
}

size_t RealtimePeer::hangup_count() {
    std::lock_guard<std::mutex> lock(mutex_);
    return hangups_;
}

void RealtimePeer::send_frame(int16_t category, int16_t type, const std::string& body) {
    std::string bytes = wire_frame(category, type, body);
    on_peer_thread([this, bytes] { write_all(bytes); });
}

void RealtimePeer::send_raw(const std::string& bytes) {
    on_peer_thread([this, bytes] { write_all(bytes); });
}

void RealtimePeer::send_ping(int64_t time_stamp) {
    puc::Ping ping;
    ping.__set_request_key(0);
    ping.__set_time_stamp(time_stamp);
    send_struct(2, puc::MessageType::kPing, ping);
}

void RealtimePeer::send_notice(const std::string& text) {
    puc::NtfNotice notice;
    notice.__set_notice_message(text);
    send_struct(2, puc::MessageType::kNtfNotice, notice);
}

void RealtimePeer::send_log_level(const std::string& level) {
    puc::NtfClientNetLibConfig config;
    config.__set_contents(level);
    send_struct(2, puc::MessageType::kNtfClientNetLibConfig, config);
}

void RealtimePeer::send_forward(int32_t server_type, const std::string& inner_frame_bytes) {
    puc::ForwardMessage envelope;
    envelope.__set_server_type(server_type);
    envelope.__set_enveloped_message(inner_frame_bytes);
    send_struct(2, puc::MessageType::kForwardMessage, envelope);
}

void RealtimePeer::close_connection() {
    on_peer_thread([this] { drop_connection(false); });
}

void RealtimePeer::reset_connection() {
    on_peer_thread([this] { drop_connection(true); });
}

}  // namespace realtime_peer
