/*
 * Puts the result screen's node under this scene, then fades over to the scene in half a second.
 */
#include "CGameResultScene.h"

#include "CGameResult.h"
#include "stage/Engine.h"
#include "stage/Transition.h"

void CGameResultScene::runScene() {
    LoadResources();
    stage::Engine::shared().replaceScene(stage::Transition::fade(0.5, this));
}

void CGameResultScene::LoadResources() {
    addChild(CGameResult::create());
}
