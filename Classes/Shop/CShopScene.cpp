#include "CShopScene.h"

#include "CShop.h"
#include "stage/Engine.h"
#include "stage/Transition.h"

void CShopScene::runScene() {
    LoadResources();
    stage::Engine::shared().replaceScene(stage::Transition::fade(0.5, this));
}

void CShopScene::LoadResources() {
    addChild(CShop::create());
}
