#include "CStengthenScene.h"

#include "CStengthen.h"
#include "stage/Engine.h"
#include "stage/Transition.h"

void CStengthenScene::runScene() {
    LoadResources();
    stage::Engine::shared().replaceScene(stage::Transition::fade(0.5, this));
}

void CStengthenScene::LoadResources() {
    addChild(CStengthen::create());
}
