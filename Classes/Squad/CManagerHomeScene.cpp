/*
 * Loads the manager room as a child, then fades the engine over to this scene.
 */
#include "CManagerHomeScene.h"

#include "CManagerHome.h"
#include "stage/Engine.h"
#include "stage/Transition.h"

void CManagerHomeScene::runScene() {
    LoadResources();
    stage::Engine::shared().replaceScene(stage::Transition::fade(0.5, this));
}

void CManagerHomeScene::LoadResources() {
    addChild(CManagerHome::create());
}
