#pragma once
// Seams from the match engine to the match scene's sound wiring: effects played and stopped, reserved sounds.
// Every hook has a neutral default; the owning subsystem installs its own when it is built, and tests script them.

#include <functional>

class CMatchSeams {
public:
    struct Hooks {
        // JqPlaySound (id, loop, type): the effect id it started, or -1. Default: nothing plays, -1.
        std::function<int(int, bool, int)> PlaySound;
        // Stops a playing effect by id. Default: nothing.
        std::function<void(int)> StopSound;
        // JqReserveSound (sink): the sink's sound after its delay. Default: nothing.
        std::function<void(int)> ReserveSound;
    };

    static Hooks& hooks();
    // Every hook back to its default.
    static void Reset();

    static int PlaySound(int id, bool loop, int type);
    static void StopSound(int effect);
    static void ReserveSound(int sink);
};
