// Which picture a player sees at a point of the screen: the last picture the canvas paints there, walking the tree
// in its paint order (children below z 0, the node, the rest). A piece hidden under a later one is not what shows.
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "stage/Canvas.h"
#include "stage/Node.h"
#include "stage/Scene.h"
#include "stage/Sprite.h"
#include "stage/TestDriver.h"

namespace screenpaint {

inline void PaintWalk(stage::Node* node, const stage::Point& at, stage::Node*& top) {
    if (!node->isVisible()) return;
    const auto& kids = node->children();
    std::size_t i = 0;
    for (; i < kids.size() && kids[i]->zOrder() < 0; ++i) PaintWalk(kids[i], at, top);
    if (dynamic_cast<stage::Sprite*>(node) && node->worldBoundingBox().containsPoint(at)) top = node;
    for (; i < kids.size(); ++i) PaintWalk(kids[i], at, top);
}

// The topmost picture drawn at a world point under root, or null.
inline stage::Node* PaintedAt(stage::Node* root, const stage::Point& at) {
    stage::Node* top = nullptr;
    PaintWalk(root, at, top);
    return top;
}

// The last picture the canvas drew over a point, by a drawn frame's stamps (a sprite at opacity 0, or one that never
// asked for a picture, as an animation's root, draws nothing), or null.
inline stage::Node* DrawnLastAt(const std::vector<stage::CanvasStamp>& stamps, const stage::Point& at) {
    stage::Node* top = nullptr;
    for (const stage::CanvasStamp& stamp : stamps)
        if (auto* sprite = dynamic_cast<stage::Sprite*>(stamp.node))
            if (sprite->opacity() > 0 && (sprite->texture() || !sprite->name().empty()) &&
                sprite->worldBoundingBox().containsPoint(at))
                top = sprite;
    return top;
}

// A control a player sees and taps: the picture painted at its middle is the control itself, and a touch there is
// claimed. A failure names what is drawn over it.
inline ::testing::AssertionResult TapWhereItShows(stage::TestDriver& d, stage::Node* control) {
    if (!control) return ::testing::AssertionFailure() << "no control";
    const stage::Point middle = control->worldBoundingBox().center();
    stage::Node* top = PaintedAt(d.runningScene(), middle);
    if (top != control)
        return ::testing::AssertionFailure() << "drawn over it: " << (top ? top->name() : std::string("nothing"));
    if (!d.tap(stage::TouchTarget(stage::GlPt{middle.x, middle.y})))
        return ::testing::AssertionFailure() << "the touch at its middle was not claimed";
    return ::testing::AssertionSuccess();
}

// Whether node lies in the subtree of holder (holder itself included).
inline bool Within(const stage::Node* node, const stage::Node* holder) {
    for (; node; node = node->parent())
        if (node == holder) return true;
    return false;
}

}  // namespace screenpaint
