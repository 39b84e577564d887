/*
 * Decodes image files on one worker thread and finishes each request on the engine thread.
 * addAsync() queues a job in two lists: m_todo feeds the worker in run(), while m_requests keeps
 * the job until pump() hands its texture to the handler. The mutex guards both lists and the done
 * flags. reset() joins the worker before it frees the jobs left over.
 */
#include "stage/TextureLoader.h"

#include <chrono>
#include <cmath>

#include "Pictures.h"
#include "stage/FileUtils.h"
#include "stage/Image.h"
#include "stage/Scheduler.h"
#include "stage/ResetRegistry.h"
#include "stage/TextureStore.h"
#include "stage/Thread.h"

namespace stage {

struct TextureLoader::Job {
    std::string path;
    std::string full;
    Object* target = nullptr;  // retained; released on the engine thread
    Handler fn;
    bool done = false;       // the worker has finished with it
    Image* image = nullptr;  // decoded on the worker (one reference), or null
};

TextureLoader& TextureLoader::shared() {
    // The instance is never deleted, so no destructor runs at exit while the worker may still be
    // waiting.
    static TextureLoader* instance = new TextureLoader();
    return *instance;
}

TextureLoader::TextureLoader() {
    ResetRegistry::addEngineWorker(
        "stage-tex", [] { return TextureLoader::shared().idle(); },
        [] { return TextureLoader::shared().pendingCompletions() > 0; },
        [](double s) { return TextureLoader::shared().waitIdle(s); });
    ResetRegistry::onEngineReset("stage-tex", [] { TextureLoader::shared().reset(); });
}

void TextureLoader::addAsync(const std::string& path, Object* target, Handler fn) {
    STAGE_ASSERT_ENGINE_THREAD();
    const std::string full = FileUtils::shared().fullPath(path);
    // A texture already in the store is delivered at once, so the handler can run before
    // addAsync() returns. The target is held for the length of that call.
    if (Texture* cached = TextureStore::shared().find(full)) {
        Ref<Object> keep(target);
        if (fn) fn(cached);
        return;
    }
    auto* job = new Job();
    job->path = path;
    job->full = full;
    job->target = target;
    if (target) target->retain();
    job->fn = std::move(fn);
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // The worker starts with the first uncached request, and again after reset() has joined
        // the old one.
        if (!m_worker.joinable()) {
            m_stop = false;
            m_worker = startNamedThread("stage-tex", [this] { run(); });
        }
        m_requests.push_back(job);
        m_todo.push_back(job);
    }
    m_cond.notify_all();
    Scheduler::shared().addPump("stage-tex", [] { TextureLoader::shared().pump(); });
}

void TextureLoader::run() {
    for (;;) {
        Job* job = nullptr;
        std::string full;
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            m_cond.wait(lock, [this] { return m_stop || !m_todo.empty(); });
            // Stop is tested before the queue, so jobs still waiting are left for reset() to free.
            if (m_stop) return;
            job = m_todo.front();
            m_todo.pop_front();
            full = job->full;
        }
        // Only real files are decoded here; fixture images and placeholders need no pixels.
        Image* image = nullptr;
        // Decoding runs without the lock, so the engine thread can queue more requests meanwhile.
        // A failed decode leaves image null, and the job still counts as done.
        if (FileUtils::shared().isFileOnDisk(full)) {
            image = new Image();
            if (!image->initWithFile(full)) {
                image->release();
                image = nullptr;
            }
        }
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            job->image = image;
            job->done = true;
            if (image) ++m_decoded;
        }
        m_cond.notify_all();
    }
}

bool TextureLoader::pump() {
    STAGE_ASSERT_ENGINE_THREAD();
    Job* job = nullptr;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Completes at most one job per call, and only the oldest, so handlers run in request
        // order. The done flag also shows that the worker will not touch the job again, which
        // makes deleting it below possible.
        if (m_requests.empty() || !m_requests.front()->done) return false;
        job = m_requests.front();
        m_requests.pop_front();
    }
    // The store decides what the name gives (cached, file, fixture size, placeholder or failure).
    if (job->image) pictures::rememberFile(job->full, job->image);
    Texture* texture = TextureStore::shared().add(job->path);
    // The job is off the list and the mutex is free here, so a handler may call addAsync() without
    // deadlock.
    if (job->fn) job->fn(texture);
    if (job->image) job->image->release();
    if (job->target) job->target->release();
    delete job;
    return true;
}

bool TextureLoader::idle() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    // One worker takes jobs in order, so the last one being done means all are. Decoded jobs may
    // still await pump(); pendingCompletions() counts those too.
    return m_todo.empty() && (m_requests.empty() || m_requests.back()->done);
}

bool TextureLoader::waitIdle(double timeoutSeconds) const {
    std::unique_lock<std::mutex> lock(m_mutex);
    // Waits for decoding, not for handlers; 0.5 seconds becomes 500 ms, and false means the time
    // ran out.
    return m_cond.wait_for(lock, std::chrono::milliseconds(std::llround(timeoutSeconds * 1000)), [this] {
        if (!m_todo.empty()) return false;
        for (const Job* j : m_requests)
            if (!j->done) return false;
        return true;
    });
}

std::size_t TextureLoader::pendingCompletions() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_requests.size();
}

void TextureLoader::stopWorker() {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_worker.joinable()) return;
        m_stop = true;
    }
    m_cond.notify_all();
    // Joined without the mutex, which the worker needs to store its current result and see m_stop.
    m_worker.join();
}

void TextureLoader::reset() {
    STAGE_ASSERT_ENGINE_THREAD();
    // Must come first: the worker may be decoding a job and would write to it after it was deleted
    // below.
    stopWorker();
    std::deque<Job*> jobs;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        jobs.swap(m_requests);
        m_todo.clear();
        m_stop = false;
        m_decoded = 0;
    }
    // Dropped requests release their image and target, but their handlers are not called.
    for (Job* j : jobs) {
        if (j->image) j->image->release();
        if (j->target) j->target->release();
        delete j;
    }
}

}  // namespace stage
