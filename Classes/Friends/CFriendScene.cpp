/*
 * Fills the scene with a new CFriend layer, calls its CallNetProcessLayerFriendListInfo once
 * attached, then fades over to this scene.
 */
#include "CFriendScene.h"

#include "CFriend.h"
#include "stage/Engine.h"
#include "stage/Transition.h"

void CFriendScene::runScene() {
    LoadResources();
    stage::Engine::shared().replaceScene(stage::Transition::fade(0.5, this));
}

void CFriendScene::LoadResources() {
    CFriend* screen = CFriend::create();
    addChild(screen, 0, CFriend::kSceneTag);
    screen->CallNetProcessLayerFriendListInfo();
}
