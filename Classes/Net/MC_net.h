#pragma once
// The socket shim: BSD sockets behind the interface of an asynchronous handset platform. Every socket is blocking
// with send and receive time-outs, and every completion is delivered at once, inside the call that registers it.
// Failures are reduced to the small set of negative codes below. Engine thread only.

#include <cstddef>

// Shim results (0 or more is success; reads and writes return a byte count).
enum {
    MC_NET_ERR_FAILED = -1,       // any other failure
    MC_NET_ERR_BADFD = -2,        // bad descriptor, or no socket to close
    MC_NET_ERR_INPROGRESS = -7,   // connect still in progress: the connect time-out on a blocking socket
    MC_NET_ERR_INVALID = -9,      // no buffer, a length of 0 or less, message too long, out of buffer space
    MC_NET_ERR_ISCONN = -10,      // already connected
    MC_NET_ERR_NORESOURCE = -13,  // out of descriptors or memory creating a socket
    MC_NET_ERR_NOTCONN = -14,     // not connected
    MC_NET_ERR_NOSUPPORT = -16,   // protocol or address family not supported creating a socket
    MC_NET_ERR_WOULDBLOCK = -19,  // the time-out expired on a blocking socket
};

// Completion of an asynchronous step: status 0 on success.
using MC_NetCallback = void (*)(int status, void* context);

// The socket time-out of both directions (the connect too runs under the send time-out). 15 s unless a test lowers
// it; read when a socket is created.
constexpr int kMC_netDefaultTimeoutMs = 15000;
void MC_netSetTimeoutMs(int ms);
int MC_netTimeoutMs();

// Asks the platform whether a network exists: -1 when none (the completion is not called), else the completion
// runs with status 0 and 0 is returned.
int MC_netConnect(MC_NetCallback cb, void* context);
// Nothing to release on this platform.
void MC_netClose();
// A TCP socket (the arguments are ignored) with both time-outs set; the descriptor or a negative code.
int MC_netSocket(int domain, int type);
// Blocking connect to an IPv4 address and port, both in network order. The completion runs with status 0 on
// success.
int MC_netSocketConnect(int sock, unsigned int addr, unsigned short port, MC_NetCallback cb, void* context);
// Writes every byte; a positive count or a negative code.
int MC_netSocketWrite(int sock, const void* data, int len);
// Reads exactly `len` bytes and returns `len`, or a negative code. `received` (optional) gets the bytes that
// arrived before a failure; they stay in the buffer. The peer closing the connection is -1.
int MC_netSocketRead(int sock, void* buffer, int len, int* received);
// Shuts the socket down both ways and releases it; -2 for -1.
int MC_netSocketClose(int sock);
// Read and write readiness: the completion runs at once with status 0.
int MC_netSetReadCB(int sock, MC_NetCallback cb, void* context);
int MC_netSetWriteCB(int sock, MC_NetCallback cb, void* context);
// Sets or clears O_NONBLOCK; 0 or a negative code.
int MC_netBlockMode(int sock, bool blocking);

// The debug trace sink of the packet layer: formats one line into a 512-byte scratch text and hands it to the
// installed listener, or drops it. With no listener nothing is formatted at all.
void MC_knlPrintk(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
using MC_KnlListener = void (*)(const char* line, void* context);
void MC_knlSetListener(MC_KnlListener listener, void* context);
bool MC_knlTraceOn();
