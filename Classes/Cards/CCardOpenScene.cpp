/*
 * Fills the scene before handing it to the engine, so the pack screen is already attached to its
 * layer when the chosen transition starts to show it.
 */
#include "CCardOpenScene.h"

#include "CCardOpen.h"
#include "CGameData.h"
#include "stage/Engine.h"
#include "stage/Layer.h"
#include "stage/Transition.h"

void CCardOpenScene::runScene() {
    LoadResources();
    stage::Engine& engine = stage::Engine::shared();
    if (CGameData::sharedGameData()->prev_scene == CCardOpen::kSceneShop)
        engine.replaceScene(stage::Transition::splitRows(0.5, this));
    else
        engine.replaceScene(stage::Transition::fade(0.5, this));
}

void CCardOpenScene::LoadResources() {
    stage::Layer* layer = stage::Layer::create();
    addChild(layer);
    CCardOpen::GetInstance()->InitCardOpen(layer);
}
