/*
 * Builds the settings screen into its holder before the fade begins; a later restore reaches that
 * screen only when it already exists.
 */
#include "CSettingScene.h"

#include "CSetting.h"
#include "stage/Engine.h"
#include "stage/Transition.h"

void CSettingScene::runScene() {
    LoadResources();
    stage::Engine::shared().replaceScene(stage::Transition::fade(0.5, this));
}

void CSettingScene::RestoreScene() {
    if (CSetting::m_Inst) CSetting::m_Inst->SetReloadScene();
}

void CSettingScene::LoadResources() {
    stage::Layer* holder = stage::Layer::create();
    CSetting::GetInstance()->InitSettingUI(holder);
    addChild(holder);
}
