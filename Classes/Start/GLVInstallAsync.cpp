/*
 * Checks resource files and writes downloaded ones on a single worker thread. asyncProcessWith
 * queues a request and posts the semaphore, workerLoop does the job and queues a result, and
 * asyncProcessCallback delivers it on the engine thread. Each queue has its own mutex, while the
 * pending count and the callback flag belong to the engine thread and need none. A request stays
 * counted from queueing until its selector has returned. stopWorker ends it all and leaves the
 * state ready for a fresh start.
 */
#include "GLVInstallAsync.h"

// Must stand before the include: md5.h provides the CryptoPP::Weak namespace used below only with
// this switch set.
#define CRYPTOPP_ENABLE_NAMESPACE_WEAK 1
#include <cryptopp/md5.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <vector>

#include "ZKGameDataManager.h"
#include "stage/Array.h"
#include "stage/Clock.h"
#include "stage/FileUtils.h"
#include "stage/Log.h"
#include "stage/Scheduler.h"
#include "stage/ResetRegistry.h"
#include "stage/Text.h"

namespace {

// Class-wide working state, for the whole process.
GLVInstallAsync* g_instance = nullptr;  // one reference, for the run
int g_pending = 0;                      // queued and not yet delivered (engine thread)
bool g_callbackOn = false;              // asyncProcessCallback is registered (engine thread)
// Posted once per queued request and once more to wake the worker for stopping.
sem_t g_sem;
bool g_semReady = false;
std::mutex g_requestMutex;
std::mutex g_resultMutex;
std::deque<void*> g_requests;  // GLVInstallAsync::Request*
std::deque<void*> g_results;   // GLVInstallAsync::Result*
std::thread g_worker;
std::atomic<bool> g_stop{false};
// Set under g_requestMutex together with taking the request, so no observer finds the queue empty
// while the job looks unstarted.
std::atomic<bool> g_busy{false};  // the worker holds a job
std::condition_variable g_idle;   // the worker went idle (under g_requestMutex)

// The caller must hold g_requestMutex. An empty queue alone is not idle, as the last job may still
// be running.
bool WorkerIdleLocked() {
    return g_requests.empty() && !g_busy.load();
}

// The flag is set before the post, so the woken worker sees it. A job in hand is finished first;
// requests still queued are left for dropAll.
void JoinWorker() {
    if (!g_worker.joinable()) return;
    g_stop = true;
    sem_post(&g_sem);
    g_worker.join();
}

// At the end of the process the worker is joined before its thread object goes (a joinable one would end the
// process with an abort).
struct WorkerJoin {
    // Declared after the queues, mutexes and thread, so it is destroyed before them and the worker
    // can still use them while it finishes.
    ~WorkerJoin() { JoinWorker(); }
} g_workerJoin;

const char* const kTimerKey = "GLVInstallAsync::asyncProcessCallback";

// Accepts one path component: "a.png" passes, while an empty text, "..", "a/b" and "a\b" do not.
bool PlainSegment(const std::string& s) {
    if (s.empty() || s == "." || s == "..") return false;
    for (char c : s)
        if (c == '/' || c == '\\' || c == '\0') return false;
    return true;
}

// A list value as text: numbers in decimal, as the dictionaries hold them.
std::string TextOf(const Json::Value& v) {
    if (v.isString()) return v.asString();
    if (v.isIntegral()) return v.isInt64() ? std::to_string(v.asInt64()) : std::to_string(v.asUInt64());
    if (v.isDouble()) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.17g", v.asDouble());
        return buf;
    }
    if (v.isBool()) return v.asBool() ? "true" : "false";
    return "";
}

// Two digits per byte, high half first: 0x4F gives "4f".
std::string HexLower(const unsigned char* digest, std::size_t n) {
    static const char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(n * 2);
    for (std::size_t i = 0; i < n; ++i) {
        out += kHex[digest[i] >> 4];
        out += kHex[digest[i] & 15];
    }
    return out;
}

// Registers the reset and three probes: whether the worker is idle, whether results wait for
// delivery, and a timed wait for idle that returns false if the time runs out.
const bool kHooks = [] {
    stage::ResetRegistry::onReset([] { GLVInstallAsync::stopWorker(); });
    // The driver waits for the worker like for the engine's own threads.
    stage::ResetRegistry::addEngineWorker(
        "glv-install",
        [] {
            std::lock_guard<std::mutex> lock(g_requestMutex);
            return WorkerIdleLocked();
        },
        [] {
            std::lock_guard<std::mutex> lock(g_resultMutex);
            return !g_results.empty();
        },
        [](double seconds) {
            std::unique_lock<std::mutex> lock(g_requestMutex);
            return g_idle.wait_for(lock, std::chrono::duration<double>(seconds), WorkerIdleLocked);
        });
    return true;
}();

}  // namespace

// A failed init gives null and keeps no instance, so the next call tries again.
GLVInstallAsync* GLVInstallAsync::sharedGLVInstallAsync() {
    (void)kHooks;
    if (!g_instance) {
        auto* inst = new GLVInstallAsync();
        if (!inst->init()) {
            inst->release();
            return nullptr;
        }
        g_instance = inst;
    }
    return g_instance;
}

// Still true inside a selector, because the count drops only after the selector returns.
bool GLVInstallAsync::IsRunningAsyncProcess() {
    return g_pending != 0;
}

// Seeds drand48 and its relatives with whole seconds, so two calls within one second start the
// same sequence.
void GLVInstallAsync::setIndex() {
    srand48(static_cast<long>(stage::Clock::nowSeconds()));
}

// Writes out only while a worker thread exists; on false it is untouched.
bool GLVInstallAsync::workerHandle(pthread_t& out) {
    if (!g_worker.joinable()) return false;
    out = g_worker.native_handle();
    return true;
}

void GLVInstallAsync::asyncProcessWith(const Json::Value& list, stage::Dict* record, stage::Object* target,
                                       Selector selector) {
    if (!g_semReady) {
        // Created on first use and again after stopWorker. On failure the job is not queued and
        // its selector will not run.
        if (sem_init(&g_sem, 0, 0) != 0) {
            stage::log("install worker: no semaphore, job dropped");
            return;
        }
        g_semReady = true;
    }
    if (!g_worker.joinable()) {
        // After an earlier stop the flag is still set; a new worker would leave at its first
        // wake-up.
        g_stop = false;
        g_worker = std::thread(&GLVInstallAsync::workerLoop);
    }
    if (g_pending == 0 && !g_callbackOn) {
        stage::Scheduler::shared().schedule(
            this, kTimerKey, [this](float dt) { asyncProcessCallback(dt); }, 0);
        g_callbackOn = true;
    }
    // Counted before the worker can see the request, so its result cannot come back uncounted.
    ++g_pending;
    // Held until delivery, so the target cannot vanish while the worker is busy.
    if (target) target->retain();
    auto* request = new Request();
    request->list = list;
    // Not retained here: the request takes over the caller's reference, which is released after
    // delivery or in dropAll.
    request->record = record;
    request->target = target;
    request->selector = std::move(selector);
    {
        std::lock_guard<std::mutex> lock(g_requestMutex);
        g_requests.push_back(request);
    }
    // Posted after the push, so a worker woken by it finds the request in the queue.
    sem_post(&g_sem);
}

void GLVInstallAsync::workerLoop() {
    for (;;) {
        if (sem_wait(&g_sem) != 0) {
            // A signal interrupts the wait; it is no reason to stop working.
            if (errno == EINTR) continue;
            stage::log("install worker: semaphore wait failed (%d)", errno);
            return;
        }
        // Checked before a request is taken, so stopping does not work through the remaining
        // queue.
        if (g_stop) return;
        Request* request = nullptr;
        {
            std::lock_guard<std::mutex> lock(g_requestMutex);
            if (g_requests.empty()) continue;
            request = static_cast<Request*>(g_requests.front());
            g_requests.pop_front();
            g_busy = true;
        }
        auto* result = new Result();
        result->request = request;
        // A non-empty list means verify and takes precedence over a record. With neither, the
        // result carries a null object but is still delivered, which keeps the pending count
        // right.
        if (request->list.size() > 0) {
            result->object = VerifyList(request->list);
        } else if (request->record) {
            const bool ok = WriteRecord(request->record);
            // The outcome travels inside the record, so the receiver reads success from this key.
            request->record->setString("Written", ok ? "1" : "0");
            // Result and request each release the record on delivery, so the result needs a
            // reference of its own.
            request->record->retain();
            result->object = request->record;
        }
        {
            // The result is queued before g_busy is cleared, so whoever sees the worker idle can
            // already see its last result.
            std::lock_guard<std::mutex> lock(g_resultMutex);
            g_results.push_back(result);
        }
        {
            std::lock_guard<std::mutex> lock(g_requestMutex);
            g_busy = false;
        }
        g_idle.notify_all();
    }
}

// Delivers at most one result per call, in the order the worker finished them.
void GLVInstallAsync::asyncProcessCallback(float) {
    Result* result = nullptr;
    {
        std::lock_guard<std::mutex> lock(g_resultMutex);
        if (g_results.empty()) return;
        result = static_cast<Result*>(g_results.front());
        g_results.pop_front();
    }
    Request* request = result->request;
    if (request->target) {
        // The object may be null and is only lent: the reference is released right after, so a
        // selector must retain what it keeps.
        if (request->selector) request->selector(result->object);
        request->target->release();
    }
    if (result->object) result->object->release();
    if (request->record) request->record->release();
    delete request;
    delete result;
    // A selector that queues another job raises the count from 1 to 2, this brings it back to 1,
    // and the callback stays registered for the new job.
    if (--g_pending <= 0) {
        g_pending = 0;
        stage::Scheduler::shared().unschedule(this, kTimerKey);
        g_callbackOn = false;
    }
}

// Discards requests and results without calling their selectors. The queues are swapped out under
// the locks and released outside them, so code run by a release does not meet a held mutex.
void GLVInstallAsync::dropAll() {
    std::deque<void*> requests, results;
    {
        std::lock_guard<std::mutex> lock(g_requestMutex);
        requests.swap(g_requests);
    }
    {
        std::lock_guard<std::mutex> lock(g_resultMutex);
        results.swap(g_results);
    }
    auto dropRequest = [](Request* r) {
        if (r->target) r->target->release();
        if (r->record) r->record->release();
        delete r;
    };
    for (void* p : requests) dropRequest(static_cast<Request*>(p));
    for (void* p : results) {
        auto* r = static_cast<Result*>(p);
        if (r->object) r->object->release();
        dropRequest(r->request);
        delete r;
    }
}

// The worker is joined first: after that nothing else uses the queues or waits on the semaphore,
// which can then be destroyed. The next asyncProcessWith creates both again.
void GLVInstallAsync::stopWorker() {
    JoinWorker();
    dropAll();
    if (g_instance && g_callbackOn) stage::Scheduler::shared().unschedule(g_instance, kTimerKey);
    g_callbackOn = false;
    g_pending = 0;
    if (g_semReady) {
        sem_destroy(&g_sem);
        g_semReady = false;
    }
}

// ---- names, digests and files ----

bool GLVInstallAsync::IsSafeResource(const std::string& path, const std::string& name) {
    if (!PlainSegment(name)) return false;
    std::size_t start = 0;
    bool first = true;
    // Tests the path component by component: "Resources" and "Resources/img" pass; "Other/img",
    // "Resources/../x" and "Resources/" do not, the last because an empty component follows its
    // slash.
    for (;;) {
        const std::size_t slash = path.find('/', start);
        const std::string seg = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        if (!PlainSegment(seg)) return false;
        if (first && seg != "Resources") return false;
        first = false;
        if (slash == std::string::npos) return true;
        start = slash + 1;
    }
}

// False means the file could not be opened, with size 0 and md5 unchanged. An empty file gives
// true, size 0 and the digest of no bytes.
bool GLVInstallAsync::FileMD5(const std::string& fullPath, std::string& md5, std::uint64_t& size) {
    size = 0;
    const int fd = ::open(fullPath.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    posix_fadvise(fd, 0, 0, POSIX_FADV_SEQUENTIAL);
    CryptoPP::Weak::MD5 hash;
    // One block per thread, streamed through the digest: no file is read whole into fresh memory. The block stays
    // small enough (64 KiB) to sit in the processor's cache between the read and the digest; a block of 1 MiB
    // is read back from memory and verifies about a sixth slower.
    thread_local std::vector<unsigned char> block(64 << 10);
    for (;;) {
        const ssize_t n = ::read(fd, block.data(), block.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        hash.Update(block.data(), static_cast<std::size_t>(n));
        size += static_cast<std::uint64_t>(n);
    }
    ::close(fd);
    unsigned char digest[CryptoPP::Weak::MD5::DIGESTSIZE];
    hash.Final(digest);
    md5 = HexLower(digest, sizeof digest);
    return true;
}

// Writes beside the target and renames over it, so a reader finds the old content or the new, not
// a half-written file. The directory must already exist. On failure the old target is left and the
// temporary file removed.
bool GLVInstallAsync::WriteFileSafely(const std::string& target, const std::string& bytes) {
    const std::string temp = target + ".part";
    FILE* f = std::fopen(temp.c_str(), "wb");
    if (!f) return false;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // The close counts too: buffered bytes may reach the disk only here, so a full disk can show
    // up after a successful fwrite.
    const bool closed = std::fclose(f) == 0;
    if (!written || !closed || std::rename(temp.c_str(), target.c_str()) != 0) {
        std::remove(temp.c_str());
        return false;
    }
    return true;
}

// Returns the entries whose local file differs in size or digest, as an array the caller must
// release. Null means nothing to download, or an input that is no array.
stage::Array* GLVInstallAsync::VerifyList(const Json::Value& list) {
    if (!list.isArray()) {
        stage::log("install worker: the resource list is not an array");
        return nullptr;
    }
    auto* out = new stage::Array();
    stage::FileUtils& files = stage::FileUtils::shared();
    for (const Json::Value& entry : list) {
        if (!entry.isObject()) continue;
        // Read straight from the list; only an entry to download becomes a dictionary (its copy).
        const std::string path = TextOf(entry["PATH"]);
        const std::string name = TextOf(entry["NAME"]);
        if (!IsSafeResource(path, name)) {
            stage::log("install worker: unsafe resource name dropped: %s/%s", path.c_str(), name.c_str());
            continue;
        }
        const double size = std::strtod(TextOf(entry["SIZE"]).c_str(), nullptr);
        const std::size_t slash = path.find('/');
        // The leading component is dropped for the lookup: "Resources/img" with "a.png" is sought
        // as "img/a.png", and plain "Resources" as "a.png".
        const std::string lookup = slash == std::string::npos ? name : path.substr(slash + 1) + "/" + name;
        std::string md5;
        std::uint64_t bytes = 0;
        // A file that cannot be opened is treated as an empty one, so it is listed for download
        // unless the entry itself describes an empty file.
        if (!FileMD5(files.fullPath(lookup), md5, bytes)) {
            bytes = 0;
            md5 = "d41d8cd98f00b204e9800998ecf8427e";  // the digest of no bytes
        }
        // The digest is compared as text, so HASH must be in lower-case hex to match.
        if (size == static_cast<double>(bytes) && md5 == TextOf(entry["HASH"])) continue;
        stage::Object* converted = ZKGameDataManager::JsonToDictThreadSafe(entry);
        if (converted) {
            out->add(converted);
            // Drops the reference from the conversion, leaving the array as holder.
            converted->release();
        }
    }
    if (out->empty()) {
        out->release();
        return nullptr;
    }
    return out;
}

bool GLVInstallAsync::WriteRecord(stage::Dict* record) {
    const std::string type = record->getString("TYPE");
    const std::string path = record->getString("PATH");
    const std::string name = record->getString("NAME");
    if (!IsSafeResource(path, name)) {
        stage::log("install worker: unsafe resource name not written: %s/%s", path.c_str(), name.c_str());
        return false;
    }
    // Other types count as success without writing anything, and their record gets "Written" set
    // to "1".
    if (type != "DATA" && type != "Image") return true;
    const std::string writable = stage::FileUtils::shared().writablePath();
    const std::filesystem::path root = std::filesystem::path(writable + "Resources/").lexically_normal();
    const std::filesystem::path target = std::filesystem::path(writable + path + "/" + name).lexically_normal();
    const std::string rootText = root.string();
    // The root ends in a slash, so with "/d/" as writable path the target must begin with
    // "/d/Resources/", and "/d/Resources2/a" does not match. The normalising is purely textual and
    // does not follow symbolic links.
    if (target.string().compare(0, rootText.size(), rootText) != 0) {
        stage::log("install worker: target outside the resources: %s", target.string().c_str());
        return false;
    }
    stage::Text* data = record->valueForKey("Data");
    // A record without "Data" produces an empty file.
    return WriteFileSafely(target.string(), data ? data->str() : std::string());
}
