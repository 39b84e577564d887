#pragma once
// The seams of the scene base and the shared popups that their suites still script: the hand-over of delivered
// purchases on scene entry (the scene-base suite counts the scene base's calls, including the scenes where the
// packet singleton then hands nothing over), and quitting the application (the notice popup's suites go on after
// the quit on the same stage, and the bridge's own quit ends the engine under them). Everything else the scene
// base and the widgets need of the packet singleton they call directly.
// Each hook has a neutral default; the wiring installs the packet singleton's and the bridge's calls, and tests
// script them.

#include <functional>

class CUISeams {
public:
    struct Hooks {
        // CYvNet::CheckItemResult: hands delivered purchases to the receive target. Default: nothing.
        std::function<void()> CheckItemResult;
        // PlatformBridge::appDestroy: background hook, end of the director, the shell finishes. Default: nothing.
        std::function<void()> AppDestroy;
    };

    static Hooks& hooks();
    // Every hook back to its default.
    static void Reset();

    static void CheckItemResult();
    static void AppDestroy();
};
