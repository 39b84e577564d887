#pragma once
// How the local peer programs that scripts/run and the host roads start come to an end: SIGINT or SIGTERM, or
// their standard input closed (whoever started them has gone).

#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <thread>

// Set once the program should stop.
inline std::atomic<bool>& StopRequested() {
    static std::atomic<bool> stop{false};
    return stop;
}

// Installs the signal handlers and watches the standard input on a thread of its own.
inline void WatchForTheStop() {
    signal(SIGINT, [](int) { StopRequested() = true; });
    signal(SIGTERM, [](int) { StopRequested() = true; });
    std::thread stdinWatch([] {
        char buf[256];
        while (read(STDIN_FILENO, buf, sizeof buf) > 0) {
        }
        StopRequested() = true;
    });
    stdinWatch.detach();
}
