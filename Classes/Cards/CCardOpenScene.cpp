#include "CCardOpenScene.h"

#include "CCardOpen.h"
#include "stage/Engine.h"
#include "stage/Transition.h"

void CCardOpenScene::runScene() {
    LoadResources();
    stage::Engine::shared().replaceScene(stage::Transition::fade(0.5, this));
}

void CCardOpenScene::LoadResources() {
    addChild(CCardOpen::create());
}
