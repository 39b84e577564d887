/*
 * Opens, connects, binds and inspects IPv4 and local sockets through thin layers over the system
 * calls. The functions that return a new socket create one and pass it to the overload of the same
 * name that works on a given socket, so the connecting and binding rules exist once. A
 * non-blocking connect takes two calls: the connect function reports that the attempt has started,
 * then WaitToConnect tells how it ended. Failure paths take care to preserve errno, because it is
 * the only detail a caller gets beyond false or -1.
 */
#include "impl/linux/SocketUtil.h"

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

constexpr int kListenBacklog = 4096;
constexpr int kMinRecvBuffer = 4096;
constexpr size_t kResolveBufferBytes = 8192;

sockaddr_in MakeInetAddress(uint32_t address, int port) {
    sockaddr_in sa;
    std::memset(&sa, 0, sizeof(sa));
    sa.sin_family = AF_INET;
    sa.sin_port = htons(static_cast<uint16_t>(port));
    sa.sin_addr.s_addr = htonl(address);
    return sa;
}

// A local address takes the path with its terminating zero; longer paths would be cut silently, so they are
// refused instead.
bool MakeLocalAddress(const char* path, sockaddr_un* sa, socklen_t* length) {
    size_t n = path ? std::strlen(path) : 0;
    // The >= keeps one byte free for the terminating zero: with the 108-byte sun_path of Linux,
    // 107 characters is the longest path accepted. A null path is refused with the same errno.
    if (!path || n >= sizeof(sa->sun_path)) {
        errno = ENAMETOOLONG;
        return false;
    }
    std::memset(sa, 0, sizeof(*sa));
    sa->sun_family = AF_UNIX;
    std::memcpy(sa->sun_path, path, n);
    *length = static_cast<socklen_t>(n + 2);
    return true;
}

// Must directly follow the connect call, since errno is read when rc is not 0. EINPROGRESS counts
// as success, so true on a non-blocking socket does not yet mean connected.
bool ConnectStarted(int rc) {
    return rc == 0 || errno == EINPROGRESS;
}

// Closes a socket this file opened without disturbing the errno of the failure that made it close.
int CloseAfterFailure(int socket) {
    int saved = errno;
    ::close(socket);
    errno = saved;
    return -1;
}

// Runs `step` on a socket just opened: the socket when it succeeds, -1 when the socket could not be opened or
// the step failed (the socket is closed again, errno kept from the failure).
template <class Step>
int OnNewSocket(int fd, Step step) {
    if (fd < 0) return -1;
    return step(fd) ? fd : CloseAfterFailure(fd);
}

bool SetReuse(int socket) {
    int on = 1;
    return setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof(on)) == 0;
}

// Turns the socket's pending error into errno. Reading SO_ERROR also clears it, so a second call
// would no longer see the same failure.
bool ReadSocketError(int socket) {
    int err = 0;
    socklen_t len = sizeof(err);
    if (getsockopt(socket, SOL_SOCKET, SO_ERROR, &err, &len) != 0) return false;
    if (err != 0) {
        errno = err;
        return false;
    }
    return true;
}

bool BindLocal(int socket, const char* path, bool reuse, bool listen_after) {
    sockaddr_un sa;
    socklen_t len = 0;
    if (!MakeLocalAddress(path, &sa, &len)) return false;
    if (reuse && !SetReuse(socket)) return false;
    // A socket file is created with mode 0777 less the mask, so 0111 gives 0666 and every user may
    // connect. The mask belongs to the whole process, hence it is put back right after the bind,
    // with bind's errno held aside meanwhile.
    mode_t old_mask = umask(0111);
    int rc = bind(socket, reinterpret_cast<sockaddr*>(&sa), len);
    int saved = errno;
    umask(old_mask);
    errno = saved;
    if (rc != 0) return false;
    // Datagram sockets pass false here, because listen applies only to connection-based sockets.
    return !listen_after || listen(socket, kListenBacklog) == 0;
}

bool ConnectLocal(int socket, const char* path, bool non_blocking) {
    sockaddr_un sa;
    socklen_t len = 0;
    if (!MakeLocalAddress(path, &sa, &len)) return false;
    if (non_blocking && !SetNonBlock(socket, true)) return false;
    return ConnectStarted(connect(socket, reinterpret_cast<sockaddr*>(&sa), len));
}

}  // namespace

uint32_t ResolveHost(const char* name) {
    if (!name) return 0;
    hostent entry;
    hostent* result = nullptr;
    char work[kResolveBufferBytes];
    int herr = 0;
    // A lookup can return 0 and still find nothing, so the result pointer is tested as well. An
    // answer that does not fit the work buffer also ends as 0.
    if (gethostbyname_r(name, &entry, work, sizeof(work), &result, &herr) != 0 || !result) return 0;
    if (result->h_addrtype != AF_INET || result->h_length != 4 || !result->h_addr_list[0]) return 0;
    uint32_t net;
    std::memcpy(&net, result->h_addr_list[0], 4);
    return ntohl(net);
}

bool SetNonBlock(int socket, bool on) {
    int flags = fcntl(socket, F_GETFL, 0);
    if (flags < 0) return false;
    // Changes one bit of the flags just read, so the socket's other status flags survive.
    flags = on ? (flags | O_NONBLOCK) : (flags & ~O_NONBLOCK);
    return fcntl(socket, F_SETFL, flags) == 0;
}

bool SetTCPNoDelay(int socket, bool on) {
    int v = on ? 1 : 0;
    return setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &v, sizeof(v)) == 0;
}

bool SetLinger(int socket, bool on) {
    linger l;
    l.l_onoff = on ? 0 : 1;  // "on" keeps the normal close; off turns a close into a reset
    l.l_linger = 0;
    return setsockopt(socket, SOL_SOCKET, SO_LINGER, &l, sizeof(l)) == 0;
}

bool SetRecvBuffer(int socket, int size) {
    if (size < kMinRecvBuffer) size = kMinRecvBuffer;
    return setsockopt(socket, SOL_SOCKET, SO_RCVBUF, &size, sizeof(size)) == 0;
}

// Waits for the outcome of a connect already started. A negative timeout waits without limit, as
// poll defines it.
bool WaitToConnect(int socket, int timeout_ms) {
    pollfd p;
    p.fd = socket;
    p.events = POLLOUT;
    p.revents = 0;
    int rc = poll(&p, 1, timeout_ms);
    if (rc == 0) {
        errno = ETIMEDOUT;
        return false;
    }
    if (rc < 0) return false;
    if (p.revents & (POLLERR | POLLHUP)) {
        ReadSocketError(socket);
        return false;
    }
    // A socket also becomes writable when its connect has failed, so only a pending error of 0
    // proves the connection is up.
    if (p.revents & POLLOUT) return ReadSocketError(socket);
    return false;
}

int CheckReadiness(int socket) {
    pollfd p;
    p.fd = socket;
    p.events = POLLIN | POLLOUT;
    p.revents = 0;
    // The zero timeout makes this a pure query that never blocks; a failed poll looks the same as
    // nothing ready.
    if (poll(&p, 1, 0) <= 0) return 0;
    // Reporting both bits sends the caller into a read or write, where the error or the end of the
    // stream shows up. Otherwise, an idle connection with room to send gives 2.
    if (p.revents & (POLLERR | POLLHUP)) return kSocketReadable | kSocketWritable;
    int bits = 0;
    if (p.revents & POLLIN) bits |= kSocketReadable;
    if (p.revents & POLLOUT) bits |= kSocketWritable;
    return bits;
}

int SocketTCP() {
    return socket(AF_INET, SOCK_STREAM, 0);
}
int SocketUDP() {
    return socket(AF_INET, SOCK_DGRAM, 0);
}
int SocketUNIX() {
    return socket(AF_UNIX, SOCK_STREAM, 0);
}
int SocketUNIXDGRAM() {
    return socket(AF_UNIX, SOCK_DGRAM, 0);
}

int Accept(int socket, sockaddr_in* peer) {
    sockaddr_in sa;
    socklen_t len = sizeof(sa);
    int fd;
    do {
        // accept overwrites the length, so it is set again before each retry. Only an interrupted
        // call is retried; on a non-blocking listener with nobody waiting, -1 comes back at once.
        len = sizeof(sa);
        fd = accept(socket, reinterpret_cast<sockaddr*>(&sa), &len);
    } while (fd < 0 && errno == EINTR);
    if (fd >= 0 && peer) *peer = sa;
    return fd;
}

bool ConnectTCP(int socket, uint32_t address, int port, bool non_blocking) {
    // The mode has to change before connect, which would otherwise block until the handshake ends.
    if (non_blocking && !SetNonBlock(socket, true)) return false;
    sockaddr_in sa = MakeInetAddress(address, port);
    return ConnectStarted(connect(socket, reinterpret_cast<sockaddr*>(&sa), sizeof(sa)));
}

bool ConnectUDP(int socket, uint32_t address, int port, bool non_blocking) {
    // Connecting a datagram socket exchanges no packets; it only fixes the peer, so the TCP path
    // serves unchanged.
    return ConnectTCP(socket, address, port, non_blocking);
}

bool ConnectUNIX(int socket, const char* path, bool non_blocking) {
    return ConnectLocal(socket, path, non_blocking);
}
bool ConnectUNIXDGRAM(int socket, const char* path, bool non_blocking) {
    return ConnectLocal(socket, path, non_blocking);
}

int ConnectTCP(uint32_t address, uint16_t port, bool non_blocking) {
    // The extra descriptor argument selects the overload returning bool, so this does not call
    // itself.
    return OnNewSocket(SocketTCP(), [&](int fd) { return ConnectTCP(fd, address, port, non_blocking); });
}

int ConnectUDP(uint32_t address, uint16_t port, bool non_blocking) {
    return OnNewSocket(SocketUDP(), [&](int fd) { return ConnectUDP(fd, address, port, non_blocking); });
}

int ConnectUNIX(const char* path, bool non_blocking) {
    return OnNewSocket(SocketUNIX(), [&](int fd) { return ConnectUNIX(fd, path, non_blocking); });
}

int ConnectUNIXDGRAM(const char* path, bool non_blocking) {
    return OnNewSocket(SocketUNIXDGRAM(), [&](int fd) { return ConnectUNIXDGRAM(fd, path, non_blocking); });
}

bool BindTCP(int socket, uint32_t address, int port, bool reuse) {
    // Address reuse only has an effect on a bind that comes after it; it lets a restarted listener
    // take its port while old connections linger in TIME_WAIT.
    if (reuse && !SetReuse(socket)) return false;
    sockaddr_in sa = MakeInetAddress(address, port);
    if (bind(socket, reinterpret_cast<sockaddr*>(&sa), sizeof(sa)) != 0) return false;
    return listen(socket, kListenBacklog) == 0;
}

bool BindUDP(int socket, uint32_t address, int port, bool reuse) {
    if (reuse && !SetReuse(socket)) return false;
    sockaddr_in sa = MakeInetAddress(address, port);
    return bind(socket, reinterpret_cast<sockaddr*>(&sa), sizeof(sa)) == 0;
}

bool BindUNIX(int socket, const char* path, bool reuse) {
    return BindLocal(socket, path, reuse, true);
}
bool BindUNIXDGRAM(int socket, const char* path, bool reuse) {
    return BindLocal(socket, path, reuse, false);
}

// The result is already listening and ready for Accept; port 0 lets the system pick a free port.
int BindTCP(uint32_t address, int port, bool reuse) {
    return OnNewSocket(SocketTCP(), [&](int fd) { return BindTCP(fd, address, port, reuse); });
}

int BindUDP(uint32_t address, int port, bool reuse) {
    return OnNewSocket(SocketUDP(), [&](int fd) { return BindUDP(fd, address, port, reuse); });
}

int BindUNIX(const char* path, bool reuse) {
    return OnNewSocket(SocketUNIX(), [&](int fd) { return BindUNIX(fd, path, reuse); });
}

int BindUNIXDGRAM(const char* path, bool reuse) {
    return OnNewSocket(SocketUNIXDGRAM(), [&](int fd) { return BindUNIXDGRAM(fd, path, reuse); });
}
