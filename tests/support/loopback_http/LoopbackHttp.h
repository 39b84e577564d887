#pragma once
// A cpp-httplib server on a free port of 127.0.0.1, serving from its own thread until stopped or destroyed.

#include <httplib.h>

#include <atomic>
#include <string>
#include <thread>

class LoopbackHttp {
public:
    // threads: the size of the server's handler pool (handlers that block need one thread each).
    explicit LoopbackHttp(int threads = 8);
    ~LoopbackHttp();
    LoopbackHttp(const LoopbackHttp&) = delete;
    LoopbackHttp& operator=(const LoopbackHttp&) = delete;

    // Add handlers before start().
    httplib::Server& server() { return m_server; }
    // Binds a free port and starts serving; false when no port could be bound.
    bool start();
    void stop();
    int port() const { return m_port; }
    std::string url(const std::string& path) const;

private:
    httplib::Server m_server;
    int m_port = -1;
    std::thread m_thread;
    std::atomic<bool> m_ended{false};  // the accept loop has returned
};
