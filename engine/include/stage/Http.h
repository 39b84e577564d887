#pragma once
// The engine's HTTP client: transfers run on the `stage-http` thread over libcurl's multi interface; their
// completions are delivered on the engine thread, one per pump (one per frame), in completion order.

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "stage/Object.h"
#include "stage/Thread.h"

namespace stage {

class HttpResponse;

// One request: URL, method, body bytes, tag, completion target and handler, user data.
// The request retains its target until the request itself goes away.
class HttpRequest : public Object {
public:
    enum class Method { Get, Post };
    using Handler = std::function<void(HttpResponse*)>;

    HttpRequest() = default;
    ~HttpRequest() override;
    // Autoreleased new request.
    static HttpRequest* create();

    void setUrl(std::string url) { m_url = std::move(url); }
    const std::string& url() const { return m_url; }
    void setMethod(Method m) { m_method = m; }
    Method method() const { return m_method; }
    // Body with an explicit size; zero bytes are kept.
    void setBody(const void* data, std::size_t size);
    void setBody(std::vector<std::uint8_t> body) { m_body = std::move(body); }
    const std::vector<std::uint8_t>& body() const { return m_body; }
    void setTag(std::string tag) { m_tag = std::move(tag); }
    const std::string& tag() const { return m_tag; }
    // The handler runs on the engine thread with the response; the target stays alive until then.
    void setResponseCallback(Object* target, Handler fn);
    template <class T>
    void setResponseCallback(T* target, void (T::*fn)(HttpResponse*)) {
        setResponseCallback(target, [target, fn](HttpResponse* r) { (target->*fn)(r); });
    }
    Object* target() const { return m_target; }
    const Handler& handler() const { return m_handler; }
    void setUserData(void* p) { m_userData = p; }
    void* userData() const { return m_userData; }

private:
    std::string m_url;
    Method m_method = Method::Get;
    std::vector<std::uint8_t> m_body;
    std::string m_tag;
    Object* m_target = nullptr;  // retained
    Handler m_handler;
    void* m_userData = nullptr;  // owned by the caller
};

// The outcome of one transfer. Built on the worker, read on the engine thread.
class HttpResponse : public Object {
public:
    explicit HttpResponse(HttpRequest* request);
    ~HttpResponse() override;

    HttpRequest* request() const { return m_request; }
    // The transfer completed and the server answered 200.
    bool succeeded() const { return m_succeeded; }
    long statusCode() const { return m_status; }  // 0 when no answer arrived
    const std::vector<std::uint8_t>& body() const { return m_body; }
    std::string bodyText() const { return std::string(m_body.begin(), m_body.end()); }
    const std::string& errorText() const { return m_error; }

    // Filled by the transport.
    void setResult(bool ok, long status, std::string error) {
        m_succeeded = ok;
        m_status = status;
        m_error = std::move(error);
    }
    std::vector<std::uint8_t>& bodyBuffer() { return m_body; }

private:
    HttpRequest* m_request;  // retained
    bool m_succeeded = false;
    long m_status = 0;
    std::vector<std::uint8_t> m_body;
    std::string m_error;
};

// One record of a transfer that was started (read by the test driver).
struct HttpStarted {
    std::string method;  // "GET" or "POST"
    std::string url;
    std::size_t bodySize;
    std::string tag;
};

// The shared client. send() and pump() belong to the engine thread; the worker starts on the first send.
class Http {
public:
    static constexpr int kMaxInFlight = 32;

    static Http& shared();

    // Seconds, read when a transfer starts.
    void setConnectTimeout(double s) { m_connectTimeout = s; }
    void setReadTimeout(double s) { m_readTimeout = s; }
    double connectTimeout() const { return m_connectTimeout; }
    double readTimeout() const { return m_readTimeout; }

    // Queues the request (retained until its completion has been delivered). The first send registers pump()
    // with the scheduler's hand-over pumps, so frames deliver one completion each.
    void send(HttpRequest* request);
    // Delivers at most one completion; true when one was delivered. Engine thread.
    bool pump();

    // No transfer queued or in flight (completions may still wait for delivery).
    bool idle() const;
    // Blocks until idle() or the time-out passes; false on time-out.
    bool waitIdle(double timeoutSeconds) const;
    std::size_t pendingCompletions() const { return m_done.size(); }

    const std::vector<HttpStarted>& startedLog() const { return m_started; }
    void clearStartedLog() { m_started.clear(); }

    // Stops and joins the worker, abandons queued transfers and drops undelivered completions; time-outs back to
    // their defaults. Engine thread (the driver's reset).
    void reset();

private:
    Http() = default;
    ~Http();
    struct Job;
    void run();
    void stopWorker();

    double m_connectTimeout = 30;  // seconds
    double m_readTimeout = 60;     // seconds, the whole transfer
    std::vector<HttpStarted> m_started;

    mutable std::mutex m_mutex;
    mutable std::condition_variable m_idleCond;
    std::deque<Job*> m_queue;  // waiting for the worker
    int m_busy = 0;            // queued or in flight
    bool m_stop = false;
    void* m_multi = nullptr;  // CURLM*, owned by the worker while it runs
    std::thread m_worker;
    Handover<HttpResponse*> m_done;
};

}  // namespace stage
