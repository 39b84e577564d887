#pragma once
// A stage for the start-up road's suites: a resource root with the texts the screens show, the driver with the
// start and overlay layout fixtures, the writable "Resources" folder first in the search paths (as the
// application sets it), a local patch server on a folder of the test's own, and the settings pointing at it.

#include <functional>
#include <memory>
#include <string>

#include "AssetSandbox.h"
#include "PatchServer.h"
#include "stage/JavaBridge.h"
#include "stage/TestDriver.h"

class StartStage {
public:
    // start: whether the patch server is started now (suites that script it first start it themselves).
    explicit StartStage(bool startServer = true);
    ~StartStage();

    // Writes a file into the patch server's folder (relative path, e.g. "Resources/a/b.png").
    void AddPatchFile(const std::string& rel, const std::string& bytes);
    // Writes a file into the writable folder.
    void AddWritable(const std::string& rel, const std::string& bytes);
    std::string ReadWritable(const std::string& rel) const;
    bool WritableExists(const std::string& rel) const;
    // Starts the server and points the settings at it.
    void StartServer();

    // Runs frames (waiting for the HTTP client and the worker between them) until `done` or `maxFrames`.
    bool RunUntil(const std::function<bool()>& done, int maxFrames = 3000);
    // Frames only, no waiting.
    void Frames(int n) { d->frames(n); }

    // A PNG of the running scene under the build's screenshots/start/.
    std::string Shot(const std::string& name);

    // Answers of the fake Java shell.
    std::int64_t freeMemory = 512LL * 1024 * 1024;
    std::int32_t freeDiskKb = 1 << 30;
    bool createDirectories = true;

    std::string folder;  // the patch server's folder, ends without "/"
    std::unique_ptr<AssetSandbox> box;
    std::unique_ptr<PatchServer> server;
    std::unique_ptr<stage::TestDriver> d;
};

// Text of a string id as the stage's database holds it.
std::string StageText(int id);
