/*
 * Enters the VIP shop, adding its layer before the transition starts so the fade reveals it.
 */
#include "CVIPShopScene.h"

#include "CVIPShop.h"
#include "stage/Engine.h"
#include "stage/Transition.h"

void CVIPShopScene::runScene() {
    LoadResources();
    stage::Engine::shared().replaceScene(stage::Transition::fade(0.5, this));
}

void CVIPShopScene::LoadResources() {
    addChild(CVIPShop::create());
}
