/*
 * Fills the scene with the shared shop layer before the fade starts, and passes restore and tab
 * requests to that shop.
 */
#include "CShopScene.h"

#include "CShop.h"
#include "stage/Engine.h"
#include "stage/Layer.h"
#include "stage/Transition.h"

void CShopScene::runScene() {
    LoadResources();
    stage::Engine::shared().replaceScene(stage::Transition::fade(0.5, this));
}

void CShopScene::LoadResources() {
    stage::Layer* layer = stage::Layer::create();
    addChild(layer);
    CShop::GetInstance()->InitShopUI(layer);
}

void CShopScene::RestoreScene() {
    CShop::GetInstance()->RestoreScene();
}

void CShopScene::ShowFirstTab(int tab) {
    // With no shop yet, the request is dropped.
    if (CShop::m_Inst) CShop::m_Inst->InitFirstTab(tab);
}
