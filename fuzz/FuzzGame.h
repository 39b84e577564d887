#pragma once
// The game as the harnesses that drive it start it: the test driver (engine thread, engine clock, a writable
// folder of its own), the game's wiring, and the built sample assets as the resource root, so that replies and
// documents that read texts, tables or the game databases read the real sample files. At the run's end the
// game's requests are cancelled (a screen still waiting, such as a patch layer with downloads in flight, is not
// called back: its error road would read texts through statics made after the handler, already gone), the
// transfers still under way are waited for and delivered, and the frame's autorelease pool drained, so that the
// leak check at exit sees no completion or pooled object that the run merely did not wait for. The HTTP client
// and the pool are made before that exit handler is registered: statics end in the reverse order of their
// making, so the handler runs while both still stand.
// The driver keeps a record of what the game asked of the platform (every call into the Java shell) and of the
// transfers it started, for the suites to read; a harness reads neither, and over a long run the records alone
// would grow by kilobytes per input (finishing a patch removes the fourteen daily reminders twice), memory that
// the leak check cannot see as lost. ForgetRecords() drops them after each input.
// A game worker registered without a wait of its own (the install worker that verifies resource lists) is probed
// by the driver once a millisecond, far longer than its job on a short list takes: here the driver waits for it
// by yielding between probes.
#include <chrono>
#include <cstdlib>
#include <thread>
#include <vector>

#include "GameSampleAssets.h"
#include "GameWiring.h"
#include "ZKHttpHelper.h"
#include "stage/FileUtils.h"
#include "stage/Http.h"
#include "stage/Object.h"
#include "stage/ResetRegistry.h"
#include "stage/TestDriver.h"

namespace fuzz_game {

inline void WaitForWorkersByYielding() {
    const std::vector<stage::ResetRegistry::Worker> workers = stage::ResetRegistry::engineWorkers();
    for (const stage::ResetRegistry::Worker& w : workers) {
        if (w.wait || !w.idle) continue;
        auto idle = w.idle;
        stage::ResetRegistry::addEngineWorker(w.name, w.idle, w.pending, [idle](double seconds) {
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
            while (!idle()) {
                if (std::chrono::steady_clock::now() >= deadline) return false;
                std::this_thread::yield();
            }
            return true;
        });
    }
}

inline stage::TestDriver* Start() {
    auto* driver = new stage::TestDriver();
    WaitForWorkersByYielding();
    stage::FileUtils::shared().setResourceRoot(GAME_SAMPLE_ASSET_DIR);
    GameWiring::InstallAll();
    stage::Http::shared();
    stage::AutoreleasePool::pending();
    ZKHttpHelper::sharedZKHttpHelper();
    std::atexit([] {
        ZKHttpHelper::sharedZKHttpHelper()->cancelAllRequest();
        stage::Http& http = stage::Http::shared();
        http.waitIdle(30);
        while (http.pump()) {
        }
        stage::AutoreleasePool::drain();
    });
    return driver;
}

inline void ForgetRecords(stage::TestDriver* driver) {
    driver->java().clearCalls();
    stage::Http::shared().clearStartedLog();
}

}  // namespace fuzz_game
