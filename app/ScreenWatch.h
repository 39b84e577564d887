#pragma once
// What the desktop host shows of the running game: one log line per scene switch naming the scene, a PNG of the
// running scene on request (drawn by the engine's canvas), and, when a folder is set, a numbered picture after
// every scene switch and every popup that opens. Engine thread only.

#include <string>

class ScreenWatch {
public:
    // Starts watching (the application's launch).
    static void Install();
    // A PNG of the running scene at the design size; false when there is none or the file cannot be written.
    static bool SaveShot(const std::string& path);
    // Numbered pictures into the folder from now on (empty: none).
    static void SetShotFolder(const std::string& folder);
    // The name of the running scene as the switch line gives it: the scene's class, or for a plain scene the
    // class of its first layer.
    static std::string SceneName();
};
