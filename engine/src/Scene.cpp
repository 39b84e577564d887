/*
 * Sets up a scene as a window-sized node with a centred anchor that its position ignores.
 */
#include "stage/Scene.h"

#include "stage/Engine.h"

namespace stage {

Scene::Scene() {
    setIgnoreAnchorForPosition(true);
    setAnchorPoint(Point(0.5f, 0.5f));
    setContentSize(Engine::shared().windowSize());
}

Scene* Scene::create() {
    auto* s = new Scene();
    s->autorelease();
    return s;
}

}  // namespace stage
