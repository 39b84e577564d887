#pragma once
// A cpp-httplib server on a free port of 127.0.0.1, serving from its own thread until stopped or destroyed.

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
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
    socket_t m_socket = -1;  // the listening socket, once made
    std::thread m_thread;
    std::atomic<bool> m_ended{false};  // the accept loop has returned
};

// Keeps the requests of a route waiting until opened, so a suite holds transfers in flight without sleeping.
class LoopbackGate {
public:
    // Called from a handler: waits until open() or `limit` has passed. True when it was opened.
    bool hold(std::chrono::seconds limit = std::chrono::seconds(10));
    // Lets every held and later request through.
    void open();
    // Waits until at least n requests are held at once. False after `limit`.
    bool waitHolding(int n, std::chrono::seconds limit = std::chrono::seconds(10));
    int maxHolding() const;

private:
    mutable std::mutex m_mutex;
    std::condition_variable m_cond;
    int m_holding = 0;     // requests waiting now
    int m_maxHolding = 0;  // most waiting at once
    bool m_open = false;
};
