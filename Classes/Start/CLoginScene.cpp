#include "CLoginScene.h"

#include "CLogin.h"
#include "stage/Engine.h"
#include "stage/Transition.h"

void CLoginScene::runScene() {
    LoadResources();
    stage::Engine::shared().replaceScene(stage::Transition::fade(0.5, this));
}

void CLoginScene::LoadResources() {
    addChild(CLogin::create());
}
