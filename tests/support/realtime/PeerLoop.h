// What both realtime peers on loopback are built on: the listening socket and the wake pipe of the peer's own
// thread, sending on a connection, and cutting the frames a client wrote off what a connection read.
#pragma once

#include <cstdint>
#include <string>

#include "RealtimePeer.h"

namespace realtime_peer {

// A non-blocking socket listening on address:port (port 0: any free port), with SO_RCVBUF set for the connections
// it accepts when recv_buffer_bytes > 0. Sets `bound` to the port it took; throws, naming `who`, when it cannot
// listen.
int ListenOn(const std::string& address, uint16_t port, int recv_buffer_bytes, const std::string& who, uint16_t* bound);

// The pipe that wakes the peer's poll: the read end non-blocking. Throws, naming `who`, when there is none.
void OpenWakePipe(int fds[2], const std::string& who);
void Wake(int write_fd);
void DrainWake(int read_fd);

// All of `bytes` on the connection, unless it fails (a connection the client closed).
void SendAll(int fd, const std::string& bytes);

// Takes the first whole frame off `inbuf` (length word, category, type, scrambled body) into `out`, an envelope's
// inner frame taken apart too; false while no whole frame is there, or on a length word too short for a frame
// (left in the buffer).
bool TakeFrame(std::string* inbuf, PeerFrame* out);

}  // namespace realtime_peer
