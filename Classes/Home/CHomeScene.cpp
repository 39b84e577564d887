#include "CHomeScene.h"

#include "CHome.h"
#include "stage/Engine.h"
#include "stage/Transition.h"

void CHomeScene::runScene() {
    LoadResources();
    stage::Engine::shared().replaceScene(stage::Transition::fade(0.5, this));
}

void CHomeScene::LoadResources() {
    addChild(CHome::create());
}
