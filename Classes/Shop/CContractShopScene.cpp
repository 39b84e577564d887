/*
 * Adds the contract shop layer to the scene first, then fades the running scene over to it.
 */
#include "CContractShopScene.h"

#include "CContractShop.h"
#include "stage/Engine.h"
#include "stage/Transition.h"

void CContractShopScene::runScene() {
    LoadResources();
    stage::Engine::shared().replaceScene(stage::Transition::fade(0.5, this));
}

void CContractShopScene::LoadResources() {
    addChild(CContractShop::create());
}
