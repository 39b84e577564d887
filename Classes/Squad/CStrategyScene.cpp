/*
 * Fills itself with the strategy screen first, then replaces the running scene through a fade.
 */
#include "CStrategyScene.h"

#include "CStrategy.h"
#include "stage/Engine.h"
#include "stage/Transition.h"

void CStrategyScene::runScene() {
    LoadResources();
    stage::Engine::shared().replaceScene(stage::Transition::fade(0.5, this));
}

void CStrategyScene::LoadResources() {
    addChild(CStrategy::create());
}
