#include "PeerLoop.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

#include "client_to_user_gateway_types.h"
#include "impl/Obfuscation.h"

namespace realtime_peer {

namespace pcu = qmo::brx::protocol::client_to_user_gateway;

namespace {

int16_t Word(const std::string& s, size_t at) {
    return static_cast<int16_t>((static_cast<uint8_t>(s[at]) << 8) | static_cast<uint8_t>(s[at + 1]));
}

}  // namespace

int ListenOn(const std::string& address, uint16_t port, int recv_buffer_bytes, const std::string& who,
             uint16_t* bound) {
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    int on = 1;
    setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof(on));
    if (recv_buffer_bytes > 0) setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &recv_buffer_bytes, sizeof(recv_buffer_bytes));
    sockaddr_in sa;
    std::memset(&sa, 0, sizeof(sa));
    sa.sin_family = AF_INET;
    sa.sin_port = htons(port);
    inet_pton(AF_INET, address.c_str(), &sa.sin_addr);
    if (bind(fd, reinterpret_cast<sockaddr*>(&sa), sizeof(sa)) != 0 || listen(fd, 16) != 0)
        throw std::runtime_error(who + " cannot listen: " + std::strerror(errno));
    socklen_t len = sizeof(sa);
    getsockname(fd, reinterpret_cast<sockaddr*>(&sa), &len);
    *bound = ntohs(sa.sin_port);
    fcntl(fd, F_SETFL, O_NONBLOCK);  // a connection gone before accept must not block the thread
    return fd;
}

void OpenWakePipe(int fds[2], const std::string& who) {
    if (pipe(fds) != 0) throw std::runtime_error(who + " cannot make its wake pipe");
    fcntl(fds[0], F_SETFL, O_NONBLOCK);
}

void Wake(int write_fd) {
    char c = 1;
    ssize_t n = ::write(write_fd, &c, 1);
    (void)n;
}

void DrainWake(int read_fd) {
    char drain[64];
    while (::read(read_fd, drain, sizeof(drain)) > 0) {
    }
}

void SendAll(int fd, const std::string& bytes) {
    size_t done = 0;
    while (fd >= 0 && done < bytes.size()) {
        ssize_t n = ::send(fd, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
        if (n > 0) {
            done += static_cast<size_t>(n);
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else {
            return;
        }
    }
}

bool TakeFrame(std::string* inbuf, PeerFrame* out) {
    if (inbuf->size() < 4) return false;
    const std::string& in = *inbuf;
    uint32_t length = (static_cast<uint32_t>(static_cast<uint8_t>(in[0])) << 24) |
                      (static_cast<uint32_t>(static_cast<uint8_t>(in[1])) << 16) |
                      (static_cast<uint32_t>(static_cast<uint8_t>(in[2])) << 8) |
                      static_cast<uint32_t>(static_cast<uint8_t>(in[3]));
    if (length < 4 || in.size() < 4 + static_cast<size_t>(length)) return false;
    std::string wire = in.substr(4, length);
    inbuf->erase(0, 4 + length);
    std::string plain = wire;
    qmo::brx::util::deobfuscation(plain);
    PeerFrame f;
    f.category = Word(plain, 0);
    f.type = Word(plain, 2);
    f.body = plain.substr(4);
    f.wire_body = wire.substr(4);
    if (f.category == 1 && f.type == pcu::MessageType::kForwardMessage) {
        pcu::ForwardMessage envelope;
        if (RealtimePeer::parse(f.body, &envelope) && envelope.enveloped_message.size() >= 4) {
            f.server_type = envelope.server_type;
            f.inner_category = Word(envelope.enveloped_message, 0);
            f.inner_type = Word(envelope.enveloped_message, 2);
            f.inner_body = envelope.enveloped_message.substr(4);
        }
    }
    *out = std::move(f);
    return true;
}

}  // namespace realtime_peer
