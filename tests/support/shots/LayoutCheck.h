#pragma once
// The layout check of a drawn screen, over its node tree in the order the canvas paints it. A label is shown when
// its text lies at least partly on the screen, inside the scissors of its ancestors and not wholly under an opaque
// piece painted above it. A shown label is a fault when
//  - it is cut by the scissor of a clipping ancestor (partly inside, partly outside),
//  - it is cut by the screen's edge (a label parked wholly off the screen is not shown and does not count),
//  - its text meets the text of another shown label (a copy of the same text a few pixels off, a drop shadow, is
//    not a fault, nor is a later text on an opaque panel that hides the earlier one where they meet),
//  - an opaque piece painted above it (a picture or colour layer at full opacity, of the label's own screen or
//    popup) covers part of it, unless the piece lies wholly inside the label's text box (a caption or icon).
// A screen or popup is the nearest full-screen layer above a node; the pieces of a later one hide what they cover
// of an earlier one, as a popup does, without a fault.

#include <string>
#include <vector>

#include "stage/Geometry.h"

namespace stage {
class Node;
}

namespace shots {

struct LayoutFault {
    std::string kind;   // "clip", "edge", "overlap", "covered"
    std::string label;  // the label's text
    std::string other;  // the other label's text or the covering piece's name (its file when unnamed)
    stage::Rect box;    // the label's text box on the screen
};

// Over the tree drawn on a screen of width x height points (origin at the bottom left).
std::vector<LayoutFault> CheckLayout(stage::Node* root, float width, float height);

// "<kind>: "<label>" <other> at (x, y w x h)", for a failure message.
std::string Describe(const LayoutFault& fault);

// Whether the accepted table lists the fault for the screenshot <area>/<shot>.
bool IsAccepted(const std::string& area, const std::string& shot, const LayoutFault& fault);

}  // namespace shots
