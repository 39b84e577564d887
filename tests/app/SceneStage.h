#pragma once
// A stage with every scene class registered: the driver on the sample assets with the kit's layout fixture, the
// seams of the scene base recorded (analytics events, sends with their wall time, chat ticks, pumps, hand-overs
// of delivered purchases, account resets) into one ordered log, and the data model's fields the spine reads put
// back to their start values.

#include <cstdint>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "CChatRole.h"
#include "JQScene.h"
#include "stage/Dict.h"
#include "stage/TestDriver.h"

struct SentRequest {
    unsigned short id;
    bool flag;
    int64_t wall;  // seconds since 1970 when it went out
};

class SceneStage {
public:
    SceneStage();
    ~SceneStage();

    // Enters the first scene the way start-up does (no switch, no event) and runs frames until it is running.
    JQScene* Start(int state);
    // Runs frames until the running scene is the current scene (at most two seconds); the frames run.
    int Settle();

    // Events since the last Clear: "chat", "ping", "send:<id>", "check", "reset:<flag>", "flurry:<name>".
    std::vector<std::string> log;
    // The chat's per-frame pump, logged as "chat".
    struct ChatLog : CChatRole {
        std::vector<std::string>* log = nullptr;
        void OnFrame() override { log->push_back("chat"); }
        bool ChatWindowVisible() const override { return false; }
    } chatLog;
    std::vector<std::string> flurry;
    std::vector<SentRequest> sent;
    int heldRequest = -1;
    int checks = 0;
    int resets = 0;
    stage::Dict resetObserver;  // the identity of the stage's reset observer

    std::unique_ptr<stage::TestDriver> d;
};

// The demangled class name of an object.
std::string ClassName(const std::type_info& type);
template <class T>
std::string ClassOf(const T* object) {
    return object ? ClassName(typeid(*object)) : std::string("null");
}
