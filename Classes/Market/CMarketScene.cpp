/*
 * Puts the market layer into a scene, fades that scene in and passes a restore request on to the
 * layer.
 */
#include "CMarketScene.h"

#include "CMarket.h"
#include "stage/Engine.h"
#include "stage/Transition.h"

void CMarketScene::runScene() {
    LoadResources();
    stage::Engine::shared().replaceScene(stage::Transition::fade(0.5, this));
}

void CMarketScene::LoadResources() {
    addChild(CMarket::create(), 0, CMarket::kSceneTag);
}

void CMarketScene::RestoreScene() {
    // Without a CMarket under the tag, the restore does nothing.
    if (auto* market = dynamic_cast<CMarket*>(childByTag(CMarket::kSceneTag))) market->SetReloadScene();
}
