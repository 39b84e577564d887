#include "CLoginScene.h"

#include "CGameData.h"
#include "CLogin.h"
#include "JQSceneState.h"
#include "stage/Engine.h"
#include "stage/Transition.h"

void CLoginScene::runScene() {
    LoadResources();
    // From the ranking screen the creation screen arrives in tiles from the top-right corner.
    stage::Transition* in = CGameData::sharedGameData()->prev_scene == JQSCENE_RANKING
                                ? stage::Transition::tiledFadeTopRight(0.5, this)
                                : stage::Transition::fade(0.5, this);
    stage::Engine::shared().replaceScene(in);
}

void CLoginScene::LoadResources() {
    addChild(CLogin::create());
}
