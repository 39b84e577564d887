#include "CManagementScene.h"

#include "CManagement.h"
#include "stage/Engine.h"
#include "stage/Transition.h"

void CManagementScene::runScene() {
    LoadResources();
    stage::Engine::shared().replaceScene(stage::Transition::fade(0.5, this));
}

void CManagementScene::LoadResources() {
    addChild(CManagement::create());
}
