#pragma once
// The error popup of the splash screen and the resource patcher: "Levels/Popup_DownloadError.plhs" in a plain
// layer at z-order 99 of its owner, the OK button "OK" with its caption "OKText", a message label in
// "MAIN_LAYER" and a pop-in (0.5, then 1.1 in 0.1 s, then 1.0 in 0.1 s).

#include <string>

#include "stage/Geometry.h"
#include "stage/Object.h"

namespace stage {
class Layer;
class LevelLoader;
class LevelSprite;
class Node;
class TextLabel;
}  // namespace stage

struct DownloadErrorPopup {
    enum class Layout { Normal, Compact };

    static constexpr const char* kLevelFile = "Levels/Popup_DownloadError.plhs";
    static constexpr const char* kFont = "fonts/DFYuanW7-GBK.ttf";

    // Builds the popup over `owner`. The caller owns the returned loader (one reference).
    static DownloadErrorPopup Show(stage::Node* owner, const std::string& text, Layout layout);

    stage::LevelLoader* loader = nullptr;
    stage::Layer* layer = nullptr;
    stage::LevelSprite* ok = nullptr;
    stage::LevelSprite* okText = nullptr;
    stage::TextLabel* label = nullptr;
};
