/*
 * Fills this scene with an autoreleased training page, then makes it current through a fade.
 */
#include "CTrainingScene.h"

#include "CTraining.h"
#include "stage/Engine.h"
#include "stage/Transition.h"

void CTrainingScene::runScene() {
    LoadResources();
    stage::Engine::shared().replaceScene(stage::Transition::fade(0.5, this));
}

void CTrainingScene::LoadResources() {
    addChild(CTraining::create());
}
