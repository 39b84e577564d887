/*
 * Adds the squad layer first and only then hands itself to the engine, so the fade reveals a
 * filled scene.
 */
#include "CEnteranceSquardScene.h"

#include "CEnteranceSquard.h"
#include "stage/Engine.h"
#include "stage/Transition.h"

void CEnteranceSquardScene::runScene() {
    LoadResources();
    stage::Engine::shared().replaceScene(stage::Transition::fade(0.5, this));
}

void CEnteranceSquardScene::LoadResources() {
    addChild(CEnteranceSquard::create());
}
