#pragma once
// Seams from the match engine to subsystems that are built elsewhere: sound playback, the packet singleton's
// rank-league flag and connection state, its reconnect overlay, and the scene switch that leaves the match.
// Every hook has a neutral default; the owning subsystem installs its own when it is built, and tests script them.

#include <functional>

class CGameBoard;

class CMatchSeams {
public:
    struct Hooks {
        // JqPlaySound (id, loop, type): the effect id it started, or -1. Default: nothing plays, -1.
        std::function<int(int, bool, int)> PlaySound;
        // Stops a playing effect by id. Default: nothing.
        std::function<void(int)> StopSound;
        // CYvNet's first-rank-league flag of the last rank-league start reply. Default false.
        std::function<bool()> IsFirstRankLeague;
        // CYvNet's connection is connected and idle (state 2). Default true.
        std::function<bool()> IsNetIdle;
        // CYvNet::Disconnect, the board as receive target and CReconnectLayer::AddLayer (no quick retry).
        // Default: nothing.
        std::function<void(CGameBoard*)> Reconnect;
        // JQScene::SetState on the scene holding the board (the loading scene id). Default: nothing.
        std::function<void(CGameBoard*, int)> SetSceneState;
        // JqReserveSound (sink): the sink's sound after its delay. Default: nothing.
        std::function<void(int)> ReserveSound;
    };

    static Hooks& hooks();
    // Every hook back to its default.
    static void Reset();

    static int PlaySound(int id, bool loop, int type);
    static void StopSound(int effect);
    static bool IsFirstRankLeague();
    static bool IsNetIdle();
    static void Reconnect(CGameBoard* board);
    static void SetSceneState(CGameBoard* board, int scene);
    static void ReserveSound(int sink);
};
