#pragma once
// Asynchronous texture loading: image files are decoded on the `stage-tex` thread; the textures enter the texture
// store on the engine thread, one completion per frame, in request order. A texture already cached completes
// during the call itself. The handler receives null when the image does not load (fixture "missing" list,
// strict mode, a broken file), so the caller's fallback runs.

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>

#include "stage/Object.h"
#include "stage/Texture.h"

namespace stage {

class Image;

class TextureLoader {
public:
    using Handler = std::function<void(Texture*)>;

    static TextureLoader& shared();

    // `target` is retained until its completion has been delivered.
    void addAsync(const std::string& path, Object* target, Handler fn);
    template <class T>
    void addAsync(const std::string& path, T* target, void (T::*fn)(Texture*)) {
        addAsync(path, target, [target, fn](Texture* t) { (target->*fn)(t); });
    }

    // Delivers at most one completion, the oldest request, once its decoding is done. Engine thread.
    bool pump();
    // Nothing waits for the worker (completions may still wait for delivery).
    bool idle() const;
    bool waitIdle(double timeoutSeconds) const;
    // Requests not delivered yet.
    std::size_t pendingCompletions() const;
    // Files decoded on the worker so far.
    int decodedCount() const { return m_decoded; }

    // Stops and joins the worker; undelivered requests are dropped (their targets released).
    void reset();

private:
    TextureLoader();
    struct Job;
    void run();
    void stopWorker();

    mutable std::mutex m_mutex;
    mutable std::condition_variable m_cond;  // work arrived, or a job finished
    std::deque<Job*> m_requests;             // request order, owned; delivered from the front
    std::deque<Job*> m_todo;                 // waiting for the worker (not owned)
    bool m_stop = false;
    std::thread m_worker;
    int m_decoded = 0;
};

}  // namespace stage
