// chat-peer: the local chat server of scripts/run, the same code as the suites' chat peer. It knows the sample
// account's member-info text, sends one lobby notice and one game notice to every client once it is in the lobby,
// prints "chat peer 127.0.0.1:PORT" as its first line, then "chat login" for each login (what users write stays
// private), and stops when its standard input closes or on SIGINT / SIGTERM.
//   chat-peer [--user MEMBER_INFO ID NAME]...
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <thread>

#include "ChatPeer.h"
#include "StopOnSignalOrInput.h"

int main(int argc, char** argv) {
    realtime_peer::ChatPeer::Options options;
    options.greeting_system = "Welcome to the local chat server";
    options.greeting_game = "3/Local Lions";
    realtime_peer::ChatPeer peer(options);
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--user") == 0 && i + 3 < argc) {
            peer.add_user(argv[i + 1], argv[i + 2], argv[i + 3]);
            i += 3;
        } else {
            std::fprintf(stderr, "usage: chat-peer [--user MEMBER_INFO ID NAME]...\n");
            return 2;
        }
    }
    std::printf("chat peer 127.0.0.1:%u\n", static_cast<unsigned>(peer.port()));
    std::fflush(stdout);
    WatchForTheStop();
    size_t logins = 0;
    while (!StopRequested()) {
        peer.set_time(static_cast<int64_t>(std::time(nullptr)));
        size_t n = peer.frames_of(2).size();  // logins
        for (; logins < n; ++logins) std::printf("chat login\n");
        std::fflush(stdout);
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return 0;
}
