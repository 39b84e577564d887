#pragma once
// Seams to the subsystems the platform layer calls but that are built elsewhere: the current scene and its
// background and foreground hooks, the settings scene test, the home screen's badges, the packet singleton's
// connection state and network-error popup and the top bar's match-ball countdown.
// Each hook has a neutral default; the owning subsystem installs its own when it is built, and tests script them.

#include <functional>

namespace stage {
class Node;
}

class PlatformSeams {
public:
    struct Hooks {
        // g_pJqScene is set. Default false (no scene switch has happened yet).
        std::function<bool()> HasCurrentScene;
        // g_pJqScene->PrepareBackground(). Default: nothing.
        std::function<void()> PrepareBackground;
        // g_pJqScene->RestoreScene(). Default: nothing.
        std::function<void()> RestoreScene;
        // g_pJqScene is a CSettingScene. Default false.
        std::function<bool()> IsSettingScene;
        // CYvNet::getInstance()->m_nState (NET_STATE_*). Default NET_STATE_CLOSED.
        std::function<int()> NetState;
        // CYvNet::ShowPopupNetError(). Default: a log line.
        std::function<void()> ShowPopupNetError;
        // CTopUI::m_Inst's seconds until the next match ball, 0..900. Default 0.
        std::function<int()> NextBallSeconds;
    };

    // Connection states of the packet singleton.
    static constexpr int NET_STATE_CLOSED = 0;
    static constexpr int NET_STATE_NETWORK = 1;
    static constexpr int NET_STATE_IDLE = 2;
    static constexpr int NET_STATE_WAITING = 3;

    static Hooks& hooks();
    // Every hook back to its default.
    static void Reset();

    static bool HasCurrentScene();
    static void PrepareBackground();
    static void RestoreScene();
    static bool IsSettingScene();
    static int NetState();
    static void ShowPopupNetError();
    static int NextBallSeconds();
};
