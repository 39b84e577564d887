#pragma once
// Where a player still sees a screen's controls beside an open popup: the boxes of the popup's drawn pictures (its
// window), and for each shown control of given names a point of its box on the screen that none of them holds.
// Suites tap and drag there to show what the screen under the popup does with a touch beside the window.

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "stage/Node.h"
#include "stage/Sprite.h"
#include "stage/TestDriver.h"

namespace beside {

constexpr float kScreenWidth = 569;
constexpr float kScreenHeight = 853;
constexpr float kStep = 4;  // points between the places tried in a box

// Drawn: the node and every ancestor visible.
inline bool Shown(const stage::Node* node) {
    for (; node; node = node->parent())
        if (!node->isVisible()) return false;
    return true;
}

// The world boxes of the shown pictures (of the given kind) under the root: the popup's window as a player sees it.
template <class Picture = stage::Sprite>
void CollectWindow(const stage::Node* node, std::vector<stage::Rect>& boxes) {
    if (!node || !node->isVisible()) return;
    if (dynamic_cast<const Picture*>(node)) boxes.push_back(node->worldBoundingBox());
    for (const stage::Node* child : node->children()) CollectWindow<Picture>(child, boxes);
}
template <class Picture = stage::Sprite>
std::vector<stage::Rect> WindowOf(const stage::Node* root) {
    std::vector<stage::Rect> boxes;
    if (Shown(root)) CollectWindow<Picture>(root, boxes);
    return boxes;
}

// The first point of the box on the screen where `wanted` holds, tried every `step` points, row by row upward.
template <class Wanted>
bool PointWhere(const stage::Rect& b, Wanted&& wanted, stage::Point* at, float step = kStep) {
    for (float y = std::max(b.minY(), 0.0f) + step / 2; y < std::min(b.maxY(), kScreenHeight); y += step)
        for (float x = std::max(b.minX(), 0.0f) + step / 2; x < std::min(b.maxX(), kScreenWidth); x += step) {
            const stage::Point p(x, y);
            if (wanted(p)) {
                *at = p;
                return true;
            }
        }
    return false;
}

// A point of the box on the screen that lies in none of the window's boxes, tried every `step` points.
inline bool PointBeside(const stage::Rect& b, const std::vector<stage::Rect>& window, stage::Point* at,
                        float step = kStep) {
    return PointWhere(
        b,
        [&](const stage::Point& p) {
            return std::none_of(window.begin(), window.end(), [&](const stage::Rect& r) { return r.containsPoint(p); });
        },
        at, step);
}

// A point of the shown node's box on the screen that lies in none of the window's boxes.
inline bool SeenBeside(const stage::Node* node, const std::vector<stage::Rect>& window, stage::Point* at) {
    return node && Shown(node) && PointBeside(node->worldBoundingBox(), window, at);
}

struct Place {
    std::string name;
    stage::Point at;
};

// For every shown node of these names in the running scene, the first point of it seen beside the window.
inline std::vector<Place> PlacesBeside(stage::TestDriver& d, const std::vector<std::string>& names,
                                       const std::vector<stage::Rect>& window) {
    std::vector<Place> places;
    for (const std::string& name : names)
        for (stage::Node* node : d.findAll(name)) {
            stage::Point at;
            if (SeenBeside(node, window, &at)) places.push_back({name, at});
        }
    return places;
}

inline bool Tap(stage::TestDriver& d, stage::Point at) {
    return d.tap(stage::TouchTarget(stage::GlPt{at.x, at.y}));
}

// Began at the point, moved 40 points up in steps, ended: a drag on a list, or a tap that wanders.
inline bool Drag(stage::TestDriver& d, stage::Point at) {
    return d.drag(stage::TouchTarget(stage::GlPt{at.x, at.y}), 0, 40);
}

// Taps, then drags, at each place, two frames after each, and has the caller check that nothing under the popup
// acted (a failure names the place).
template <class Check>
void TouchEach(stage::TestDriver& d, const std::vector<Place>& places, Check&& check) {
    for (const Place& p : places) {
        SCOPED_TRACE(testing::Message() << p.name << " at " << p.at.x << ", " << p.at.y);
        Tap(d, p.at);
        d.frames(2);
        Drag(d, p.at);
        d.frames(2);
        check(p);
    }
}

}  // namespace beside
