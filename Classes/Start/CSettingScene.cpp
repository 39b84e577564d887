#include "CSettingScene.h"

#include "CSetting.h"
#include "stage/Engine.h"
#include "stage/Transition.h"

void CSettingScene::runScene() {
    LoadResources();
    stage::Engine::shared().replaceScene(stage::Transition::fade(0.5, this));
}

void CSettingScene::LoadResources() {
    addChild(CSetting::create());
}
