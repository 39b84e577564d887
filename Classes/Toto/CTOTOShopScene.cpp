/*
 * Adds a CTOTOShop layer to the scene, then shows it through a half-second fade.
 */
#include "CTOTOShopScene.h"

#include "CTOTOShop.h"
#include "stage/Engine.h"
#include "stage/Transition.h"

void CTOTOShopScene::runScene() {
    LoadResources();
    stage::Engine::shared().replaceScene(stage::Transition::fade(0.5, this));
}

void CTOTOShopScene::LoadResources() {
    addChild(CTOTOShop::create());
}
