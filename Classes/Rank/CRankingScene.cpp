#include "CRankingScene.h"

#include "CRanking.h"
#include "stage/Engine.h"
#include "stage/Transition.h"

void CRankingScene::runScene() {
    LoadResources();
    stage::Engine::shared().replaceScene(stage::Transition::fade(0.5, this));
}

void CRankingScene::LoadResources() {
    addChild(CRanking::create());
}
