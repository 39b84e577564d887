#pragma once
// A stage with every scene class registered: the driver on the sample assets with the kit's layout fixture, the
// product's wiring, what the scene base does recorded (analytics events, chat ticks, account resets, and with
// Connect the packet singleton's queue pumps) into one ordered log, the requests it hands the packet singleton
// with their wall time, and the data model's fields the spine reads put back to their start values. Unconnected, the
// packet singleton keeps every request in its queue; connected to the scripted game server on loopback, the chat tick
// queues a keep-alive each frame and the log shows "ping" once the scene base's pump has sent it.

#include <cstdint>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "CChatRole.h"
#include "JQScene.h"
#include "ScriptedGameServer.h"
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

    // Connects the packet singleton to the stage's scripted game server, which answers the keep-alive.
    void Connect();
    // Events so far: "chat", "ping", "reset:<flag>", "flurry:<name>".
    const std::vector<std::string>& Log();
    void ClearLog();
    // The requests that reached the packet singleton's queue, with the wall time of the frame that queued them.
    const std::vector<SentRequest>& Sent();
    void ClearSent();
    // Holds a request of this id waiting for its reply on the packet singleton (-1: none).
    void HoldRequest(int id);

    std::vector<std::string> log;  // read through Log(); events of the frame under way may follow
    // The chat's per-frame pump, logged as "chat"; it also notes what the scene base's previous frame did.
    struct ChatLog : CChatRole {
        SceneStage* stage = nullptr;
        void OnFrame() override;
        bool ChatWindowVisible() const override { return false; }
    } chatLog;
    std::vector<std::string> flurry;
    int resets = 0;
    stage::Dict resetObserver;  // the identity of the stage's reset observer

    std::unique_ptr<stage::TestDriver> d;
    std::unique_ptr<gameserver::ScriptedGameServer> server;

private:
    // Takes in what the packet singleton's queue shows since the last look.
    void Observe();
    std::vector<SentRequest> m_sent;
    std::size_t m_seen = 0;     // queue entries already taken in
    bool m_pingQueued = false;  // the chat tick queued a keep-alive the pump has not sent yet
    int64_t m_frameWall = 0;    // wall time of the frame under way
    int m_stateBeforeHold = -1;
};

// The demangled class name of an object.
std::string ClassName(const std::type_info& type);
template <class T>
std::string ClassOf(const T* object) {
    return object ? ClassName(typeid(*object)) : std::string("null");
}
