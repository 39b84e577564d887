// Where a player card stands on the screen, for the suites that check a card's place on what it lies on.
#pragma once

#include <cmath>

#include "CPlayerCard.h"
#include "stage/LevelSprite.h"
#include "stage/Node.h"

namespace cardscreen {

// The middle of a node's content on the screen.
inline stage::Point Middle(const stage::Node* node) {
    return node->convertToWorldSpace(stage::Point(node->contentSize().width / 2, node->contentSize().height / 2));
}

// How far the middle of a card's body stands from the middle of another node (the item card it lies on, its slot).
inline float CardOff(CPlayerCard* card, const stage::Node* under) {
    const stage::Point a = Middle(card->GetLHSprite("CardBody"));
    const stage::Point b = Middle(under);
    return std::hypot(a.x - b.x, a.y - b.y);
}

}  // namespace cardscreen
