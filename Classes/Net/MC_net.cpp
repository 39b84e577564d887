/*
 * Wraps blocking IPv4 TCP sockets in a callback-style interface and turns errno values into the
 * shim's own codes. A connection goes through MC_netSocket, MC_netSocketConnect, the write and
 * read loops and MC_netSocketClose. The callbacks run inside the call that takes them, before it
 * returns, so a caller must have its own state ready first. The time-out and the trace listener
 * are shared by the whole process.
 */
#include "MC_net.h"

#include <arpa/inet.h>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include "PlatformBridge.h"

namespace {

int g_TimeoutMs = kMC_netDefaultTimeoutMs;
MC_KnlListener g_Listener = nullptr;
void* g_ListenerContext = nullptr;

int SocketError(int err) {
    switch (err) {
        case ENOMEM:
        case ENFILE:
        case EMFILE:
        case ENOBUFS:
            return MC_NET_ERR_NORESOURCE;
        case EPROTOTYPE:
        case EPROTONOSUPPORT:
        case EAFNOSUPPORT:
            return MC_NET_ERR_NOSUPPORT;
        default:
            return MC_NET_ERR_FAILED;
    }
}

// EAFNOSUPPORT becomes MC_NET_ERR_INVALID here but MC_NET_ERR_NOSUPPORT in SocketError, so the
// same errno reads differently by step.
int ConnectError(int err) {
    switch (err) {
        case EBADF:
        case ENOTSOCK:
            return MC_NET_ERR_BADFD;
        case EAFNOSUPPORT:
            return MC_NET_ERR_INVALID;
        case EISCONN:
            return MC_NET_ERR_ISCONN;
        case EINPROGRESS:
        case EALREADY:
            return MC_NET_ERR_INPROGRESS;
        default:
            return MC_NET_ERR_FAILED;
    }
}

// EAGAIN has no case here, so an expired send time-out comes back as MC_NET_ERR_FAILED.
int WriteError(int err) {
    switch (err) {
        case EMSGSIZE:
            return MC_NET_ERR_INVALID;
        case EBADF:
        case ENOTSOCK:
            return MC_NET_ERR_BADFD;
        case ENOTCONN:
            return MC_NET_ERR_NOTCONN;
        default:
            return MC_NET_ERR_FAILED;
    }
}

int ReadError(int err) {
    switch (err) {
        case EBADF:
        case ENOTSOCK:
            return MC_NET_ERR_BADFD;
        case EAGAIN:
            return MC_NET_ERR_WOULDBLOCK;
        case ENOBUFS:
        case ENOMEM:
            return MC_NET_ERR_INVALID;
        case ENOTCONN:
            return MC_NET_ERR_NOTCONN;
        default:
            return MC_NET_ERR_FAILED;
    }
}

}  // namespace

void MC_netSetTimeoutMs(int ms) {
    // Zero must not get through: setsockopt takes an all-zero timeval as no time-out at all, and a
    // read could then block for good.
    g_TimeoutMs = ms > 0 ? ms : kMC_netDefaultTimeoutMs;
}

int MC_netTimeoutMs() {
    return g_TimeoutMs;
}

int MC_netConnect(MC_NetCallback cb, void* context) {
    if (PlatformBridge::shared()->netConnect() == -1) return -1;
    if (cb) cb(0, context);
    return 0;
}

void MC_netClose() {}

int MC_netSocket(int, int) {
    int s = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (s < 0) return SocketError(errno);
    timeval tv{};
    tv.tv_sec = g_TimeoutMs / 1000;
    // Only the remainder goes here, since tv_usec must stay below 1,000,000: 1500 ms gives 1 s and
    // 500 * 1000 = 500000 us.
    tv.tv_usec = static_cast<suseconds_t>(g_TimeoutMs % 1000) * 1000;
    ::setsockopt(s, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof(tv));
    ::setsockopt(s, SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof(tv));
    return s;
}

int MC_netSocketConnect(int sock, unsigned int addr, unsigned short port, MC_NetCallback cb, void* context) {
    sockaddr_in sa{};
    sa.sin_family = AF_INET;
    // No byte swap, because address and port already arrive in network order; swapping here would
    // reverse them on a little-endian device.
    sa.sin_addr.s_addr = addr;
    sa.sin_port = port;
    int rc;
    do {
        rc = ::connect(sock, reinterpret_cast<const sockaddr*>(&sa), sizeof(sa));
    } while (rc < 0 && errno == EINTR);
    if (rc < 0) return ConnectError(errno);
    if (cb) cb(0, context);
    return 0;
}

int MC_netSocketWrite(int sock, const void* data, int len) {
    if (!data || len <= 0) return MC_NET_ERR_INVALID;
    const char* p = static_cast<const char*>(data);
    int done = 0;
    while (done < len) {
        // MSG_NOSIGNAL turns a write to a closed connection into an EPIPE error; without it
        // SIGPIPE would end the process by default.
        ssize_t n = ::send(sock, p + done, static_cast<size_t>(len - done), MSG_NOSIGNAL);
        if (n < 0) {
            if (errno == EINTR) continue;
            return WriteError(errno);
        }
        // send may take only part: of 1000 bytes it may accept 600, and the next turn offers the
        // remaining 400 from p + 600.
        done += static_cast<int>(n);
    }
    return done;
}

int MC_netSocketRead(int sock, void* buffer, int len, int* received) {
    // Cleared before the argument check, so a rejected call also leaves a defined count.
    if (received) *received = 0;
    if (!buffer || len <= 0) return MC_NET_ERR_INVALID;
    char* p = static_cast<char*>(buffer);
    int done = 0;
    while (done < len) {
        ssize_t n = ::recv(sock, p + done, static_cast<size_t>(len - done), 0);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (received) *received = done;
            // ReadError lists only EAGAIN, so EWOULDBLOCK is folded into it; two case labels would
            // not compile where both have the same value.
            return n == 0 ? MC_NET_ERR_FAILED : ReadError(errno == EWOULDBLOCK ? EAGAIN : errno);
        }
        done += static_cast<int>(n);
    }
    if (received) *received = done;
    return len;
}

int MC_netSocketClose(int sock) {
    if (sock == -1) return MC_NET_ERR_BADFD;
    int rc = ::shutdown(sock, SHUT_RDWR);
    // Saved before close, which may overwrite errno. The descriptor is released even when shutdown
    // failed, so it must not be closed again after an error.
    int err = errno;
    ::close(sock);
    if (rc < 0) return err == EBADF ? MC_NET_ERR_BADFD : MC_NET_ERR_FAILED;
    return 0;
}

int MC_netSetReadCB(int, MC_NetCallback cb, void* context) {
    if (cb) cb(0, context);
    return 0;
}

int MC_netSetWriteCB(int, MC_NetCallback cb, void* context) {
    if (cb) cb(0, context);
    return 0;
}

int MC_netBlockMode(int sock, bool blocking) {
    int flags = ::fcntl(sock, F_GETFL, 0);
    if (flags < 0) return errno == EBADF ? MC_NET_ERR_BADFD : MC_NET_ERR_FAILED;
    flags = blocking ? (flags & ~O_NONBLOCK) : (flags | O_NONBLOCK);
    if (::fcntl(sock, F_SETFL, flags) < 0) return MC_NET_ERR_FAILED;
    return 0;
}

void MC_knlPrintk(const char* fmt, ...) {
    if (!g_Listener) return;
    char line[512];
    va_list ap;
    va_start(ap, fmt);
    // Longer text is cut to 511 characters plus the terminator. The line lives on this stack
    // frame, so a listener that keeps it must copy it.
    std::vsnprintf(line, sizeof(line), fmt, ap);
    va_end(ap);
    g_Listener(line, g_ListenerContext);
}

void MC_knlSetListener(MC_KnlListener listener, void* context) {
    g_Listener = listener;
    g_ListenerContext = context;
}

bool MC_knlTraceOn() {
    return g_Listener != nullptr;
}
