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
// the leak check cannot see as lost. The Java stand-in records nothing here (its answers stay the same), and
// ForgetRecords() drops the transfer record after each input.
#include <cstdlib>

#include "GameSampleAssets.h"
#include "GameWiring.h"
#include "ZKHttpHelper.h"
#include "stage/FileUtils.h"
#include "stage/Http.h"
#include "stage/Object.h"
#include "stage/TestDriver.h"

namespace fuzz_game {

inline stage::TestDriver* Start() {
    auto* driver = new stage::TestDriver();
    driver->java().setRecording(false);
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
