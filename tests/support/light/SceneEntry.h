#pragma once
// Entering a scene on a light stage the way the scene switch does: the scene of the id becomes the current scene and
// frames run until it is the running scene. The ids a suite enters are registered by the suite's stage (its test
// screens, or the product's scene classes of its own area); nothing else is.

#include "stage/TestDriver.h"

class JQScene;

namespace lightscenes {

// The entered scene, or null when no scene class is registered for the id.
JQScene* Enter(stage::TestDriver& d, int sceneId);

}  // namespace lightscenes
