/*
 * Builds the loading layer first, then makes this scene the engine's current one.
 */
#include "CLoadingScene.h"

#include "CLoading.h"
#include "stage/Engine.h"

void CLoadingScene::runScene() {
    LoadResources();
    stage::Engine::shared().replaceScene(this);
}

void CLoadingScene::LoadResources() {
    addChild(CLoading::create());
}
