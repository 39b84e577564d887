#pragma once
// Runs the engine's clock on until the screen a test is about to shoot has come to rest: no shown node of the
// drawn tree still plays an entrance (a finite move, scale or fade, or a wait for one, as the layout check's
// "entrance" rule sees it; a toast that has arrived and waits to leave is at rest). Engine frames only, never the wall
// clock, and bounded: a screen that is still moving after the limit fails the running test, naming what is on its way.

#include <vector>

namespace stage {
class Node;
class TestDriver;
}  // namespace stage

namespace shots {

// The engine time a screen gets to come to rest: the longest opening the game plays (products fading in one
// after another, a bracket drawn in its order) ends well within it.
constexpr double kRestLimitSeconds = 5;

// Runs frames (1/60 s each) until nothing of the running scene, or of `roots` when given (the panels a picture
// draws alone), is on its way; returns the frames run (0 when already at rest). Past `limitSeconds` of engine
// time it fails the test with the entrances still running and returns what it ran.
int RunToRest(stage::TestDriver& d, const std::vector<stage::Node*>& roots = {},
              double limitSeconds = kRestLimitSeconds);

}  // namespace shots
