/*
 * Puts a CTOTO layer into the scene, then fades the engine over to it.
 */
#include "CTOTOScene.h"

#include "CTOTO.h"
#include "stage/Engine.h"
#include "stage/Transition.h"

void CTOTOScene::runScene() {
    LoadResources();
    stage::Engine::shared().replaceScene(stage::Transition::fade(0.5, this));
}

void CTOTOScene::LoadResources() {
    addChild(CTOTO::create());
}
