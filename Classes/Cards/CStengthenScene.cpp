/*
 * Hosts the CStengthen layer: runScene adds it before fading in, and RestoreScene finds it by
 * kLayerTag to request a new gray card.
 */
#include "CStengthenScene.h"

#include "CStengthen.h"
#include "stage/Engine.h"
#include "stage/Transition.h"

void CStengthenScene::runScene() {
    LoadResources();
    stage::Engine::shared().replaceScene(stage::Transition::fade(0.5, this));
}

void CStengthenScene::LoadResources() {
    addChild(CStengthen::create(), 0, CStengthen::kLayerTag);
}

void CStengthenScene::RestoreScene() {
    if (auto* screen = dynamic_cast<CStengthen*>(childByTag(CStengthen::kLayerTag))) screen->SetRermakeGrayCard();
}
