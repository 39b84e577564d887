/*
 * Shows the own-players page as a scene of its own, filled before the half-second fade begins.
 */
#include "CPlayerManagementScene.h"

#include "CPlayerManagement.h"
#include "stage/Engine.h"
#include "stage/Transition.h"

void CPlayerManagementScene::runScene() {
    LoadResources();
    stage::Engine::shared().replaceScene(stage::Transition::fade(0.5, this));
}

void CPlayerManagementScene::LoadResources() {
    addChild(CPlayerManagement::create());
}
