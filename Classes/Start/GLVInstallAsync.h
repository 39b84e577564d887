#pragma once
// GLVInstallAsync: the resource patcher's file work off the engine thread. One worker thread takes jobs from a
// locked request queue and puts results on a locked result queue; the engine thread queues jobs and receives the
// results, one per frame and in queue order, as calls on the job's target. Two kinds of job: verifying a resource
// list (every file by size and MD5, answering with the entries to download) and writing one downloaded file
// (answering with its file record, "Written" = "1" when the file is in place, "0" when the write failed).
// The worker can be stopped and joined (the driver's reset and the end of the run do so).

#include <json/json.h>
#include <pthread.h>
#include <semaphore.h>

#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

#include "stage/Array.h"
#include "stage/Dict.h"
#include "stage/Object.h"

class GLVInstallAsync : public stage::Object {
public:
    using Selector = std::function<void(stage::Object*)>;

    static GLVInstallAsync* sharedGLVInstallAsync();
    bool init() { return true; }

    // Queues a job: a verification when `list` has at least one element, else a write of `record` (the caller
    // hands over one reference to the record; the delivery drops it). The target is held until delivery.
    void asyncProcessWith(const Json::Value& list, stage::Dict* record, stage::Object* target, Selector selector);
    template <class T>
    void asyncProcess(const Json::Value& list, stage::Dict* record, T* target, void (T::*selector)(stage::Object*)) {
        asyncProcessWith(list, record, target, [target, selector](stage::Object* o) { (target->*selector)(o); });
    }
    // Some queued job has not had its result delivered.
    static bool IsRunningAsyncProcess();
    // Seeds the C library's 48-bit generator with the current time in seconds.
    static void setIndex();
    // Delivers one result (registered as a per-frame callback while jobs are pending).
    void asyncProcessCallback(float dt);

    // Stops and joins the worker; undelivered results and queued jobs are dropped with their references.
    static void stopWorker();
    // The worker's thread handle (valid while it runs), for signals in tests.
    static bool workerHandle(pthread_t& out);

    // The resource-name rule: "PATH" of plain relative segments whose first is "Resources", "NAME" one plain
    // segment. Anything else never leaves or enters the writable folder.
    static bool IsSafeResource(const std::string& path, const std::string& name);
    // Lowercase hexadecimal MD5 of a file, streamed in blocks; false when it cannot be opened. `size` receives its
    // length in bytes.
    static bool FileMD5(const std::string& fullPath, std::string& md5, std::uint64_t& size);
    // Writes the bytes to a temporary name beside `target` and renames it over the target: a failed write leaves
    // the old file whole.
    static bool WriteFileSafely(const std::string& target, const std::string& bytes);
    // Verification of one list (worker side; also run by the benchmark): a new array (one reference) of the entry
    // copies to download, or null when every file is right.
    static stage::Array* VerifyList(const Json::Value& list);
    // Writing of one file record (worker side): true when the file is in place.
    static bool WriteRecord(stage::Dict* record);

private:
    GLVInstallAsync() = default;
    struct Request {
        Json::Value list;
        stage::Dict* record = nullptr;    // one reference, or null
        stage::Object* target = nullptr;  // retained, or null
        Selector selector;
    };
    struct Result {
        Request* request = nullptr;
        stage::Object* object = nullptr;  // one reference, or null
    };
    static void workerLoop();
    static void dropAll();
};
