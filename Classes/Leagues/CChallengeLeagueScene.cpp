/*
 * Builds a scene holding one CChallengeLeague layer, which is added before the half-second fade to
 * it starts.
 */
#include "CChallengeLeagueScene.h"

#include "CChallengeLeague.h"
#include "stage/Engine.h"
#include "stage/Transition.h"

void CChallengeLeagueScene::runScene() {
    LoadResources();
    stage::Engine::shared().replaceScene(stage::Transition::fade(0.5, this));
}

void CChallengeLeagueScene::LoadResources() {
    addChild(CChallengeLeague::create());
}
