#pragma once
// Seams to the subsystems the scene framework and the shared popups call but that are built elsewhere: the chat
// bridge's tick, the packet singleton (queue pump, send, held request, purchase re-send clock, the hand-over of
// delivered purchases), the platform bridge's quitting, and what the title's
// login chain asks of the tutorial.
// Each hook has a neutral default; the owning subsystem installs its own when it is built, and tests script them.

#include <cstdint>
#include <functional>

class CUISeams {
public:
    struct Hooks {
        // CYvNet::updatePing: sends the head of the request queue and the keep-alive. Default: nothing.
        std::function<void()> UpdatePing;
        // CYvNet::Send (packet id, flag). Default: nothing.
        std::function<void(unsigned short, bool)> Send;
        // CYvNet's held request id, -1 when no request waits for its reply. Default -1.
        std::function<int()> HeldRequestId;
        // CYvNet::pay_retry_time (seconds since 1970, 0 = never). Default: a value owned by the seam.
        std::function<int32_t()> GetPayRetryTime;
        std::function<void(int32_t)> SetPayRetryTime;
        // CYvNet::CheckItemResult: hands delivered purchases to the receive target. Default: nothing.
        std::function<void()> CheckItemResult;
        // PlatformBridge::appDestroy: background hook, end of the director, the shell finishes. Default: nothing.
        std::function<void()> AppDestroy;
    };

    static Hooks& hooks();
    // Every hook back to its default (the seam's own values zeroed).
    static void Reset();

    static void UpdatePing();
    static void Send(unsigned short id, bool flag);
    static int HeldRequestId();
    static int32_t PayRetryTime();
    static void SetPayRetryTime(int32_t seconds);
    static void CheckItemResult();
    static void AppDestroy();
};
