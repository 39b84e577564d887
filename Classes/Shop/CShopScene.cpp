#include "CShopScene.h"

#include "CShop.h"
#include "stage/Engine.h"
#include "stage/Transition.h"

void CShopScene::runScene() {
    LoadResources();
    stage::Engine::shared().replaceScene(stage::Transition::fade(0.5, this));
}

void CShopScene::LoadResources() {
    // The one shop layer moves into each new shop scene; its layout is not built here, so the screen is empty.
    CShop* shop = CShop::GetInstance();
    shop->removeFromParent(false);
    addChild(shop);
}
