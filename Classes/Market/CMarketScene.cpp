#include "CMarketScene.h"

#include "CMarket.h"
#include "stage/Engine.h"
#include "stage/Transition.h"

void CMarketScene::runScene() {
    LoadResources();
    stage::Engine::shared().replaceScene(stage::Transition::fade(0.5, this));
}

void CMarketScene::LoadResources() {
    addChild(CMarket::create());
}
