/*
 * Adds the layer first and then hands the scene to the engine, so the fade shows it filled.
 */
#include "CSimulScene.h"

#include "CGameMainLayer.h"
#include "stage/Engine.h"
#include "stage/Transition.h"

void CSimulScene::runScene() {
    LoadResources();
    stage::Engine::shared().replaceScene(stage::Transition::fade(1.0, this));
}

void CSimulScene::LoadResources() {
    addChild(CGameMainLayer::create());
}
