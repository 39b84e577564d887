#pragma once
// Where a player still sees a piece of the screen beside an open popup: a point of the piece's box (GL) that no
// shown picture of the popup covers, found on a one-point grid, and a drag there as a finger makes it.

#include <optional>
#include <vector>

#include "stage/LevelSprite.h"
#include "stage/Node.h"
#include "stage/TestDriver.h"

namespace seen {

inline bool ShownUpTo(const stage::Node* n) {
    for (; n; n = n->parent())
        if (!n->isVisible()) return false;
    return true;
}

inline void PopupBoxes(stage::Node* n, std::vector<stage::Rect>& out) {
    if (auto* sprite = dynamic_cast<stage::LevelSprite*>(n); sprite && ShownUpTo(sprite))
        out.push_back(sprite->worldBoundingBox());
    for (stage::Node* k : n->children()) PopupBoxes(k, out);
}

// A point of `box` outside every shown picture under each of `popups`, or none when they cover it all.
inline std::optional<stage::GlPt> Beside(const stage::Rect& box, const std::vector<stage::Node*>& popups) {
    std::vector<stage::Rect> window;
    for (stage::Node* popup : popups)
        if (popup) PopupBoxes(popup, window);
    for (float y = box.minY() + 0.5f; y < box.maxY(); y += 1)
        for (float x = box.minX() + 0.5f; x < box.maxX(); x += 1) {
            const stage::Point p(x, y);
            bool covered = false;
            for (const stage::Rect& r : window) covered = covered || r.containsPoint(p);
            if (!covered && x >= 0 && x < 569 && y >= 0 && y < 853) return stage::GlPt{x, y};
        }
    return std::nullopt;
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
