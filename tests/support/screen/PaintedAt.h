// Which picture a player sees at a point of the screen: the last picture the canvas paints there, walking the tree
// in its paint order (children below z 0, the node, the rest). A piece hidden under a later one is not what shows.
#pragma once

#include "stage/Node.h"
#include "stage/Sprite.h"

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

// Whether node lies in the subtree of holder (holder itself included).
inline bool Within(const stage::Node* node, const stage::Node* holder) {
    for (; node; node = node->parent())
        if (node == holder) return true;
    return false;
}

}  // namespace screenpaint
