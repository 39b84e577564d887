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
//  - its text is cut by the label's own box (a line wider than it, lines taller than it or left out by its height),
//    or runs out of the piece it stands on (the last piece painted under the middle of its text, not smaller than
//    the text nor the whole screen): a bubble, a bar or a button that does not clip it ("spill").
// A button that takes touches is a fault when an opaque piece of another screen, popup or widget, not one of its
// own pieces nor lying inside it, meets part of it where both are seen ("blocked"): painted over it, or painted
// under it but taking the touch there first and keeping it (a card that swallows the touches on it before the
// button drawn over it); and when an opaque piece drawn over it hides more than a quarter of what is seen of it
// (a piece of its own screen or popup, one laid right on the scene, or a widget's or bar's piece of another), unless
// the piece is its caption, icon, mark or badge (its middle on the button and less than twice its size, as a tab's
// word laid over its tab beside it in the layout; a badge at its corner hides less): a bar wholly over it, a block
// over a row of tabs, a layer on the scene over the screen. A later screen's or popup's own piece (not a widget's)
// over the screen's own button hides it as a popup does. A button painted over a piece that takes no touch is seen
// and touched whole where they meet (a popup's button on its window over a list row running out past the window). A
// button takes touches where a touch can reach it through the engine's targeted walk, read from the touch router: the
// handlers of the drawn trees in the router's order (lower priority first, the later registered first at equal
// priority), each claiming where its kind does (a kit sprite or touchable label its world box while it runs and its
// no-touch flag is clear, shown or not; a menu its enabled items that are shown; a scroll pane its view while shown; a
// layer of the game's own in the walk, a modal one, every touch while it is shown; a plain or colour layer nothing). A
// swallowing handler that claims a touch before the button keeps it from the button: a button whose whole seen box is
// so claimed (under a popup over a touch-swallowing layer) takes no touch, and no fault is found for it; one only
// partly claimed, or under handlers that pass their touches on, keeps the rule. A button over a button takes the
// touch where it is seen and passes it on, unless it swallows what it claims: then it is a panel over the button
// under it.
// A node on its way is a fault: the picture is taken before the screen came to rest ("entrance"). It is on its way
// while its first action that ends moves, scales or fades it now, or waits for its turn to do so (a delay, then a
// slide in); a run of actions that has brought it in and now only waits or calls (a toast in view until it leaves)
// has it at rest, as a pulse repeated for good does.
// A piece (a picture, or a colour layer, that draws something) is a fault when a widget set onto the widget it
// belongs to (a player card laid on a shop card: a layer standing within the piece's own layer) hides half of it
// or more and still leaves some of it seen, unless the widget's piece lies inside it. Pieces of one widget overlap
// as their design has them, widgets side by side (cards fanned out) are not set onto each other, and a widget
// that wholly hides a piece takes its place.
// A screen or popup is the nearest layer above a node that is the size of the screen, neither clips nor scrolls,
// and is one of the game's own (a screen, a popup, a bar or toast), the plain layer a scene holds, or a plain
// layer with a window (a sprite over a quarter of the screen); a card's layer, a card's holder or a list's
// container is content of the screen or popup it stands on, whatever its size. The pieces of a later screen or popup
// hide what they cover of an earlier one, as a popup does, without a fault.

#include <string>
#include <vector>

#include "stage/Geometry.h"

namespace stage {
class Node;
}

namespace shots {

struct AcceptedFault;

struct LayoutFault {
    // "clip", "edge", "overlap", "covered" (a label under a piece), "hidden" (a piece), "spill", "blocked" (a
    // button), "entrance" (a node on its way)
    std::string kind;
    std::string label;  // the label's text, the piece's or button's name, the moving node's name (or class)
    std::string other;  // the other label's text or the covering piece's name (its file when unnamed)
    stage::Rect box;    // the label's text box on the screen
};

// Over the tree drawn on a screen of width x height points (origin at the bottom left).
std::vector<LayoutFault> CheckLayout(stage::Node* root, float width, float height);
// Over several trees drawn one after another, each in its place on the screen (a panel drawn alone).
std::vector<LayoutFault> CheckLayout(const std::vector<stage::Node*>& roots, float width, float height);

// The nodes of the trees that the "entrance" rule finds on their way: each outermost shown node whose first
// untagged action ends and moves, scales or fades it now or waits to (a pulse repeated for good, a toast that has
// arrived and waits to leave are at rest). Empty when the screen has come to rest.
std::vector<stage::Node*> Entrances(const std::vector<stage::Node*>& roots, float width, float height);

// "<kind>: "<label>" <other> at (x, y w x h)", for a failure message.
std::string Describe(const LayoutFault& fault);

// Whether the accepted table lists the fault for the screenshot <area>/<shot>.
bool IsAccepted(const std::string& area, const std::string& shot, const LayoutFault& fault);
// The first accepted row that lists it, or null.
const AcceptedFault* AcceptedRow(const std::string& area, const std::string& shot, const LayoutFault& fault);
// The patterns that identify an accepted row: "area<TAB>shot<TAB>kind<TAB>label<TAB>other" (a line break or tab
// in a pattern written as "\n" or "\t").
std::string RowFields(const AcceptedFault& row);
// Every row of the accepted table so, a line each.
std::string AcceptedRows();

// The game's own classes shown under the roots (the engine's kinds left out), sorted and space-separated: the line
// of a picture's note that says which screens and popups it holds, so that a host picture can be set beside the
// suites' pictures of the same screen (tests/support/host_layout.py).
std::string ShownGameClasses(const std::vector<stage::Node*>& roots);

// The note the contact sheet shows beside the picture <area>/<shot>: a line per fault, "fault<TAB>description" or
// "accepted<TAB>description<TAB>reason<TAB>" and the row's fields (which the stale-row check of the accepted table
// reads: tests/support/stale_layout_rows.py).
std::string LayoutNote(const std::string& area, const std::string& shot, const std::vector<LayoutFault>& faults);

}  // namespace shots
