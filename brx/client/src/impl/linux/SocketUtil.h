// Socket helpers of the realtime client for POSIX systems.
//
// Addresses are IPv4 numbers in host byte order and ports are in host order; both are turned to network order
// when a socket address is built. A function that creates a socket returns it, or -1 after closing whatever it
// opened; a function that works on a given socket returns true on success and never closes it. Failures leave
// errno as the failed call set it. Nothing here logs or keeps state.
#pragma once

#include <cstdint>
#include <netinet/in.h>

// Readiness bits of CheckReadiness.
enum SocketReadiness : int {
    kSocketReadable = 1,
    kSocketWritable = 2,
};

// Functions the client uses.
uint32_t ResolveHost(const char* name);  // first IPv4 address, host order; 0 when the lookup fails
int ConnectTCP(uint32_t address, uint16_t port, bool non_blocking);
bool SetNonBlock(int socket, bool on);
bool SetTCPNoDelay(int socket, bool on);
bool WaitToConnect(int socket, int timeout_ms);  // false with errno ETIMEDOUT when only the time ran out
int CheckReadiness(int socket);                  // SocketReadiness bits now; 3 on error or hang-up

// The rest of the set.
bool SetLinger(int socket, bool on);
bool SetRecvBuffer(int socket, int size);  // raised to 4,096 when smaller
int SocketTCP();
int SocketUDP();
int SocketUNIX();
int SocketUNIXDGRAM();
int Accept(int socket, sockaddr_in* peer);
int ConnectUDP(uint32_t address, uint16_t port, bool non_blocking);
int ConnectUNIX(const char* path, bool non_blocking);
int ConnectUNIXDGRAM(const char* path, bool non_blocking);
bool ConnectTCP(int socket, uint32_t address, int port, bool non_blocking);
bool ConnectUDP(int socket, uint32_t address, int port, bool non_blocking);
bool ConnectUNIX(int socket, const char* path, bool non_blocking);
bool ConnectUNIXDGRAM(int socket, const char* path, bool non_blocking);
int BindTCP(uint32_t address, int port, bool reuse);
int BindUDP(uint32_t address, int port, bool reuse);
int BindUNIX(const char* path, bool reuse);
int BindUNIXDGRAM(const char* path, bool reuse);
bool BindTCP(int socket, uint32_t address, int port, bool reuse);
bool BindUDP(int socket, uint32_t address, int port, bool reuse);
bool BindUNIX(int socket, const char* path, bool reuse);
bool BindUNIXDGRAM(int socket, const char* path, bool reuse);
