#pragma once
// Touches beside an open popup: a point of a piece's box that no shown level picture of the popup covers (on a
// one-point grid), and a tap or drag there as a finger makes it.

#include <optional>
#include <vector>

#include "BesideTheWindow.h"
#include "stage/LevelSprite.h"
#include "stage/Node.h"
#include "stage/TestDriver.h"

namespace seen {

// A point of `box` outside every shown level picture under each of `popups`, or none when they cover it all.
inline std::optional<stage::GlPt> Beside(const stage::Rect& box, const std::vector<stage::Node*>& popups) {
    std::vector<stage::Rect> window;
    for (stage::Node* popup : popups)
        if (popup) {
            const std::vector<stage::Rect> boxes = beside::WindowOf<stage::LevelSprite>(popup);
            window.insert(window.end(), boxes.begin(), boxes.end());
        }
    stage::Point at;
    if (!beside::PointBeside(box, window, &at, 1)) return std::nullopt;
    return stage::GlPt{at.x, at.y};
}

// A 40-point drag upward from `at`, released there: whether a handler took its began.
inline bool Drag(stage::TestDriver& d, stage::GlPt at, int id = 7) {
    const bool taken = d.touchBegan(stage::TouchTarget(at), id);
    for (int step = 0; step < 4; ++step) d.touchMoved(id, stage::Delta{0, 10});
    d.touchEnded(id);
    d.frames(2);
    return taken;
}

// A tap at `at`: whether a handler took it.
inline bool Tap(stage::TestDriver& d, stage::GlPt at, int id = 7) {
    const bool taken = d.touchBegan(stage::TouchTarget(at), id);
    d.touchEnded(id);
    d.frames(2);
    return taken;
}

}  // namespace seen
