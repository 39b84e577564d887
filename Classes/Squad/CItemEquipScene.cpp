/*
 * Fills its scene with one items page and fades it in over half a second.
 */
#include "CItemEquipScene.h"

#include "CItemEquip.h"
#include "stage/Engine.h"
#include "stage/Transition.h"

void CItemEquipScene::runScene() {
    LoadResources();
    stage::Engine::shared().replaceScene(stage::Transition::fade(0.5, this));
}

void CItemEquipScene::LoadResources() {
    addChild(CItemEquip::create());
}
