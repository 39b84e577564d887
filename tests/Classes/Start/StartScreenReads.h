#pragma once
// What the title, club-creation and settings suites on the shared screen stage wait for and read: frames that let
// the HTTP client and the workers answer, the requests the server read, and the club-creation screen.

#include <cstdint>
#include <functional>
#include <vector>

#include "CLogin.h"
#include "PacketsIds.h"
#include "ScriptedGameServer.h"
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

// The requests sent so far, the keep-alive and the login aside.
inline std::vector<uint16_t> SentBesidesTheLogin(const gameserver::ScriptedGameServer& server) {
    std::vector<uint16_t> out;
    for (uint16_t id : server.ids())
        if (id != API_JQ_CS_PING && id != API_JQ_CS_LOGIN_V2) out.push_back(id);
    return out;
}

// The frames of one request id the server read, in order.
inline std::vector<gameserver::Frame> FramesWithId(const gameserver::ScriptedGameServer& server, uint16_t id) {
    std::vector<gameserver::Frame> out;
    for (const gameserver::Frame& f : server.frames())
        if (f.id == id) out.push_back(f);
    return out;
}

// The club-creation screen of the running scene, or null.
inline CLogin* RunningLogin(stage::TestDriver& d) {
    stage::Scene* running = d.runningScene();
    return running && running->childCount() > 0 ? dynamic_cast<CLogin*>(running->childAt(0)) : nullptr;
}
