#pragma once
// What the title and club-creation suites on the shared screen stage wait for and read: frames that let the HTTP
// client and the workers answer, and the club-creation screen of the running scene.

#include <functional>

#include "CLogin.h"
#include "stage/Scene.h"
#include "stage/TestDriver.h"

// Frames, waiting for the workers between them, until `done` or the limit.
inline bool RunFramesUntil(stage::TestDriver& d, const std::function<bool()>& done, int frames) {
    for (int i = 0; i < frames; ++i) {
        if (done()) return true;
        d.waitWorkers(2);
        d.frames(1);
    }
    return done();
}

// The club-creation screen of the running scene, or null.
inline CLogin* RunningLogin(stage::TestDriver& d) {
    stage::Scene* running = d.runningScene();
    return running && running->childCount() > 0 ? dynamic_cast<CLogin*>(running->childAt(0)) : nullptr;
}
