#include "CTitleScene.h"

#include "CTitle.h"
#include "stage/Engine.h"
#include "stage/Transition.h"

void CTitleScene::runScene() {
    LoadResources();
    stage::Engine::shared().replaceScene(stage::Transition::fade(0.5, this));
}

void CTitleScene::LoadResources() {
    addChild(CTitle::create());
}
