/*
 * Adds the shop layer first, then hands itself to the engine in a fade.
 */
#include "CSLPShopScene.h"

#include "CSLPShop.h"
#include "stage/Engine.h"
#include "stage/Transition.h"

void CSLPShopScene::runScene() {
    LoadResources();
    stage::Engine::shared().replaceScene(stage::Transition::fade(0.5, this));
}

void CSLPShopScene::LoadResources() {
    addChild(CSLPShop::create());
}
