#include "CRankingScene.h"

#include "CRanking.h"
#include "stage/Engine.h"
#include "stage/Transition.h"

void CRankingScene::runScene() {
    CRanking* screen = LoadResources();
    // The first request goes out before the screen enters the stage; its reply is only recorded.
    screen->CallNetProcessLayerData();
    stage::Engine::shared().replaceScene(stage::Transition::fade(0.5, this));
}

CRanking* CRankingScene::LoadResources() {
    CRanking* screen = CRanking::create();
    addChild(screen);
    return screen;
}
