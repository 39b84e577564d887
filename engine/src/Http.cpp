#include "stage/Http.h"

#include <chrono>
#include <cmath>
#include <curl/curl.h>

#include "stage/Scheduler.h"

namespace stage {

HttpRequest::~HttpRequest() {
    if (m_target) m_target->release();
}

HttpRequest* HttpRequest::create() {
    auto* r = new HttpRequest();
    r->autorelease();
    return r;
}

void HttpRequest::setBody(const void* data, std::size_t size) {
    const auto* p = static_cast<const std::uint8_t*>(data);
    m_body.assign(p, p + (p ? size : 0));
}

void HttpRequest::setResponseCallback(Object* target, Handler fn) {
    if (target) target->retain();
    if (m_target) m_target->release();
    m_target = target;
    m_handler = std::move(fn);
}

HttpResponse::HttpResponse(HttpRequest* request) : m_request(request) {
    if (m_request) m_request->retain();
}

HttpResponse::~HttpResponse() {
    if (m_request) m_request->release();
}

// A transfer as the worker sees it. The request reference taken in send() moves into the response.
struct Http::Job {
    HttpRequest* request = nullptr;  // one reference, owned by the job until the response takes it
    long connectMs = 0;
    long totalMs = 0;
    CURL* easy = nullptr;
    HttpResponse* response = nullptr;
    char error[CURL_ERROR_SIZE] = {};
};

namespace {

std::size_t appendBody(char* data, std::size_t size, std::size_t n, void* user) {
    auto* body = static_cast<std::vector<std::uint8_t>*>(user);
    body->insert(body->end(), data, data + size * n);
    return size * n;
}

long toMillis(double seconds) {
    return seconds > 0 ? static_cast<long>(std::llround(seconds * 1000.0)) : 0;
}

void globalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

Http& Http::shared() {
    static Http instance;
    return instance;
}

Http::~Http() {
    stopWorker();
}

void Http::send(HttpRequest* request) {
    STAGE_ASSERT_ENGINE_THREAD();
    if (!request) return;
    request->retain();
    m_started.push_back({request->method() == HttpRequest::Method::Post ? "POST" : "GET", request->url(),
                         request->body().size(), request->tag()});
    auto* job = new Job();
    job->request = request;
    job->connectMs = toMillis(m_connectTimeout);
    job->totalMs = toMillis(m_readTimeout);
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_worker.joinable()) {
            globalInit();
            m_stop = false;
            m_multi = curl_multi_init();
            m_worker = startNamedThread("stage-http", [this] { run(); });
        }
        m_queue.push_back(job);
        ++m_busy;
    }
    curl_multi_wakeup(static_cast<CURLM*>(m_multi));
    // Completions reach the engine thread through the scheduler's hand-over pumps (one per frame).
    Scheduler::shared().addPump("stage-http", [] { Http::shared().pump(); });
}

bool Http::pump() {
    STAGE_ASSERT_ENGINE_THREAD();
    auto r = m_done.pop();
    if (!r) return false;
    HttpResponse* response = *r;
    HttpRequest* request = response->request();
    if (request && request->handler()) request->handler()(response);
    response->release();
    return true;
}

bool Http::idle() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_busy == 0;
}

bool Http::waitIdle(double timeoutSeconds) const {
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_idleCond.wait_for(lock, std::chrono::milliseconds(toMillis(timeoutSeconds)),
                               [this] { return m_busy == 0; });
}

void Http::run() {
    auto* multi = static_cast<CURLM*>(m_multi);
    std::vector<Job*> active;
    for (;;) {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (m_stop) break;
            while (!m_queue.empty() && static_cast<int>(active.size()) < kMaxInFlight) {
                active.push_back(m_queue.front());
                m_queue.pop_front();
                Job* job = active.back();
                job->response = new HttpResponse(job->request);
                job->request->release();  // the response holds it now
                job->request = nullptr;
                HttpRequest* req = job->response->request();
                CURL* e = curl_easy_init();
                job->easy = e;
                curl_easy_setopt(e, CURLOPT_URL, req->url().c_str());
                curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
                curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, job->connectMs);
                curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, job->totalMs);
                curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, appendBody);
                curl_easy_setopt(e, CURLOPT_WRITEDATA, &job->response->bodyBuffer());
                curl_easy_setopt(e, CURLOPT_ERRORBUFFER, job->error);
                curl_easy_setopt(e, CURLOPT_PRIVATE, job);
                if (req->method() == HttpRequest::Method::Post) {
                    static const char kEmpty[1] = {0};
                    const auto& body = req->body();
                    curl_easy_setopt(e, CURLOPT_POST, 1L);
                    curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
                    curl_easy_setopt(e, CURLOPT_POSTFIELDS,
                                     body.empty() ? kEmpty : reinterpret_cast<const char*>(body.data()));
                }
                curl_multi_add_handle(multi, e);
            }
        }
        int running = 0;
        curl_multi_perform(multi, &running);
        int left = 0;
        while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
            if (msg->msg != CURLMSG_DONE) continue;
            Job* job = nullptr;
            curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &job);
            long status = 0;
            curl_easy_getinfo(msg->easy_handle, CURLINFO_RESPONSE_CODE, &status);
            CURLcode code = msg->data.result;
            std::string error;
            if (code != CURLE_OK) {
                error = job->error[0] ? job->error : curl_easy_strerror(code);
            } else if (status != 200) {
                error = "HTTP status " + std::to_string(status);
            }
            job->response->setResult(code == CURLE_OK && status == 200, code == CURLE_OK ? status : 0, error);
            curl_multi_remove_handle(multi, job->easy);
            curl_easy_cleanup(job->easy);
            for (auto it = active.begin(); it != active.end(); ++it) {
                if (*it == job) {
                    active.erase(it);
                    break;
                }
            }
            m_done.push(job->response);
            delete job;
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                --m_busy;
            }
            m_idleCond.notify_all();
        }
        {
            // Room freed for queued transfers: start them before waiting.
            std::lock_guard<std::mutex> lock(m_mutex);
            if (!m_queue.empty() && static_cast<int>(active.size()) < kMaxInFlight) continue;
        }
        curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
    }
    // Stopping: transfers in flight are abandoned; their responses go back to the engine thread for release.
    for (Job* job : active) {
        curl_multi_remove_handle(multi, job->easy);
        curl_easy_cleanup(job->easy);
        m_done.push(job->response);
        delete job;
    }
}

void Http::stopWorker() {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_worker.joinable()) return;
        m_stop = true;
    }
    curl_multi_wakeup(static_cast<CURLM*>(m_multi));
    m_worker.join();
    curl_multi_cleanup(static_cast<CURLM*>(m_multi));
    m_multi = nullptr;
}

void Http::reset() {
    STAGE_ASSERT_ENGINE_THREAD();
    stopWorker();
    std::deque<Job*> queued;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        queued.swap(m_queue);
        m_busy = 0;
        m_stop = false;
    }
    for (Job* job : queued) {
        job->request->release();
        delete job;
    }
    while (auto r = m_done.pop()) (*r)->release();
    m_idleCond.notify_all();
    m_started.clear();
    m_connectTimeout = 30;
    m_readTimeout = 60;
}

}  // namespace stage
