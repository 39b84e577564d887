/*
 * Puts the screen layer into the scene before the fade starts, so the transition has it to show.
 */
#include "CEliteWorldcupScene.h"

#include "CEliteWorldcup.h"
#include "stage/Engine.h"
#include "stage/Transition.h"

void CEliteWorldcupScene::runScene() {
    LoadResources();
    stage::Engine::shared().replaceScene(stage::Transition::fade(0.5, this));
}

void CEliteWorldcupScene::LoadResources() {
    addChild(CEliteWorldcup::create());
}
