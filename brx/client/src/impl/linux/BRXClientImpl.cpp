#include "impl/linux/BRXClientImpl.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <exception>

#include "impl/BRXCompositeLogger.h"
#include "impl/BRXConditionSupervisor.h"
#include "impl/BRXConvertUtil.h"
#include "impl/BRXLog.h"
#include "impl/BRXLoggerUtil.h"
#include "impl/ConsoleLogger.h"
#include "impl/ErrorHandler.h"
#include "impl/FileLogger.h"
#include "impl/MessageAssorter.h"
#include "impl/Obfuscation.h"
#include "impl/PingPongHandler.h"
#include "impl/PrivateMessageHandler.h"
#include "impl/TimeUtil.h"
#include "impl/linux/SocketUtil.h"

namespace qmo {
namespace brx {
namespace client {

namespace {

constexpr uint32_t kLengthBytes = 4;
constexpr uint32_t kHeaderBytes = 4;  // category and type
constexpr uint32_t kMinFrameBytes = kLengthBytes + kHeaderBytes;

// Error numbers for refusals that no system call reported.
constexpr int kErrNoResolve = EHOSTUNREACH;  // a host name that does not resolve
constexpr int kErrBadLength = EMSGSIZE;      // a length word below 4 or beyond the receive buffer
constexpr int kErrNoRoom = ENOBUFS;          // receive buffer full, or too many unpolled events
constexpr int kErrBadFrame = EBADMSG;        // a frame whose body is not its struct

constexpr const char* kSizeUnits[] = {" bytes", " KB", " MB", " GB"};

uint32_t ReadBigEndian32(const uint8_t* p) {
    return (static_cast<uint32_t>(p[0]) << 24) | (static_cast<uint32_t>(p[1]) << 16) |
           (static_cast<uint32_t>(p[2]) << 8) | static_cast<uint32_t>(p[3]);
}

}  // namespace

BRXClientImpl::BRXClientImpl()
    : shutdown_(0),
      state_(kStateNone),
      socket_fd_(-1),
      close_graceful_requested_(false),
      close_requested_(false),
      report_disconnect_(false),
      reconnect_(false),
      reconnect_port_(0),
      host_list_mode_(false),
      attempt_error_(0),
      address_(0),
      port_(0),
      ping_pong_(nullptr),
      max_events_(kMaxEvents),
      max_send_frames_(kMaxSendFrames),
      sent_bytes_(0),
      recv_buffer_size_(kBufferBytes),
      send_buffer_size_(kBufferBytes),
      recv_buffer_(new BRXBufferLinux(kBufferBytes)),
      send_buffer_(new BRXBufferLinux(kBufferBytes)),
      login_request_(new ReqLogin),
      supervisor_(nullptr),
      connect_error_(0),
      recv_error_(0),
      send_error_(0) {
    ping_pong_ = new PingPongHandler(this, kPingPeriodSeconds);
    supervisor_ = new BRXConditionSupervisor(this);
    // Started last, so the thread never sees a member that is not yet built.
    if (pthread_create(&io_thread_, nullptr, &BRXClientImpl::client_io_thread, this) != 0) std::abort();
}

BRXClientImpl::~BRXClientImpl() {
    shutdown_safe();
    pthread_join(io_thread_, nullptr);
    purge();
    delete recv_buffer_;
    delete send_buffer_;
    delete ping_pong_;
    delete supervisor_;
    delete login_request_;
}

// ---- caller's operations ----

bool BRXClientImpl::connect(const std::string& host, uint16_t port) {
    return start_connect(host, port, nullptr);
}

bool BRXClientImpl::connect(const std::vector<std::string>& hosts, uint16_t port) {
    if (hosts.empty() || get_state_safe() != kStateNone) return false;
    srand48(TimeUtil::now());
    size_t k = static_cast<size_t>(lrand48()) % hosts.size();
    return connect_from(hosts, port, k);
}

bool BRXClientImpl::connect_from(const std::vector<std::string>& hosts, uint16_t port, size_t start) {
    if (hosts.empty()) return false;
    std::vector<std::string> rotated = rotate_hosts(hosts, start % hosts.size());
    return start_connect(rotated.back(), port, &rotated);
}

std::vector<std::string> BRXClientImpl::rotate_hosts(const std::vector<std::string>& hosts, size_t k) {
    std::vector<std::string> out;
    out.reserve(hosts.size());
    for (size_t i = 0; i < hosts.size(); ++i) out.push_back(hosts[(i + k) % hosts.size()]);
    return out;
}

bool BRXClientImpl::start_connect(const std::string& host, uint16_t port, const std::vector<std::string>* list) {
    uint32_t address = ResolveHost(host.c_str());
    int32_t failure = 0;
    {
        AutoLock lock(state_mutex_);
        if (state_ != kStateNone) return false;
        if (list) {
            hosts_ = *list;
            host_list_mode_ = true;
        }
        int fd = -1;
        int err = kErrNoResolve;
        if (address != 0) {
            fd = connect(host, address, port);
            err = errno;
        }
        if (fd < 0) {
            BRX_LOG_ERROR("To try connect failed");
            failure = err;
            connect_error_ = err;
            init_locked();
        } else {
            SetTCPNoDelay(fd, true);
            socket_fd_ = fd;
        }
    }
    if (failure != 0) queue_error(ERR_CONNECT, failure);
    return true;
}

int BRXClientImpl::connect(const std::string& host, uint32_t address, int32_t port) {
    BRX_LOG_INFO("Connecting to IP : %s, Port : %d", host.c_str(), port);
    host_ = host;
    address_ = address;
    port_ = port;
    int fd = ConnectTCP(address, static_cast<uint16_t>(port), true);
    int err = errno;
    state_ = kStateConnecting;
    connect_deadline_.now_after(kConnectDeadlineNs);
    errno = err;
    return fd;
}

bool BRXClientImpl::send(const Request& request) {
    BRX_LOG_DEBUG("Client library received request");
    if (request.message_type == kReqLogin) {
        const ReqLogin* login = dynamic_cast<const ReqLogin*>(&request);
        if (login) {
            AutoLock lock(state_mutex_);
            *login_request_ = *login;
        }
    }
    BRX_LOG_TRACE("Serializing request message");
    std::string frame;
    bool converted = false;
    try {
        converted = BRXConvertUtil::request_serialize_to_buffer(request, &frame);
    } catch (const std::exception&) {
        converted = false;
    }
    if (!converted) {
        BRX_LOG_ERROR("Contents message serializing fail");
        return false;
    }
    return push_send_queue(frame);
}

BRXEvent* BRXClientImpl::pop_event() {
    AutoLock lock(event_mutex_);
    if (events_.empty()) return nullptr;
    BRX_LOG_DEBUG("BRX event message pop");
    BRXEvent* event = events_.front();
    events_.pop_front();
    return event;
}

void BRXClientImpl::destroy_event(BRXEvent* event) {
    if (!event) return;
    delete event;
    BRX_LOG_TRACE("Event successfully destoryed");
}

void BRXClientImpl::close(bool graceful) {
    if (graceful)
        close_graceful();
    else
        close();
}

void BRXClientImpl::pause(double alive_seconds) {
    AutoLock lock(send_mutex_);
    ping_pong_->set_ping_alive_seconds(alive_seconds);
}

void BRXClientImpl::resume() {
    AutoLock lock(send_mutex_);
    ping_pong_->set_ping_alive_seconds(PingPongHandler::kUnlimited);
}

std::string BRXClientImpl::sent_packet_size() {
    return format_packet_size(sent_bytes_.load());
}

void BRXClientImpl::reset_packet_size() {
    sent_bytes_ = 0;
}

std::string BRXClientImpl::format_packet_size(uint32_t bytes) {
    uint32_t n = bytes;
    int unit = 0;
    uint32_t remainder = 0;
    while (n > 1024) {
        ++unit;
        remainder = n % 1024;
        n /= 1024;
    }
    char text[48];
    std::snprintf(text, sizeof(text), "%.2f%s", n + remainder / 1024.0, kSizeUnits[unit]);
    return text;
}

bool BRXClientImpl::set_options(const std::map<BRXLibraryOptionKeys, double>& options) {
    AutoLock lock(send_mutex_);
    return supervisor_->set_options(options);
}

// ---- the I/O thread ----

void* BRXClientImpl::client_io_thread(void* arg) {
    BRXClientImpl* client = static_cast<BRXClientImpl*>(arg);
    while (!client->is_shutdown_safe()) {
        client->handle_state();
        poll(nullptr, 0, kStepMs);
    }
    // The last step closes what is open; a pending redirect must not start a new connection on the way out.
    client->reconnect_ = false;
    client->close(false);
    client->handle_state();
    return nullptr;
}

void BRXClientImpl::handle_state() {
    // Nothing may end this thread: whatever escapes a step (memory exhausted while reading a frame) ends the
    // connection with an error event instead.
    try {
        switch (get_state_safe()) {
            case kStateNone:
                state_none();
                break;
            case kStateConnecting:
                state_connecting();
                break;
            case kStateConnected:
                state_connected();
                break;
            case kStateClosingGraceful:
                state_closing_graceful();
                break;
            default:
                break;
        }
    } catch (const std::exception&) {
        recv_error_ = kErrBadFrame;
        queue_error(ERR_RECV, kErrBadFrame);
        close();
    }
    handle_closing_event();
    state_closing();
}

void BRXClientImpl::state_none() {
    if (reconnect_) connect(reconnect_host_, reconnect_port_);
}

void BRXClientImpl::state_connecting() {
    bool connected = false;
    int err = attempt_error_;
    if (socket_fd_ >= 0) {
        connected = WaitToConnect(socket_fd_, kConnectWaitMs);
        err = errno;
    }
    BRX_LOG_TRACE("BRX Reconnect FLAG %d", reconnect_ ? 1 : 0);

    if (connected) {
        BRXEventImpl* event = new BRXEventImpl;
        BRX_LOG_INFO("Server Connected IP : %s, Port : %d", host_.c_str(), port_);
        {
            AutoLock lock(state_mutex_);
            state_ = kStateConnected;
            event->set_event_connected(host_, static_cast<uint16_t>(port_));
        }
        if (reconnect_) {
            delete event;
            ReqLogin login;
            {
                AutoLock lock(state_mutex_);
                login = *login_request_;
            }
            send(login);
            reconnect_ = false;
        } else {
            queue_event(event);
        }
        if (host_list_mode_) {
            AutoLock lock(state_mutex_);
            host_list_mode_ = false;
            hosts_.clear();
        }
        return;
    }

    if (host_list_mode_ && hosts_.size() > 1) {
        // Any wait that does not connect moves on to the next host.
        if (socket_fd_ >= 0) ::close(socket_fd_);
        hosts_.pop_back();
        const std::string next = hosts_.back();
        uint32_t address = ResolveHost(next.c_str());
        AutoLock lock(state_mutex_);
        socket_fd_ = -1;
        attempt_error_ = kErrNoResolve;
        if (address != 0) {
            int fd = connect(next, address, port_);
            if (fd >= 0) {
                SetTCPNoDelay(fd, true);
                socket_fd_ = fd;
            } else {
                attempt_error_ = errno;
            }
        }
        return;
    }

    int32_t failure;
    {
        AutoLock lock(state_mutex_);
        if (hosts_.size() == 1) host_list_mode_ = false;
        if (socket_fd_ >= 0 && err == ETIMEDOUT && !connect_deadline_.is_expired()) return;
        failure = err;
        connect_error_ = err;
        init_locked();
    }
    BRX_LOG_ERROR("Connect failed");
    queue_error(ERR_CONNECT, failure);
    close();
}

void BRXClientImpl::state_connected() {
    int ready = CheckReadiness(socket_fd_);

    // Supervision and a pending redirect come first, also for a socket that is neither readable nor writable:
    // a gateway that stopped reading and sends nothing must still be closed at close-wait.
    int32_t condition = supervisor_->condition();
    if (condition == BRXConditionSupervisor::kPingNeeded) {
        ping_pong_->send_period_ping_message();
    } else if (condition == BRXConditionSupervisor::kCloseWait) {
        close();
        return;
    }

    if (reconnect_) {
        BRX_LOG_INFO("Reconnecting to other usergateway IP : %s, Port : %d", reconnect_host_.c_str(),
                     static_cast<int>(reconnect_port_));
        close();
        return;
    }
    if (ready == 0) return;

    if (ready & kSocketReadable) {
        if (!handle_recv()) {
            int err = errno;
            BRX_LOG_ERROR("Error occurred when receiving messages");
            recv_error_ = err;
            error_recv();
            close();
            return;
        }
    }
    // A close seen while reading (the peer hung up, or a redirect) drops what is left to write.
    if (!(ready & kSocketWritable) || reconnect_ || close_requested_safe()) return;

    if (!handle_send()) {
        int err = errno;
        BRX_LOG_ERROR("Error occurred when sending messages");
        send_error_ = err;
        error_send();
        close();
    }
}

void BRXClientImpl::state_closing_graceful() {
    if (CheckReadiness(socket_fd_) & kSocketWritable) {
        if (!handle_send()) {
            int err = errno;
            BRX_LOG_ERROR("Error occurred when sending messages");
            send_error_ = err;
            error_send();
            close();
            return;
        }
    }
    bool drained;
    {
        AutoLock lock(send_mutex_);
        drained = send_buffer_->size() == 0 && send_queue_.empty();
    }
    if (drained) close();
}

void BRXClientImpl::handle_closing_event() {
    AutoLock lock(state_mutex_);
    if (close_requested_)
        state_ = kStateClosing;
    else if (close_graceful_requested_ && state_ != kStateClosingGraceful && state_ != kStateClosing)
        state_ = kStateClosingGraceful;
}

void BRXClientImpl::state_closing() {
    bool report;
    {
        AutoLock lock(state_mutex_);
        if (state_ != kStateClosing) return;
        report = report_disconnect_ && !reconnect_;
        init_locked();
        AutoLock send_lock(send_mutex_);
        send_queue_.clear();
    }
    // Queued after the client is back in state none (and outside the state lock: event before state is the lock
    // order), so a caller that answers DISCONNECT with connect is accepted.
    if (report) {
        BRX_LOG_INFO("Client library disconnected");
        BRXEventImpl* event = new BRXEventImpl;
        event->set_event_disconnected(0);
        queue_event(event);
    }
}

void BRXClientImpl::close_graceful() {
    AutoLock lock(state_mutex_);
    if (state_ == kStateConnecting || state_ == kStateConnected) close_graceful_requested_ = true;
}

void BRXClientImpl::close() {
    AutoLock lock(state_mutex_);
    if (state_ == kStateConnecting || state_ == kStateConnected || state_ == kStateClosingGraceful)
        close_requested_ = true;
    if (state_ == kStateConnected || state_ == kStateClosingGraceful) report_disconnect_ = true;
}

bool BRXClientImpl::close_requested_safe() {
    AutoLock lock(state_mutex_);
    return close_requested_;
}

void BRXClientImpl::try_reconnect(const std::string& host, uint16_t port) {
    reconnect_host_ = host;
    reconnect_port_ = port;
    reconnect_ = true;
}

void BRXClientImpl::init() {
    AutoLock lock(state_mutex_);
    init_locked();
}

void BRXClientImpl::init_locked() {
    state_ = kStateNone;
    if (socket_fd_ >= 0) ::close(socket_fd_);
    socket_fd_ = -1;
    connect_deadline_.set(0);
    close_graceful_requested_ = false;
    close_requested_ = false;
    report_disconnect_ = false;
    supervisor_->reset();
    recv_buffer_->clear();
    {
        AutoLock lock(send_mutex_);
        send_buffer_->clear();
    }
    host_list_mode_ = false;
    hosts_.clear();
    attempt_error_ = 0;
}

void BRXClientImpl::purge() {
    clear_recv_queue();
    clear_send_queue();
}

void BRXClientImpl::clear_recv_queue() {
    AutoLock lock(event_mutex_);
    for (BRXEventImpl* e : events_) delete e;
    events_.clear();
}

void BRXClientImpl::clear_send_queue() {
    AutoLock lock(send_mutex_);
    send_queue_.clear();
}

int32_t BRXClientImpl::get_state_safe() {
    AutoLock lock(state_mutex_);
    return state_;
}

void BRXClientImpl::shutdown_safe() {
    AutoLock lock(shutdown_mutex_);
    shutdown_ = 1;
}

bool BRXClientImpl::is_shutdown_safe() {
    AutoLock lock(shutdown_mutex_);
    return shutdown_ != 0;
}

void BRXClientImpl::queue_event(BRXEventImpl* event) {
    AutoLock lock(event_mutex_);
    events_.push_back(event);
}

void BRXClientImpl::queue_error(BRXCLIENT_EVENT kind, int32_t code) {
    BRXEventImpl* event = new BRXEventImpl;
    event->set_event_err(kind, 0, code);
    queue_event(event);
}

void BRXClientImpl::error_connect() {
    queue_error(ERR_CONNECT, connect_error_);
}
void BRXClientImpl::error_recv() {
    queue_error(ERR_RECV, recv_error_);
}
void BRXClientImpl::error_send() {
    queue_error(ERR_SEND, send_error_);
}

size_t BRXClientImpl::event_count() {
    AutoLock lock(event_mutex_);
    return events_.size();
}

size_t BRXClientImpl::send_queue_size() {
    AutoLock lock(send_mutex_);
    return send_queue_.size();
}

void BRXClientImpl::initialize_logger(const std::string& level_name) {
    logger::BRXLogLevel level = logger::BRXLoggerUtil::parse_log_string(level_name);
    logger::BRXCompositeLogger* composite = logger::BRXCompositeLogger::get_instance();
    composite->add_logger(new logger::FileLogger(level), "file");
    composite->add_logger(new logger::ConsoleLogger(level), "console");
}

// ---- receiving ----

bool BRXClientImpl::handle_recv() {
    if (!recv()) return false;
    return dispatch_received();
}

bool BRXClientImpl::dispatch_received() {
    if (recv_buffer_->size() == 0) return true;
    AutoLock lock(event_mutex_);
    return fetch_recv_data();
}

bool BRXClientImpl::recv() {
    if (recv_buffer_->avail() <= 0) {
        BRX_LOG_ERROR("Receive buffer doesn't have enough space");
        errno = kErrNoRoom;
        return false;
    }
    int32_t room = 0;
    uint8_t* at = recv_buffer_->prepare(room);
    ssize_t n = ::recv(socket_fd_, at, static_cast<size_t>(room), 0);
    if (n > 0) {
        BRX_LOG_DEBUG("Successfully received buffer from the socket");
        recv_buffer_->extend(static_cast<int32_t>(n));
        return true;
    }
    if (n < 0) {
        int err = errno;
        if (err == EINTR) {
            BRX_LOG_ERROR("While receiving message, socket error occurred");
            return true;
        }
        if (err == EAGAIN || err == EWOULDBLOCK) return true;  // nothing there after all
        errno = err;
        return false;
    }
    BRX_LOG_ERROR("Socket closed");
    close();
    return true;
}

bool BRXClientImpl::fetch_recv_data() {
    while (recv_buffer_->size() > static_cast<int32_t>(kLengthBytes)) {
        supervisor_->received_message(0, 0);
        BRX_LOG_DEBUG("Fetching received message");
        uint8_t word[kLengthBytes];
        recv_buffer_->peek(word, kLengthBytes);
        uint32_t length = ReadBigEndian32(word);
        BRX_LOG_TRACE("Fetch length %d", static_cast<int>(length));
        // A frame must hold category and type, and must fit the buffer with its length word: anything else could
        // never be completed, so it is refused before a byte of it is taken.
        if (length < kHeaderBytes || length > recv_buffer_size_ - kLengthBytes) {
            BRX_LOG_ERROR("Header size error");
            errno = kErrBadLength;
            return false;
        }
        if (static_cast<uint32_t>(recv_buffer_->size()) < length + kLengthBytes) {
            BRX_LOG_DEBUG("Message buffer is not qualified");
            return true;
        }
        if (events_.size() >= max_events_) {
            BRX_LOG_ERROR("Recv queue overflow");
            errno = kErrNoRoom;
            return false;
        }
        recv_buffer_->remove(kLengthBytes);
        std::string frame(length, '\0');
        recv_buffer_->read(reinterpret_cast<uint8_t*>(&frame[0]), static_cast<int32_t>(length));
        BRX_LOG_TRACE("Deobfuscating");
        util::deobfuscation(frame);
        if (!dispatch_frame(std::move(frame))) {
            errno = kErrBadFrame;
            return false;
        }
    }
    return true;
}

bool BRXClientImpl::dispatch_frame(std::string outer) {
    // A forward envelope's inner frame is a range of the envelope's bytes, already unscrambled: the levels are
    // opened in place, and only the innermost frame is taken out as a frame of its own.
    uint32_t begin = 0;
    uint32_t size = static_cast<uint32_t>(outer.size());
    for (;;) {
        // An empty inner frame carries nothing; one too short for its header is malformed.
        if (size < kHeaderBytes) return size == 0;
        const uint8_t* bytes = reinterpret_cast<const uint8_t*>(outer.data()) + begin;
        const int16_t category = static_cast<int16_t>((bytes[0] << 8) | bytes[1]);
        const int16_t type = static_cast<int16_t>((bytes[2] << 8) | bytes[3]);
        AnsMessageType kind = kNone;
        const bool answer_kind = MessageAssorter::make_answer_message_type(category, type, &kind);
        if (!answer_kind && PrivateMessageHandler::is_forward_message(category, type)) {
            uint32_t offset = 0;
            uint32_t length = 0;
            if (!PrivateMessageHandler::forward_range(bytes, size, &offset, &length)) return false;
            begin += offset;
            size = length;
            continue;
        }
        const std::string frame = begin == 0 && size == outer.size() ? std::move(outer) : outer.substr(begin, size);
        if (answer_kind) {
            Error error;
            Answer* answer = BRXConvertUtil::answer_deserialize_from_buffer(frame, kind, &error, *this);
            if (!answer) return false;
            if (error.error_code != kSuccess && ErrorHandler::handle_message(answer, error, this)) {
                delete answer;
                return true;
            }
            BRXEventImpl* event = new BRXEventImpl;
            event->set_event_message(answer);
            events_.push_back(event);  // the event lock is held by handle_recv
            return true;
        }
        std::string inner;  // forwards were opened above: nothing comes back here
        return PrivateMessageHandler::handle_private_message(frame, category, type, this, &inner) != kPrivateBadFrame;
    }
}

// ---- sending ----

bool BRXClientImpl::push_send_queue(const std::string& frame) {
    if (frame.size() > send_buffer_size_ - kLengthBytes) {
        BRX_LOG_ERROR("Too long messages, send buffer size has to be longer.");
        return false;
    }
    std::unique_ptr<Req> req(
        new Req(static_cast<uint32_t>(frame.size()), reinterpret_cast<const uint8_t*>(frame.data())));
    // The state is read under the state lock held together with the send lock, in the order the close takes
    // them: a close cannot run between the check and the append, so a frame is either refused or queued on a
    // connection whose close will drop it, never left behind for the next connection.
    AutoLock state_lock(state_mutex_);
    AutoLock lock(send_mutex_);
    if (state_ != kStateConnected || send_queue_.size() >= max_send_frames_) return false;
    BRX_LOG_DEBUG("Successfully pushed contents message into send queue");
    send_queue_.push_back(std::move(req));
    return true;
}

bool BRXClientImpl::handle_send() {
    bool failed = false;
    while (send_complete(failed)) {
        AutoLock lock(send_mutex_);
        if (fetch_send_data() == 0) break;
    }
    return !failed;
}

bool BRXClientImpl::send_complete(bool& failed) {
    failed = false;
    if (!send()) {
        failed = true;
        return false;
    }
    AutoLock lock(send_mutex_);
    return send_buffer_->size() == 0;
}

bool BRXClientImpl::send() {
    int32_t length = 0;
    uint8_t* bytes;
    {
        AutoLock lock(send_mutex_);
        bytes = send_buffer_->current(length);
    }
    if (length == 0) return true;
    BRX_LOG_DEBUG("Sending message through socket");
    // MSG_NOSIGNAL: a peer that is gone gives EPIPE here, never SIGPIPE to the process.
    ssize_t n = ::send(socket_fd_, bytes, static_cast<size_t>(length), MSG_NOSIGNAL);
    if (n > 0) {
        AutoLock lock(send_mutex_);
        send_buffer_->remove(static_cast<int32_t>(n));
        return true;
    }
    if (n < 0) {
        int err = errno;
        if (err == EINTR) {
            BRX_LOG_ERROR("When sending message, socket error occuerred");
            return true;
        }
        if (err == EAGAIN || err == EWOULDBLOCK) return true;  // the socket is full: the rest goes out later
        errno = err;
        return false;
    }
    BRX_LOG_ERROR("Socket closed");
    close();
    return true;
}

int BRXClientImpl::fetch_send_data() {
    int count = 0;
    while (!send_queue_.empty()) {
        ++count;
        Req* req = send_queue_.front().get();
        if (req->size < kMinFrameBytes) {
            BRX_LOG_ERROR("Wrong message received, so ignore message");
            send_queue_.pop_front();
            return count;
        }
        if (send_buffer_->avail() < static_cast<int32_t>(req->size + kLengthBytes)) {
            BRX_LOG_DEBUG("Send buffer doesn't have enough space");
            return count;
        }
        BRX_LOG_TRACE("Obfuscationing");
        util::obfuscation(req->data + kLengthBytes, req->size - kLengthBytes);
        send_buffer_->write(req->data, static_cast<int32_t>(req->size));
        BRX_LOG_TRACE("Gathering sended packet size");
        gather_packet_size(req->size);
        BRX_LOG_TRACE("Removing message from send queue");
        send_queue_.pop_front();
    }
    return count;
}

}  // namespace client
}  // namespace brx
}  // namespace qmo

extern "C" {

qmo::brx::client::BRXClient* create_brx_client() {
    return new qmo::brx::client::BRXClientImpl;
}

void destroy_brx_client(qmo::brx::client::BRXClient* client) {
    delete client;
}

void set_brx_log_directory(const char* directory) {
    qmo::brx::client::logger::FileLogger::set_log_directory(directory ? directory : "");
}
}
