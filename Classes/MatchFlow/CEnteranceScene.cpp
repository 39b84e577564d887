#include "CEnteranceScene.h"

#include "CEnterance.h"
#include "stage/Engine.h"
#include "stage/Transition.h"

void CEnteranceScene::runScene() {
    LoadResources();
    stage::Engine::shared().replaceScene(stage::Transition::fade(0.5, this));
}

void CEnteranceScene::LoadResources() {
    addChild(CEnterance::create());
}
