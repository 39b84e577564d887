/*
 * Hangs the shared management hub on a fresh layer before the fade begins, so the page is complete
 * as it appears. RestoreScene does nothing unless both hub and training page exist.
 */
#include "CManagementScene.h"

#include "CManagement.h"
#include "CTraining.h"
#include "stage/Engine.h"
#include "stage/Layer.h"
#include "stage/Transition.h"

void CManagementScene::runScene() {
    LoadResources();
    stage::Engine::shared().replaceScene(stage::Transition::fade(0.5, this));
}

void CManagementScene::LoadResources() {
    stage::Layer* layer = stage::Layer::create();
    addChild(layer);
    CManagement::GetInstance()->InitManagementUI(layer);
}

void CManagementScene::RestoreScene() {
    if (CManagement::m_Inst && CManagement::m_Inst->GetTraining())
        CManagement::m_Inst->GetTraining()->RefreshTraining();
}
