/*
 * Adds the episode list to the scene before the half-second fade to it begins.
 */
#include "CEpisodeScene.h"

#include "CEpisode.h"
#include "stage/Engine.h"
#include "stage/Transition.h"

void CEpisodeScene::runScene() {
    LoadResources();
    stage::Engine::shared().replaceScene(stage::Transition::fade(0.5, this));
}

void CEpisodeScene::LoadResources() {
    addChild(CEpisode::create());
}
