#pragma once
// Seams of the scene base and the shared popups to the packet singleton and the platform bridge that their suites
// still script: the scene base's per-frame pump of the request queue, its purchase-result re-sends, the held
// request it waits behind and the hand-over of delivered purchases on scene entry (the scene-base suites record
// their order against the chat pump and the scene switch), and quitting the application (the notice popup's suites
// go on after the quit on the same stage, and the bridge's own quit ends the engine under them).
// Each hook has a neutral default; the wiring installs the packet singleton's and the bridge's calls, and tests
// script them. The widgets and the re-send clock reach the packet singleton directly.

#include <functional>

class CUISeams {
public:
    struct Hooks {
        // CYvNet::updatePing: sends the head of the request queue and the keep-alive. Default: nothing.
        std::function<void()> UpdatePing;
        // CYvNet::Send (packet id, flag) of the purchase-result re-sends. Default: nothing.
        std::function<void(unsigned short, bool)> Send;
        // CYvNet's held request id, -1 when no request waits for its reply. Default -1.
        std::function<int()> HeldRequestId;
        // CYvNet::CheckItemResult: hands delivered purchases to the receive target. Default: nothing.
        std::function<void()> CheckItemResult;
        // PlatformBridge::appDestroy: background hook, end of the director, the shell finishes. Default: nothing.
        std::function<void()> AppDestroy;
    };

    static Hooks& hooks();
    // Every hook back to its default.
    static void Reset();

    static void UpdatePing();
    static void Send(unsigned short id, bool flag);
    static int HeldRequestId();
    static void CheckItemResult();
    static void AppDestroy();
};
