/*
 * Adds the card change layer under its fixed tag, then fades this scene in over half a second.
 */
#include "CChangeCardScene.h"

#include "CChangeCard.h"
#include "stage/Engine.h"
#include "stage/Transition.h"

void CChangeCardScene::runScene() {
    LoadResources();
    stage::Engine::shared().replaceScene(stage::Transition::fade(0.5, this));
}

void CChangeCardScene::LoadResources() {
    addChild(CChangeCard::create(), 0, CChangeCard::kLayerTag);
}
